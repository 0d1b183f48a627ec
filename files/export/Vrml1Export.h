#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// VRML 1.0: scene information, background and viewer hints, the shape hints
// of the face-drawing mode, then one separator per visible solid with its
// animation pose, coordinates, face and edge materials, face set and line set.
// Sets whose materials are bound by index carry their index lists, and a
// face set holding a concave polygon says so in the solid's shape hints.
void WriteVrml1(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file; unless `silent`, offers to open it (the file the export
// dialog names) in the system's viewer. Stores VrmlExportDir from the
// dialog's file name in either case.
void Vrml1Export(ProjectState& state, Host& host, const ExportContext& context, const std::string& fileName,
                 bool silent, bool triangulate);
