/*
 * Checks the combo edit's button and popup behaviour by driving it as a user would: keys, mouse
 * clicks, pastes and rendered pixels. The ComboEdit fixture puts one TVcCustomComboEdit in the
 * shown window and counts runs of its button handler. The ComboPopup fixture uses PopupEdit
 * instead. PopupEdit builds its ValuePopup on the first drop-down and logs drop-downs and button
 * clicks into one list, so tests can check their order. Each test gets a fresh fixture, but steps
 * inside one test share the same edit.
 */
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <functional>
#include <string>
#include <vector>

#include "controls/edits/ComboEdit.h"
#include "tests/controls/buttons/ButtonTestSupport.h"
#include "tests/controls/fileedits/EditTestSupport.h"

namespace {

// One combo edit in the shown window, with clicks_ counting every run of its OnButtonClick
// handler, so a test can tell whether a click or key reached the button.
class ComboEdit : public EditWindow {
 protected:
  void SetUp() override {
    EditWindow::SetUp();
    edit_ = AddEdit<TVcCustomComboEdit>();
    edit_->OnButtonClick = [this](QObject*) { ++clicks_; };
  }

  // Whether the click key runs the button.
  bool ClickKeyWorks() {
    // Comparing against the count before the key makes earlier clicks in the same test irrelevant.
    const int before = clicks_;
    PressClickKey(edit_);
    return clicks_ > before;
  }

