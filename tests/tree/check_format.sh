#!/usr/bin/env bash
# Every C++ source and header of the project keeps to its .clang-format; the
# files that differ are listed with the command that mends them.
set -euo pipefail
root="$1"
cd "$root"
mapfile -t files < <(find winbase cfg osd hooklib tools tests bench native -type f \( -name '*.cpp' -o -name '*.h' \) \
    -not -path '*/corpus/*' | sort)
bad=()
for f in "${files[@]}"; do
    clang-format --style=file --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ "${#bad[@]}" -gt 0 ]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "mend with: clang-format -i ${bad[*]}"
    exit 1
fi
echo "${#files[@]} files formatted"
