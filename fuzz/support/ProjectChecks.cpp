/*
 * Checks behind the fuzz targets, each ending the run through FuzzCheck at the first broken rule.
 * CheckProjectInRange walks the project and then each solid's vertices, edges, faces, layers and
 * animation steps. CheckSavesAndReadsBack saves the project, reopens it with a fresh host on
 * default settings, compares the solids and the listed settings, and saves again to compare the
 * bytes. Vertex numbers count from 1, while layer and label numbers pass from 0 up to their list's
 * size.
 */
#include "fuzz/support/ProjectChecks.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "files/project/ProjectFiles.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFiles.h"
#include "platform/core/CoordinateBound.h"

namespace {

// Only 0 and 1 pass. Any other byte fails.
bool IsFlag(std::uint8_t value) { return value <= 1; }

// The upper bound is inclusive: for size 3, the values 0 to 3 pass and -1 and 4 fail. The sign is
// checked before the unsigned cast.
bool InList(std::int64_t number, std::size_t size) {
  return number >= 0 && static_cast<std::uint64_t>(number) <= size;
}

void CheckVertexNumber(std::int32_t number, std::size_t vertexCount) {
  // Vertex numbers count from 1: with 4 vertices, 1 to 4 pass and 0 fails.
  FuzzCheck(number >= 1 && static_cast<std::size_t>(number) <= vertexCount, "vertex number names a vertex");
}

void CheckFinite(float x, float y, float z) {
  FuzzCheck(std::isfinite(x) && std::isfinite(y) && std::isfinite(z), "finite normal");
}

void CheckBinding(std::uint8_t constant, std::size_t constantCount) {
  // KonstansNincs passes as no binding. With 2 constants, 0 and 1 pass as well.
  FuzzCheck(constant == KonstansNincs || constant < constantCount, "constant index bound to a constant");
}

void CheckSolid(const tAlakzat& a, std::size_t constantCount) {
  const std::size_t nV = a.Csucsok.size();
  const std::size_t layers = a.Foliak.size();
  for (const tCsucs& c : a.Csucsok) {
    FuzzCheck(WithinCoordinateBound(c.X) && WithinCoordinateBound(c.Y) && WithinCoordinateBound(c.Z),
              "coordinate within the bound");
    CheckFinite(c.NX, c.NY, c.NZ);
    CheckBinding(c.KonstansX, constantCount);
    CheckBinding(c.KonstansY, constantCount);
    CheckBinding(c.KonstansZ, constantCount);
    FuzzCheck(InList(c.Folia, layers) && InList(c.Cimke, a.CsucsCimkek.size()), "vertex layer and label");
  }
  for (const tEl& e : a.Elek) {
    CheckVertexNumber(e.Csucs1, nV);
    CheckVertexNumber(e.Csucs2, nV);
    FuzzCheck(InList(e.Folia, layers) && InList(e.Cimke, a.ElCimkek.size()), "edge layer and label");
  }
  for (const tLap& f : a.Lapok) {
    // The face's own vertex list needs three entries or more. Its triangles are checked separately
    // below.
    FuzzCheck(f.Csucsok.size() >= 3, "face of three vertices or more");
    for (const std::int32_t v : f.Csucsok) CheckVertexNumber(v, nV);
    for (const tHaromszog& t : f.Haromszogek) {
      CheckVertexNumber(t.Csucs1, nV);
      CheckVertexNumber(t.Csucs2, nV);
      CheckVertexNumber(t.Csucs3, nV);
      CheckFinite(t.NX, t.NY, t.NZ);
    }
    CheckFinite(f.NX, f.NY, f.NZ);
    FuzzCheck(IsFlag(f.Konvex) && IsFlag(f.Onmetszo) && IsFlag(f.NemSik), "face flags");
    FuzzCheck(InList(f.Folia, layers) && InList(f.Cimke, a.LapCimkek.size()), "face layer and label");
  }
  for (const tFolia& layer : a.Foliak) FuzzCheck(IsFlag(layer.Lathato), "layer flag");
  FuzzCheck(InList(a.AlapFolia, layers), "default layer");
  // The layer count is checked against MaxLayerCount as well as being used for the bounds above.
  FuzzCheck(layers <= static_cast<std::size_t>(MaxLayerCount), "layer count");
  FuzzCheck(std::isfinite(a.CsucsMeretAlak) && std::isfinite(a.ElVastagsagAlak), "sizes finite");
  for (const std::uint8_t flag : {a.CsucsCimkeMutat, a.ElCimkeMutat, a.LapCimkeMutat, a.SzinesCsucsok, a.SzinesElek,
                                  a.SzinesLapok, a.Lathato, a.CsucsokMutat, a.ElekMutat, a.LapokMutat, a.SimaArnyalas})
    FuzzCheck(IsFlag(flag), "solid flags");
  // The steps and their run states must pair one to one.
  FuzzCheck(a.AnimLepesek.size() == a.AnimAllapotok.size(), "a run state per animation step");
  for (const tAnimLepes& s : a.AnimLepesek) {
    // A Tipus above AnimRotateZ or a Mozgas above AnimContinuous fails.
    FuzzCheck(s.Tipus <= AnimRotateZ && s.Mozgas <= AnimContinuous, "known animation step");
    CheckFinite(s.Kezdet, s.Veg, s.Novekmeny);
  }
}

}  // namespace

