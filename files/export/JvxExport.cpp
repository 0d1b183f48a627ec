/*
 * Writes the JVX XML model: a fixed header, the comment block inside the description, then one
 * geometry element per visible solid. SolidWriter writes the point set and then the face set. The
 * face set's faces, colours and normals are three parallel lists drawn from one FaceEntries
 * result, so they match in order and count. JvxExport runs WriteJvx inside the atomic file write
 * and then records the export folder.
 */
#include "files/export/JvxExport.h"

#include <vector>

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "files/export/XmlText.h"
#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"

namespace {

std::string Indent(std::size_t count) { return std::string(count, ' '); }
// Any non-zero flag counts as shown.
const char* ShowHide(std::uint8_t flag) { return flag ? "show" : "hide"; }
// Widths and sizes carry two decimals, unlike the six of NumberText.
std::string WidthText(double value) { return FormatFixed(value, 2); }

// One entry of the face lists: a face, or a triangle of a concave face.
struct FaceEntry {
  // Owns a copy of the vertex numbers. For a triangle, the ExportPolygon span points at an array
  // local to the callback, and that array is gone once the callback returns.
  std::vector<std::int32_t> Vertices;  // 1-based
  TColor Color;
  float NX, NY, NZ;
};

// Layers are not consulted. A concave face that crosses itself has no
// triangles and so gives no entry in any list.
std::vector<FaceEntry> FaceEntries(const tAlakzat& solid, bool triangulate) {
  std::vector<FaceEntry> entries;
  ForEachExportPolygon(solid, triangulate, false, [&entries](const ExportPolygon& p) {
    entries.push_back({{p.Vertices.begin(), p.Vertices.end()}, p.Color, p.NX, p.NY, p.NZ});
  });
  return entries;
}

// Writes one solid's geometry element. The solid's coordinates are formatted once at construction,
// and their width also aligns the normal rows.
class SolidWriter {
 public:
  SolidWriter(ExportText& out, const tAlakzat& solid, const ExportContext& context)
      : out_(out), solid_(solid), context_(context), texts_(solid) {}

  // Face entries are built anew on each call; `triangulate` decides whether concave faces appear
  // whole or as triangles.
  void Write(bool triangulate) {
    Open(6).Put("<geometry name=\"").Put(XmlText(solid_.Nev)).Put("\">").EndLine();
    WritePointSet();
    WriteFaceSet(FaceEntries(solid_, triangulate));
    Open(6).Put("</geometry>").EndLine();
  }

 private:
  ExportText& Open(std::size_t indent) { return out_.Put(Indent(indent)); }
  void Element(std::size_t indent, const std::string& tag, const std::string& text) {
    // A tag may carry attributes, so the closing tag takes only the name before the first blank:
    // `color type="rgb"` closes as `</color>`.
    const std::string name = tag.substr(0, tag.find(' '));
    Open(indent).Put("<").Put(tag).Put(">").Put(text).Put("</").Put(name).Put(">").EndLine();
  }
  void Rgb(std::size_t indent, const char* tag, TColor color) {
    Element(indent, std::string(tag) + " type=\"rgb\"", ColorBytesText(color));
  }
  void Triple(const char* tag, float x, float y, float z) {
    // Each triple is right-aligned to the solid's coordinate width; a longer normal text is
    // written whole.
    const std::size_t c = texts_.Width();
    Open(12).Put("<").Put(tag).Put("> ").PutRight(NumberText(x), c).Put("  ").PutRight(NumberText(y), c);
    out_.Put("  ").PutRight(NumberText(z), c).Put("  </").Put(tag).Put(">").EndLine();
  }

  void WritePointSet() {
    // The same vertex count heads the points, colours and normals lists, each with one row per
    // vertex in stored order.
    const std::int64_t count = static_cast<std::int64_t>(solid_.Csucsok.size());
    Open(8).Put("<pointSet point=\"").Put(ShowHide(solid_.CsucsokMutat)).Put("\" color=\"");
    out_.Put(ShowHide(solid_.SzinesCsucsok)).Put("\" dim=\"3\">").EndLine();
    Open(10).Put("<points num=\"").Put(count).Put("\">").EndLine();
    for (const tCsucs& v : solid_.Csucsok) Triple("p", v.X, v.Y, v.Z);
    Element(12, "thickness", WidthText(solid_.CsucsMeretAlak));
    Rgb(12, "color", solid_.AlapCsucsSzin);
    Rgb(12, "colorTag", context_.GuideVertexColor);
    Open(10).Put("</points>").EndLine();
    Open(10).Put("<colors num=\"").Put(count).Put("\" type=\"rgb\">").EndLine();
    for (const tCsucs& v : solid_.Csucsok) Open(12).Put("<c> ").Put(ColorBytesText(v.Szin)).Put(" </c>").EndLine();
    Open(10).Put("</colors>").EndLine();
    Open(10).Put("<normals num=\"").Put(count).Put("\">").EndLine();
    // Vertex normals are styled with the guide edge width and colour, at length 2.
    for (const tCsucs& v : solid_.Csucsok) Triple("n", v.NX, v.NY, v.NZ);
    Element(12, "thickness", WidthText(context_.GuideEdgeWidth));
    Element(12, "length", "2");
    Rgb(12, "color", context_.GuideEdgeColor);
    Open(10).Put("</normals>").EndLine();
    Open(8).Put("</pointSet>").EndLine();
  }

