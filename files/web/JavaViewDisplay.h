#pragma once
#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"

// The display file (".jvd") the JavaView viewers of a web page read: the
// bounding box in the guide face colour, a perspective camera at the main
// camera's position, a sky and a head light above it, the background of the
// main viewer and its size.
void WriteJavaViewDisplay(ExportText& out, const ExportContext& context);
