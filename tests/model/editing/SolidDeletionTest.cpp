/*
 * Checks DeleteSolidCommand, which asks for confirmation before deleting the solid at the selected
 * index. A delete removes that solid and lowers AlakzatSzam. It keeps AktAlakzat inside the
 * project, refills the solid list and marks the project modified. Each refusal returns false,
 * leaves the state unchanged and does no repaint.
 */
#include "model/editing/SolidDeletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/FakeHost.h"

namespace {

// Builds a project of visible solids with the given names and makes current the AktAlakzat.
ProjectState Project(std::vector<std::string> names, int current) {
  ProjectState state;
  for (const std::string& name : names) {
    tAlakzat& solid = state.Alakzatok.emplace_back();
    solid.Nev = name;
    solid.Lathato = 1;
  }
  state.AlakzatSzam = static_cast<int>(names.size());
  state.AktAlakzat = current;
  return state;
}

std::vector<std::string> Names(const ProjectState& state) {
  std::vector<std::string> names;
  for (const tAlakzat& solid : state.Alakzatok) names.push_back(solid.Nev);
  return names;
}

struct DeleteCase {
  const char* Name;
  std::vector<std::string> Solids;
  int Current;
  // The 0-based index passed to DeleteSolidCommand.
  int Selected;
  std::vector<std::string> Left;
  int CurrentAfter;
  std::vector<std::string> ListAfter;
};

TEST(SolidDeletion, DeletesTheSelectedSolidAndKeepsTheCurrentIndexInsideTheProject) {
  // Deleting the last solid while it is current clamps the index to 1. Deleting the only solid
  // leaves -1 and the list's empty-project line. Deleting an earlier solid leaves the index where
  // it was.
  const DeleteCase cases[] = {
      {"last while current", {"A", "B", "C"}, 2, 2, {"A", "B"}, 1, {"1. A", "2. B"}},
      {"only solid", {"A"}, 0, 0, {}, -1, {"There is no Solid in the Project"}},
      // The index stays, so the former fourth solid becomes current.
      {"first of four, third current", {"A", "B", "C", "D"}, 2, 0, {"B", "C", "D"}, 2, {"1. B", "2. C", "3. D"}},
      {"after the current", {"A", "B", "C"}, 0, 1, {"A", "C"}, 0, {"1. A", "2. C"}},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ProjectState state = Project(c.Solids, c.Current);
    FakeHost host;
    EXPECT_TRUE(DeleteSolidCommand(state, host, c.Selected));
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Are You Sure You Want to Delete?");
    EXPECT_EQ(host.Messages[0].Caption, "Delete Solid");
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Confirmation);
    // Each delete asks exactly once, with Yes and No buttons.
    EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(Names(state), c.Left);
    EXPECT_EQ(state.AlakzatSzam, static_cast<int>(c.Left.size()));
    EXPECT_EQ(state.AktAlakzat, c.CurrentAfter);
    std::vector<std::string> items;
    for (const auto& item : host.FakeListNamed("clb_AlakzatLista").Items()) items.push_back(item.Text);
    // List items read "n. name", numbered from 1.
    EXPECT_EQ(items, c.ListAfter);
    EXPECT_TRUE(state.Modositott);
    EXPECT_EQ(host.CountCalls("MenukEngedelyezese"), 1);
    EXPECT_EQ(host.CountCalls("Repaint"), 1);
  }
}

TEST(SolidDeletion, DoesNothingWithoutASelectedSolidOnNoOrWhileAnEditIsPending) {
  struct Refusal {
    const char* Name;
    int Selected;
    int Answer;
    void (*Prepare)(ProjectState&);
    std::size_t Questions;
  };
  // Only the "answered No" case reaches the question, with No given as mrCancel. Every other case
  // is refused before anything is asked.
  const Refusal cases[] = {
      {"nothing selected", -1, mrOk, [](ProjectState&) {}, 0},
      {"past the solids", 3, mrOk, [](ProjectState&) {}, 0},
      {"answered No", 1, mrCancel, [](ProjectState&) {}, 1},
      {"vertex edit pending", 1, mrOk, [](ProjectState& s) { s.CsucsSzerkesztes = true; }, 0},
      {"constant add pending", 1, mrOk, [](ProjectState& s) { s.KonstansFelvetel = true; }, 0},
      {"dual preview shown", 1, mrOk, [](ProjectState& s) { s.DualisNyitva = true; }, 0},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.Name);
    ProjectState state = Project({"A", "B", "C"}, 1);
    c.Prepare(state);
    const ProjectState before = state;
    FakeHost host;
    // DefaultAnswer is what the fake host returns to the confirmation.
    host.DefaultAnswer = c.Answer;
    EXPECT_FALSE(DeleteSolidCommand(state, host, c.Selected));
    EXPECT_TRUE(state == before);
    EXPECT_EQ(host.Messages.size(), c.Questions);
    EXPECT_EQ(host.CountCalls("Repaint"), 0);
  }
}

}  // namespace
