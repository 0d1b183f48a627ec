#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/forms/FormControls.h"

namespace {

// A number edit placed with its range holds the limits and the start value
// asked for, whatever limits it had before: a start beyond the edit's first
// limits (0 to 100) is not cut back to them.
TEST(PlaceNumberTest, LimitsAndStartAsAskedWhateverTheFirstLimits) {
  const NumberRange ranges[] = {
      {0, 1000, 0.1, 2, 150},
      {-1000000, 1000000, 1, 6, -5},
      {200, 300, 1, 0, 250},
      {-100, -50, 1, 1, -75},
  };
  QWidget form;
  for (const NumberRange& range : ranges) {
    SCOPED_TRACE(range.Start);
    auto* edit = PlaceNumber<TflFlatFloatSpinEdit>(&form, "se_Number", {4, 8, 60, 22}, range);
    EXPECT_EQ(edit->MinValue(), range.Min);
    EXPECT_EQ(edit->MaxValue(), range.Max);
    EXPECT_EQ(edit->Decimals(), range.Decimals);
    EXPECT_EQ(edit->Increment(), range.Step);
    EXPECT_EQ(edit->Value(), range.Start);
    EXPECT_EQ(edit->objectName(), "se_Number");
    EXPECT_EQ(edit->geometry(), QRect(4, 8, 60, 22));
  }
}

TEST(PlaceNumberTest, StepMenuBecomesThePopupMenu) {
  QWidget form;
  QMenu steps;
  auto* withMenu = PlaceNumber<TflFlatFloatSpinEdit>(&form, "se_A", {0, 0, 60, 22}, {0, 10, 1, 2, 0}, &steps);
  auto* without = PlaceNumber<TflFlatFloatSpinEdit>(&form, "se_B", {0, 30, 60, 22}, {0, 10, 1, 2, 0});
  EXPECT_EQ(withMenu->PopupMenu(), &steps);
  EXPECT_EQ(without->PopupMenu(), nullptr);
}

// The construction and options dialogs' colour panels stay where they drop
// down; the other forms' can be torn off.
TEST(PlaceColorButtonTest, DragBarAsAskedAndColourSelected) {
  QWidget form;
  auto* shown = PlaceColorButton(&form, "cb_A", {0, 0, 50, 22}, clRed);
  auto* hidden = PlaceColorButton(&form, "cb_B", {0, 30, 50, 22}, clBlue, DragBar::Hidden);
  EXPECT_TRUE(shown->Properties().ShowDragBar());
  EXPECT_FALSE(hidden->Properties().ShowDragBar());
  EXPECT_EQ(shown->SelectedColor(), clRed);
  EXPECT_EQ(hidden->SelectedColor(), clBlue);
}

}  // namespace
