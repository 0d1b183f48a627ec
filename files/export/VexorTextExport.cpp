/*
 * Writes every visible solid in the Vexor Text format: a title line, a comment block, then for
 * each solid a bracketed block holding the vertex list V, the edge list E and the face list F.
 * Each list entry ends with a comment carrying its 1-based number. Every entry but the last in a
 * list takes a comma, so each writer has to know which entry closes its list. Faces follow
 * HowWritten and are written as whole polygons, as stored triangles under a comment, or not at
 * all. Vertex numbers are written 1-based, as stored.
 */
#include "files/export/VexorTextExport.h"

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"

namespace {

// Faces break their vertex list into rows of this many numbers.
constexpr std::size_t kNumbersPerRow = 5;

void WriteVertices(ExportText& out, const tAlakzat& solid) {
  const VertexTexts texts(solid);
  const std::size_t c = texts.Width();
  out.Line(" V:=[ # Vertices");
  for (std::size_t k = 1; k <= texts.Count(); ++k) {
    const auto& xyz = texts.Of(static_cast<std::int32_t>(k));
    out.Put("     [").PutRight(xyz[0], c).Put(",  ").PutRight(xyz[1], c).Put(", ").PutRight(xyz[2], c);
    // The last vertex drops the comma before its comment.
    out.Put(k == texts.Count() ? " ]  # " : " ], # ").Put(static_cast<std::int64_t>(k)).Put(".").EndLine();
  }
  out.Line("    ]").EndLine();
}

void WriteEdges(ExportText& out, const tAlakzat& solid, std::size_t w) {
  out.Line(" E:=[ # Edges");
  for (std::size_t e = 1; e <= solid.Elek.size(); ++e) {
    const tEl& edge = solid.Elek[e - 1];
    out.Put("     [ ").PutRight(edge.Csucs1, w).Put(", ").PutRight(edge.Csucs2, w).Put(" ]");
    out.Put(e == solid.Elek.size() ? "  # " : ", # ").Put(static_cast<std::int64_t>(e)).Put(".").EndLine();
  }
  out.Line("    ]").EndLine();
}

void WritePolygon(ExportText& out, const tLap& face, std::size_t f, bool lastFace, std::size_t w) {
  out.Put("     [");
  for (std::size_t i = 0; i < face.Csucsok.size(); ++i) {
    // Each index takes w + 1 columns, and after every fifth index the row breaks after its comma,
    // so a seven-vertex face gives five numbers and then two on an indented row.
    out.PutRight(face.Csucsok[i], w + 1);
    // The last index breaks out before the comma, so no empty row follows a full last row.
    if (i + 1 == face.Csucsok.size()) break;
    out.Put(",");
    if ((i + 1) % kNumbersPerRow == 0) out.EndLine().Put("     ");
  }
  out.Put(lastFace ? " ]  # " : " ], # ").Put(static_cast<std::int64_t>(f)).Put(".").EndLine();
}

void WriteTriangles(ExportText& out, const tAlakzat& solid, const tLap& face, std::size_t f, bool lastFace,
                    std::size_t w) {
  out.Put("      #").Put(static_cast<std::int64_t>(f)).Put(". : ");
  PutFaceVertexList(out, face, 0);
  out.EndLine();
  // The triangle count is needed in advance to recognise the last triangle, which closes the list
  // only when its face is the last one written.
  const std::size_t count = StoredTriangleCount(solid, face);
  std::size_t t = 0;
  ForEachStoredTriangle(solid, face, [&](const tHaromszog& tri) {
    ++t;
    out.Put("     [ ").PutRight(tri.Csucs1, w + 1).Put(", ").PutRight(tri.Csucs2, w + 1);
    out.Put(", ").PutRight(tri.Csucs3, w + 1).Put(" ]");
    out.Put(lastFace && t == count ? "  # " : ", # ");
    out.Put(static_cast<std::int64_t>(f)).Put("/").Put(static_cast<std::int64_t>(t)).Put(".").EndLine();
  });
}

void WriteFaces(ExportText& out, const tAlakzat& solid, std::size_t w, bool triangulate) {
  out.Line(" F:=[ # Faces");
  // The loop stops at the last written face, so that face writes the closing form; if this gives
  // 0, the list stays empty.
  const std::size_t lastFace = LastWrittenFace(solid, triangulate);
  for (std::size_t f = 1; f <= lastFace; ++f) {
    const tLap& face = solid.Lapok[f - 1];
    switch (HowWritten(solid, face, triangulate)) {
      case FaceWriting::Whole: WritePolygon(out, face, f, f == lastFace, w); break;
      case FaceWriting::Triangles: WriteTriangles(out, solid, face, f, f == lastFace, w); break;
      case FaceWriting::Nothing: break;
    }
  }
  out.Line("    ]");
}

void WriteSolid(ExportText& out, const tAlakzat& solid, bool triangulate) {
  const auto w = static_cast<std::size_t>(DecimalDigits(static_cast<std::int64_t>(solid.Csucsok.size())));
  out.Put("# Start of ").Put(solid.Nev).EndLine();
  out.Line("Solid [");
  WriteVertices(out, solid);
  WriteEdges(out, solid, w);
  WriteFaces(out, solid, w, triangulate);
  out.Put("] # End of ").Put(solid.Nev).EndLine();
}

}  // namespace

void WriteVexorText(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  out.Line("Vexor Text");
  WriteCommentBlock(out, comment_boxes::VexorText, context, state.ProjectSzerzo);
  out.EndLine();
  const int count = SolidCount(state);
  for (int i = 0; i < count; ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    if (!solid.Lathato) continue;
    WriteSolid(out, solid, triangulate);
    // A blank line follows each written solid unless it sits at the last index.
    if (i + 1 < count) out.EndLine();
  }
}

void VexorTextExport(ProjectState& state, const ExportContext& context, const std::string& fileName,
                     bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteVexorText(out, state, context, triangulate); });
  state.SzovegExportDir = ExtractFilePath(context.DialogFileName);
}
