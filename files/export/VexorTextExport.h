#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// Vexor Text: the visible solids' vertices, edges and faces in the
// program's own plain-text format.
void WriteVexorText(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file and stores SzovegExportDir from the dialog's file name.
void VexorTextExport(ProjectState& state, const ExportContext& context, const std::string& fileName,
                     bool triangulate);