  TVcCustomComboEdit* edit_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ComboEdit, ButtonWidthHidesKeepsAndRefuses) {
  // AddEdit makes every edit 200 pixels wide, so client is 198 here.
  const int client = edit_->width() - 2;  // the themed frame is one pixel wide
  struct Step {
    const char* name;
    std::function<void(TVcCustomComboEdit&)> act;
    int width;
    bool shown;
  };
  // The steps run in order on one edit, and each expects the width and visibility left behind by
  // all steps before it. A width of 0 or 1 hides the button but keeps the last width. A width as
  // wide as the client is refused while shown, but stored while hidden. Showing again only works
  // if the stored width is usable: both client + 5 and 1 leave the button hidden.
  const Step steps[] = {
      {"new", [](TVcCustomComboEdit&) {}, 21, true},
      {"wider", [](TVcCustomComboEdit& e) { e.SetButtonWidth(30); }, 30, true},
      {"1 hides and keeps the width", [](TVcCustomComboEdit& e) { e.SetButtonWidth(1); }, 30, false},
      {"shown again", [](TVcCustomComboEdit& e) { e.SetShowButton(true); }, 30, true},
      {"ShowButton off", [](TVcCustomComboEdit& e) { e.SetShowButton(false); }, 30, false},
      {"a width while hidden waits", [](TVcCustomComboEdit& e) { e.SetButtonWidth(40); }, 40, false},
      {"and comes with the button", [](TVcCustomComboEdit& e) { e.SetShowButton(true); }, 40, true},
      {"as wide as the client: refused", [client](TVcCustomComboEdit& e) { e.SetButtonWidth(client); }, 40, true},
      {"one less: taken", [client](TVcCustomComboEdit& e) { e.SetButtonWidth(client - 1); }, client - 1, true},
      {"0 hides", [](TVcCustomComboEdit& e) { e.SetButtonWidth(0); }, client - 1, false},
      {"too wide while hidden", [client](TVcCustomComboEdit& e) { e.SetButtonWidth(client + 5); }, client + 5, false},
      {"a refused width is no 0-wide button", [](TVcCustomComboEdit& e) { e.SetShowButton(true); }, client + 5,
       false},
      {"1 while hidden", [](TVcCustomComboEdit& e) { e.SetButtonWidth(1); }, 1, false},
      {"a 1-pixel button stays hidden", [](TVcCustomComboEdit& e) { e.SetShowButton(true); }, 1, false},
      {"a good width brings it back", [](TVcCustomComboEdit& e) {
         // The width goes first: showing while the stored width is still 1 would keep the button
         // hidden.
         e.SetButtonWidth(25);
         e.SetShowButton(true);
       },
       25, true},
  };
  for (const Step& step : steps) {
    // Names the failing step in the test output, since all steps share one loop.
    SCOPED_TRACE(step.name);
    step.act(*edit_);
    EXPECT_EQ(edit_->ButtonWidth(), step.width);
    EXPECT_EQ(edit_->ShowButton(), step.shown);
    EXPECT_EQ(edit_->ButtonHolder()->isVisible(), step.shown);
    // Alt+Down is the default click key that PressClickKey sends.
    EXPECT_EQ(ClickKeyWorks(), step.shown) << "Alt+Down works only while the button is there";
    if (step.shown) {
      // QRect::right is the last pixel column. For a 200-wide edit it must be 198, leaving only
      // the one-pixel frame to its right.
      EXPECT_EQ(edit_->ButtonHolder()->geometry().right(), edit_->width() - 2) << "at the client's right edge";
      EXPECT_GE(edit_->textMargins().right(), step.width + 2) << "the text keeps clear of the button";
    }
  }
}

// BeginLoad holds the new width back, so the default 21 still shows until Loaded applies 35.
TEST_F(ComboEdit, ButtonWidthWaitsForTheEndOfLoading) {
  edit_->BeginLoad();
  edit_->SetButtonWidth(35);
  EXPECT_EQ(edit_->ButtonWidth(), 21);
  edit_->Loaded();
  EXPECT_EQ(edit_->ButtonWidth(), 35);
}

TEST_F(ComboEdit, ReadOnlyDirectInputAndTheButton) {
  struct Case {
    bool readOnly;
    bool directInput;
    bool enableButton;
    bool click;
    bool key;
    bool typing;
    bool paste;
  };
  // Columns after the three settings are whether a mouse click, the click key, typing and pasting
  // each take effect. For example, read-only with EnableButtonWhenReadOnly makes the button work
  // while text still cannot be typed or pasted. With DirectInput off, the button works but typing
  // and pasting do not.
  const Case cases[] = {
      {false, true, false, true, true, true, true},
      {true, true, false, false, false, false, false},
      {true, true, true, true, true, false, false},
      {false, false, false, true, true, false, false},
      {true, false, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ReadOnly " << c.readOnly << ", DirectInput " << c.directInput
                                    << ", EnableButtonWhenReadOnly " << c.enableButton);
    // Each case starts editable and empty, so text left over from the previous case cannot satisfy
    // the typing check.
    edit_->SetReadOnly(false);
    edit_->SetDirectInput(true);
    edit_->setText(QString());
    edit_->SetReadOnly(c.readOnly);
    edit_->SetDirectInput(c.directInput);
    edit_->SetEnableButtonWhenReadOnly(c.enableButton);
    // Reset so that clicks_ == 1 means exactly this case's mouse click ran the handler.
    clicks_ = 0;
    ClickButton(edit_);
    EXPECT_EQ(clicks_ == 1, c.click);
    EXPECT_EQ(ClickKeyWorks(), c.key);
    QTest::keyClicks(edit_, "x");
    EXPECT_EQ(edit_->text() == "x", c.typing);
    // The typed "x" is cleared first, so only a successful paste can make the text equal "pasted".
    edit_->setText(QString());
    Paste(edit_, "pasted");
    EXPECT_EQ(edit_->text() == "pasted", c.paste);
  }
}

TEST_F(ComboEdit, ClickKeyIsAnyShortcut) {
  // Once another shortcut is set, the default Alt+Down must stop working.
  edit_->SetClickKey(scCtrl | VK_SPACE);
  EXPECT_FALSE(ClickKeyWorks());
  QTest::keyClick(edit_, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(clicks_, 1);
  // A click key of 0 turns the shortcut off, so Ctrl+Space leaves the count at 1.
  edit_->SetClickKey(0);
  QTest::keyClick(edit_, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(clicks_, 1);
}

// Every printable character types, those without a key code of their own
// ('/', '_', '~', ...) too: a path is typed whole. A key a handler clears
// is swallowed.
TEST_F(ComboEdit, EveryCharacterTypesAndAClearedKeyIsSwallowed) {
  QString all;
  // Every character from the blank to the tilde, the printable ASCII range.
  for (char16_t c = u' '; c <= u'~'; ++c) all += QChar(c);
  QTest::keyClicks(edit_, all);
  EXPECT_EQ(edit_->text(), all);
  edit_->setText(QString());
  // The handler sees the key code, which is 'B' even for a lowercase b. Clearing it drops only the
  // b from "a/b_c".
  edit_->OnKeyDown = [](QObject*, int& key, TShiftState) {
    if (key == 'B') key = 0;
  };
  QTest::keyClicks(edit_, "a/b_c");
  EXPECT_EQ(edit_->text(), "a/_c");
}

TEST_F(ComboEdit, CtrlTabAndCtrlEnterGoToTheWindow) {
  // Records each key press that reaches the window; returning false lets the press go on as usual.
  struct KeyLog : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(e)->key());
      return false;
    }
    std::vector<int> keys;
  } log;
  // The filter sits on the window, so it only sees presses the edit passes up to its parent.
  window_.installEventFilter(&log);
  std::vector<int> keyDowns;
  edit_->OnKeyDown = [&keyDowns](QObject*, int& key, TShiftState) { keyDowns.push_back(key); };
  QTest::keyClick(edit_, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_Return, Qt::ControlModifier);
  // The Ctrl key itself is the edit's, and the edit lets it through.
  EXPECT_EQ(log.keys, (std::vector<int>{Qt::Key_Control, Qt::Key_Tab, Qt::Key_Control, Qt::Key_Return}));
  // Tab and Return with Ctrl never reach OnKeyDown; only the two Ctrl presses do.
  EXPECT_EQ(keyDowns, (std::vector<int>{VK_CONTROL, VK_CONTROL}));
  QTest::keyClick(edit_, Qt::Key_A);
  EXPECT_EQ(keyDowns.back(), 'A');
}

