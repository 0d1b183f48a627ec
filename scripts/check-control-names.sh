#!/usr/bin/env bash
# Keeps the control names the core addresses through the Host in
# model/ControlNames.h, where the compiler checks them: the model, the file
# readers and writers, the settings and start-up cores write no published
# control name ("mi_SikTores", "f_Beallitas.cb_CsucsSzin", "le_Feny" + n)
# nor status panel ("sb_Info.0") as a string literal. The dialogs under
# files/dialogs name their own widgets and are not checked. Every literal
# found is printed as file:line and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."

found=$(find model files main/settings/core main/startup/core -path files/dialogs -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
  grep -vx 'model/ControlNames.h' | sort |
  xargs awk '# The line up to a // that opens a comment, not one inside a
             # string such as "http://".
             function code_of(line,   i, c, quoted) {
               for (i = 1; i <= length(line); i++) {
                 c = substr(line, i, 1)
                 if (quoted && c == "\\") { i++; continue }
                 if (!quoted && c == "\047") { i += (substr(line, i + 1, 1) == "\\") ? 3 : 2; continue }
                 if (c == "\"") quoted = !quoted
                 else if (!quoted && substr(line, i, 2) == "//") return substr(line, 1, i - 1)
               }
               return line
             }
             { code = code_of($0) }
             code ~ /"(f_[A-Za-z]+\.)?[a-z][a-z]?[a-z]?[a-z]?_[A-Za-z0-9]*(\.[0-9]+)?"/ { print FILENAME ":" FNR ": " $0 }')
if [ -n "$found" ]; then
  echo "$found" >&2
  echo "Control names belong in model/ControlNames.h, not in string literals." >&2
  exit 1
fi
