#include "files/export/StlExport.h"

#include "files/export/CommentBlock.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ExportPolygons.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"

namespace {

class StlWriter {
 public:
  StlWriter(ExportText& out, std::size_t width) : out_(out), c_(width) {}

  void Solid(const tAlakzat& solid, bool triangulate) {
    out_.Put("# Start of ").Put(solid.Nev).EndLine();
    out_.Put("solid ").Put(solid.Nev).EndLine();
    if (solid.LapokMutat) {
      const VertexTexts texts(solid);
      ForEachExportPolygon(solid, triangulate, true, [&](const ExportPolygon& p) {
        Facet(p.NX, p.NY, p.NZ);
        for (std::int32_t v : p.Vertices) Vertex(texts.Of(v));
        EndFacet();
      });
    }
    out_.Put("endsolid ").Put(solid.Nev).EndLine();
  }

 private:
  void Facet(float nx, float ny, float nz) {
    out_.Put("   facet normal ").PutRight(NumberText(nx), c_).Put(" ").PutRight(NumberText(ny), c_);
    out_.Put(" ").PutRight(NumberText(nz), c_).EndLine();
    out_.Line("      outer loop");
  }
  void Vertex(const std::array<std::string, 3>& xyz) {
    out_.Put("         vertex ").PutRight(xyz[0], c_).Put(" ").PutRight(xyz[1], c_);
    out_.Put(" ").PutRight(xyz[2], c_).EndLine();
  }
  void EndFacet() {
    out_.Line("      endloop ");
    out_.Line("   endfacet");
  }

  ExportText& out_;
  std::size_t c_;
};

// STL aligns every solid to the coordinate width of the current solid.
std::size_t CurrentSolidWidth(const ProjectState& state) {
  return VanAktAlakzat(state) ? VertexTexts(CurrentSolid(state)).Width() : 0;
}

}  // namespace

void WriteStl(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate) {
  WriteCommentBlock(out, comment_boxes::Stl, context, state.ProjectSzerzo);
  out.EndLine();
  StlWriter writer(out, CurrentSolidWidth(state));
  for (int i = 0; i < SolidCount(state); ++i) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(i)];
    if (solid.Lathato) writer.Solid(solid, triangulate);
  }
}

void StlExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate) {
  WriteExportFile(fileName, [&](ExportText& out) { WriteStl(out, state, context, triangulate); });
  state.EgyebExportDir = ExtractFilePath(context.DialogFileName);
}
