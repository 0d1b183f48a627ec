/*
 * Writes one PLOT3D command: the comment block, then for each visible solid its shown edges as
 * CURVES and its shown faces as POLYGONS between start and end comment lines, then fixed scaling,
 * style, projection and light options. SolidWriter right-aligns the solid's preformatted
 * coordinates to one width, and every line takes the caller's prefix.
 */
#include "files/export/MapleExport.h"

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "files/export/LayerVisibility.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"

namespace {

// The fractions with their ", " fill exactly the ten-character fields.
std::string Rgb(TColor color) { return ColorFractionsText(color, ", "); }

class SolidWriter {
 public:
  // One writer per solid, so the alignment width can differ from solid to solid.
  SolidWriter(ExportText& out, const tAlakzat& solid) : out_(out), solid_(solid), texts_(solid) {}

  void Write(bool triangulate) {
    out_.Put(" # Start of ").Put(solid_.Nev).EndLine();
    // Each section is written only when its show flag is set and its list has elements.
    if (solid_.ElekMutat && !solid_.Elek.empty()) WriteEdges();
    if (solid_.LapokMutat && !solid_.Lapok.empty()) WriteFaces(triangulate);
    out_.Put("  # End of ").Put(solid_.Nev).EndLine();
  }

 private:
  // The coordinates of a vertex joined by `comma`.
  void Point(std::int32_t number, const char* comma) {
    // Of raises std::out_of_range for a corner that names no vertex, and the exception leaves the
    // whole export.
    const auto& xyz = texts_.Of(number);
    const std::size_t w = texts_.Width();
    out_.PutRight(xyz[0], w).Put(comma).PutRight(xyz[1], w).Put(comma).PutRight(xyz[2], w);
  }

  void WriteEdges() {
    out_.Line("  # Edges");
    for (const tEl& edge : solid_.Elek) {
      // Edges on hidden layers are skipped; the base layer and numbers past the layer list count
      // as shown.
      if (!OnShownLayer(solid_, edge.Folia)) continue;
      out_.Put("  CURVES([[");
      Point(edge.Csucs1, ",");
      out_.Put(" ],").EndLine().Put("          [");
      Point(edge.Csucs2, ",");
      out_.Put(" ]],").EndLine();
      out_.Line("          LINESTYLE(16),");
      // Colours are 0..1 fractions: a colour with red byte 255 and the other bytes 0 gives
      // COLOUR(RGB,1.000000, 0.000000, 0.000000)).
      out_.Put("          COLOUR(RGB,").Put(Rgb(edge.Szin)).Put(")),").EndLine();
    }
  }

  void Polygon(std::span<const std::int32_t> vertices, TColor color) {
    out_.Put("  POLYGONS([[");
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      // Each corner after the first closes the previous bracket and starts a continuation line, so
      // a face with n corners spans n lines.
      if (k > 0) out_.Put(" ],").EndLine().Put("            [");
      Point(vertices[k], " ,");
    }
    out_.Put(" ]],").EndLine();
    out_.Put("            COLOUR(RGB,").Put(Rgb(color)).Put(")),").EndLine();
  }

  void WriteFaces(bool triangulate) {
    out_.Line("  # Faces");
    // Faces on hidden layers and faces without area are left out.
    ForEachExportPolygon(solid_, triangulate, true, [this](const ExportPolygon& p) { Polygon(p.Vertices, p.Color); });
  }

  ExportText& out_;
  const tAlakzat& solid_;
  const VertexTexts texts_;
};

}  // namespace

void WriteMaple(ExportText& out, const ProjectState& state, const ExportContext& context,
                const std::string& linePrefix, bool triangulate) {
  // The prefix is set before the comment block so that every line, blank ones too, carries it.
  out.SetLinePrefix(linePrefix);
  WriteCommentBlock(out, linePrefix.empty() ? comment_boxes::MapleInput : comment_boxes::MapleText, context,
                    state.ProjectSzerzo);
  out.EndLine();
  out.Line("PLOT3D(");
  for (int i = 0; i < SolidCount(state); ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    if (solid.Lathato) SolidWriter(out, solid).Write(triangulate);
  }
  out.Line("  SCALING(CONSTRAINED),").Line("  STYLE(PATCHNOGRID),");
  // An orthogonal camera gives PROJECTION(1); any other style gives 0.7.
  out.Line(context.Projection == CameraStyle::Orthogonal ? "  PROJECTION(1)," : "  PROJECTION(0.7),");
  out.Line("  LIGHTMODEL(LIGHT_4)").Line(" );");
}

void MapleExport(ProjectState& state, const ExportContext& context, const std::string& fileName,
                 const std::string& linePrefix, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteMaple(out, state, context, linePrefix, triangulate); });
  state.MapleExportDir = ExtractFilePath(context.DialogFileName);
}