TEST_F(ComboEdit, ButtonGlyphByKind) {
  TVcEditButton* button = edit_->Button();
  edit_->SetImageKind(ikEllipsis);
  // At the default button width of 21, the ellipsis glyph is 15 by 4 pixels.
  ASSERT_EQ(button->Glyph().size(), QSize(15, 4));
  std::string dots;
  // Builds a text picture of pixel row 1 so a mismatch shows the whole row: three dots, two pixels
  // wide each.
  for (int x = 0; x < 15; ++x) dots += Pixel(button->Glyph(), x, 1) == clBlack ? '#' : '.';
  EXPECT_EQ(dots, ".##...##...##..");
  EXPECT_EQ(Pixel(button->Glyph(), 1, 0), clWhite);
  EXPECT_EQ(Pixel(button->Glyph(), 1, 2), clBlack);
  // Changing the width rebuilds the ellipsis; at width 16 it becomes 10 wide.
  edit_->SetButtonWidth(16);
  EXPECT_EQ(button->Glyph().width(), 10) << "made anew for the new width";
  EXPECT_EQ(button->NumGlyphs(), 1) << "a glyph four times as wide as high is still one glyph";

  // Switching to the drop-down kind keeps the width set above.
  edit_->SetImageKind(ikDropDown);
  EXPECT_EQ(edit_->ButtonWidth(), 16);
  EXPECT_TRUE(button->ThemedDropDown());
  edit_->SetButtonFlat(true);
  EXPECT_FALSE(button->ThemedDropDown()) << "a flat button shows the arrow glyph";

  // Setting a glyph strip switches the kind to custom and counts its states; asking for 7 states
  // leaves the count at 5 in this test.
  edit_->SetGlyph(GlyphStrip({clRed, clGreen}));
  EXPECT_EQ(edit_->ImageKind(), ikCustom);
  EXPECT_EQ(edit_->NumGlyphs(), 2);
  edit_->SetNumGlyphs(7);
  EXPECT_EQ(edit_->NumGlyphs(), 5);

  // Two states in a strip that is no whole number of squares.
  edit_->SetGlyph(GlyphStrip({clRed, clGreen}).copy(0, 0, 30, 16));
  edit_->SetNumGlyphs(2);
  // The ellipsis replaces the button's glyph, but the edit remembers the custom count, and going
  // back to custom restores 2 states.
  edit_->SetImageKind(ikEllipsis);
  EXPECT_EQ(button->NumGlyphs(), 1);
  EXPECT_EQ(edit_->NumGlyphs(), 2) << "the edit keeps the custom glyph's count";
  edit_->SetImageKind(ikCustom);
  EXPECT_EQ(button->NumGlyphs(), 2);
}

