/*
 * Holds the shared reader-test fixture. The constructor fixes the decimal separator and the
 * options the readers read. Each reader helper builds an ImportJob over the fixture's own state,
 * host, options and result, with a progress clock that reads the fixture's now. The Expect helpers
 * check the project after a run, so tests arrange files or solids, run a reader, then check.
 */
#include "tests/files/import/ImportFixture.h"

#include <fstream>

#include "files/import/VexorTextImport.h"
#include "files/import/VrmlImport.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"

ImportFixture::ImportFixture() {
  // Each test starts from the same separator, whatever the machine's setting.
  SetDecimalSeparator('.');
  options.se_CsucsMeret = 6;
  options.se_ElVastagsag = 2;
  options.cb_CsucsSzin = 0x00112233;
  options.cb_ElSzin = 0x00445566;
  options.cb_LapSzin = 0x00778899;
}

std::string ImportFixture::TempFile(const std::string& name, const std::string& bytes) {
  const std::string path = files.Path(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void ImportFixture::ImportText(const std::string& text) {
  options.fe_File = TempFile("import.vxt", text);
  // The clock returns the fixture's now, which stays at its default unless a test moves it, so the
  // test controls progress timing.
  ImportProgress progress(host, [this] { return now; });
  ImportJob job{state, host, options, progress, result};
  SzovegesImport(job);
}

void ImportFixture::VrmlImport(const std::string& text) {
  options.re_Forras = text;
  ImportProgress progress(host, [this] { return now; });
  ImportJob job{state, host, options, progress, result};
  VRMLImport(job);
}

void ImportFixture::AddSolid(const std::string& name, int vertices) {
  UjAlakzatFelvetel(state, host, name);
  for (int i = 0; i < vertices; ++i) {
    tCsucs c;
    c.X = static_cast<float>(i);
    state.Current().Csucsok.push_back(c);
  }
  // Clearing the recorded calls leaves only what the reader under test does with the host.
  host.Calls.clear();
}

void ImportFixture::ExpectModified() const {
  EXPECT_TRUE(state.Modositott);
  const std::string mark = " - (Modified)";
  const std::string& caption = host.CaptionText;
  // find returns the first occurrence, so a doubled mark would be found before the end and fail
  // this check.
  EXPECT_EQ(caption.find(mark), caption.size() - mark.size()) << caption;
}

void ImportFixture::ExpectConsistent() const {
  ASSERT_EQ(state.Alakzatok.size(), static_cast<std::size_t>(state.AlakzatSzam));
  for (const tAlakzat& a : state.Alakzatok) {
    const auto n = static_cast<std::int32_t>(a.Csucsok.size());
    for (const tEl& e : a.Elek) {
      // Vertex indices are 1-based: valid values run from 1 to the solid's vertex count.
      EXPECT_TRUE(e.Csucs1 >= 1 && e.Csucs1 <= n) << a.Nev;
      EXPECT_TRUE(e.Csucs2 >= 1 && e.Csucs2 <= n) << a.Nev;
    }
    for (const tLap& f : a.Lapok) {
      EXPECT_GE(f.Csucsok.size(), 3u) << a.Nev;
      for (const std::int32_t v : f.Csucsok) EXPECT_TRUE(v >= 1 && v <= n) << a.Nev;
    }
  }
}
