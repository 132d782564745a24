#!/usr/bin/env bash
# Builds, installs into Programmordner/ and starts the program there on the demo class.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --office
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target zeugnistexte zt_template
target="$PWD/Programmordner"
mkdir -p "$target"
cp -f build/zeugnistexte "$target/zeugnistexte"
# A teacher's data are never overwritten: a shipped file is copied only where no file of that name
# exists in any letter case (the program takes both spellings for one file). Not "cp -n", whose
# exit status on skipped files differs between coreutils versions.
existing=$(cd "$target" && find . -type f | tr '[:upper:]' '[:lower:]')
while IFS= read -r -d '' file; do
  lower=$(printf '%s' "$file" | tr '[:upper:]' '[:lower:]')
  if ! grep -qxF -- "$lower" <<<"$existing"; then
    mkdir -p "$target/$(dirname "$file")"
    cp "data/$file" "$target/$file"
  fi
done < <(cd data && find . -type f -print0)
# The report template, made from its sources by the build: a school's own stays as it is.
if ! grep -qxF -- "./zeugnisseschreiben.ott" <<<"$existing"; then
  cp build/ZeugnisseSchreiben.ott "$target/ZeugnisseSchreiben.ott"
fi
exec "$target/zeugnistexte"
