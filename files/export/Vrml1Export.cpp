/*
 * Writes the visible solids as a VRML 1.0 scene: a header with Info nodes and ShapeHints, then one
 * Separator per visible solid holding its coordinates, an IndexedFaceSet and an IndexedLineSet.
 * SolidWriter collects the colours of the written faces and of the edges on shown layers into two
 * ColorLists when it is constructed. Their positions become material indexes, and the choice of
 * per-index binding is fixed at that point as well. Stored 1-based vertex numbers are written as
 * 0-based indexes, and each polygon or line closes with -1. When an animation is prepared and its
 * timer is not running, each solid first receives transforms for its pose.
 */
#include "files/export/Vrml1Export.h"

#include <numbers>
#include <vector>

#include "files/export/ColorList.h"
#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "files/export/LayerVisibility.h"
#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"

namespace {

// Index lists break their lines after this many entries.
constexpr std::size_t kEntriesPerLine = 5;

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

std::string Fractions(TColor color) { return ColorFractionsText(color, " "); }

// A 0-based index followed by ",", as index lists write it.
std::string IndexEntry(std::int64_t index) { return IntText(index) + ","; }

void WriteHead(ExportText& out, const ProjectState& state, const ExportContext& context) {
  out.Line("#VRML V1.0 ascii").Line("#");
  WriteCommentBlock(out, comment_boxes::Vrml1, context, state.ProjectSzerzo);
  out.EndLine();
  out.Line("DEF SceneInfo Info {").Line("  string \"Vexor 3D - VRML export\"");
  for (const std::string& line : context.MakerLines) out.Put("  string \"").Put(line).Put("\"").EndLine();
  out.Put("  string \"Date: ").Put(context.DateText).Put("\"").EndLine().Line("}");
  out.Line("DEF BackgroundColor Info {").Put("  string \"").Put(Fractions(context.Background)).Put("\"").EndLine();
  out.Line("}");
  out.Line("DEF Viewer Info {").Line("  string \"examiner\"").Line("}");
  out.Line("ShapeHints {");
  // LapRajzolasMod 0 leaves the shape type unknown; 1 gives counterclockwise ordering and any
  // other value gives clockwise, both with shapeType SOLID.
  if (state.LapRajzolasMod == 0) {
    out.Line("  shapeType  UNKNOWN_SHAPE_TYPE");
  } else {
    out.Line("  shapeType SOLID");
    out.Line(state.LapRajzolasMod == 1 ? "  vertexOrdering COUNTERCLOCKWISE" : "  vertexOrdering CLOCKWISE");
  }
  out.Line("}");
}

// The pose an animation that was played and then paused or stopped left the
// solid in: one transform per step, from the step's current value.
void WritePose(ExportText& out, const tAlakzat& solid) {
  for (std::size_t k = 0; k < solid.AnimLepesek.size(); ++k) {
    const std::uint8_t kind = solid.AnimLepesek[k].Tipus;
    // Step kinds past AnimRotateZ write nothing, and a step without a stored state is posed at 0.
    if (kind > AnimRotateZ) continue;
    const float value = k < solid.AnimAllapotok.size() ? solid.AnimAllapotok[k].Offset(kind) : 0.0f;
    // Translation kinds index the two tables to put the value at its axis, so kind 1 gives
    // "translation 0 <value> 0 }".
    if (kind <= AnimTranslateZ) {
      static const char* const kAxes[] = {" 0 0 }", " 0 }", " }"};
      static const char* const kLeads[] = {"", "0 ", "0 0 "};
      out.Put("  Translation { translation ").Put(kLeads[kind]).Put(FormatFixed(value, 4)).Put(kAxes[kind]).EndLine();
    } else {
      static const char* const kAxes[] = {"1 0 0 ", "0 1 0 ", "0 0 1 "};
      // The stored degrees become radians, so 90 gives about 1.5708.
      const auto radians = static_cast<float>(static_cast<double>(value) * std::numbers::pi / 180.0);
      out.Put("  Rotation { rotation ").Put(kAxes[kind - AnimRotateX]).Put(FormatFixed(radians, 4)).Put(" }");
      out.EndLine();
    }
  }
}

// A colour list as a diffuseColor array: one numbered line per colour.
void WriteColorArray(ExportText& out, const ColorList& colors) {
  out.Line("          diffuseColor [ #  Red     Green    Blue");
  for (std::size_t i = 0; i < colors.Size(); ++i)
    out.Put(Blanks(25)).Put(Fractions(colors[i])).Put(",  # ").Put(static_cast<std::int64_t>(i + 1)).Put(".").EndLine();
  out.Put(Blanks(23)).Put("]").EndLine();
}

// A materialIndex list: five entries a line. The line after a full line is
// begun unless the entry that filled it closes the solid's last element.
void WriteMaterialIndex(ExportText& out, const std::vector<std::size_t>& entries, std::size_t colorCount,
                        bool endsWithLastElement) {
  // The field holds the colour position, its comma and padding: with 12 colours it is 2 + 3 = 5
  // columns.
  const auto field = static_cast<std::size_t>(DecimalDigits(static_cast<std::int64_t>(colorCount))) + 3;
  out.Line("    materialIndex [").Put(Blanks(19));
  bool lineOpen = true;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out.PutRight(IndexEntry(static_cast<std::int64_t>(entries[i])), field);
    if ((i + 1) % kEntriesPerLine != 0) continue;
    out.EndLine();
    // No further line is begun only when the full line ends with the final entry and that entry
    // closes the last element. Otherwise an indented line opens, so 10 entries whose last element
    // was not written leave an indented line before the bracket.
    lineOpen = !(i + 1 == entries.size() && endsWithLastElement);
    if (lineOpen) out.Put(Blanks(19));
  }
  // An open line is ended before the closing bracket; this includes the first line when there are
  // no entries.
  if (lineOpen) out.EndLine();
  out.Put(Blanks(18)).Put("]").EndLine();
}