void CheckProjectInRange(const ProjectState& state) {
  // The stored count must match the vector, so a negative count fails.
  FuzzCheck(state.AlakzatSzam >= 0 && static_cast<std::size_t>(state.AlakzatSzam) == state.Alakzatok.size(),
            "solid count");
  // -1 always passes. With no solids, -1 is the only value that passes.
  FuzzCheck(state.AktAlakzat >= -1 && state.AktAlakzat < state.AlakzatSzam, "current solid");
  FuzzCheck(state.KonstansBetuk.size() == state.KonstansErtekek.size(), "a value per constant letter");
  for (const float v : state.KonstansErtekek) FuzzCheck(WithinCoordinateBound(v), "constant within the bound");
  // The interval must be between 1 and 10000, both ends included.
  FuzzCheck(state.AnimLepesIntervallum >= 1 && state.AnimLepesIntervallum <= 10000, "animation interval");
  // The value count stands for the constant count, which the letter check above keeps equal.
  for (const tAlakzat& a : state.Alakzatok) CheckSolid(a, state.KonstansErtekek.size());
}

bool ErrorShown(const FakeHost& host) {
  // Only a message of type Error counts. Other message types are ignored.
  for (const FakeHost::Message& m : host.Messages)
    if (m.Type == MsgDlgType::Error) return true;
  return false;
}

void CheckSavesAndReadsBack(ProjectState& state, FakeHost& host) {
  const std::string first = FuzzFilePath("saved.vxr");
  const std::string second = FuzzFilePath("saved-again.vxr");
  try {
    // A save that raises ends the run. The load and the second save below are not wrapped, so
    // their exceptions leave this function.
    ProjectMentes(state, host, first);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    FuzzFailure("a project that opened or was edited can be saved");
  }
  ProjectState again;
  FakeHost againHost;
  // A fresh host with default settings keeps the reading from depending on the first host's state.
  againHost.UseDefaultSettings();
  ProjectBetoltes(again, againHost, first);
  // Any message at all fails, not only errors.
  FuzzCheck(againHost.Messages.empty(), "a saved project opens without a message");
  // Besides the solids, only the settings listed next are compared.
  FuzzCheck(again.Alakzatok == state.Alakzatok, "the solids read back the same");
  FuzzCheck(again.AktAlakzat == state.AktAlakzat && again.KonstansBetuk == state.KonstansBetuk &&
                again.KonstansErtekek == state.KonstansErtekek && again.ProjectLeiras == state.ProjectLeiras &&
                again.ProjectSzerzo == state.ProjectSzerzo &&
                again.AnimLepesIntervallum == state.AnimLepesIntervallum,
            "the project's settings read back the same");
  // The second save comes from the project as read back. Equal bytes show the save writes nothing
  // that the read loses, including fields not compared above.
  ProjectMentes(again, againHost, second);
  FuzzCheck(ReadFuzzFile(first) == ReadFuzzFile(second), "saving what was read back gives the same bytes");
}
