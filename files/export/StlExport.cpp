#include "files/export/StlExport.h"

#include <optional>

#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "model/CheckedAccess.h"
#include "model/geometry/Vec3.h"
#include "model/geometry/VertexReading.h"
#include "platform/core/Paths.h"

namespace {

// Calls `write` for the three vertex numbers of every triangle the solid's
// shown faces are written as.
template <typename Write>
void ForEachShownTriangle(const tAlakzat& solid, Write write) {
  if (!solid.LapokMutat) return;
  for (const tLap& face : solid.Lapok)
    if (OnShownLayer(solid, face.Folia)) ForEachFaceTriangle(solid, face, write);
}

bool HasTriangle(const tAlakzat& solid) {
  bool found = false;
  ForEachShownTriangle(solid, [&found](std::int32_t, std::int32_t, std::int32_t) { found = true; });
  return found;
}

class StlWriter {
 public:
  StlWriter(ExportText& out, std::size_t width) : out_(out), c_(width) {}

  void Solid(const tAlakzat& solid, const VertexTexts& texts) {
    out_.Put("solid ").Put(solid.Nev).EndLine();
    ForEachShownTriangle(solid, [&](std::int32_t a, std::int32_t b, std::int32_t c) {
      const Vec3 n = Normalized(TriangleNormal(StoredVertex(solid, a), StoredVertex(solid, b), StoredVertex(solid, c)));
      out_.Put("   facet normal ");
      Numbers(NumberText(n.X), NumberText(n.Y), NumberText(n.Z));
      out_.Line("      outer loop");
      for (std::int32_t v : {a, b, c}) {
        const auto& xyz = texts.Of(v);
        out_.Put("         vertex ");
        Numbers(xyz[0], xyz[1], xyz[2]);
      }
      out_.Line("      endloop ");
      out_.Line("   endfacet");
    });
    out_.Put("endsolid ").Put(solid.Nev).EndLine();
  }

 private:
  // Three numbers right-aligned to the width, a blank between, ending the line.
  void Numbers(const std::string& x, const std::string& y, const std::string& z) {
    out_.PutRight(x, c_).Put(" ").PutRight(y, c_).Put(" ").PutRight(z, c_).EndLine();
  }

  ExportText& out_;
  std::size_t c_;
};

}  // namespace

void WriteStl(ExportText& out, const ProjectState& state) {
  // Every solid is aligned to the coordinate width of the current solid,
  // whose texts are made once for both.
  const std::optional<VertexTexts> current =
      HasCurrentSolid(state) ? std::optional<VertexTexts>(std::in_place, CurrentSolid(state)) : std::nullopt;
  StlWriter writer(out, current ? current->Width() : 0);
  for (int i = 0; i < SolidCount(state); ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    // Readers refuse a solid block without facets, so such a solid is left out.
    if (!solid.Lathato || !HasTriangle(solid)) continue;
    if (current && i == state.AktAlakzat) writer.Solid(solid, *current);
    else writer.Solid(solid, VertexTexts(solid));
  }
}

void StlExport(ProjectState& state, const ExportContext& context, const std::string& fileName) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteStl(out, state); });
  state.EgyebExportDir = ExtractFilePath(context.DialogFileName);
}
