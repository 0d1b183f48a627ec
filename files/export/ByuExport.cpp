/*
 * Writes the current solid as a Movie.BYU text file. A first pass over the faces counts the
 * polygons and index entries that the header needs, using the same FacetCount and HowWritten
 * decisions as the second pass, so the header matches the list. Then come the header, the part
 * line, the coordinates and the index list. IndexList breaks the list every 16 entries, wherever a
 * polygon ends.
 */
#include "files/export/ByuExport.h"

#include "files/export/ExportFile.h"
#include "files/export/ExportPolygons.h"
#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"

namespace {

// kField is the right-aligned width of every count and index, kCoordinateField that of every
// coordinate.
constexpr std::size_t kField = 6;
constexpr std::size_t kCoordinateField = 12;
constexpr int kEntriesPerLine = 16;

// The index list, 16 entries a line, polygons running on across lines.
class IndexList {
 public:
  explicit IndexList(ExportText& out) : out_(out) {}
  void Entry(std::int64_t index) {
    out_.PutRight(index, kField);
    if (++count_ == kEntriesPerLine) {
      out_.EndLine();
      count_ = 0;
    }
  }

 private:
  ExportText& out_;
  int count_ = 0;
};

}  // namespace

void WriteByu(ExportText& out, const ProjectState& state, bool triangulate) {
  const tAlakzat& solid = CurrentSolid(state);
  std::int64_t polygons = 0;
  std::int64_t entries = 0;
  for (const tLap& face : solid.Lapok) {
    // A face written whole adds its vertex count per facet. Any other face adds three entries per
    // facet: with a FacetCount of 4 it adds 4 polygons and 12 entries.
    const auto facets = static_cast<std::int64_t>(FacetCount(solid, face, triangulate));
    polygons += facets;
    const bool whole = HowWritten(solid, face, triangulate) == FaceWriting::Whole;
    entries += facets * (whole ? static_cast<std::int64_t>(face.Csucsok.size()) : 3);
  }
  // Header: the 1 part, the vertex count, the polygon count, the entry count, then 0.
  out.Put("     1").PutRight(static_cast<std::int64_t>(solid.Csucsok.size()), kField);
  out.PutRight(polygons, kField).PutRight(entries, kField).Put("     0").EndLine();
  // The part line: the part runs from polygon 1 to the last polygon.
  out.Put("     1").PutRight(polygons, kField);
  for (std::size_t i = 0; i < solid.Csucsok.size(); ++i) {
    // The break before each even vertex puts two vertices, six coordinates, on a line. The break
    // before vertex 0 ends the part line.
    if (i % 2 == 0) out.EndLine();
    const tCsucs& v = solid.Csucsok[i];
    for (float value : {v.X, v.Y, v.Z}) out.PutRight(FormatExponent(value, 6, 2, '.'), kCoordinateField);
  }
  // Ends the last coordinate line, which holds one vertex when the count is odd.
  out.EndLine();
  IndexList list(out);
  for (const tLap& face : solid.Lapok) {
    const FaceWriting writing = HowWritten(solid, face, triangulate);
    if (writing == FaceWriting::Whole) {
      // The last index of each polygon is negated to end it; the index is widened to signed 64
      // bits before the minus is applied.
      for (std::size_t k = 0; k < face.Csucsok.size(); ++k)
        list.Entry(k + 1 == face.Csucsok.size() ? -std::int64_t{face.Csucsok[k]} : face.Csucsok[k]);
    } else if (writing == FaceWriting::Triangles) {
      // Each stored triangle is a polygon of three entries, its third index negated.
      ForEachStoredTriangle(solid, face, [&list](const tHaromszog& tri) {
        list.Entry(tri.Csucs1);
        list.Entry(tri.Csucs2);
        list.Entry(-std::int64_t{tri.Csucs3});
      });
    }
  }
}

void ByuExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteByu(out, state, triangulate); });
  state.EgyebExportDir = ExtractFilePath(context.DialogFileName);
}
