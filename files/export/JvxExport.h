#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// JVX: one geometry per visible solid with its point set (vertices, their
// colours and normals) and face set (faces or triangles, their colours and
// normals), styled by the solid's show flags, colours and sizes and by the
// settings' guide colours and widths. Names and texts are escaped for XML.
void WriteJvx(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file and stores JavaViewExportDir from the dialog's file name.
void JvxExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate);
