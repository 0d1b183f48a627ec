/*
 * Writes the current solid as Wavefront OBJ text: a comment block, then its vertices, vertex
 * normals, faces and edges between start and end comment lines that name the solid. WriteObj
 * builds the vertex texts once and derives d, the digit count of the vertex count, from which the
 * face and edge columns take their widths. Each face goes through HowWritten, which chooses one f
 * line, a commented run of stored triangles, or nothing. ObjExport wraps WriteObj in
 * WriteExportFile and records the export directory only afterwards.
 */
#include "files/export/ObjExport.h"

#include <algorithm>

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"

namespace {

// Vertex and normal share one number because the normals are listed in vertex order, so 7 gives
// "7//7".
std::string Corner(std::int32_t a) { return IntText(a) + "//" + IntText(a); }

void WriteVertices(ExportText& out, const tAlakzat& solid, const VertexTexts& texts) {
  const std::size_t w = texts.Width();
  const auto n = static_cast<std::int64_t>(solid.Csucsok.size());
  out.Line("# List of Vertices").Put("# Number of Vertices = ").Put(n).EndLine();
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto& xyz = texts.Of(i);
    out.Put("v  ").PutRight(xyz[0], w).Put("  ").PutRight(xyz[1], w).Put("  ").PutRight(xyz[2], w).EndLine();
  }
  out.EndLine();
  // One normal per vertex, in the same order and count as the v lines, so normal i belongs to
  // vertex i as Corner assumes; the normals are padded to the coordinate width w.
  out.Line("# List of Vertex Normals").Put("# Number of Vertex Normals = ").Put(n).EndLine();
  for (std::int32_t i = 1; i <= n; ++i) {
    const tCsucs& v = solid.Csucsok[static_cast<std::size_t>(i) - 1];
    out.Put("vn  ").PutRight(NumberText(v.NX), w).Put("  ").PutRight(NumberText(v.NY), w);
    out.Put("  ").PutRight(NumberText(v.NZ), w).Put("   # ").Put(i).Put(".").EndLine();
  }
  out.EndLine();
}

void WriteFaces(ExportText& out, const tAlakzat& solid, std::size_t f, bool triangulate) {
  if (solid.Lapok.empty()) return;
  // The header counts the faces that are written at all, so a face written as several triangles
  // still counts once.
  const auto written = std::count_if(solid.Lapok.begin(), solid.Lapok.end(), [&](const tLap& face) {
    return HowWritten(solid, face, triangulate) != FaceWriting::Nothing;
  });
  out.Line("# List of Faces").Put("# Number of Faces = ").Put(static_cast<std::int64_t>(written)).EndLine();
  for (std::size_t i = 1; i <= solid.Lapok.size(); ++i) {
    const tLap& face = solid.Lapok[i - 1];
    const auto number = static_cast<std::int64_t>(i);
    const FaceWriting writing = HowWritten(solid, face, triangulate);
    if (writing == FaceWriting::Nothing) continue;
    if (writing == FaceWriting::Whole) {
      out.Put("f  ");
      for (std::size_t k = 0; k < face.Csucsok.size(); ++k) {
        if (k > 0) out.Put("  ");
        // Each corner gets a leading blank inside field f; with d = 3 (for example 150 vertices) f
        // is 10, and " 150//150" (9 characters) is padded to 10.
        out.PutRight(" " + Corner(face.Csucsok[k]), f);
      }
      out.EndLine();
      continue;
    }
    // A triangulated face is introduced by a comment line with its number and vertex list,
    // followed by one f line per stored triangle.
    out.Put("# ").Put(number).Put(". : ");
    PutFaceVertexList(out, face, 0);
    out.EndLine();
    ForEachStoredTriangle(solid, face, [&](const tHaromszog& tri) {
      out.Put("f  ").PutRight(Corner(tri.Csucs1), f).Put("  ").PutRight(Corner(tri.Csucs2), f);
      out.Put("  ").PutRight(Corner(tri.Csucs3), f).EndLine();
    });
  }
  out.EndLine();
}

void WriteEdges(ExportText& out, const tAlakzat& solid, std::size_t d) {
  if (solid.Elek.empty()) return;
  out.Line("# List of Edges").Put("# Number of Edges = ").Put(static_cast<std::int64_t>(solid.Elek.size())).EndLine();
  for (const tEl& edge : solid.Elek)
    out.Put("l  ").PutRight(edge.Csucs1, d).Put("  ").PutRight(edge.Csucs2, d).EndLine();
  out.EndLine();
}

}  // namespace

void WriteObj(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  WriteCommentBlock(out, comment_boxes::Obj, context, state.ProjectSzerzo);
  out.EndLine();
  const tAlakzat& solid = CurrentSolid(state);
  const VertexTexts texts(solid);
  const auto d = static_cast<std::size_t>(DecimalDigits(static_cast<std::int64_t>(solid.Csucsok.size())));
  out.Put("# *** Start of ").Put(solid.Nev).Put(" ***").EndLine().EndLine();
  WriteVertices(out, solid, texts);
  WriteFaces(out, solid, 3 * d + 1, triangulate);
  WriteEdges(out, solid, d);
  out.Put("# *** End of ").Put(solid.Nev).Put(" ***").EndLine();
}

void ObjExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteObj(out, state, context, triangulate); });
  state.EgyebExportDir = ExtractFilePath(context.DialogFileName);
}
