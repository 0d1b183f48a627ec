#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "controls/flat/FlatEdit.h"
#include "controls/flat/FloatEdit.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

// The frame in each state, probed at the outer ring's top-left and
// bottom-right corners and at the second ring.
TEST(FlatEdit, FrameFollowsHoverAndSettings) {
  struct Case {
    const char* what;
    bool flat, activate, showBorder, hovered;
    TColor outerTopLeft, outerBottomRight, inner;
  };
  const Case cases[] = {
      {"idle", true, true, true, false, clRed, clRed, clAqua},
      {"hovered", true, true, true, true, clBtnShadow, clBtnHighlight, clBtnFace},
      {"hovered, not reacting", true, false, true, true, clRed, clRed, clAqua},
      {"no border", true, true, false, false, clAqua, clAqua, clAqua},
      {"not flat", false, true, true, false, clBtnShadow, clBtnHighlight, cl3DDkShadow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TflFlatEdit edit;
    edit.resize(60, 20);
    edit.SetColor(clAqua);
    edit.SetBorderColor(clRed);
    edit.SetFlat(c.flat);
    edit.SetActivate(c.activate);
    edit.SetShowBorder(c.showBorder);
    Hover(edit, c.hovered);
    EXPECT_EQ(edit.MouseInControl(), c.hovered);
    const QImage image = edit.grab().toImage();
    EXPECT_EQ(Pixel(image, 0, 0), ColorToRGB(c.outerTopLeft));
    EXPECT_EQ(Pixel(image, 59, 19), ColorToRGB(c.outerBottomRight));
    EXPECT_EQ(Pixel(image, 1, 1), ColorToRGB(c.inner));
    EXPECT_EQ(Pixel(image, 30, 10), ColorToRGB(clAqua)) << "the inside shows the edit's colour";
  }
}

TEST(FlatEdit, LeavingTheMouseRestoresTheIdleFrame) {
  TflFlatEdit edit;
  edit.resize(60, 20);
  Hover(edit, true);
  Hover(edit, false);
  EXPECT_FALSE(edit.MouseInControl());
  EXPECT_EQ(edit.FrameKind(), fkThinBorder);
  EXPECT_EQ(Pixel(edit.grab().toImage(), 0, 0), ColorToRGB(clBtnShadow))
      << "BorderColor defaults to clBtnShadow";
  EXPECT_EQ(edit.Version(), "1.26");
}

// Keys arrive as key down by code, key press by character and key up by
// code; a handler can swallow a key down or a character, or type another
// character instead.
TEST(FlatEdit, KeyHandlersSeeAndChangeKeys) {
  TflFlatEdit edit;
  std::vector<int> downs, ups;
  QString presses;
  edit.OnKeyUp = [&ups](QObject*, int& key, TShiftState) { ups.push_back(key); };
  edit.OnKeyDown = [&](QObject*, int& key, TShiftState) {
    downs.push_back(key);
    if (key == VK_DELETE) key = 0;
  };
  edit.OnKeyPress = [&](QObject*, QChar& key) {
    presses += key;
    if (key == 'x') key = QChar();
    if (key == 'a') key = 'b';
  };
  QTest::keyClicks(&edit, "axc");
  EXPECT_EQ(edit.text(), "bc");
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), "bc") << "a cleared key code does nothing";
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "b");
  EXPECT_EQ(presses, QString("axc\b"));
  EXPECT_EQ(downs, (std::vector<int>{'A', 'X', 'C', VK_HOME, VK_DELETE, VK_END, VK_BACK}));
  EXPECT_EQ(ups, downs);
  QKeyEvent held(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&edit, &held);
  EXPECT_EQ(ups.size(), downs.size()) << "a repeating key is let go only once";
}

// An upper-case field: what the user types, pastes or drops and what the
// program writes shows in capitals, each change told once; the key handler
// still sees the key as typed. Switching the case converts the text.
TEST(FlatEdit, CharCaseAppliesToEveryText) {
  TflFlatEdit edit;
  edit.SetCharCase(ecUpperCase);
  QString keys;
  std::vector<QString> changes;
  edit.OnKeyPress = [&keys](QObject*, QChar& key) { keys += key; };
  edit.OnChange = [&changes, &edit](QObject* sender) {
    EXPECT_EQ(sender, &edit);
    changes.push_back(edit.text());
  };
  QTest::keyClicks(&edit, "ab");
  EXPECT_EQ(keys, "ab");
  QApplication::clipboard()->setText("cd");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  Drop(edit, "e");
  EXPECT_EQ(edit.text(), "EABCD");
  EXPECT_EQ(changes, (std::vector<QString>{"A", "AB", "ABCD", "EABCD"}));
  edit.setText("Vertex");
  EXPECT_EQ(edit.text(), "VERTEX");
  edit.SetCharCase(ecLowerCase);
  EXPECT_EQ(edit.text(), "vertex");
  edit.SetCharCase(ecNormal);
  edit.setText("Vertex");
  EXPECT_EQ(edit.text(), "Vertex");
}

// A user tabs or clicks into an edit whose caret was left at 2, or the
// program gives it the focus: AutoSelect decides whether the whole text is
// selected; the mouse always places the caret. Number edits enter alike
// and still keep the value they had on entry.
TEST(FlatEdit, AutoSelectDecidesWhatEnteringSelects) {
  enum How { kTabKey, kMouse, kProgram };
  struct Case {
    const char* what;
    bool autoSelect;
    How how;
    bool allSelected;
  };
  const Case cases[] = {
      {"Tab", true, kTabKey, true},
      {"Tab, no auto-select", false, kTabKey, false},
      {"mouse", true, kMouse, false},
      {"program", true, kProgram, true},
      {"program, no auto-select", false, kProgram, false},
  };
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* start = new TflFlatEdit(&window);
  auto* text = new TflFlatEdit(&window);
  auto* number = new TflFlatFloatEdit(&window);
  for (QWidget* w : std::initializer_list<QWidget*>{start, text, number}) layout->addWidget(w);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  text->setText("12345");
  number->SetValue(42);
  for (const Case& c : cases) {
    for (TflCustomFlatEdit* edit : std::initializer_list<TflCustomFlatEdit*>{text, number}) {
      SCOPED_TRACE(std::string(c.what) + (edit == number ? ", number" : ", text"));
      edit->SetAutoSelect(c.autoSelect);
      edit->setCursorPosition(2);
      start->setFocus(Qt::OtherFocusReason);
      if (edit == number) {
        text->setFocus(Qt::OtherFocusReason);
        if (c.how == kTabKey) QTest::keyClick(text, Qt::Key_Tab);
      } else if (c.how == kTabKey) {
        QTest::keyClick(start, Qt::Key_Tab);
      }
      if (c.how == kMouse) QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
      if (c.how == kProgram) edit->setFocus(Qt::OtherFocusReason);
      ASSERT_TRUE(edit->hasFocus());
      EXPECT_EQ(edit->selectedText(), c.allSelected ? edit->text() : QString());
      if (!c.allSelected && c.how != kMouse) {
        EXPECT_EQ(edit->cursorPosition(), 2);
      }
    }
    EXPECT_EQ(number->OldValue(), 42);
  }
}

}  // namespace
