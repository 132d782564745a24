#!/usr/bin/env bash
# Installs from Debian's packages whatever the build and the tests need and the machine lacks.
#   --documents  the word processor, its German hyphenation, the PDF tools that read the documents
#                back, and CUPS with a PDF printer through which the tests print them (tests)
#   --office     the word processor in German, for the teacher (run.sh)
#   --list       prints the packages the other options name instead of installing them
set -euo pipefail
# The fonts are the families the program and its documents name, so that they look the same
# whichever other fonts a machine prefers; Qt's translations give its own dialogs German buttons.
packages=(cmake g++ ninja-build qt6-base-dev libgl-dev libgtest-dev libquazip1-qt6-dev qt6-translations-l10n
          fonts-dejavu-core fonts-liberation2)
list=""
for option in "$@"; do
  case "$option" in
    --bench) packages+=(libbenchmark-dev) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev llvm) ;;
    # The word processor without a window converts documents but cannot print: it has no CUPS.
    --documents) packages+=(libreoffice-writer hyphen-de poppler-utils cups printer-driver-cups-pdf) ;;
    --office) packages+=(libreoffice-writer libreoffice-l10n-de hyphen-de) ;;
    --list) list=yes ;;
  esac
done
if [ -n "$list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
