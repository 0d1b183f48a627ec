/*
 * Times five text exporters on one cached grid project of a million faces through RunWriter, and
 * four picture encoders on one synthetic 1920 × 1080 image. The argument of each writer benchmark
 * is the triangulation flag: VexorText, OBJ, OFF and BYU run at 0 and 1, and STL runs only at 0.
 * All setup happens once, outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/files/export/RunWriter.h"
#include "files/export/ByuExport.h"
#include "files/export/ObjExport.h"
#include "files/export/OffExport.h"
#include "files/export/StlExport.h"
#include "files/export/VexorTextExport.h"
#include "files/picture/PictureFormats.h"

namespace {

// A 1001 × 1001 grid of vertices with 1000 × 1000 quadrilateral faces, an
// edge along every row and column, on a gently curved surface so that the
// coordinates have many digits. Every tenth face is marked concave with two
// triangles, so the triangulated runs write both forms.
const ProjectState& MillionFaceProject() {
  // Built on the first call and kept, so the timed runs share one project.
  static const ProjectState state = [] {
    constexpr int n = 1001;
    tAlakzat s;
    s.Nev = "Grid";
    s.Lathato = s.CsucsokMutat = s.ElekMutat = s.LapokMutat = 1;
    // 1001 × 1001 = 1,002,001 vertices are reserved up front.
    s.Csucsok.reserve(n * n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        tCsucs v;
        v.X = static_cast<float>(x) * 0.0173f - 8.5f;
        v.Y = static_cast<float>(y) * 0.0131f - 6.5f;
        v.Z = (v.X * v.X - v.Y * v.Y) * 0.01f;
        v.NZ = 1;
        s.Csucsok.push_back(v);
      }
    // Ids start at 1 in row-major order, so (x, y) = (0, 1) gives 1002.
    auto id = [](int x, int y) { return y * n + x + 1; };
    s.Lapok.reserve(static_cast<std::size_t>(n - 1) * (n - 1));
    for (int y = 0; y + 1 < n; ++y)
      for (int x = 0; x + 1 < n; ++x) {
        tLap f;
        f.Csucsok = {id(x, y), id(x + 1, y), id(x + 1, y + 1), id(x, y + 1)};
        f.Szin = 0x00336699;
        f.NZ = 1;
        // Columns 0, 10, …, 990 make 100 of every 1,000 faces concave, 100,000 faces in all.
        f.Konvex = (x % 10 == 0) ? 0 : 1;
        if (!f.Konvex) {
          // The two triangles fan from corner 0, splitting the quadrilateral along its diagonal
          // from corner 0 to corner 2.
          f.Haromszogek.push_back({f.Csucsok[0], f.Csucsok[1], f.Csucsok[2], 0, 0, 1});
          f.Haromszogek.push_back({f.Csucsok[0], f.Csucsok[2], f.Csucsok[3], 0, 0, 1});
        }
        s.Lapok.push_back(std::move(f));
      }
    // This loop adds edges between horizontal neighbours only: 1,001 rows of 1,000, which is
    // 1,001,000 edges.
    for (int y = 0; y < n; ++y)
      for (int x = 0; x + 1 < n; ++x) s.Elek.push_back({id(x, y), id(x + 1, y), 0, 0, 0});
    ProjectState st;
    st.Alakzatok.push_back(std::move(s));
    st.AlakzatSzam = 1;
    st.AktAlakzat = 0;
    st.ProjectSzerzo = "Bench";
    return st;
  }();
  return state;
}

void BM_VexorText(benchmark::State& b) { RunWriter(b, MillionFaceProject(), WriteVexorText); }
// STL writes triangles whatever the flag.
void BM_Stl(benchmark::State& b) {
  // The lambda drops the context and the flag, which WriteStl does not take.
  RunWriter(b, MillionFaceProject(),
            [](ExportText& o, const ProjectState& s, const ExportContext&, bool) { WriteStl(o, s); });
}
void BM_Obj(benchmark::State& b) { RunWriter(b, MillionFaceProject(), WriteObj); }
void BM_Off(benchmark::State& b) { RunWriter(b, MillionFaceProject(), WriteOff); }
void BM_Byu(benchmark::State& b) {
  RunWriter(b, MillionFaceProject(),
            [](ExportText& o, const ProjectState& s, const ExportContext&, bool t) { WriteByu(o, s, t); });
}

BENCHMARK(BM_VexorText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stl)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Obj)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Off)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Byu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Pictures of a 1920 × 1080 view.
template <std::string (*Bytes)(const PictureImage&)>
void BM_Picture(benchmark::State& bench) {
  std::vector<std::uint32_t> pixels(1920 * 1080);
  // The index times a large odd constant, shifted right by 8, scatters the low 24 colour bits so
  // that neighbouring pixels differ; the top byte is forced opaque.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  // Each iteration wraps the same pixels in a PictureImage and encodes them.
  for (auto _ : bench) benchmark::DoNotOptimize(Bytes(PictureImage{1920, 1080, pixels}));
}
// Name replaces the template spelling in the report.
BENCHMARK(BM_Picture<BmpBytes>)->Name("BM_Bmp")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture<JpegBytes>)->Name("BM_Jpeg")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture<EmfBytes>)->Name("BM_Emf")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture<WmfBytes>)->Name("BM_Wmf")->Unit(benchmark::kMillisecond);

}  // namespace
