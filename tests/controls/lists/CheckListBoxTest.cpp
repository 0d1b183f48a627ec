/*
 * Tests a check list box whose items take texts from an indexed item source or hold texts of their
 * own, and whose horizontal extent is the widest own text with a trailing space. CountingList
 * overrides the text-measuring and layout hooks to count how often a change measures and lays out.
 * The free TextWidth gives expected widths from the widget's font metrics. Further tests cover
 * check toggles and OnClickCheck, selection and deletion, the hot-track frame, scroll
 * notifications, and a horizontal bar that must settle instead of appearing and disappearing.
 */
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/lists/CheckListBox.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

int TextWidth(const QWidget& list, const QString& text) { return list.fontMetrics().horizontalAdvance(text); }

// A list that counts the texts it measures and how often it lays its items out.
class CountingList : public TVcCheckListBox {
 public:
  mutable int measured = 0;
  int layouts = 0;

 protected:
  // Counts each measurement; the field is mutable because this hook is const.
  int TextWidth(const QString& text) const override {
    ++measured;
    return TVcCheckListBox::TextWidth(text);
  }
  // Counts each layout pass; the update test expects one per bracket.
  void updateGeometries() override {
    ++layouts;
    TVcCheckListBox::updateGeometries();
  }
};

// Traced: among A, BBB and CC the extent is BBB plus a space; deleting BBB drops it to CC,
// deleting A leaves it, the long D text widens it, a new font measures again, and Clear gives 0.
TEST(CheckListBox, SidewaysExtentIsTheWidestItemAndASpace) {
  TVcCheckListBox list;
  list.resize(30, 100);
  for (const char* text : {"A", "BBB", "CC"}) list.Add(text);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "BBB "));
  list.Delete(1);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "CC ")) << "the next widest";
  list.Delete(0);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "CC ")) << "not the widest: unchanged";
  list.Insert(0, "DDDDDDDDDDDD");
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "DDDDDDDDDDDD "));
  // The scroll range is the extent less the viewport: an extent of 120 in a 26-pixel viewport
  // gives a maximum of 94.
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), TextWidth(list, "DDDDDDDDDDDD ") - list.viewport()->width());

  QFont larger = list.font();
  larger.setPixelSize(20);
  list.setFont(larger);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "DDDDDDDDDDDD ")) << "measured again in the new font";
  list.Clear();
  EXPECT_EQ(list.HorizontalExtent(), 0);
}

// Items given, replaced, inserted and deleted one by one, a fixed random
// stream, some inside update brackets: the texts stay where they belong and
// the extent stays the widest text of its own and a space, as measuring
// every item again gives it.
TEST(CheckListBox, TextsAndTheExtentFollowEveryChange) {
  TVcCheckListBox list;
  list.resize(30, 100);
  const auto source = [](int index) { return QString("s%1").arg(index); };
  // Fifty items start with source texts only; own holds nullopt for them and the text once one is
  // set.
  list.SetItemSource(50, source);
  std::vector<std::optional<QString>> own(50);  // the expected own texts
  std::mt19937 random(61);
  const auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  for (int step = 0; step < 600; ++step) {
    // Steps 40 to 49 of every 50 run inside BeginUpdate and EndUpdate, so both immediate and
    // deferred updates are checked.
    const bool bracket = step % 50 >= 40;
    if (bracket) list.BeginUpdate();
    // One to twelve copies of a single letter from a to z.
    const QString text = QString(1 + pick(12), QChar('a' + pick(26)));
    const int count = list.Count();
    // With fewer than two items only Add and Insert are picked, so SetText and Delete always find
    // an item.
    switch (pick(count > 1 ? 4 : 2)) {
      case 0:
        list.Add(text);
        own.emplace_back(text);
        break;
      case 1: {
        const int at = pick(count + 1);
        list.Insert(at, text);
        own.emplace(own.begin() + at, text);
        break;
      }
      case 2: {
        const int at = pick(count);
        list.SetText(at, text);
        own[static_cast<std::size_t>(at)] = text;
        break;
      }
      default: {
        const int at = pick(count);
        list.Delete(at);
        own.erase(own.begin() + at);
      }
    }
    if (bracket) list.EndUpdate();
    ASSERT_EQ(list.Count(), static_cast<int>(own.size())) << "step " << step;
    int widest = 0;
    for (int i = 0; i < list.Count(); ++i) {
      const std::optional<QString>& expected = own[static_cast<std::size_t>(i)];
      // An item without its own text shows the source's text for its current index, so source
      // texts follow positions, not items.
      ASSERT_EQ(list.Text(i), expected.value_or(source(i))) << "step " << step << ", item " << i;
      // Only own texts count toward the extent; source texts never widen it.
      if (expected) widest = std::max(widest, TextWidth(list, *expected + ' '));
    }
    ASSERT_EQ(list.HorizontalExtent(), widest) << "step " << step;
  }
}

