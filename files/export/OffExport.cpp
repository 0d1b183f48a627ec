/*
 * Writes the current solid in the OFF format: the OFF keyword, a comment block, a count line, the
 * vertex coordinates and the faces with their colours. Lines end with LF alone, which has to be
 * switched on before the first line is written. Vertex numbers are stored from 1 and written from
 * 0, so every index and every listed number is shifted down by one. Faces pass through HowWritten,
 * and each one becomes a single line, a commented run of triangle lines, or nothing.
 */
#include "files/export/OffExport.h"

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"

namespace {

// The count line needs face lines rather than faces, so FacetCount is summed and a face split into
// triangles adds its triangles.
std::int64_t FaceLineCount(const tAlakzat& solid, bool triangulate) {
  std::int64_t count = 0;
  for (const tLap& face : solid.Lapok) count += static_cast<std::int64_t>(FacetCount(solid, face, triangulate));
  return count;
}

// Red, green and blue are written as whole bytes, each right-aligned in five columns.
void WriteColor(ExportText& out, TColor color) {
  out.PutRight(ColorRedByte(color), 5).PutRight(ColorGreenByte(color), 5).PutRight(ColorBlueByte(color), 5);
}

void WriteFaces(ExportText& out, const tAlakzat& solid, bool triangulate) {
  // The column width is the digit count of the face count plus one, so 12 faces give 3.
  const auto field = static_cast<std::size_t>(DecimalDigits(static_cast<std::int64_t>(solid.Lapok.size()))) + 1;
  out.Line("# Faces");
  for (std::size_t i = 1; i <= solid.Lapok.size(); ++i) {
    const tLap& face = solid.Lapok[i - 1];
    const auto number = static_cast<std::int64_t>(i);
    const FaceWriting writing = HowWritten(solid, face, triangulate);
    if (writing == FaceWriting::Nothing) continue;
    if (writing == FaceWriting::Whole) {
      out.PutRight(static_cast<std::int64_t>(face.Csucsok.size()), field).Put("  ");
      for (std::size_t k = 0; k < face.Csucsok.size(); ++k) {
        if (k > 0) out.Put("  ");
        out.PutRight(" " + IntText(face.Csucsok[k] - std::int64_t{1}), field);
      }
      out.Put("     ");
      WriteColor(out, face.Szin);
      out.Put("   # ").Put(number).Put(".").EndLine();
      continue;
    }
    out.Put("# ").Put(number).Put(". : ");
    // The -1 shifts the listed numbers the same way as the indexes below, so the comment matches
    // the 0-based lines.
    PutFaceVertexList(out, face, -1);
    out.EndLine();
    std::int64_t t = 0;
    ForEachStoredTriangle(solid, face, [&](const tHaromszog& tri) {
      out.PutRight(3, field).Put("  ").PutRight(tri.Csucs1 - std::int64_t{1}, field);
      out.Put("  ").PutRight(tri.Csucs2 - std::int64_t{1}, field);
      out.Put("  ").PutRight(tri.Csucs3 - std::int64_t{1}, field).Put("     ");
      WriteColor(out, face.Szin);
      // Each triangle is tagged face/triangle, for example "4/2." for the second triangle of face
      // 4.
      out.Put("   # ").Put(number).Put("/").Put(++t).Put(".").EndLine();
    });
  }
  out.EndLine();
}

}  // namespace

void WriteOff(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  out.UseLfLineEnds();
  out.Line("OFF");
  WriteCommentBlock(out, comment_boxes::Off, context, state.ProjectSzerzo);
  out.EndLine();
  const tAlakzat& solid = CurrentSolid(state);
  out.Put("# *** Start of ").Put(solid.Nev).Put(" ***").EndLine().EndLine();
  // The three header counts are vertices, face lines and edges, in that order.
  out.Put(static_cast<std::int64_t>(solid.Csucsok.size())).Put("  ").Put(FaceLineCount(solid, triangulate));
  out.Put("  ").Put(static_cast<std::int64_t>(solid.Elek.size())).EndLine();
  out.EndLine().Line("# Vertices");
  const VertexTexts texts(solid);
  const std::size_t c = texts.Width();
  for (std::size_t k = 1; k <= texts.Count(); ++k) {
    const auto& xyz = texts.Of(static_cast<std::int32_t>(k));
    out.PutRight(xyz[0], c).Put("  ").PutRight(xyz[1], c).Put("  ").PutRight(xyz[2], c).EndLine();
  }
  out.EndLine();
  if (!solid.Lapok.empty()) WriteFaces(out, solid, triangulate);
  out.Put("# *** End of ").Put(solid.Nev).Put(" ***").EndLine();
}

void OffExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteOff(out, state, context, triangulate); });
  state.EgyebExportDir = ExtractFilePath(context.DialogFileName);
}