// Edits with the same group index, 1 here, empty each other when one of them is used. Pressing End
// is enough, without changing any text. The namesake shares edit_'s object name and is not emptied
// by edit_, but the paste into other empties both. An edit in group 2, or one moved to -1, is left
// alone.
TEST_F(ComboEdit, GroupMembersEmptyEachOther) {
  auto* other = AddEdit<TVcCustomComboEdit>(40);
  auto* elsewhere = AddEdit<TVcCustomComboEdit>(70);
  auto* namesake = AddEdit<TVcCustomComboEdit>(100);
  edit_->setObjectName("first");
  other->setObjectName("second");
  elsewhere->setObjectName("third");
  namesake->setObjectName("first");
  edit_->SetGroupIndex(1);
  other->SetGroupIndex(1);
  elsewhere->SetGroupIndex(2);
  namesake->SetGroupIndex(1);
  // Refills all four edits so each check starts from the same texts.
  const auto fill = [&] {
    for (auto* e : {edit_, other, elsewhere, namesake}) e->setText("kept");
  };
  fill();
  QTest::keyClick(edit_, Qt::Key_End);
  EXPECT_EQ(other->text(), "");
  EXPECT_EQ(elsewhere->text(), "kept");
  EXPECT_EQ(namesake->text(), "kept") << "an edit of the same name is not emptied";
  EXPECT_EQ(edit_->text(), "kept");
  fill();
  Paste(other, "x");
  EXPECT_EQ(edit_->text(), "");
  EXPECT_EQ(namesake->text(), "");
  fill();
  edit_->SetGroupIndex(-1);
  QTest::keyClick(edit_, Qt::Key_End);
  EXPECT_EQ(other->text(), "kept");
}

// No completer exists until items are given. AutoAppend gives inline completion, so typing "al"
// fills in "alpha". AutoSuggest gives a popup, and search alone removes the completer.
TEST_F(ComboEdit, CompletionOffersTheItems) {
  EXPECT_EQ(edit_->completer(), nullptr);
  edit_->SetAutoCompleteItems({"alpha", "beta"});
  edit_->SetAutoCompleteOptions(acoAutoAppend);
  ASSERT_NE(edit_->completer(), nullptr);
  EXPECT_EQ(edit_->completer()->completionMode(), QCompleter::InlineCompletion);
  // The window is activated and the edit focused so the typed keys reach a focused edit with its
  // completer working.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  edit_->setFocus();
  QTest::keyClicks(edit_, "al");
  EXPECT_EQ(edit_->text(), "alpha");
  edit_->SetAutoCompleteOptions(acoAutoSuggest | acoUseTab);
  EXPECT_EQ(edit_->completer()->completionMode(), QCompleter::PopupCompletion);
  edit_->SetAutoCompleteOptions(acoSearch);
  EXPECT_EQ(edit_->completer(), nullptr) << "Qt's completer has no search alone";
}

