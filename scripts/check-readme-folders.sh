#!/usr/bin/env bash
# Keeps the README's folder table true to the tree: every folder it names
# exists, and every source folder holding code is named in it (a folder below
# a core/ folder is described in its core folder's row instead).
set -euo pipefail
cd "$(dirname "$0")/.."

# The folder table: its rows start with a folder in backquotes.
rows=$(grep -E '^\| `[^`]+/`' README.md)
# The folders the first column names, and every full path named anywhere in
# a row (relative names such as `dual/` belong to their row's folder).
first=$(sed -E 's/^\| ([^|]*)\|.*/\1/' <<<"$rows" | grep -oE '`[^` ]+/`' | tr -d '`')
paths=$(grep -oE '`[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+/`' <<<"$rows" | tr -d '`')

bad=0
for folder in $(sort -u <<<"$first"$'\n'"$paths"); do
  if [ ! -d "$folder" ]; then
    echo "README.md names $folder, which does not exist" >&2
    bad=1
  fi
done

named=$(sort -u <<<"$first"$'\n'"$paths")
roots=()
for dir in platform model files scene tools gridview controls constructions main; do
  [ -d "$dir" ] && roots+=("$dir")
done
while IFS= read -r folder; do
  if ! grep -qxF "$folder/" <<<"$named"; then
    echo "README.md does not name $folder/" >&2
    bad=1
  fi
done < <(find "${roots[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -printf '%h\n' |
         grep -vE '(^|/)core/.+' | sort -u)

if [ "$bad" -ne 0 ]; then
  echo "README folder-table check failed." >&2
  exit 1
fi