class SolidWriter {
 public:
  SolidWriter(ExportText& out, const tAlakzat& solid, const ExportContext& context, bool triangulate)
      : out_(out),
        solid_(solid),
        context_(context),
        triangulate_(triangulate),
        d_(static_cast<std::size_t>(DecimalDigits(static_cast<std::int64_t>(solid.Csucsok.size())))) {
    // Only faces on a shown layer that HowWritten writes give a face colour, and only edges on a
    // shown layer give an edge colour, which matches what WriteFaces and WriteEdges emit.
    for (const tLap& face : solid.Lapok)
      if (OnShownLayer(solid, face.Folia) && HowWritten(solid, face, triangulate) != FaceWriting::Nothing)
        faceColors_.Add(face.Szin);
    for (const tEl& edge : solid.Elek)
      if (OnShownLayer(solid, edge.Folia)) edgeColors_.Add(edge.Szin);
    // Binding is per index unless there is exactly one face colour and exactly one edge colour, so
    // a solid without faces has no face colour and is indexed.
    indexed_ = faceColors_.Size() != 1 || edgeColors_.Size() != 1;
  }

  void Write(std::int64_t number, bool pose) {
    out_.Put("DEF Solid").Put(number).Put(" Separator {  # ").Put(solid_.Nev).EndLine();
    WriteShapeHints();
    if (pose) WritePose(out_, solid_);
    if (indexed_) out_.Line("  MaterialBinding {value PER_FACE_INDEXED}");
    WriteCoordinates();
    // Faces and edges are written only when they exist and are switched on for display.
    if (!solid_.Lapok.empty() && solid_.LapokMutat) WriteFaces();
    if (!solid_.Elek.empty() && solid_.ElekMutat) WriteEdges();
    out_.Put("} # End of ").Put(solid_.Nev).EndLine();
  }

 private:
  // Viewers fan every polygon of a face set unless told that a face may be
  // concave.
  void WriteShapeHints() {
    // Flat shading (SimaArnyalas 0) sets creaseAngle 0; both hints share one node, which is left
    // out when neither applies.
    const bool flat = solid_.SimaArnyalas == 0;
    const bool concave = WritesConcavePolygon();
    if (!flat && !concave) return;
    out_.Put("  ShapeHints {");
    if (flat) out_.Put(" creaseAngle 0");
    if (concave) out_.Put(" faceType UNKNOWN_FACE_TYPE");
    out_.Put(" }").EndLine();
  }

