#!/usr/bin/env bash
# Fills <corpus folder>/<target>/ with the seeds of every fuzz target, from
# assets/, the packed resources of <build folder> and fuzz/seeds/.
# Usage: bash scripts/fuzz-seeds.sh [build folder] [corpus folder]
# (defaults: build/fuzz and build/fuzz/corpus). See docs/fuzzing.md.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/fuzz}"
corpus="${2:-$build/corpus}"
resources="$build/resources"
if [ ! -d "$resources" ]; then
  echo "no packed resources in $resources: build the fuzz preset first" >&2
  exit 2
fi

# seed <target> <file>...: copies the files in, named after their paths.
seed() {
  local target="$1"
  shift
  mkdir -p "$corpus/$target"
  local file
  for file in "$@"; do
    cp "$file" "$corpus/$target/$(echo "${file#"$root"/}" | tr '/' '_')"
  done
}

mapfile -t packed_tables < <(find "$resources/csv" -type f -name '*.csv')
mapfile -t scene_files < <(find "$root/assets" -type f -name '*.csb')
seed base64_decode "${packed_tables[@]}"
seed encrypted_reader "${packed_tables[@]}"
seed csv_parse $(find "$root/assets/csv" -type f -name '*.csv')
seed scene_file_parser "${scene_files[@]}"
seed scene_file_nodes "${scene_files[@]}"
seed particle_file $(find "$root/assets" -type f -name '*.plist' -path '*particle*')
seed walkthrough_script $(find "$root/assets/walkthroughs" "$root/tests" -type f -name '*.play')
seed user_default_reader "$root"/fuzz/seeds/user_default_reader/*
seed save_documents "$root"/fuzz/seeds/save_documents/*
for target in "$corpus"/*/; do
  echo "$(basename "$target"): $(find "$target" -type f | wc -l) seeds"
done
