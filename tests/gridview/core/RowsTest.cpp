/*
 * Checks TRows, which holds a selected flag and a height for each row, against a plain vector of
 * (selected, height) pairs. A scripted sequence of changes checks each kind of edit. A seeded run
 * of 4000 random changes checks that the two never drift apart. A last test checks that indexes
 * out of range throw std::out_of_range and leave the rows as they were. The tests look at TRows
 * only through Read, so they hold whatever TRows keeps inside.
 */
#include "gridview/core/Rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The rows as a plain list of (selected, height), the way TRows must answer.
using Model = std::vector<std::pair<bool, int>>;

// Every index from 0 to Count() - 1 is read, so a wrong count, flag or height shows up in a single
// vector comparison.
Model Read(const TRows& rows) {
  Model model;
  for (int row = 0; row < rows.Count(); ++row) model.emplace_back(rows.Selected(row), rows.Height(row));
  return model;
}

// The steps run in order on one TRows, so each expected list builds on the step before it, and
// changing one step changes every later expectation.
TEST(Rows, AnswerAsAPlainListThroughEveryChange) {
  struct Step {
    const char* what;
    std::function<void(TRows&)> change;
    Model expected;
  };
  // Insert puts one unselected row before the index, and an index equal to Count appends, as
  // Insert(7) on seven rows does. Move removes the row first and then inserts it into the shorter
  // list: Move(2, 5) leaves the selected row at index 5.
  const std::vector<Step> steps{
      {"added", [](TRows& r) { r.Add(3, 16); }, {{false, 16}, {false, 16}, {false, 16}}},
      {"nothing for zero", [](TRows& r) { r.Add(0, 20); }, {{false, 16}, {false, 16}, {false, 16}}},
      {"another height", [](TRows& r) { r.Add(2, 20); }, {{false, 16}, {false, 16}, {false, 16}, {false, 20}, {false, 20}}},
      {"selected", [](TRows& r) { r.SetSelected(1, true); }, {{false, 16}, {true, 16}, {false, 16}, {false, 20}, {false, 20}}},
      {"inserted inside a run", [](TRows& r) { r.Insert(1, 24); },
       {{false, 16}, {false, 24}, {true, 16}, {false, 16}, {false, 20}, {false, 20}}},
      {"inserted at the front", [](TRows& r) { r.Insert(0, 20); },
       {{false, 20}, {false, 16}, {false, 24}, {true, 16}, {false, 16}, {false, 20}, {false, 20}}},
      {"inserted after the last", [](TRows& r) { r.Insert(7, 16); },
       {{false, 20}, {false, 16}, {false, 24}, {true, 16}, {false, 16}, {false, 20}, {false, 20}, {false, 16}}},
      {"a run deleted whole", [](TRows& r) { r.Delete(2); },
       {{false, 20}, {false, 16}, {true, 16}, {false, 16}, {false, 20}, {false, 20}, {false, 16}}},
      {"moved down", [](TRows& r) { r.Move(2, 5); },
       {{false, 20}, {false, 16}, {false, 16}, {false, 20}, {false, 20}, {true, 16}, {false, 16}}},
      {"moved up", [](TRows& r) { r.Move(6, 0); },
       {{false, 16}, {false, 20}, {false, 16}, {false, 16}, {false, 20}, {false, 20}, {true, 16}}},
      {"the last deleted", [](TRows& r) { r.Delete(6); },
       {{false, 16}, {false, 20}, {false, 16}, {false, 16}, {false, 20}, {false, 20}}},
      {"cleared", [](TRows& r) { r.Clear(); }, {}},
      {"inserted into none", [](TRows& r) { r.Insert(0, 18); }, {{false, 18}}},
  };
  TRows rows;
  for (const Step& step : steps) {
    step.change(rows);
    EXPECT_EQ(Read(rows), step.expected) << step.what;
  }
}

// Random changes against the plain list: heights from a few values, so runs
// split and join.
TEST(Rows, RandomChangesMatchAPlainList) {
  // The fixed seed makes a failing step repeat on every run. below(n) draws from 0..n-1 and needs
  // n of at least 1.
  std::mt19937 random(43);
  const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  TRows rows;
  Model model;
  for (int step = 0; step < 4000; ++step) {
    // Heights come only from 16, 20 and 24, so neighbouring rows often match, which is what makes
    // runs split and join.
    const int height = 16 + 4 * below(3);
    const int count = static_cast<int>(model.size());
    // An empty list draws only Add or Insert, because the other cases take an index from
    // below(count), which needs a count of at least 1.
    switch (below(count == 0 ? 2 : 5)) {
      case 0: {
        // Can be 0, which exercises Add adding nothing.
        const int added = below(4);
        rows.Add(added, height);
        model.insert(model.end(), static_cast<std::size_t>(added), {false, height});
        break;
      }
      case 1: {
        // May equal count, which appends after the last row.
        const int at = below(count + 1);
        rows.Insert(at, height);
        model.insert(model.begin() + at, {false, height});
        break;
      }
      case 2: {
        const int at = below(count);
        rows.Delete(at);
        model.erase(model.begin() + at);
        break;
      }
      case 3: {
        // from and to may be equal. The model mirrors Move as an erase followed by an insert at to
        // in the shortened list.
        const int from = below(count), to = below(count);
        rows.Move(from, to);
        const auto moved = model[static_cast<std::size_t>(from)];
        model.erase(model.begin() + from);
        model.insert(model.begin() + to, moved);
        break;
      }
      default: {
        const int at = below(count);
        const bool selected = below(2) == 1;
        rows.SetSelected(at, selected);
        model[static_cast<std::size_t>(at)].first = selected;
      }
    }
    // ASSERT stops at the first mismatch, so the reported step is the change that broke the match
    // rather than a later one.
    ASSERT_EQ(Read(rows), model) << "step " << step;
  }
}

// With two rows, the valid indexes are 0 and 1, and Insert also takes 2. Each call below is one
// past those bounds, including Move's destination 2.
TEST(Rows, IndexesOutsideRaise) {
  TRows rows;
  rows.Add(2, 16);
  EXPECT_THROW(rows.Height(2), std::out_of_range);
  EXPECT_THROW(rows.Selected(-1), std::out_of_range);
  EXPECT_THROW(rows.SetSelected(2, true), std::out_of_range);
  EXPECT_THROW(rows.Insert(3, 16), std::out_of_range);
  EXPECT_THROW(rows.Delete(2), std::out_of_range);
  EXPECT_THROW(rows.Move(0, 2), std::out_of_range);
  // A call that throws must leave the rows as they were.
  EXPECT_EQ(Read(rows), (Model{{false, 16}, {false, 16}})) << "nothing changed";
}

}  // namespace
