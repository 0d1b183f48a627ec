/*
 * Runs every entry point listed in EntryPoints with 1e18, -1e18 and the two values just past them,
 * each pair in a fresh Scenario, and reads the outcome from that entry's own signal: a message
 * text, a ConvertError or a SilentAbort. After a run it checks what a refusal left, according to
 * the entry's Refusal kind. It also checks that no vertex x left in the project exceeds 1e18 in
 * magnitude, and that normals compute and the project saves without throwing. The second test
 * builds the dual of one square face and checks that a pole past the bound is listed in
 * KozepSikLapok rather than refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include "constructions/core/dual/DualSolid.h"
#include "constructions/core/revolution/SolidOfRevolution.h"
#include "constructions/core/transformations/TransformExecution.h"
#include "constructions/core/vertexonline/VertexOnLine.h"
#include "files/import/ImportRun.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectFiles.h"
#include "files/project/ProjectInsert.h"
#include "files/project/SolidFiles.h"
#include "fixtures/FakeHost.h"
#include "fixtures/FakeItemList.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/editing/ConstantEditing.h"
#include "model/editing/VertexEntry.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"
#include "platform/core/SilentAbort.h"
#include "tests/files/FileTestDir.h"

// The one bound of coordinates and constant values, 1e18 in magnitude, at
// every place a value enters the project: a value at the bound enters and
// leaves a project that can be saved, one just past it is refused by the
// entry point's own refusal and the project stays as it was.
namespace {

enum class Outcome { Accepted, Refused };

// A project of constant A = 1 and one triangle, and its window.
class Scenario {
 public:
  Scenario() {
    SetDecimalSeparator('.');
    host.UseDefaultSettings();
    state.KonstansBetuk = {'A'};
    state.KonstansErtekek = {1};
    state.KonstansBetuHalmaz.set('A');
    state.Alakzatok = {fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}})};
    state.Alakzatok[0].Lapok[0].Konvex = 1;
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    LoadProjectViews(state, host);
  }

  std::string File(const std::string& name, const std::string& bytes) const {
    const std::string path = files.Path(name);
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the path reaches a loader; binary mode keeps encoded files byte for byte.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  bool LastMessageIs(const std::string& text) const {
    return !host.Messages.empty() && host.Messages.back().Text == text;
  }

  // A project file whose one solid has a vertex at x = value, or whose one
  // constant has the value.
  std::string ProjectWith(float value, bool asConstant) const {
    // The value goes into the first vertex's x. For a constant, x is put back to 0 and the value
    // goes to constant B, a letter the scenario does not hold, so only one place in the file
    // carries it.
    tAlakzat solid = fixtures::Solid({{value, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}});
    SceneBlock scene;
    if (asConstant) {
      solid.Csucsok[0].X = 0;
      scene.KonstansBetuk = {'B'};
      scene.KonstansErtekek = {value};
    }
    return EncodeProject(std::span<const tAlakzat>(&solid, 1), 0, scene, state.FajlVerzio);
  }

  // Writes the text to a file and also passes it as re_Forras; only a ConvertError from RunImport
  // counts as a refusal, and any normal return counts as acceptance.
  Outcome Import(ImportMode mode, const std::string& text) {
    ImportOptions options;
    options.fe_File = File("import", text);
    options.re_Forras = text;
    try {
      RunImport(state, host, mode, options);
    } catch (const ConvertError&) {
      return Outcome::Refused;
    }
    return Outcome::Accepted;
  }

  ProjectState state;
  FakeHost host;
  FileTestDir files;
};

// What a refusal leaves besides the value not entering.
enum class Refusal {
  Unchanged,   // the project as it was
  NewProject,  // a refused project file leaves a new empty project
  Partial,     // an import keeps the solids it filled before its error
};

struct EntryPoint {
  const char* name;
  // Each entry receives the scenario, the value as text and the same value parsed by ParseNumber,
  // and uses whichever form its input takes: typed fields and imports use the text, files and
  // constructions the number.
  std::function<Outcome(Scenario&, const std::string& text, double value)> enter;
  Refusal leaves = Refusal::Unchanged;
};

std::vector<EntryPoint> EntryPoints() {
  using T = Scenario;
  return {
      {"typed vertex coordinate",
       [](T& t, const std::string& text, double) {
         t.host.SetText("fe_UjCsucsX", text);
         UjCsucsFelvetele(t.state, t.host);
         // Only this exact last message counts as a refusal; anything else UjCsucsFelvetele does
         // is taken as acceptance.
         return t.LastMessageIs("Coordinate Field Contains Non-Defined Constants or Corrupt Values!")
                    ? Outcome::Refused
                    : Outcome::Accepted;
       }},
      {"typed constant value",
       [](T& t, const std::string&, double value) {
         // Constant B is entered beside the existing A, so a refusal must leave KonstansErtekek as
         // {1} for the Unchanged check.
         t.host.SetText("cb_Konstans", "B");
         t.host.SetValue("fe_KonstansErtek", value);
         try {
           UjKonstansFelvetele(t.state, t.host);
         } catch (const ConvertError&) {
           return Outcome::Refused;
         }
         return Outcome::Accepted;
       }},
      {"Vexor Text import",
       [](T& t, const std::string& text, double) {
         return t.Import(ImportMode::VexorText, "Vexor Text Solid [ V:=[ [0, 0, 0], [" + text +
                                                   ", 0, 0], [0, 1, 0] ] F:=[ [1, 2, 3] ] ]");
       },
       Refusal::Partial},
      {"VRML import",
       [](T& t, const std::string& text, double) {
         return t.Import(ImportMode::Vrml1, "#VRML V1.0 ascii\nCoordinate3 { point [\n0 0 0,\n" + text +
                                               " 0 0,\n0 1 0\n] }\nIndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n");
       },
       Refusal::Partial},
      {"project file vertex",
       [](T& t, const std::string&, double value) {
         // The value is stored as a float: 1e18 rounds to a float just under 1e18 and 1.0000001e18
         // to one just over it, so the cases stay on their sides of the bound.
         ProjectBetoltes(t.state, t.host, t.File("p.vxr", t.ProjectWith(static_cast<float>(value), false)));
         return t.LastMessageIs("Incorrect File or Invalid File Format!") ? Outcome::Refused : Outcome::Accepted;
       },
       Refusal::NewProject},
      {"project file constant",
       [](T& t, const std::string&, double value) {
         ProjectBetoltes(t.state, t.host, t.File("p.vxr", t.ProjectWith(static_cast<float>(value), true)));
         return t.LastMessageIs("Incorrect File or Invalid File Format!") ? Outcome::Refused : Outcome::Accepted;
       },
       Refusal::NewProject},
      {"solid file vertex",
       [](T& t, const std::string&, double value) {
         const tAlakzat solid = fixtures::Solid({{static_cast<float>(value), 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}});
         AlakzatFajlBetoltes(t.state, t.host, t.File("s.vxa", EncodeSolidFile(solid, t.state.FajlVerzio)));
         return t.LastMessageIs("Incorrect File or Invalid File Format!") ? Outcome::Refused : Outcome::Accepted;
       }},
      {"insertion from a project file",
       [](T& t, const std::string&, double value) {
         ExternalProject external;
         FakeItemList lista;
         ProjectAlakzatListaBetoltes(t.state, t.host, external, lista,
                                     t.File("p.vxr", t.ProjectWith(static_cast<float>(value), false)));
         // A refused list load stops before insertion is tried; once the list loads, the
         // insertion's own outcome is taken as acceptance without reading a message.
         if (t.LastMessageIs("Incorrect File or Invalid File Format!")) return Outcome::Refused;
         AlakzatBeszurasProjectbol(t.state, t.host, external, {0}, "p.vxr");
         return Outcome::Accepted;
       }},
      {"vertex on a line",
       [](T& t, const std::string&, double value) {
         try {
           // Refusal here arrives as a SilentAbort, and the message naming the 1E18 limit must
           // have been shown first.
           InsertVertexOnLine(t.state, t.host, {0, {0, 0, 0}}, {0, {1, 0, 0}}, static_cast<float>(value), 0);
         } catch (const SilentAbort&) {
           EXPECT_TRUE(t.LastMessageIs("A Coordinate of the Result would Exceed 1E18 in Absolute Value!"));
           return Outcome::Refused;
         }
         return Outcome::Accepted;
       }},
      {"solid of revolution radius",
       [](T& t, const std::string&, double value) {
         try {
           // The radius is the magnitude of the value, so -1e18 and -1.0000001e18 run as the same
           // radii as their positive twins.
           ForgastestGeneralas(t.state, t.host, 6, 6, std::fabs(value), RevolutionOptions{});
         } catch (const SilentAbort&) {
           EXPECT_TRUE(t.LastMessageIs("The Radius is too Large!"));
           return Outcome::Refused;
         }
         return Outcome::Accepted;
       }},
      {"transformation",
       [](T& t, const std::string&, double value) {
         tTranszformacio scale;
         scale.Tipus = TransformScale;
         scale.Parameter = 11;
         scale.Mertek = static_cast<float>(value);
         t.state.Alakzatok[0].Transzformaciok = {scale};
         TransformExecutionSettings mode;
         mode.FixingMode = FixingOverwrite;
         try {
           TranszformaciokVegrehajtasa(t.state, t.host, mode);
         } catch (const SilentAbort&) {
           EXPECT_TRUE(t.LastMessageIs("A Coordinate of the Result would Exceed 1E18 in Absolute Value!"));
           // Cleared on both paths so that solid 0 again equals the copy taken before the run,
           // which the Unchanged check compares against.
           t.state.Alakzatok[0].Transzformaciok.clear();
           return Outcome::Refused;
         }
         t.state.Alakzatok[0].Transzformaciok.clear();
         return Outcome::Accepted;
       }},
  };
}

TEST(CoordinateBound, AtTheBoundEntersJustPastItIsRefused) {
  // Two values at the bound, one of each sign, and two a relative 1e-7 past it.
  const struct {
    std::string text;
    Outcome expected;
  } values[] = {{"1e18", Outcome::Accepted},
                {"-1e18", Outcome::Accepted},
                {"1.0000001e18", Outcome::Refused},
                {"-1.0000001e18", Outcome::Refused}};
  for (const EntryPoint& entry : EntryPoints()) {
    for (const auto& v : values) {
      SCOPED_TRACE(std::string(entry.name) + " " + v.text);
      Scenario t;
      const std::vector<tAlakzat> before = t.state.Alakzatok;
      const std::vector<float> constants = t.state.KonstansErtekek;

      // ASSERT returns from the whole test, so a wrong outcome also skips the remaining entries
      // and values.
      ASSERT_EQ(entry.enter(t, v.text, ParseNumber(v.text)), v.expected);
      // Partial refusals are not compared with the earlier state; they still go through the bound
      // and save checks below.
      if (v.expected == Outcome::Refused && entry.leaves == Refusal::NewProject) {
        EXPECT_TRUE(t.state.Alakzatok.empty());
      } else if (v.expected == Outcome::Refused && entry.leaves == Refusal::Unchanged) {
        EXPECT_EQ(t.state.Alakzatok, before);
        EXPECT_EQ(t.state.KonstansErtekek, constants);
      }
      for (const tAlakzat& a : t.state.Alakzatok)
        for (const tCsucs& c : a.Csucsok) EXPECT_LE(std::fabs(c.X), 1e18);
      for (int s = 0; s < t.state.AlakzatSzam; ++s) NormalisokSzamitasa(t.state, s);
      EXPECT_NO_THROW(ProjectMentes(t.state, t.host, t.files.Path("saved.vxr")));
    }
  }
}

// The dual has no refusal: a face whose pole would lie beyond the bound is
// listed like a plane through the centre, and the warning image shows.
TEST(CoordinateBound, DualPoleBeyondTheBoundIsListed) {
  // With a = 1 the pole at R^2 / a is 1e18, exactly at the bound, and is not listed; with a =
  // 0.9999999 it lies past the bound and is listed.
  for (const auto& [halfSize, listed] : {std::pair{1.0f, false}, std::pair{0.9999999f, true}}) {
    ProjectState s;
    FakeHost h;
    const float a = halfSize;
    // One square face at z = -a, its vertices taken in the order 1, 4, 3, 2; its distance a from
    // the centre sets where the pole lies.
    s.Alakzatok = {fixtures::Solid({{-a, -a, -a}, {a, -a, -a}, {a, a, -a}, {-a, a, -a}}, {{1, 4, 3, 2}})};
    s.AlakzatSzam = 1;
    s.AktAlakzat = 0;
    DualState dual;
    dual.DualisEredetiSzam = 1;
    DualParameters p;
    p.Radius = 1e9f;  // the pole of the face lies at R^2 / a
    DualisCsucsSzamitas(s, h, dual, p);
    EXPECT_EQ(dual.KozepSikLapok.size(), listed ? 1u : 0u) << halfSize;
    for (const tCsucs& c : s.Alakzatok.at(1).Csucsok) EXPECT_LE(std::fabs(c.Z), 1e18) << halfSize;
  }
}

}  // namespace
