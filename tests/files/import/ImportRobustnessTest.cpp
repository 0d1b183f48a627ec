/*
 * Drives the full import, on both the Vexor Text and the VRML path, over damaged input. It checks
 * that each run ends in one of four outcomes and leaves consistent solids with finite normals.
 * Import resets the project, passes the text by file or options and sorts the exceptions into
 * outcomes. Fuzz cuts and changes bytes, FuzzStructure moves whole words and lines, and
 * HostileInputs pins the outcome of hand-made cases. The generators use fixed seeds, so each round
 * can be repeated from its trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "files/export/VexorTextExport.h"
#include "files/export/Vrml1Export.h"
#include "files/import/ImportRun.h"
#include "files/import/ImportText.h"
#include "platform/core/Cp1250.h"
#include "platform/core/NumberText.h"
#include "tests/files/import/ImportRoundTripFixture.h"

namespace {

// Every byte up to and including the space counts as blank, so tabs, line breaks and control bytes
// separate words.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The text cut into words and the runs of blanks between them.
std::vector<std::string> Runs(const std::string& text) {
  std::vector<std::string> runs;
  // Runs alternate between words and blanks, and joining them gives back the text unchanged, so a
  // word can be edited in place.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = i;
    while (j < text.size() && IsBlank(text[j]) == IsBlank(text[i])) ++j;
    runs.push_back(text.substr(i, j - i));
    i = j;
  }
  return runs;
}

// Words either reader looks for, and numbers at the edges of their ranges.
const char* const kWords[] = {
    "Solid", "V:=", "E:=", "F:=", "V:=[", "[", "]", "{", "}", "[[", "]]", "2][3", "DEF", "Separator", "Separator{",
    "Coordinate3", "Coordinate3{", "point", "point[", "Material", "Material{", "diffuseColor", "diffuseColor[",
    "emissiveColor", "IndexedFaceSet", "IndexedLineSet", "coordIndex", "coordIndex[", "materialIndex",
    "BackgroundColor", "Info", "Info{", "-1", "-1,", "0", "0,", "1", "2,", "999", "2147483647", "-2147483648",
    "1e38", "-1e-40", "nan", "#", "\"", ","};

// Every input ends in success, the header message or the reader's own error,
// never in a crash, and leaves a project whose edges and faces name existing
// vertices. The whole import runs, so the face analysis and the normals see
// what the readers left.
class ImportRobustness : public ImportFixture {
 protected:
  // Message means no exception but an Error message; the two failures are a ConvertError or an
  // index exception thrown out of the run.
  enum class Outcome { Success, Message, ConvertFailure, IndexFailure };

  Outcome Import(bool vrml, const std::string& text) {
    // Each call starts from an empty project and no messages, so the checks and the outcome see
    // only this run.
    state = ProjectState{};
    host.Messages.clear();
    if (file_.empty()) file_ = TempFile("robust", "");
    // For VRML the file is emptied and the text goes through re_Forras instead, so each reader
    // gets its input in one place only.
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << (vrml ? "" : text);
    options.fe_File = file_;
    options.re_Forras = vrml ? std::string_view(text) : std::string_view();
    Outcome outcome = Outcome::Success;
    try {
      RunImport(state, host, vrml ? ImportMode::Vrml1 : ImportMode::VexorText, options, [this] { return now; });
    } catch (const ConvertError&) {
      outcome = Outcome::ConvertFailure;
    } catch (const std::out_of_range& e) {
      // rfind from position 0 matches only a prefix, so the message must start with the list-index
      // text.
      EXPECT_EQ(std::string(e.what()).rfind("List index out of bounds (", 0), 0u) << e.what();
      outcome = Outcome::IndexFailure;
    }
    // A run that throws nothing but whose first message is captioned Error counts as Message, not
    // Success.
    if (outcome == Outcome::Success && !host.Messages.empty() && host.Messages[0].Caption == "Error")
      outcome = Outcome::Message;
    // These checks run after every outcome, including thrown ones, so a partial import must still
    // leave valid indices and finite numbers.
    ExpectConsistent();
    ExpectFiniteNormals();
    return outcome;
  }

  void ExpectFiniteNormals() const {
    // Applied to vertex, face and triangle normals; a NaN or infinity anywhere fails the test.
    const auto finite = [](const auto& n) { return std::isfinite(n.NX) && std::isfinite(n.NY) && std::isfinite(n.NZ); };
    for (const tAlakzat& a : state.Alakzatok) {
      for (const tCsucs& v : a.Csucsok) EXPECT_TRUE(finite(v)) << a.Nev;
      for (const tLap& f : a.Lapok) {
        EXPECT_TRUE(finite(f)) << a.Nev;
        for (const tHaromszog& t : f.Haromszogek) EXPECT_TRUE(finite(t)) << a.Nev;
      }
    }
  }

  // Whole words and lines dropped, repeated, swapped or replaced by words the
  // readers look for, so their states meet keywords, brackets and numbers in
  // unexpected places. Returns the rounds that imported a face or an edge:
  // the changes reach past the header into the solids.
  int FuzzStructure(bool vrml, const std::string& valid, int rounds) {
    // The fixed seed makes the rounds repeat between runs, so a failing round can be reproduced.
    std::mt19937 random(20261210);
    int deep = 0;
    for (int round = 0; round < rounds; ++round) {
      std::vector<std::string> lines = SplitLines(valid);
      // About one round in four repeats a line. The insert position is at least 1, so the first
      // line stays first.
      if (random() % 4 == 0) {  // a line repeated after the first
        const std::string line = lines[random() % lines.size()];
        lines.insert(lines.begin() + 1 + static_cast<long>(random() % lines.size()), line);
      }
      std::string joined;
      for (const std::string& line : lines) joined += line + "\n";
      std::vector<std::string> runs = Runs(joined);
      // The VRML header line stays: a broken one ends every import at once.
      const std::size_t kept = vrml ? lines.front().size() : 0;
      std::vector<std::size_t> words;
      for (std::size_t i = 0, offset = 0; i < runs.size(); offset += runs[i++].size())
        if (!IsBlank(runs[i][0]) && offset >= kept) words.push_back(i);
      // Each round makes one to four changes: drop the word, double it, swap it with another
      // chosen word, or replace it with a word from kWords.
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int k = 0; k < changes; ++k) {
        std::string& word = runs[words[random() % words.size()]];
        switch (random() % 4) {
          case 0: word.clear(); break;
          case 1: word += " " + word; break;
          case 2: std::swap(word, runs[words[random() % words.size()]]); break;
          default: word = kWords[random() % std::size(kWords)]; break;
        }
      }
      std::string text;
      for (const std::string& run : runs) text += run;
      SCOPED_TRACE("round " + std::to_string(round) + ":\n" + text);
      Import(vrml, text);
      // Stopping at the first failing round keeps its trace as the one reported; the count so far
      // is returned.
      if (HasFailure()) return deep;
      // A round counts once if any solid got at least one face or edge.
      for (const tAlakzat& a : state.Alakzatok)
        if (!a.Lapok.empty() || !a.Elek.empty()) {
          ++deep;
          break;
        }
    }
    return deep;
  }

  // The temporary file is created on first use and rewritten by every later Import in the same
  // test.
  std::string file_;

  // Truncation at every offset and a fixed series of byte changes.
  void Fuzz(bool vrml, const std::string& valid) {
    // n runs up to the full size, so every prefix from the empty text to the whole file is
    // imported.
    for (std::size_t n = 0; n <= valid.size(); ++n) {
      SCOPED_TRACE("truncated at " + std::to_string(n));
      Import(vrml, valid.substr(0, n));
      if (HasFailure()) return;
    }
    std::mt19937 random(20261209);
    // Characters the readers look for, then any byte.
    const std::string alphabet = "[]{},#\"-.0123456789 \n\r\tVEF:=eSolidCoordinate3pointIndexedFaceSet";
    for (int round = 0; round < 400; ++round) {
      std::string text = valid;
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int k = 0; k < changes; ++k) {
        // Positions are taken modulo the text size, which needs a non-empty valid text.
        const std::size_t at = random() % text.size();
        text[at] = random() % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
      }
      SCOPED_TRACE("round " + std::to_string(round));
      Import(vrml, text);
      if (HasFailure()) return;
    }
  }
};

// Has two solids. A has four vertices, two edges and one quad face; B has only empty blocks. The
// reader thus meets both filled and empty lists.
const char* const kVexorText =
    "Vexor Text\r\n"
    "# comment block\r\n"
    "Solid [\r\n V:=[ # Vertices\r\n"
    "     [ 0.000000,   0.000000,  0.000000 ], # 1.\r\n"
    "     [ 2.000000,   0.000000,  0.000000 ], # 2.\r\n"
    "     [ 1.000000,   1.000000,  0.000000 ], # 3.\r\n"
    "     [ 2.000000,   2.000000,  0.000000 ]  # 4.\r\n    ]\r\n\r\n"
    " E:=[ # Edges\r\n     [ 1, 2 ], # 1.\r\n     [ 3, 4 ]  # 2.\r\n    ]\r\n\r\n"
    " F:=[ # Faces\r\n     [ 1, 2, 4, 3 ]  # 1.\r\n    ]\r\n] # End of A\r\n\r\n"
    "Solid [\r\n V:=[ # Vertices\r\n    ]\r\n\r\n E:=[ # Edges\r\n    ]\r\n\r\n F:=[ # Faces\r\n    ]\r\n"
    "] # End of B\r\n";

// Holds one solid with 0-based coordIndex lists ended by -1, a background colour in an Info node,
// per-face materials and a line set. The second face repeats its first vertex before -1 and the
// third lists only two vertices. ValidFilesImportCleanly expects two faces from the three entries.
const char* const kVrml =
    "#VRML V1.0 ascii\n"
    "DEF BackgroundColor Info {\n  string \"0.2 0.4 0.6\"\n}\n"
    "DEF Solid1 Separator {  # A\n"
    "  MaterialBinding {value PER_FACE_INDEXED}\n"
    "  Coordinate3 {\n      point [\n"
    "             0.0  0.0  0.0,  # 1.\n"
    "             1.0  0.0  0.0,  # 2.\n"
    "             1.0  1.0  0.0,  # 3.\n"
    "             0.0  1.0  0.0,  # 4.\n"
    "            ]\n  }\n"
    "  DEF FaceColor Material {\n"
    "          diffuseColor [ #  Red     Green    Blue\n"
    "                         1.0 0.0 0.0,  # 1.\n"
    "                         0.0 1.0 0.0,  # 2.\n"
    "                       ]\n  }\n"
    "  IndexedFaceSet {\n    coordIndex [\n"
    "               0,  1,  2,  -1, # 1.\n"
    "               0,  2,  3,  0, -1, # 2.\n"
    "               1,  3,  -1  # 3.\n"
    "               ]\n"
    "    materialIndex [\n                   1, 0, 1,\n                  ]\n  }\n"
    "  DEF EdgeColor Material {\n          emissiveColor 0.0 0.0 1.0\n  }\n"
    "  IndexedLineSet {\n    coordIndex [\n                 0,   1,  -1,  # 1.\n               ]\n  }\n"
    "} # End of A\n";

TEST_F(ImportRobustness, ValidFilesImportCleanly) {
  EXPECT_EQ(Import(false, kVexorText), Outcome::Success);
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(Import(true, kVrml), Outcome::Success);
  EXPECT_EQ(state.Alakzatok.at(0).Lapok.size(), 2u);
}

TEST_F(ImportRobustness, VexorTextTruncatedAndChanged) { Fuzz(false, kVexorText); }

TEST_F(ImportRobustness, VrmlTruncatedAndChanged) { Fuzz(true, kVrml); }

// Numbers replaced by keywords end many Vexor Text rounds in the conversion
// error; still a third of the rounds get into the solids.
constexpr int kRounds = 400;

TEST_F(ImportRobustness, VexorTextWordsAndLinesMoved) {
  EXPECT_GT(FuzzStructure(false, kVexorText, kRounds), kRounds / 3);
}

TEST_F(ImportRobustness, VrmlWordsAndLinesMoved) { EXPECT_GT(FuzzStructure(true, kVrml, kRounds), kRounds / 3); }

// The exporter's own output is fuzzed too, so the reader meets the exact layout it writes.
TEST_F(ImportRobustness, ExportedVexorTextWordsAndLinesMoved) {
  ExportText out;
  WriteVexorText(out, round_trip::Source(), export_fixtures::Context(), false);
  EXPECT_GT(FuzzStructure(false, out.Bytes(), kRounds), kRounds / 3);
}

TEST_F(ImportRobustness, ExportedVrmlWordsAndLinesMoved) {
  ExportText out;
  WriteVrml1(out, round_trip::Source(), export_fixtures::Context(), false);
  // The VRML export bytes are converted from code page 1250 to UTF-8 before they are fuzzed and
  // read.
  EXPECT_GT(FuzzStructure(true, cp1250::ToUtf8(out.Bytes()), kRounds), kRounds / 3);
}

TEST_F(ImportRobustness, HostileInputs) {
  // Each case gives the expected outcome and solid count. An unclosed face item ends in the index
  // failure, while index 999 in a closed file is accepted and must still leave consistent solids.
  const struct {
    const char* name;
    bool vrml;
    const char* text;
    Outcome outcome;
    int solids;
  } cases[] = {
      {"unclosed solid", false, "Vexor Text Solid [ V:=[ [0,0,0] [1,0,0] [0,1,0] ] F:=[ [1,2,3] ]", Outcome::Success,
       1},
      {"unclosed vertex block", false, "Vexor Text Solid [ V:=[ [0,0,0] [1,0,0]", Outcome::Success, 1},
      {"unclosed face item", false, "Vexor Text Solid [ V:=[ [0,0,0] ] F:=[ [1,1,1", Outcome::IndexFailure, 1},
      {"index 999", false, "Vexor Text Solid [ V:=[ [0,0,0] [1,0,0] [0,1,0] ] F:=[ [1,2,999] ] E:=[ [1,999] ] ]",
       Outcome::Success, 1},
      {"not a number", false, "Vexor Text Solid [ V:=[ [0,0,zero] ] ]", Outcome::ConvertFailure, 1},
      {"nan and inf", false, "Vexor Text Solid [ V:=[ [nan,inf,0] ] ]", Outcome::ConvertFailure, 1},
      {"only brackets", false, "Vexor Text ] ] [ [ { } F:=", Outcome::IndexFailure, 0},
      {"keywords at the end", false, "Vexor Text Solid", Outcome::Success, 1},
      {"unclosed brackets", true, "#VRML V1.0 ascii\nSeparator {\nCoordinate3 {\npoint [\n0 0 0,\n1 0 0,\n0 1 0",
       Outcome::Success, 1},
      {"index 999", true,
       "#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
       "IndexedFaceSet { coordIndex [ 0, 1, 999, -1 ] materialIndex [ 999 ] }\n"
       "IndexedLineSet { coordIndex [ 999, 0, -1 ] }",
       Outcome::Success, 1},
      {"non-numbers", true, "#VRML V1.0 ascii\nCoordinate3 { point [ a b c, 1 0 x ] }\nMaterial { diffuseColor 1 x 0 }",
       Outcome::ConvertFailure, 1},
      {"empty project without Coordinate3", true,
       "#VRML V1.0 ascii\nIndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\nMaterial { diffuseColor [ 1 0 0 ] }\n"
       "IndexedLineSet { coordIndex [ 0, 1, -1 ] materialIndex [ 0 ] }",
       Outcome::Success, 0},
      {"only closing brackets", true, "#VRML V1.0 ascii\n] } ] }\n}", Outcome::Success, 0},
      {"keywords at line ends", true, "#VRML V1.0 ascii\nCoordinate3\npoint\ndiffuseColor\nemissiveColor 1\nDEF",
       Outcome::Success, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Import(c.vrml, c.text), c.outcome) << c.name;
    EXPECT_EQ(state.AlakzatSzam, c.solids) << c.name;
    // A successful VRML import must report exactly one message, captioned Successful Import.
    if (c.outcome == Outcome::Success && c.vrml) {
      ASSERT_EQ(host.Messages.size(), 1u) << c.name;
      EXPECT_EQ(host.Messages[0].Caption, "Successful Import") << c.name;
    }
  }
}

}  // namespace
