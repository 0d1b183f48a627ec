#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/lists/CheckListBox.h"

namespace {

int TextWidth(const QWidget& list, const QString& text) { return list.fontMetrics().horizontalAdvance(text); }

TEST(CheckListBox, SidewaysExtentIsTheWidestItemAndASpace) {
  TVcCheckListBox list;
  list.resize(30, 100);
  list.addItems({"A", "BBB", "CC"});
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "BBB "));
  delete list.takeItem(1);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "CC ")) << "the next widest";
  delete list.takeItem(0);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "CC ")) << "not the widest: unchanged";
  list.insertItem(0, "DDDDDDDDDDDD");
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "DDDDDDDDDDDD "));
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), TextWidth(list, "DDDDDDDDDDDD ") - list.viewport()->width());

  QFont larger = list.font();
  larger.setPixelSize(20);
  list.setFont(larger);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "DDDDDDDDDDDD ")) << "measured again in the new font";
  list.clear();
  EXPECT_EQ(list.HorizontalExtent(), 0);
}

TEST(CheckListBox, OnlyTheUsersTogglesFireOnClickCheck) {
  TVcCheckListBox list;
  list.addItems({"Solid #1", "Solid #2", "Solid #3"});
  int clicks = 0;
  list.OnClickCheck = [&clicks](QObject*) { ++clicks; };
  list.resize(200, 100);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  list.SetChecked(0, true);
  list.item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(clicks, 0) << "checks from the program";
  EXPECT_TRUE(list.Checked(0));

  const QRect row = list.visualItemRect(list.item(2));
  const QPoint box(row.left() + 9, row.center().y());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, box);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Checked(2));
  list.setCurrentRow(2);
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(list.Checked(2));

  list.SetItemEnabled(0, false);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(box.x(), list.visualItemRect(list.item(0)).center().y()));
  EXPECT_EQ(clicks, 2) << "a disabled item keeps its check";
  EXPECT_TRUE(list.Checked(0));
  EXPECT_FALSE(list.ItemEnabled(0));
}

TEST(CheckListBox, DeleteSelectedAndSelectAll) {
  TVcCheckListBox list;
  list.addItems({"a", "b", "c", "d"});
  list.setCurrentRow(2);
  list.DeleteSelected();
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.currentItem()->text(), "b") << "the item before becomes current";
  list.setCurrentRow(0);
  list.DeleteSelected();
  EXPECT_EQ(list.currentItem()->text(), "b") << "or the first";

  list.SelectAll();
  EXPECT_EQ(list.selectedItems().size(), 1) << "SelectAll needs MultiSelect";
  list.addItems({"e", "f"});
  list.SetMultiSelect(true);
  list.SelectAll();
  EXPECT_EQ(list.selectedItems().size(), 4);
  list.item(1)->setSelected(false);
  list.DeleteSelected();
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "d");

  TVcCheckListBox single;
  single.addItem("only");
  single.setCurrentRow(0);
  single.DeleteSelected();
  EXPECT_EQ(single.count(), 0);
  EXPECT_EQ(single.currentRow(), -1) << "no current item is left";
}

TEST(CheckListBox, HotTrackIsFlatUntilThePointerComes) {
  TVcCheckListBox list;
  list.SetHotTrack(true);
  EXPECT_FALSE(list.Ctl3D());
  EXPECT_EQ(list.frameShape(), QFrame::Box);
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(&list, &enter);
  EXPECT_TRUE(list.Ctl3D());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&list, &leave);
  EXPECT_FALSE(list.Ctl3D());
}

TEST(CheckListBox, ScrollingIsReported) {
  TVcCheckListBox list;
  for (int i = 0; i < 40; ++i) list.addItem(QString("A rather long solid name number %1").arg(i));
  list.resize(80, 80);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  int vertical = 0;
  int horizontal = 0;
  list.OnVerticalScroll = [&vertical](QObject*) { ++vertical; };
  list.OnHorizontalScroll = [&horizontal](QObject*) { ++horizontal; };
  list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(vertical, 1);
  EXPECT_EQ(horizontal, 2);
  list.SetHorScrollbar(false);
  EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
