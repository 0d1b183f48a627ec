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
  xargs awk '{ code = $0; sub(/\/\/.*/, "", code) }
             code ~ /"(f_[A-Za-z]+\.)?[a-z][a-z]?[a-z]?[a-z]?_[A-Za-z0-9]*(\.[0-9]+)?"/ { print FILENAME ":" FNR ": " $0 }')
if [ -n "$found" ]; then
  echo "$found" >&2
  echo "Control names belong in model/ControlNames.h, not in string literals." >&2
  exit 1
fi
