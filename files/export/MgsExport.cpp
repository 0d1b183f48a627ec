/*
 * Writes a Graphics3D expression: the comment block, then for each visible solid its shown
 * vertices as Point, edges as Line and faces as Polygon primitives, then fixed options. Each
 * primitive is preceded by its own RGBColor, and a Thickness directive opens the point and line
 * groups. SolidWriter right-aligns coordinates to the solid's width.
 */
#include "files/export/MgsExport.h"

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "files/export/LayerVisibility.h"
#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"

namespace {

class SolidWriter {
 public:
  SolidWriter(ExportText& out, const tAlakzat& solid) : out_(out), solid_(solid), texts_(solid) {}

  void Write(bool triangulate) {
    // Points depend only on the show flag; with no vertices, only the Thickness line appears.
    if (solid_.CsucsokMutat) WritePoints();
    if (solid_.ElekMutat && !solid_.Elek.empty()) WriteLines();
    if (solid_.LapokMutat && !solid_.Lapok.empty()) WritePolygons(triangulate);
  }

 private:
  // The fractions with their ", " fill exactly the ten-character fields.
  void Color(TColor color) { out_.Put("    RGBColor[").Put(ColorFractionsText(color, ", ")).Put("],").EndLine(); }
  // Sizes are divided by 500 and given four decimals: a size of 2 gives 0.0040.
  void Thickness(float size) { out_.Put("    Thickness[").Put(FormatFixed(size / 500.0, 4)).Put("],").EndLine(); }
  void Point(std::int32_t number) {
    const auto& xyz = texts_.Of(number);
    const std::size_t w = texts_.Width();
    out_.PutRight(xyz[0], w).Put(",").PutRight(xyz[1], w).Put(",").PutRight(xyz[2], w);
  }

  void WritePoints() {
    Thickness(solid_.CsucsMeretAlak);
    // k runs 1-based so that Point can look the vertex up by its number.
    for (std::size_t k = 1; k <= solid_.Csucsok.size(); ++k) {
      const tCsucs& v = solid_.Csucsok[k - 1];
      // Hidden-layer vertices are skipped, but the Thickness line above is written regardless.
      if (!OnShownLayer(solid_, v.Folia)) continue;
      Color(v.Szin);
      out_.Put("    Point[{");
      Point(static_cast<std::int32_t>(k));
      out_.Put(" }],").EndLine();
    }
  }

  void WriteLines() {
    Thickness(solid_.ElVastagsagAlak);
    for (const tEl& edge : solid_.Elek) {
      if (!OnShownLayer(solid_, edge.Folia)) continue;
      // Every primitive writes its own colour first, so no colour carries over from the one
      // before.
      Color(edge.Szin);
      out_.Put("    Line[{{");
      Point(edge.Csucs1);
      out_.Put(" },").EndLine().Put("          {");
      Point(edge.Csucs2);
      out_.Put(" }}],").EndLine();
    }
  }

  void Polygon(std::span<const std::int32_t> vertices, TColor color) {
    Color(color);
    out_.Put("    Polygon[{{");
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      // Corners after the first go on continuation lines, one corner per line.
      if (k > 0) out_.Put(" },").EndLine().Put("             {");
      Point(vertices[k]);
    }
    out_.Put(" }}],").EndLine();
  }

  void WritePolygons(bool triangulate) {
    // Faces on hidden layers and faces without area are dropped; concave faces are split only when
    // `triangulate` is set.
    ForEachExportPolygon(solid_, triangulate, true, [this](const ExportPolygon& p) { Polygon(p.Vertices, p.Color); });
  }

  ExportText& out_;
  const tAlakzat& solid_;
  const VertexTexts texts_;
};

}  // namespace

void WriteMgs(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  WriteCommentBlock(out, comment_boxes::Mathematica, context, state.ProjectSzerzo);
  out.EndLine();
  // EdgeForm[] gives polygons no drawn outline; edges appear only as the Line primitives.
  out.Line("Graphics3D[").Line("  { EdgeForm[],");
  for (int i = 0; i < SolidCount(state); ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    if (solid.Lathato) SolidWriter(out, solid).Write(triangulate);
  }
  // With lighting off, the written RGB colours are shown as they are; no bounding box is drawn.
  out.Line("  },").Line("  Lighting -> False,").Line("  Boxed -> False").Line("]");
}

void MgsExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteMgs(out, state, context, triangulate); });
  // Set only after the write returns without raising.
  state.MgsExportDir = ExtractFilePath(context.DialogFileName);
}