  void WriteFaceSet(const std::vector<FaceEntry>& entries) {
    const std::int64_t count = static_cast<std::int64_t>(entries.size());
    const char* edges = ShowHide(solid_.ElekMutat);
    Open(8).Put("<faceSet face=\"").Put(ShowHide(solid_.LapokMutat)).Put("\" color=\"show\" edge=\"").Put(edges);
    out_.Put("\" colorEdge=\"").Put(edges).Put("\" colorEdgeInduced=\"").Put(edges).Put("\">").EndLine();

    // Indices are padded to one more than the digit count of the vertex count. With 120 vertices,
    // w is 3 and each index fills four places, so vertex 1 shows as "   0".
    const auto w = static_cast<std::size_t>(DecimalDigits(static_cast<std::int64_t>(solid_.Csucsok.size())));
    Open(10).Put("<faces num=\"").Put(count).Put("\">").EndLine();
    for (const FaceEntry& entry : entries) {
      Open(12).Put("<f>");
      for (std::size_t k = 0; k < entry.Vertices.size(); ++k) {
        if (k > 0) out_.Put(" ");
        // JVX indices are 0-based, so each stored 1-based number is lowered by one.
        out_.PutRight(entry.Vertices[k] - 1, w + 1);
      }
      out_.Put(" </f>").EndLine();
    }
    Rgb(12, "color", solid_.AlapLapSzin);
    Rgb(12, "colorTag", context_.GuideFaceColor);
    // A crease angle of 0 is written only when SimaArnyalas is zero.
    if (solid_.SimaArnyalas == 0) Element(12, "creaseAngle", "0");
    Open(10).Put("</faces>").EndLine();

    Open(10).Put("<colors num=\"").Put(count).Put("\">").EndLine();
    // One colour per entry in the order of the faces above, so a triangle takes the colour of its
    // concave face.
    for (const FaceEntry& entry : entries) Open(12).Put("<c> ").Put(ColorBytesText(entry.Color)).Put(" </c>").EndLine();
    Open(10).Put("</colors>").EndLine();

    Open(10).Put("<edges>").EndLine();
    // The edges element carries only style (thickness and colours) and no edge list.
    Element(12, "thickness", WidthText(solid_.ElVastagsagAlak));
    Rgb(12, "color", solid_.AlapElSzin);
    Rgb(12, "colorTag", context_.GuideEdgeColor);
    Open(10).Put("</edges>").EndLine();

    Open(10).Put("<normals num=\"").Put(count).Put("\">").EndLine();
    for (const FaceEntry& entry : entries) Triple("n", entry.NX, entry.NY, entry.NZ);
    Element(12, "thickness", WidthText(context_.GuideFaceWidth));
    Element(12, "length", "2");
    Rgb(12, "color", context_.GuideFaceColor);
    Open(10).Put("</normals>").EndLine();
    Open(8).Put("</faceSet>").EndLine();
  }

  ExportText& out_;
  const tAlakzat& solid_;
  const ExportContext& context_;
  const VertexTexts texts_;
};

}  // namespace

void WriteJvx(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  out.Line("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>");
  out.Line("<!DOCTYPE jvx-model SYSTEM \"http://www.javaview.de/rsrc/jvx.dtd\">");
  out.Line("<jvx-model>");
  out.Line("  <meta generator=\"Vexor 3D v2.0\"/>");
  out.Line("  <title>Vexor 3D JavaView Export</title>");
  out.Line("    <description>").Line("      <detail>");
  // The context and the author are escaped because the block sits inside the detail element.
  WriteCommentBlock(out, comment_boxes::Jvx, XmlSafeContext(context), XmlText(state.ProjectSzerzo));
  out.Line("      </detail>").Line("    </description>");
  out.Line("    <geometries>");
  for (int i = 0; i < SolidCount(state); ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    // A fresh writer per solid, so each geometry has its own coordinate width.
    if (solid.Lathato) SolidWriter(out, solid, context).Write(triangulate);
  }
  out.Line("    </geometries>").Line("</jvx-model>");
}

void JvxExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteJvx(out, state, context, triangulate); });
  // Reached only when the write returns; a raised FileWriteError leaves JavaViewExportDir
  // unchanged.
  state.JavaViewExportDir = ExtractFilePath(context.DialogFileName);
}