// With the classic look, a disabled edit paints its background and text in the given colours,
// inside a two-pixel sunken edge. With the default 21-pixel button ending at x = 198, x = 150 is
// inside the text area. The text is searched for anywhere inside the edge.
TEST_F(ComboEdit, DisabledColoursAndClassicFrames) {
  ClassicLook classic;
  edit_->setText("W");
  edit_->SetDisabledColor(clYellow);
  edit_->SetDisabledTextColor(clRed);
  edit_->setEnabled(false);
  QImage picture = Render(*edit_);
  EXPECT_EQ(Pixel(picture, 150, 10), clYellow);
  bool redText = false;
  for (int x = 2; x < 30; ++x) {
    for (int y = 2; y < 19; ++y) redText = redText || Pixel(picture, x, y) == clRed;
  }
  EXPECT_TRUE(redText);
  EXPECT_EQ(Pixel(picture, 0, 0), ColorToRGB(clBtnShadow)) << "the sunken edge";
  EXPECT_EQ(Pixel(picture, 1, 1), ColorToRGB(cl3DDkShadow));

  // Enabled and flat: the normal window background and a single frame line, so pixel (1, 1) is
  // already background.
  edit_->setEnabled(true);
  edit_->SetFlat(true);
  picture = Render(*edit_);
  EXPECT_EQ(Pixel(picture, 150, 10), ColorToRGB(clWindow));
  EXPECT_EQ(Pixel(picture, 0, 0), ColorToRGB(clWindowFrame)) << "a flat edit's one-pixel line";
  EXPECT_EQ(Pixel(picture, 1, 1), ColorToRGB(clWindow));
}

