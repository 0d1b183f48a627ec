/*
 * Exercises keyboard and focus events of TflFlatComboBox in a window holding a TflFlatEdit, a
 * drop-down list and an editable box, and checks sorting. Both boxes log OnEnter, OnExit,
 * OnKeyDown, OnKeyPress and OnKeyUp into events_ as short strings carrying the key or character
 * code. The key-down handler swallows Delete by zeroing it, and the key-press handler drops 'z'
 * and turns 'x' into 'y'. SetUp waits until the window is active before focusing the edit, so the
 * focus changes in the tests are real ones.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/flat/FlatComboBox.h"
#include "controls/flat/FlatEdit.h"
#include "controls/flat/FontComboBox.h"

namespace {

// Item texts in list order, so whole lists can be compared at once.
QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// An edit and two boxes in a window, the edit focused: a choice list and a
// box the user types in.
class ComboInputFixture : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new TflFlatEdit(&window_);
    list_ = new TflFlatComboBox(&window_);
    typed_ = new TflFlatComboBox(&window_);
    list_->SetStyle(csDropDownList);
    list_->addItems({"Reflect", "Translate", "Rotate"});
    for (QWidget* w : std::initializer_list<QWidget*>{edit_, list_, typed_}) layout->addWidget(w);
    for (TflFlatComboBox* box : {list_, typed_}) {
      // The name is captured by value so each box's handlers log under their own label.
      const std::string name = box == list_ ? "list" : "typed";
      box->OnEnter = [this, name](QObject*) { events_.push_back("enter " + name); };
      box->OnExit = [this, name](QObject*) { events_.push_back("exit " + name); };
      box->OnKeyDown = [this](QObject*, int& key, TShiftState) {
        events_.push_back("down " + std::to_string(key));
        // Zeroing the key code makes the box ignore Delete.
        if (key == VK_DELETE) key = 0;
      };
      box->OnKeyPress = [this](QObject*, QChar& key) {
        events_.push_back("press " + std::to_string(key.unicode()));
        // A null QChar drops the character, and assigning another character types that one
        // instead.
        if (key == 'z') key = QChar();
        if (key == 'x') key = 'y';
      };
      box->OnKeyUp = [this](QObject*, int& key, TShiftState) {
        events_.push_back("up " + std::to_string(key));
      };
    }
    window_.show();
    window_.activateWindow();
    // Focus events only arrive in an active window, so SetUp stops if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->setFocus(Qt::TabFocusReason);
  }

  QWidget window_;
  TflFlatEdit* edit_ = nullptr;
  TflFlatComboBox* list_ = nullptr;
  TflFlatComboBox* typed_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(ComboInputFixture, FocusEntersAndLeavesWithinTheWindow) {
  QTest::keyClick(edit_, Qt::Key_Tab);
  ASSERT_TRUE(list_->hasFocus());
  list_->showPopup();
  list_->hidePopup();
  QTest::keyClick(list_, Qt::Key_Tab);
  ASSERT_TRUE(typed_->hasFocus());
  edit_->setFocus(Qt::OtherFocusReason);
  // Tab's release reaches typed_ after the focus has moved, so typed_ logs "up 9", not list_;
  // opening and closing the popup logs no exit or enter.
  EXPECT_EQ(events_,
            (std::vector<std::string>{"enter list", "exit list", "enter typed", "up 9", "exit typed"}))
      << "the list's popup neither leaves nor enters; Tab moves the focus before its release";
}

// Each key as key down, the characters it types as key press, and its
// release as key up; handlers swallow or replace them.
TEST_F(ComboInputFixture, KeysReachTheHandlersWhichMayChangeThem) {
  typed_->setFocus(Qt::TabFocusReason);
  events_.clear();
  QTest::keyClicks(typed_, "axz");
  QTest::keyClick(typed_, Qt::Key_Home);
  QTest::keyClick(typed_, Qt::Key_Delete);
  EXPECT_EQ(typed_->currentText(), "ay");
  // Letters come down and up as upper-case key codes 65, 88 and 90 and are pressed as lower-case
  // characters 97, 120 and 122; Home (36) and Delete (46) type no character. The text ends as "ay"
  // because x became y, z was dropped and Delete was swallowed.
  EXPECT_EQ(events_, (std::vector<std::string>{"down 65", "press 97", "up 65", "down 88", "press 120",
                                               "up 88", "down 90", "press 122", "up 90", "down 36", "up 36",
                                               "down 46", "up 46"}));

  list_->setFocus(Qt::TabFocusReason);
  list_->setCurrentIndex(0);
  events_.clear();
  QTest::keyClick(list_, Qt::Key_Escape);
  EXPECT_EQ(events_, (std::vector<std::string>{"down 27", "press 27", "up 27"}))
      << "Escape comes as a character too";
  // The last constructor argument marks this release as an auto-repeat, and OnKeyUp must not fire
  // for it.
  QKeyEvent held(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(list_, &held);
  EXPECT_EQ(events_.size(), 3u) << "a repeating key is let go only once";
}

TEST_F(ComboInputFixture, MaxLengthLimitsTyping) {
  typed_->SetMaxLength(3);
  typed_->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(typed_, "abcdef");
  EXPECT_EQ(typed_->currentText(), "abc");
  // A limit of 0 lets further typing go past three characters.
  typed_->SetMaxLength(0);
  QTest::keyClicks(typed_, "def");
  EXPECT_EQ(typed_->currentText(), "abcdef");
  list_->SetMaxLength(2);
  // The drop-down list has no line edit; switching to csSimple creates one, and it must take the
  // limit stored earlier.
  list_->SetStyle(csSimple);
  EXPECT_EQ(list_->lineEdit()->maxLength(), 2) << "an edit made later takes the limit";
}

// As the system's box: entering selects the text, typed text that begins an
// item chooses it, a deleting key does not choose again, Enter adds no item.
TEST_F(ComboInputFixture, TypingTheBeginningOfAnItemChoosesIt) {
  typed_->addItems({"Reflect", "Translate", "Rotate"});
  typed_->setEditText("?");
  typed_->setCurrentIndex(-1);
  // Setting the edit text again after clearing the index leaves no item chosen and "?" in the
  // edit.
  typed_->setEditText("?");
  int clicks = 0;
  typed_->OnClick = [&clicks](QObject*) { ++clicks; };
  typed_->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(typed_->lineEdit()->selectedText(), "?");
  // R completes to Reflect with the tail selected and chooses it, firing OnClick. O narrows the
  // match to Rotate. Backspace removes only the selected tail, leaving "Ro" and index 2. T
  // completes again without a click because index 2 is already chosen. W matches nothing, and
  // Return adds no item, so the count stays 3.
  const struct {
    Qt::Key key;
    const char* text;
    const char* selected;
    int index;
    int clicks;
  } steps[] = {
      {Qt::Key_R, "Reflect", "eflect", 0, 1},
      {Qt::Key_O, "Rotate", "tate", 2, 2},
      {Qt::Key_Backspace, "Ro", "", 2, 2},
      {Qt::Key_T, "Rotate", "ate", 2, 2},
      {Qt::Key_W, "Rotw", "", 2, 2},
      {Qt::Key_Return, "Rotw", "", 2, 2},
  };
  for (const auto& step : steps) {
    QTest::keyClick(typed_, step.key);
    EXPECT_EQ(typed_->currentText(), step.text) << step.text;
    EXPECT_EQ(typed_->lineEdit()->selectedText(), step.selected) << step.text;
    EXPECT_EQ(typed_->currentIndex(), step.index) << step.text;
    EXPECT_EQ(clicks, step.clicks) << step.text;
  }
  EXPECT_EQ(typed_->count(), 3);
}

// Sorting ignores case and keeps the order of equal items, so Beta stays before beta. Items added
// by addItem, insertItem or addItems land in sorted place, and after unsorting a new item is
// appended at the end.
TEST(FlatComboSorted, ItemsKeepTheirPlaceIgnoringCase) {
  TflFlatComboBox box;
  box.addItems({"gamma", "Beta", "alpha", "beta"});
  box.setCurrentIndex(1);
  EXPECT_FALSE(box.Sorted());
  box.SetSorted(true);
  EXPECT_EQ(Items(box), (QStringList{"alpha", "Beta", "beta", "gamma"})) << "equals keep their order";
  EXPECT_EQ(box.currentText(), "Beta") << "the chosen item stays chosen";
  box.addItem("Delta");
  box.insertItem(0, "omega");
  box.addItems({"zeta", "eta"});
  EXPECT_EQ(Items(box), (QStringList{"alpha", "Beta", "beta", "Delta", "eta", "gamma", "omega", "zeta"}));
  EXPECT_EQ(box.currentText(), "Beta");
  box.SetSorted(false);
  box.addItem("a");
  EXPECT_EQ(box.itemText(box.count() - 1), "a");

  // The font box starts sorted; its family source here returns an empty list.
  TflFlatFontComboBox fonts(nullptr, [] { return QList<FontFamilyInfo>{}; });
  EXPECT_TRUE(fonts.Sorted());
}

}  // namespace
