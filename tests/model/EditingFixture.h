#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/model/GeometryFixtures.h"
#include "model/ProjectState.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/NumberText.h"
#include "platform/core/SilentAbort.h"
#include "tests/support/ReadCountingHost.h"

// Builders and a fixture shared by the editing tests.
namespace editing_test {

inline tCsucs Vertex(float x, float y, float z, std::uint8_t layer = 0) {
  tCsucs v = fixtures::PlainVertex(x, y, z);
  v.Folia = layer;
  return v;
}
inline tEl Edge(std::int32_t a, std::int32_t b, std::uint8_t layer = 0) {
  tEl e;
  e.Csucs1 = a;
  e.Csucs2 = b;
  e.Folia = layer;
  return e;
}
inline tLap Face(std::vector<std::int32_t> vertices, std::uint8_t layer = 0) {
  tLap f;
  f.Csucsok = std::move(vertices);
  f.Elojel = '+';
  f.Folia = layer;
  return f;
}

// A project with one current solid, for the editing tests (the fake host
// defines the five data tables with their columns).
class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator('.');
    state.Alakzatok.emplace_back().Nev = "Solid";
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
  }
  void TearDown() override { SetDecimalSeparator('.'); }

  tAlakzat& Solid() { return state.Alakzatok[0]; }
  FakeTable& Table(const TableLayout& layout) { return host.FakeTableNamed(std::string(layout.Control)); }
  FakeItemList& List(const std::string& name) { return host.FakeListNamed(name); }

  // The unit cube: vertices 1..8, its twelve edges and six faces.
  void MakeCube() {
    tAlakzat& s = Solid();
    for (int i = 0; i < 8; ++i) s.Csucsok.push_back(Vertex(i & 1, (i >> 1) & 1, (i >> 2) & 1));
    const int edges[12][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {2, 4}, {5, 7}, {6, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    for (const auto& e : edges) s.Elek.push_back(Edge(e[0], e[1]));
    const std::vector<std::vector<std::int32_t>> faces = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                                          {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    for (const auto& f : faces) s.Lapok.push_back(Face(f));
  }

  // One line per row: cells joined by " | "; a bold cell starts with "*",
  // a coloured cell ends with "#BBGGRR", a check box shows "[x]" or "[ ]",
  // a running-number cell shows "#".
  std::string Dump(const TableLayout& layout) {
    FakeTable& table = Table(layout);
    std::string out;
    for (int c = 0; c < layout.ColumnCount(); ++c)
      out += std::string(c ? " | " : "") + std::string(layout.Columns[static_cast<std::size_t>(c)].Header);
    out += "\n";
    for (int r = 0; r < table.RowCount(); ++r) {
      for (int c = 0; c < layout.ColumnCount(); ++c) {
        const FakeTable::Cell& cell = table.At(c, r);
        std::string text;
        switch (layout.Columns[static_cast<std::size_t>(c)].Kind) {
          case ColumnKind::Text: text = cell.Text; break;
          case ColumnKind::RunningNumber: text = "#"; break;
          case ColumnKind::CheckBox: text = cell.Checked ? "[x]" : "[ ]"; break;
        }
        if (cell.Bold) text = "*" + text;
        if (cell.Color != clNone) {
          char hex[16];
          std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(cell.Color));
          text += hex;
        }
        out += (c ? " | " : "") + text;
      }
      out += "\n";
    }
    return out;
  }

  // `edit` is refused with one warning box of this text, leaving the project
  // as it was.
  void ExpectEditRefused(void (*edit)(ProjectState&, Host&), const std::string& text) {
    const ProjectState before = state;
    EXPECT_THROW(edit(state, host), SilentAbort);
    EXPECT_TRUE(state == before);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, text);
    EXPECT_EQ(host.Messages[0].Caption, "Error");
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
    EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  }

  std::vector<std::string> Texts(const std::string& list) {
    std::vector<std::string> texts;
    for (const auto& item : List(list).Items()) texts.push_back(item.Text);
    return texts;
  }

  ProjectState state;
  ReadCountingHost host;
};

}  // namespace editing_test