// A change of a long list's items measures the texts it gives or takes
// (and the item Qt sizes the rows by): never every item again. Texts
// written back to what the source shows are no texts of their own and are
// not measured at all.
TEST(CheckListBox, AChangeMeasuresOnlyTheTextsItChanges) {
  constexpr int kItems = 2000;
  CountingList list;
  list.resize(30, 100);
  list.SetItemSource(kItems, [](int index) { return QString::number(index + 1); });
  int changes = 0;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < kItems; ++i, ++changes) list.SetText(i, QString("P%1").arg(i + 1));
  // At most two measurements per change, however many items the list holds.
  EXPECT_LE(list.measured, 2 * changes);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "P2000 "));
  list.measured = 0;
  // Deletes P1500, which is not the widest, so the extent stays P2000 plus a space.
  list.Delete(1499);
  EXPECT_LE(list.measured, 2);
  EXPECT_EQ(list.HorizontalExtent(), TextWidth(list, "P2000 ")) << "not the widest";
  list.measured = 0;
  // Each text now equals what the source shows at that index (1999 items after the delete), so
  // every own text is dropped.
  for (int i = 0; i < list.Count(); ++i) list.SetText(i, QString::number(i + 1));
  EXPECT_LE(list.measured, list.Count()) << "each own text taken back once, the numbers not at all";
  EXPECT_EQ(list.HorizontalExtent(), 0) << "no text of its own left, none painted";
  list.measured = 0;
  for (int i = 0; i < list.Count(); ++i) list.SetText(i, QString::number(i + 1));
  EXPECT_EQ(list.measured, 0);
  // Every hundredth item, 20 in all, gets its own text again before the list is emptied from its
  // end.
  for (int i = 0; i < kItems; i += 100) list.SetText(i, QString("P%1").arg(i + 1));
  list.measured = 0;
  while (list.Count() > 0) list.Delete(list.Count() - 1);
  EXPECT_LE(list.measured, 2 * kItems);
  EXPECT_EQ(list.HorizontalExtent(), 0);
}

// Items added, given texts and deleted inside an update bracket are laid
// out once, at its end.
TEST(CheckListBox, AnUpdateLaysTheItemsOutOnce) {
  CountingList list;
  list.resize(30, 100);
  // Resizing may already have laid the list out, so counting starts here.
  list.layouts = 0;
  list.BeginUpdate();
  for (int i = 0; i < 100; ++i) list.Add(QString("Solid #%1").arg(i + 1));
  for (int i = 0; i < 100; i += 2) list.SetText(i, QString("Kocka %1").arg(i));
  for (int i = 0; i < 50; ++i) list.Delete(list.Count() - 1);
  list.SetChecked(3, true);
  EXPECT_EQ(list.layouts, 0);
  list.EndUpdate();
  // 100 adds, 50 texts and 50 deletes inside the bracket give a single layout at EndUpdate.
  EXPECT_EQ(list.layouts, 1);
  int widest = 0;
  // All 50 remaining items were added with their own texts, so each one counts toward the extent.
  for (int i = 0; i < list.Count(); ++i) widest = std::max(widest, TextWidth(list, list.Text(i) + ' '));
  EXPECT_EQ(list.HorizontalExtent(), widest);
  list.BeginUpdate();
  list.SetChecked(4, true);
  list.EndUpdate();
  EXPECT_EQ(list.layouts, 1) << "ticks change no item's size";
}

TEST(CheckListBox, OnlyTheUsersTogglesFireOnClickCheck) {
  TVcCheckListBox list;
  for (const char* text : {"Solid #1", "Solid #2", "Solid #3"}) list.Add(text);
  int clicks = 0, current = -1;
  list.OnClickCheck = [&](QObject*) {
    ++clicks;
    current = list.ItemIndex();
  };
  list.resize(200, 100);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  list.SetChecked(0, true);
  list.model()->setData(list.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  EXPECT_EQ(clicks, 0) << "checks from the program";
  EXPECT_TRUE(list.Checked(0));

  const QRect row = list.ItemRect(2);
  // 9 pixels in from the row's left at mid-height, where the test expects the check box.
  const QPoint box(row.left() + 9, row.center().y());
  list.SetItemIndex(0);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, box);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Checked(2));
  EXPECT_EQ(current, 2) << "a click on the box makes its item the current one";
  list.SetItemIndex(2);
  // Space toggles the current item's box and counts as a user toggle.
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(list.Checked(2));

  list.SetItemEnabled(0, false);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(box.x(), list.ItemRect(0).center().y()));
  EXPECT_EQ(clicks, 2) << "a disabled item keeps its check";
  EXPECT_TRUE(list.Checked(0));
  EXPECT_FALSE(list.ItemEnabled(0));
}

