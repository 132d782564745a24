#!/usr/bin/env bash
# The packages each script installs, as its own call of tools/install-deps.sh names them: the teacher's
# word processor speaks German, and the tests have a word processor that prints and a printer.
set -euo pipefail
cd "$(dirname "$0")/../.."
packages_of() {
  local options
  options=$(grep -oE '^tools/install-deps\.sh( --[a-z]+)*' "$1" | head -n 1 | cut -d' ' -f2-)
  # shellcheck disable=SC2086
  tools/install-deps.sh --list $options
}
status=0
expect() {
  local script=$1 package=$2 packages
  packages=$(packages_of "$script")
  if ! grep -qxF -- "$package" <<<"$packages"; then
    echo "$script installs no $package"
    status=1
  fi
}
expect run.sh libreoffice-writer
expect run.sh libreoffice-l10n-de
expect run.sh hyphen-de
expect test.sh libreoffice-writer
expect test.sh cups
expect test.sh printer-driver-cups-pdf
expect test.sh poppler-utils
exit $status