TEST_F(ComboEdit, ClassicButtonJoinsTheEditAndHasNoMenu) {
  ClassicLook classic;
  // In the classic look, the button's first column is button face and the second is highlight. The
  // test expects the button drawn as joined to the edit.
  const QImage picture = Render(*edit_->Button());
  EXPECT_EQ(Pixel(picture, 0, 5), ColorToRGB(clBtnFace));
  EXPECT_EQ(Pixel(picture, 1, 5), ColorToRGB(clBtnHighlight));
  // A mouse context-menu request at (3, 3) in the button, with the matching screen position; no
  // popup menu may open.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(3, 3), edit_->Button()->mapToGlobal(QPoint(3, 3)));
  QApplication::sendEvent(edit_->Button(), &menu);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A popup that holds a text value.
class ValuePopup : public TVcPopupWindow {
 public:
  // 150 wide: the position test relies on this width.
  explicit ValuePopup(QWidget* owner) : TVcPopupWindow(owner) { resize(150, 80); }
  QString Value() const override { return value; }
  void SetValue(const QString& v) override { value = v; }
  QString value;
};

// A combo edit that supplies its own popup and records what happened, for the popup tests.
class PopupEdit : public TVcCustomComboEdit {
 public:
  explicit PopupEdit(QWidget* parent) : TVcCustomComboEdit(parent) {}
  ValuePopup* popup = nullptr;
  std::vector<std::string> log;
  int popupChanges = 0;

 protected:
  // The popup is made and handed over on the first drop-down only; later drop-downs reuse it and
  // just add to the log.
  void BeforeDropDown() override {
    if (!popup) {
      popup = new ValuePopup(this);
      SetPopup(popup);
    }
    log.push_back("drop down");
  }
  // Counts calls of PopupChange so a test can tell them apart from the edit's OnChange.
  void PopupChange() override { ++popupChanges; }
};

class ComboPopup : public EditWindow {
 protected:
  void SetUp() override {
    EditWindow::SetUp();
    edit_ = AddEdit<PopupEdit>();
    // Button clicks go into the same log as drop-downs, so their order can be checked.
    edit_->OnButtonClick = [this](QObject*) { edit_->log.push_back("button click"); };
    edit_->OnChange = [this](QObject*) { ++changes_; };
    edit_->setText("start");
    // Reset after the initial setText, so tests count only their own changes.
    changes_ = 0;
  }

  // Because it is a void helper, a failed ASSERT here ends only DropDown, not the calling test.
  void DropDown() {
    ClickButton(edit_);
    ASSERT_TRUE(edit_->PopupVisible());
  }

  PopupEdit* edit_ = nullptr;
  int changes_ = 0;
};

// The button handler runs before the popup is prepared. The popup receives the edit's text. The
// popup is placed under the edit with its right edge on the edit's right edge: 200 - 150 = 50
// pixels from the edit's left.
TEST_F(ComboPopup, ButtonClickFirstThenThePopupUnderTheEdit) {
  DropDown();
  EXPECT_EQ(edit_->log, (std::vector<std::string>{"button click", "drop down"}));
  EXPECT_EQ(edit_->popup->value, "start");
  EXPECT_EQ(edit_->popup->pos(), edit_->mapToGlobal(QPoint(edit_->width() - 150, edit_->height())))
      << "under the edit, reaching out to the left";
  EXPECT_TRUE(edit_->isReadOnly()) << "no typing while it shows";
}

// Escape closes and keeps "start"; Return closes and takes the popup's value. Both make the edit
// writable again.
TEST_F(ComboPopup, EnterTakesTheValueEscapeDoesNot) {
  const struct {
    Qt::Key key;
    QString text;
  } cases[] = {{Qt::Key_Escape, "start"}, {Qt::Key_Return, "chosen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    edit_->setText("start");
    DropDown();
    // Setting the value directly stands for a choice made in the popup.
    edit_->popup->value = "chosen";
    QTest::keyClick(edit_, c.key);
    EXPECT_FALSE(edit_->PopupVisible());
    EXPECT_EQ(edit_->text(), c.text);
    EXPECT_FALSE(edit_->isReadOnly());
  }
}

// A press on the button while the popup shows closes it and takes its value. It runs neither the
// button handler nor a new drop-down. The next click drops down again.
TEST_F(ComboPopup, APressOnTheButtonClosesWithoutDroppingAgain) {
  DropDown();
  edit_->popup->value = "chosen";
  edit_->log.clear();
  ClickButton(edit_);
  EXPECT_FALSE(edit_->PopupVisible());
  EXPECT_EQ(edit_->text(), "chosen");
  EXPECT_TRUE(edit_->log.empty()) << "the click of that press does nothing";
  ClickButton(edit_);
  EXPECT_TRUE(edit_->PopupVisible());
}

TEST_F(ComboPopup, LeavingTheEditClosesWithoutTakingTheValue) {
  auto* other = AddEdit<TVcCustomComboEdit>(60);
  window_.activateWindow();
  DropDown();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  edit_->popup->value = "chosen";
  // Focus moves to another edit, and QTRY_VERIFY keeps processing events until the popup has
  // closed or the wait times out.
  other->setFocus();
  QTRY_VERIFY(!edit_->PopupVisible());
  EXPECT_EQ(edit_->text(), "start");
}

// While the popup shows, a text change goes to PopupChange once and does not raise OnChange.
TEST_F(ComboPopup, TextChangesWhileShownGoToThePopup) {
  DropDown();
  edit_->setText("typed");
  EXPECT_EQ(edit_->popupChanges, 1);
  EXPECT_EQ(changes_, 0);
}

// A read-only edit with its button enabled drops down only once AlwaysShowPopup is set. Even then,
// Return does not take the popup's value.
TEST_F(ComboPopup, ReadOnlyEditDropsDownOnlyWhenAllowed) {
  edit_->SetReadOnly(true);
  edit_->SetEnableButtonWhenReadOnly(true);
  ClickButton(edit_);
  EXPECT_FALSE(edit_->PopupVisible());
  edit_->SetAlwaysShowPopup(true);
  ClickButton(edit_);
  EXPECT_TRUE(edit_->PopupVisible());
  edit_->popup->value = "chosen";
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_EQ(edit_->text(), "start") << "a read-only edit takes no value";
}

}  // namespace