  // Only faces written whole can reach the output as concave polygons, so triangles, faces off the
  // shown layers and hidden faces are ignored.
  bool WritesConcavePolygon() const {
    if (!solid_.LapokMutat) return false;
    for (const tLap& face : solid_.Lapok)
      if (face.Konvex == 0 && HowWritten(solid_, face, triangulate_) == FaceWriting::Whole &&
          OnShownLayer(solid_, face.Folia))
        return true;
    return false;
  }

  void WriteCoordinates() {
    const VertexTexts texts(solid_);
    const std::size_t w = texts.Width();
    out_.Line("  Coordinate3 {").Line("      point [");
    for (std::size_t k = 1; k <= texts.Count(); ++k) {
      const auto& xyz = texts.Of(static_cast<std::int32_t>(k));
      out_.Put(Blanks(13)).PutRight(xyz[0], w).Put("  ").PutRight(xyz[1], w).Put("  ").PutRight(xyz[2], w);
      out_.Put(",  # ").Put(static_cast<std::int64_t>(k)).Put(".").EndLine();
    }
    out_.Line("            ]").Line("  }");
  }

  void WriteFaces() {
    out_.Line("  DEF FaceColor Material {");
    // A single colour is written as one diffuseColor, and several colours as an array that
    // materialIndex refers to.
    if (faceColors_.Size() == 1)
      out_.Put("          diffuseColor  ").Put(Fractions(faceColors_[0])).EndLine();
    else
      WriteColorArray(out_, faceColors_);
    if (context_.Shininess) out_.Line("          specularColor 0.5 0.5 0.5");
    out_.Line("  }");

    out_.Line("  IndexedFaceSet {").Line("    coordIndex [");
    std::vector<std::size_t> entries;
    bool lastFaceHasEntries = false;
    const std::size_t lastFace = LastWrittenFace(solid_, triangulate_);
    // Faces past LastWrittenFace are never visited, and faces off the shown layers add no entries.
    for (std::size_t n = 1; n <= lastFace; ++n) {
      const tLap& face = solid_.Lapok[n - 1];
      if (!OnShownLayer(solid_, face.Folia)) continue;
      const std::size_t color = faceColors_.PositionOf(face.Szin);
      const bool last = n == lastFace;
      std::size_t written = 0;
      switch (HowWritten(solid_, face, triangulate_)) {
        case FaceWriting::Whole:
          WritePolygon(face, static_cast<std::int64_t>(n), last);
          written = 1;
          break;
        case FaceWriting::Triangles: written = WriteTriangles(face, static_cast<std::int64_t>(n)); break;
        case FaceWriting::Nothing: break;
      }
      // Each polygon written gets its colour's position once, so a face split into three triangles
      // adds three copies and the index list stays parallel to coordIndex.
      entries.insert(entries.end(), written, color);
      // This is set again on each visited face, so it ends true only if the face at lastFace is on
      // a shown layer and produced entries.
      lastFaceHasEntries = last && written > 0;
    }
    out_.Line("               ]");
    if (indexed_) WriteMaterialIndex(out_, entries, faceColors_.Size(), lastFaceHasEntries);
    out_.Line("  }");
  }

  void WritePolygon(const tLap& face, std::int64_t n, bool last) {
    out_.Put(Blanks(14));
    for (std::size_t k = 0; k < face.Csucsok.size(); ++k) {
      // Indexes are written 0-based in d_ + 2 columns, and after every fifth entry the line breaks
      // and re-indents.
      out_.PutRight(face.Csucsok[k] - 1, d_ + 2);
      if (k + 1 == face.Csucsok.size()) break;
      out_.Put(",");
      if ((k + 1) % kEntriesPerLine == 0) out_.EndLine().Put(Blanks(14));
    }
    out_.Put(last ? ",  -1  # " : ",  -1, # ").Put(n).Put(".").EndLine();
  }

