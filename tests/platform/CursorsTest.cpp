/*
 * Checks the cursor pictures loaded by name, the table of cursors kept by number, and the screen
 * cursor kept as one Qt override cursor.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ScreenCursor.h"

namespace {

// Each named cursor must be a 32 x 32 bitmap with its hot spot. The raw pixel bytes of each
// picture go into a set, so two identical pictures would leave fewer than seven entries. An
// unknown name falls back to the arrow.
TEST(Cursors, OwnPicturesAreDistinctWithTheirHotSpots) {
  struct Named {
    const char* name;
    QPoint hotSpot;
  };
  const Named names[] = {{"HORZSPLIT", {16, 16}},       {"COLUMNNODRAG", {16, 16}}, {"ROLL", {16, 16}},
                         {"ROLLUP", {16, 16}},          {"ROLLDOWN", {16, 16}},     {"INDICATORSELECT", {20, 16}},
                         {"REVERSEDARROW", {20, 2}}};
  std::set<std::string> pictures;
  for (const Named& n : names) {
    const QCursor cursor = LoadCursorResource(n.name);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << n.name;
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << n.name;
    EXPECT_EQ(cursor.hotSpot(), n.hotSpot) << n.name;
    const QImage image = cursor.pixmap().toImage();
    pictures.insert(std::string(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(pictures.size(), std::size(names));
  EXPECT_EQ(LoadCursorResource("NOSUCHCURSOR").shape(), Qt::ArrowCursor);
}

// A number with nothing registered gives the arrow. Registering over a predefined number such as
// crHourGlass leaves the predefined shape in place.
TEST(Cursors, RegisteredUnderTheirNumbers) {
  RegisterCursor(3000, LoadCursorResource("HORZSPLIT"));
  EXPECT_EQ(Cursors(3000).pixmap().toImage(), LoadCursorResource("HORZSPLIT").pixmap().toImage());
  EXPECT_EQ(Cursors(4711).shape(), Qt::ArrowCursor);
  RegisterCursor(crHourGlass, LoadCursorResource("ROLL"));
  EXPECT_EQ(Cursors(crHourGlass).shape(), Qt::WaitCursor) << "predefined cursors stay";
  EXPECT_EQ(Cursors(crHandPoint).shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Cursors(crSizeNWSE).shape(), Qt::SizeFDiagCursor);
}

// Switching from the hourglass to 3004 replaces the override instead of stacking it. That is why a
// single crDefault leaves no override at all.
TEST(ScreenCursor, OneOverrideWhateverTheSequence) {
  RegisterCursor(3004, LoadCursorResource("ROLLUP"));
  SetScreenCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  SetScreenCursor(3004);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
  EXPECT_EQ(ScreenCursor(), 3004);
  SetScreenCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ScreenCursor(), crDefault);
}

}  // namespace