// Traced: deleting the current c leaves a, b, d with b current; deleting a leaves b, d with b
// current. After adding e and f with MultiSelect on, all four are selected, d is deselected and
// the other three are deleted.
TEST(CheckListBox, DeleteSelectedAndSelectAll) {
  TVcCheckListBox list;
  for (const char* text : {"a", "b", "c", "d"}) list.Add(text);
  list.SetItemIndex(2);
  list.DeleteSelected();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Text(list.ItemIndex()), "b") << "the item before becomes current";
  list.SetItemIndex(0);
  list.DeleteSelected();
  EXPECT_EQ(list.Text(list.ItemIndex()), "b") << "or the first";

  list.SelectAll();
  EXPECT_EQ(list.SelectedCount(), 1) << "SelectAll needs MultiSelect";
  list.Add("e");
  list.Add("f");
  list.SetMultiSelect(true);
  list.SelectAll();
  EXPECT_EQ(list.SelectedCount(), 4);
  list.SetSelected(1, false);
  list.DeleteSelected();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Text(0), "d");

  TVcCheckListBox single;
  single.Add("only");
  single.SetItemIndex(0);
  single.DeleteSelected();
  EXPECT_EQ(single.Count(), 0);
  EXPECT_EQ(single.ItemIndex(), -1) << "no current item is left";
}

TEST(CheckListBox, HotTrackIsFlatUntilThePointerComes) {
  TVcCheckListBox list;
  list.SetHotTrack(true);
  EXPECT_FALSE(list.Ctl3D());
  EXPECT_EQ(list.frameShape(), QFrame::Box);
  QEvent enter(QEvent::Enter);
  // Enter and Leave are sent directly, so no real pointer or shown window is needed.
  QCoreApplication::sendEvent(&list, &enter);
  EXPECT_TRUE(list.Ctl3D());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&list, &leave);
  EXPECT_FALSE(list.Ctl3D());
}

TEST(CheckListBox, ScrollingIsReported) {
  TVcCheckListBox list;
  for (int i = 0; i < 40; ++i) list.Add(QString("A rather long solid name number %1").arg(i));
  list.resize(80, 80);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  int vertical = 0;
  int horizontal = 0;
  list.OnVerticalScroll = [&vertical](QObject*) { ++vertical; };
  list.OnHorizontalScroll = [&horizontal](QObject*) { ++horizontal; };
  // Triggered actions move the bars as user scrolling would: one vertical report, and two
  // horizontal ones for a step and a page.
  list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(vertical, 1);
  EXPECT_EQ(horizontal, 2);
  list.SetHorScrollbar(false);
  EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The widest text just narrower than the viewport: the items with their
// check boxes are wider than it, the extent is not. The bar follows the
// extent and stays as it is, instead of showing and hiding for ever (which
// froze the window over a million vertices).
TEST(CheckListBox, TheBarSettlesWhereTheItemsAreWiderThanTheExtent) {
  TVcCheckListBox list;
  list.resize(80, 80);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  for (int i = 0; i < 40; ++i) list.Add("9");
  QApplication::processEvents();
  QString text = "9";
  while (TextWidth(list, text + "9 ") < list.viewport()->width()) text += "9";
  list.Add(text);
  ASSERT_LE(list.HorizontalExtent(), list.viewport()->width());
  ASSERT_GT(list.sizeHintForColumn(0), list.viewport()->width()) << "the check box makes the items wider";
  int geometryChanges = 0;
  // Context of the connection below; declared after the list, it is destroyed first, which ends
  // the connection.
  const QObject watch;
  // Five rounds let the layout after the last Add finish before counting starts.
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
  QObject::connect(list.horizontalScrollBar(), &QScrollBar::rangeChanged, &watch, [&] { ++geometryChanges; });
  // Any range change in twenty further rounds would mean the bar is still toggling.
  for (int round = 0; round < 20; ++round) QApplication::processEvents();
  EXPECT_EQ(geometryChanges, 0) << "settled";
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

}  // namespace