  // Returns how many triangles it wrote.
  std::size_t WriteTriangles(const tLap& face, std::int64_t n) {
    out_.Put(Blanks(16)).Put("#").Put(n).Put(". : ");
    PutFaceVertexList(out_, face, 0);
    out_.EndLine();
    std::size_t t = 0;
    ForEachStoredTriangle(solid_, face, [&](const tHaromszog& tri) {
      out_.Put(Blanks(14));
      // Each corner is written as a 0-based index with its comma in d_ + 3 columns, and every
      // triangle keeps the comma after its -1.
      for (std::int32_t corner : {tri.Csucs1, tri.Csucs2, tri.Csucs3}) out_.PutRight(IndexEntry(corner - 1), d_ + 3);
      out_.Put(" -1,  # ").Put(n).Put("/").Put(static_cast<std::int64_t>(++t)).EndLine();
    });
    return t;
  }

  void WriteEdges() {
    out_.Line("  DEF EdgeColor Material {");
    if (edgeColors_.Size() >= 2) {
      WriteColorArray(out_, edgeColors_);
    } else {
      // Without an edge on a shown layer the first edge gives the colour.
      const TColor color = edgeColors_.Size() == 1 ? edgeColors_[0] : solid_.Elek.front().Szin;
      out_.Put("          emissiveColor ").Put(Fractions(color)).EndLine();
    }
    out_.Line("  }");

    out_.Line("  IndexedLineSet {").Line("    coordIndex [");
    std::vector<std::size_t> entries;
    bool lastEdgeWritten = false;
    for (std::size_t e = 1; e <= solid_.Elek.size(); ++e) {
      const tEl& edge = solid_.Elek[e - 1];
      if (!OnShownLayer(solid_, edge.Folia)) continue;
      out_.Put(Blanks(16)).PutRight(IndexEntry(edge.Csucs1 - 1), d_ + 3).PutRight(IndexEntry(edge.Csucs2 - 1), d_ + 3);
      out_.Put("  -1,  # ").Put(static_cast<std::int64_t>(e)).Put(".").EndLine();
      entries.push_back(edgeColors_.PositionOf(edge.Szin));
      // This ends true only if the final edge is on a shown layer, which tells WriteMaterialIndex
      // whether the list ends with the set's last element.
      lastEdgeWritten = e == solid_.Elek.size();
    }
    out_.Line("               ]");
    if (indexed_) WriteMaterialIndex(out_, entries, edgeColors_.Size(), lastEdgeWritten);
    out_.Line("  }");
  }

  ExportText& out_;
  const tAlakzat& solid_;
  const ExportContext& context_;
  bool triangulate_;
  std::size_t d_;  // digits of the vertex count
  // Positions in these two lists are the materialIndex entries of the faces and edges.
  ColorList faceColors_;
  ColorList edgeColors_;
  // Materials bound per face (and per edge) by index: every set written
  // then carries its index list, which readers need to find the colours.
  bool indexed_;
};

}  // namespace

void WriteVrml1(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  WriteHead(out, state, context);
  // An animation that was played and is now paused or stopped shows its pose.
  const bool pose = state.AnimElokeszitve && !context.AnimTimerRunning;
  for (int i = 0; i < SolidCount(state); ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    // Solids are numbered by their position plus one, so a hidden solid leaves a gap: with the
    // second solid hidden, the names are Solid1 and Solid3.
    if (solid.Lathato) SolidWriter(out, solid, context, triangulate).Write(i + 1, pose);
  }
}

void Vrml1Export(ProjectState& state, Host& host, const ExportContext& context, const std::string& fileName,
                 bool silent, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteVrml1(out, state, context, triangulate); });
  // The question is asked only when not silent, and Yes opens the dialog's file name; the
  // directory is stored either way.
  if (!silent &&
      host.UzenetAblak(" Successful Export!\r\rAre You Want to Open the Exported File in the Browser?", "Open Export",
                       MsgDlgType::Confirmation, mbYes | mbNo, {"&Yes", "&No"}) == mrYes)
    host.ShellOpen(context.DialogFileName);
  state.VrmlExportDir = ExtractFilePath(context.DialogFileName);
}
