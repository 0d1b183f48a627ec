#!/usr/bin/env bash
# Keeps the layers of the house plan. A plain-C++ library (platform/core,
# model, files without files/dialogs, scene/base, gridview/core,
# constructions/core and every other */core/ folder) includes no Qt or OpenGL
# header, neither directly nor through a header of a Qt library; no library
# includes a folder of a higher layer, nor tests, benchmarks or fixtures. The
# tests and the benchmarks share code only through fixtures/: neither
# includes the other's folder, and fixtures/ and the fuzz targets include
# neither. Every offending include is printed as file:line and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=()
for dir in platform model files scene gridview controls constructions main tests bench fixtures fuzz; do
  [ -d "$dir" ] && folders+=("$dir")
done
[ ${#folders[@]} -eq 0 ] && exit 0

# grep finds nothing (status 1) only in folders without includes; that passes.
{ grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${folders[@]}" || [ $? -eq 1 ]; } |
awk -F: '
BEGIN {
  # Layers, lowest first; a folder may include its own layer and the ones
  # below it.
  # In main/, from the bottom: the help and the Options dialog (any other
  # folder there ranks with them); the window; what is wired into the window
  # (commands, drawing, pages, start-up); the composition root, main/app.
  split("platform/core:0 platform:1 model:1 scene/base:1 gridview/core:1 " \
        "files:2 constructions/core:2 scene:2 gridview:2 controls:2 controls/flat:2 " \
        "scene/platform:3 files/dialogs:3 constructions:3 main:4 main/help:4 main/settings:4 " \
        "main/window:5 main/commands:6 main/drawing:6 main/pages:6 main/startup:6 main/app:7", layers, " ")
  for (i in layers) {
    split(layers[i], pair, ":")
    rank[pair[1]] = pair[2]
  }
  split("platform/core model files scene/base gridview/core constructions/core", names, " ")
  for (i in names) plainFolder[names[i]] = 1
  split("tests bench fixtures fuzz", names, " ")
  for (i in names) testSide[names[i]] = 1
  qtOrGl = "^(Qt[A-Za-z]*(/|$)|Q[A-Z][A-Za-z0-9]*(\\.h)?$|q[a-z0-9_]+\\.h$|(GL|GLES[0-9]*|EGL|KHR|epoxy|glad|GLFW)/)"
  bad = 0
}
# The folder of the table above that holds a path, the deepest one; "" for none.
function folderOf(path,   f, best) {
  best = ""
  for (f in rank)
    if (index(path, f "/") == 1 && length(f) > length(best)) best = f
  return best
}
function isPlain(path) {
  return path ~ /(^|\/)core\// || (folderOf(path) in plainFolder)
}
function report(file, line, why) {
  printf "%s:%s: includes %s: %s\n", file, line, spelled, why > "/dev/stderr"
  bad = 1
}
{
  file = $1
  line = $2
  if (!match($0, /[<"][^>"]+[>"]/)) next
  spelled = substr($0, RSTART, RLENGTH)
  target = substr(spelled, 2, RLENGTH - 2)
  split(file, fileTop, "/")
  split(target, targetTop, "/")
  if (fileTop[1] in testSide) {
    if (targetTop[1] ~ /^(tests|bench)$/ && targetTop[1] != fileTop[1])
      report(file, line, "tests, benchmarks and fuzz targets share code only through fixtures/")
    next
  }
  from = folderOf(file)
  to = folderOf(target)
  if (isPlain(file)) {
    if (target ~ qtOrGl)
      report(file, line, "a Qt or OpenGL header in a plain-C++ library")
    else if (to != "" && !isPlain(target))
      report(file, line, "a header of a Qt library in a plain-C++ library")
  }
  if (target ~ /^(tests|bench|fixtures)\//)
    report(file, line, "test, benchmark or fixture code in a library")
  if (from != "" && to != "" && rank[to] > rank[from])
    report(file, line, to " is a higher layer than " from)
}
END {
  if (bad) {
    print "Include-direction check failed." > "/dev/stderr"
    exit 1
  }
}'
