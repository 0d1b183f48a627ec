/*
 * Shared fixture for the import tests. The constructor fixes '.' as the decimal separator and
 * fills the import options with fixed sizes and colours. It also replaces each routine in rutinok
 * with a lambda that appends the routine's name, and its arguments where it has any, to
 * routineCalls, so a test can assert which routines an import called and in what order.
 * SzovegImport writes the text to a temporary file, while VrmlImport splits it into re_Forras
 * lines. Both then run the import over an ImportMunka built from the fixture's state, host,
 * rutinok, options and a progress clocked by now. TempFile remembers every file it writes so that
 * TearDown can remove them.
 */
#include "tests/files/ImportFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "files/ImportText.h"
#include "files/VexorTextImport.h"
#include "files/VrmlImport.h"
#include "platform/core/NumberText.h"

ImportFixture::ImportFixture() {
  // Fixed so that numbers parse and format the same on any machine. A test that changes it, as the
  // round trip does, sets it back afterwards.
  SetDecimalSeparator('.');
  options.se_CsucsMeret = 6;
  options.se_ElVastagsag = 2;
  // Three distinct colour values, so a test can tell which of the dialog's colours ended up on
  // which kind of element.
  options.cb_CsucsSzin = 0x00112233;
  options.cb_ElSzin = 0x00445566;
  options.cb_LapSzin = 0x00778899;
  // A new solid as the project lifecycle makes it.
  rutinok.UjAlakzatFelvetel = [this](ProjectState& s, Host&, const std::string& name) {
    routineCalls.push_back("UjAlakzatFelvetel " + name);
    s.AlakzatSzam += 1;
    // AktAlakzat is zero-based, so after the first call AlakzatSzam is 1 and AktAlakzat is 0. The
    // resize keeps Alakzatok's size equal to AlakzatSzam, which ExpectConsistent asserts.
    s.AktAlakzat = s.AlakzatSzam - 1;
    s.Alakzatok.resize(static_cast<std::size_t>(s.AlakzatSzam));
    tAlakzat& a = s.Alakzatok.back();
    a.Nev = name;
    a.Lathato = 1;
  };
  rutinok.Modositas = [this](ProjectState& s, Host&) {
    routineCalls.push_back("Modositas");
    s.Modositott = true;
  };
  // Builds a lambda that only logs the routine's name. The name is captured as a pointer, so it
  // must be a string literal or something else that outlives the fixture.
  const auto record = [this](const char* name) {
    return [this, name](ProjectState&, Host&) { routineCalls.push_back(name); };
  };
  rutinok.CsucsAdatokBetoltese = record("CsucsAdatokBetoltese");
  rutinok.ElAdatokBetoltese = record("ElAdatokBetoltese");
  rutinok.LapAdatokBetoltese = record("LapAdatokBetoltese");
  rutinok.AlakzatListaBetoltese = record("AlakzatListaBetoltese");
  rutinok.KonstansAdatokBetoltese = record("KonstansAdatokBetoltese");
  rutinok.LeirasBetoltese = record("LeirasBetoltese");
  rutinok.AlakzatBeallitasokBetoltese = record("AlakzatBeallitasokBetoltese");
  // Logs the analysed range and the plane flag. For example, first 2 and last 3 with the flag set
  // log "LapokElemzese 2-3 plane".
  rutinok.LapokElemzese = [this](ProjectState&, int first, int last, bool siktores) {
    routineCalls.push_back("LapokElemzese " + std::to_string(first) + "-" + std::to_string(last) +
                           (siktores ? " plane" : ""));
  };
  rutinok.NormalisokSzamitasa = [this](ProjectState&, int solid) {
    routineCalls.push_back("NormalisokSzamitasa " + std::to_string(solid));
  };
}

void ImportFixture::TearDown() {
  // The result of std::remove is ignored, so a file that is already gone does not fail the
  // teardown.
  for (const std::string& path : tempFiles) std::remove(path.c_str());
}

std::string ImportFixture::TempFile(const std::string& name, const std::string& bytes) {
  // The name joins the current suite name, test name and the given name, for example
  // ImportRunTest_CompletesExactlyTheFilledSolids_two.vxt. Tests see this name again as the Source
  // in the Eredet notes.
  const std::string path = (std::filesystem::temp_directory_path() /
                            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name))
                               .string();
  // Binary mode writes the bytes without newline translation. The temporary stream is flushed and
  // closed at the end of the statement, before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  tempFiles.push_back(path);
  return path;
}

void ImportFixture::SzovegImport(const std::string& text) {
  // The text is handed over as the file named by fe_File, unlike VrmlImport, which passes its
  // lines in re_Forras.
  options.fe_File = TempFile("import.vxt", text);
  // The progress reads the fixture's now each time it asks for the time, so a test can move the
  // clock by changing now.
  ImportHaladas progress(host, [this] { return now; });
  ImportMunka munka{state, host, rutinok, options, progress, result};
  SzovegesImport(munka);
}

void ImportFixture::VrmlImport(const std::string& text) {
  // The lines go straight into re_Forras, as an edited preview would hold them; no file is
  // written.
  options.re_Forras = SorokraBontas(text);
  ImportHaladas progress(host, [this] { return now; });
  ImportMunka munka{state, host, rutinok, options, progress, result};
  VRMLImport(munka);
}

// Adds a solid through the recording routine and gives it vertices whose X is their index 0, 1, 2
// and so on. routineCalls is then cleared so that this setup does not show up in a test's counts.
void ImportFixture::AddSolid(const std::string& name, int vertices) {
  rutinok.UjAlakzatFelvetel(state, host, name);
  for (int i = 0; i < vertices; ++i) {
    tCsucs c;
    c.X = static_cast<float>(i);
    state.Akt().Csucsok.push_back(c);
  }
  routineCalls.clear();
}

// Counts exact matches only, so a routine logged with arguments, such as "NormalisokSzamitasa 0",
// must be asked for by its full string.
int ImportFixture::CountRoutine(const std::string& name) const {
  return static_cast<int>(std::count(routineCalls.begin(), routineCalls.end(), name));
}

// Edge and face indices are one-based, so each must lie in 1..n for a solid of n vertices, and
// each face needs at least three vertices. An empty solid therefore passes only if it has no edges
// or faces.
void ImportFixture::ExpectConsistent() const {
  ASSERT_EQ(state.Alakzatok.size(), static_cast<std::size_t>(state.AlakzatSzam));
  for (const tAlakzat& a : state.Alakzatok) {
    const auto n = static_cast<std::int32_t>(a.Csucsok.size());
    for (const tEl& e : a.Elek) {
      EXPECT_TRUE(e.Csucs1 >= 1 && e.Csucs1 <= n) << a.Nev;
      EXPECT_TRUE(e.Csucs2 >= 1 && e.Csucs2 <= n) << a.Nev;
    }
    for (const tLap& f : a.Lapok) {
      EXPECT_GE(f.Csucsok.size(), 3u) << a.Nev;
      for (const std::int32_t v : f.Csucsok) EXPECT_TRUE(v >= 1 && v <= n) << a.Nev;
    }
  }
}
