/*
 * Builds one cached project whose faces and edges all carry distinct colours, and times four
 * writers on it through RunWriter, so no colour list can shrink by sharing entries. VRML 1.0 runs
 * with and without triangulation, while JVX, MGS and Maple run only without it.
 */
#include <benchmark/benchmark.h>

#include "bench/files/export/RunWriter.h"
#include "files/export/JvxExport.h"
#include "files/export/MapleExport.h"
#include "files/export/MgsExport.h"
#include "files/export/Vrml1Export.h"

namespace {

// A 401 × 251 grid of vertices with 400 × 250 = 100,000 quadrilateral
// faces and an edge beside each face, every face and every edge in a colour
// of its own, so the colour lists of VRML hold 100,000 entries each.
const ProjectState& DistinctColourProject() {
  // Built once on the first call and kept for the whole program, so its cost falls outside every
  // timed loop.
  static const ProjectState state = [] {
    constexpr int nx = 401, ny = 251;
    tAlakzat s;
    s.Nev = "Colours";
    s.Lathato = s.CsucsokMutat = s.ElekMutat = s.LapokMutat = 1;
    for (int y = 0; y < ny; ++y)
      for (int x = 0; x < nx; ++x) {
        tCsucs v;
        v.X = static_cast<float>(x) * 0.0173f - 3.5f;
        v.Y = static_cast<float>(y) * 0.0131f - 1.5f;
        // Z is a shallow saddle, so the points are not all in one plane.
        v.Z = (v.X * v.X - v.Y * v.Y) * 0.01f;
        s.Csucsok.push_back(v);
      }
    // Vertex ids start at 1 and run row by row, so (1, 0) gives 2.
    auto id = [](int x, int y) { return y * nx + x + 1; };
    TColor colour = 0;
    for (int y = 0; y + 1 < ny; ++y)
      for (int x = 0; x + 1 < nx; ++x) {
        tLap f;
        f.Csucsok = {id(x, y), id(x + 1, y), id(x + 1, y + 1), id(x, y + 1)};
        // colour runs from 0 to 99,999, all below 2^24, so the residues stay distinct.
        f.Szin = colour * 167u % 0x1000000u;  // distinct: 167 is prime to 2^24
        f.Konvex = 1;
        f.NZ = 1;
        s.Lapok.push_back(std::move(f));
        // The edge lies along the face's first side; 257 is also odd, so the edge colours are
        // distinct among themselves too.
        s.Elek.push_back({id(x, y), id(x + 1, y), colour * 257u % 0x1000000u, 0, 0});
        ++colour;
      }
    ProjectState st;
    st.Alakzatok.push_back(std::move(s));
    st.AlakzatSzam = 1;
    st.AktAlakzat = 0;
    return st;
  }();
  return state;
}

void BM_Vrml1DistinctColours(benchmark::State& b) { RunWriter(b, DistinctColourProject(), WriteVrml1); }
void BM_JvxDistinctColours(benchmark::State& b) { RunWriter(b, DistinctColourProject(), WriteJvx); }
void BM_MgsDistinctColours(benchmark::State& b) { RunWriter(b, DistinctColourProject(), WriteMgs); }
void BM_MapleDistinctColours(benchmark::State& b) {
  // Maple's writer takes one more argument, so a lambda fits it to the four arguments RunWriter
  // passes.
  RunWriter(b, DistinctColourProject(), [](ExportText& o, const ProjectState& s, const ExportContext& c, bool t) {
    WriteMaple(o, s, c, "", t);
  });
}

BENCHMARK(BM_Vrml1DistinctColours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JvxDistinctColours)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MgsDistinctColours)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapleDistinctColours)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
