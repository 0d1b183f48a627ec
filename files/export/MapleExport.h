#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// Maple: one PLOT3D command with a CURVES structure per shown edge and a
// POLYGONS structure per shown face (or triangle) of the visible solids,
// and the options. `linePrefix` goes in front of every line: empty for a
// Maple input file, "> " for a Maple text file.
void WriteMaple(ExportText& out, const ProjectState& state, const ExportContext& context,
                const std::string& linePrefix, bool triangulate);

// Writes the file and stores MapleExportDir from the dialog's file name.
void MapleExport(ProjectState& state, const ExportContext& context, const std::string& fileName,
                 const std::string& linePrefix, bool triangulate);
