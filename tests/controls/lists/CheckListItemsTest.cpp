#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "controls/lists/CheckListItems.h"

namespace {

// The core's view of a check-list box: what it writes shows in the box,
// ticks from the program fire nothing, and an index outside the list is an
// error that names it.
TEST(CheckListItems, TheCoreWritesTheBox) {
  TVcCheckListBox box;
  int clicks = 0;
  box.OnClickCheck = [&clicks](QObject*) { ++clicks; };
  QSignalSpy changes(box.model(), &QAbstractItemModel::dataChanged);
  CheckListItems items(box);
  items.BeginUpdate();
  items.BeginUpdate();
  EXPECT_EQ(items.Add("Solid #1"), 0);
  EXPECT_EQ(items.Add("Solid #2"), 1);
  items.SetChecked(1, true);
  items.EndUpdate();
  EXPECT_EQ(changes.count(), 0) << "the outer bracket is still open";
  items.EndUpdate();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(box.Checked(1));
  EXPECT_EQ(box.Text(0), "Solid #1");

  items.SetText(0, "Kocka");
  items.SetItemEnabled(0, false);
  items.SetItemIndex(1);
  EXPECT_EQ(std::pair(items.Text(0), items.ItemEnabled(0)), std::pair(std::string("Kocka"), false));
  EXPECT_EQ(items.ItemIndex(), 1);
  items.Delete(0);
  EXPECT_EQ(items.Count(), 1);
  EXPECT_EQ(items.Text(0), "Solid #2");

  for (const int index : {-1, 1}) {
    try {
      items.Checked(index);
      ADD_FAILURE() << index;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  items.Clear();
  EXPECT_EQ(box.Count(), 0);
}

// Resetting the ticks and enabling of the first items tells the box once,
// for the items that changed, and not at all when none did.
TEST(CheckListItems, UntickAndEnableIsOneChange) {
  TVcCheckListBox box;
  CheckListItems items(box);
  items.SetItemSource(1000, [](int i) { return std::to_string(i + 1); });
  QSignalSpy changes(box.model(), &QAbstractItemModel::dataChanged);
  items.UntickAndEnable(1000);
  EXPECT_EQ(changes.count(), 0);

  items.SetChecked(10, true);
  items.SetItemEnabled(500, false);
  items.SetChecked(900, true);
  changes.clear();
  items.UntickAndEnable(600);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 10);
  EXPECT_EQ(changes[0][1].value<QModelIndex>().row(), 500);
  EXPECT_FALSE(items.Checked(10));
  EXPECT_TRUE(items.ItemEnabled(500));
  EXPECT_TRUE(items.Checked(900)) << "past the count";

  items.BeginUpdate();
  items.UntickAndEnable(-1);
  items.UntickAndEnable(5000);
  items.EndUpdate();
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(changes[1][0].value<QModelIndex>().row(), 900);
  EXPECT_FALSE(items.Checked(900));
}

}  // namespace
