/*
 * Drives the flat edits and combo boxes with the real mouse and keyboard in a shown, active dialog
 * and checks what the screen shows. The fixture builds one control of each kind in a two-column
 * grid with a caption each. It gives the number field a range and the value 5 and the projection
 * combo two choices, then activates the dialog and parks the pointer in its corner. Tests hover,
 * focus, click and type, waiting for the hover state before grabbing the screen and comparing
 * pixels with system colours. Two tests build a lone combo box to check its drop-down list.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/flat/FlatComboBox.h"
#include "controls/flat/FontComboBox.h"
#include "controls/flat/SpinEdit.h"
#include "platform/KeyRouter.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

// A dialog holding one control of each kind, as the program's windows do.
class FlatControlsDialog : public testing::Test {
 protected:
  // Widgets are created in this order, which is also Qt's default tab order; the typing test
  // relies on Tab going from the number field to the step spin edit.
  void SetUp() override {
    auto* grid = new QGridLayout(&dialog_);
    text_ = Add<TflFlatEdit>("le_Nev", "Name");
    number_ = Add<TflFlatFloatEdit>("fe_X", "X");
    floatSpin_ = Add<TflFlatFloatSpinEdit>("se_Lepes", "Step");
    intSpin_ = Add<TflFlatSpinEdit>("se_Oldalak", "Sides");
    combo_ = Add<TflFlatComboBox>("cb_Vetites", "Projection");
    fonts_ = Add<TflFlatFontComboBox>("cb_Betu", "Font");
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
      grid->addWidget(new QLabel(rows_[row].first, &dialog_), row, 0);
      grid->addWidget(rows_[row].second, row, 1);
    }
    // The value 5 is what the field falls back to after a rejected entry and after Escape in the
    // typing test.
    number_->SetMinValue(-100);
    number_->SetValue(5);
    combo_->SetStyle(csDropDownList);
    combo_->addItems({"Perspective", "Orthogonal"});
    combo_->setCurrentIndex(0);
    KeyRouter::Install(&dialog_);
    dialog_.resize(260, 220);
    dialog_.show();
    dialog_.activateWindow();
    // Focus and typing need the active window; if activation times out the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    // The pointer starts away from every control.
    QTest::mouseMove(&dialog_, QPoint(2, 2));
  }

  // Creates the control as a child of the dialog, which owns and deletes it, and queues its
  // caption for a grid row; SetUp lays out the queued rows once all controls exist.
  template <class W>
  W* Add(const char* name, const char* caption) {
    auto* w = new W(&dialog_);
    w->setObjectName(name);
    rows_.emplace_back(caption, w);
    return w;
  }

  // The control as the screen shows it.
  static QImage Screenshot(QWidget* w) {
    // Pending paints are flushed first, then the top-level window is grabbed at the control's
    // offset, so the result is the composed screen image rather than the widget's own rendering.
    QApplication::processEvents();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
  }

  QDialog dialog_;
  std::vector<std::pair<QString, QWidget*>> rows_;
  TflFlatEdit* text_ = nullptr;
  TflFlatFloatEdit* number_ = nullptr;
  TflFlatFloatSpinEdit* floatSpin_ = nullptr;
  TflFlatSpinEdit* intSpin_ = nullptr;
  TflFlatComboBox* combo_ = nullptr;
  TflFlatFontComboBox* fonts_ = nullptr;
};

// Every edit idle, under the mouse and focused: a thin border at rest, the
// sunken edge (light bottom-right, face-coloured second ring) otherwise.
TEST_F(FlatControlsDialog, EditsShowTheSunkenFrameWhenHoveredOrFocused) {
  // For each edit, focus is first parked on the font combo so the edit starts idle; the pointer
  // then enters and leaves, and the edit takes focus. Hover and focus must give the same sunken
  // look.
  for (TflCustomFlatEdit* edit :
       std::initializer_list<TflCustomFlatEdit*>{text_, number_, floatSpin_, intSpin_}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    fonts_->setFocus(Qt::TabFocusReason);
    // Last pixel coordinates: an edit 120 wide has its right edge at x 119.
    const int right = edit->width() - 1, bottom = edit->height() - 1;
    QImage shot = Screenshot(edit);
    EXPECT_EQ(Pixel(shot, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(shot, right, bottom), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(shot, 1, 1), ColorToRGB(clWindow));

    QTest::mouseMove(edit, QPoint(edit->width() / 3, edit->height() / 2));
    // The hover state follows the enter event, which arrives asynchronously, so the shot waits for
    // MouseInControl.
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->MouseInControl(); }));
    shot = Screenshot(edit);
    EXPECT_EQ(Pixel(shot, right, bottom), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(shot, 1, 1), ColorToRGB(clBtnFace));

    QTest::mouseMove(&dialog_, QPoint(2, 2));
    // Leaving first makes the next shot show focus alone, not hover.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !edit->MouseInControl(); }));
    edit->setFocus(Qt::TabFocusReason);
    shot = Screenshot(edit);
    EXPECT_EQ(Pixel(shot, right, bottom), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(shot, 1, 1), ColorToRGB(clBtnFace));
  }
}

TEST_F(FlatControlsDialog, CombosRaiseTheirButtonUnderTheMouse) {
  for (TflCustomFlatComboBox* combo : std::initializer_list<TflCustomFlatComboBox*>{combo_, fonts_}) {
    SCOPED_TRACE(combo->objectName().toStdString());
    text_->setFocus(Qt::TabFocusReason);
    const TRect b = combo->ButtonRect();
    QImage shot = Screenshot(combo);
    EXPECT_EQ(Pixel(shot, 0, 0), ColorToRGB(clBtnShadow));
    // One pixel inside the button rectangle's lower-right corner: shadow at rest, dark shadow when
    // hovered.
    EXPECT_EQ(Pixel(shot, b.Right - 1, b.Bottom - 1), ColorToRGB(clBtnShadow));

    QTest::mouseMove(combo, QPoint(combo->width() / 3, combo->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->MouseInControl(); }));
    shot = Screenshot(combo);
    EXPECT_EQ(Pixel(shot, 1, 1), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(Pixel(shot, b.Right - 1, b.Bottom - 1), ColorToRGB(cl3DDkShadow));

    QTest::mouseMove(&dialog_, QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->MouseInControl(); }));
    combo->setFocus(Qt::TabFocusReason);
    shot = Screenshot(combo);
    // x 4 at mid-height lies in the text part, which paints the current choice in the highlight
    // colour while focused.
    EXPECT_EQ(Pixel(shot, 4, combo->height() / 2), ColorToRGB(clHighlight))
        << "the focused choice is highlighted";
  }
}

// However long the list, it drops down below the box, eight rows high.
TEST(FlatComboDropDown, ShowsEightRowsBelowTheBox) {
  // 500 families make the list far longer than the drop-down shows.
  TflFlatFontComboBox box(nullptr, [] {
    QList<FontFamilyInfo> families;
    for (int i = 0; i < 500; ++i) families.append({QString("Family %1").arg(i)});
    return families;
  });
  box.resize(150, 22);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.showPopup();
  QAbstractItemView* list = box.view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
  const int rowHeight = list->sizeHintForRow(0);
  // Eight rows plus frame: with 17-pixel rows the height must be from 136 up to 152.
  EXPECT_GE(list->height(), 8 * rowHeight);
  EXPECT_LT(list->height(), 9 * rowHeight);
  // Compared in global coordinates, the popup window's top must lie below the box's middle.
  EXPECT_GT(list->window()->y(), box.mapToGlobal(QPoint(0, box.height() / 2)).y()) << "not over the box";
  box.hidePopup();
  EXPECT_FALSE(box.DroppedDown());
}

// A user drops down a list whose rows the program draws (a colour swatch
// per row, 20 pixels high), sees them and clicks the third.
TEST(FlatComboDropDown, OwnerDrawnRowsOnScreenAndPickedByAClick) {
  const TColor swatches[] = {clRed, clLime, clBlue, clYellow};
  TflFlatComboBox box;
  box.SetStyle(csOwnerDrawFixed);
  box.SetItemHeight(20);
  box.addItems({"Red", "Green", "Blue", "Yellow"});
  box.setCurrentIndex(0);
  // Each row is filled with the canvas brush, then a 10-pixel swatch is drawn 2 pixels inside its
  // left, top and bottom; the samples at left + 6 and top + 10 of a 20-pixel row fall inside it.
  box.OnDrawItem = [&swatches](QObject*, Canvas& canvas, int index, const TRect& rect,
                               TOwnerDrawState) {
    canvas.FillRect(rect);
    canvas.FillRect(Rect(rect.Left + 2, rect.Top + 2, rect.Left + 12, rect.Bottom - 2), swatches[index]);
  };
  std::vector<std::string> events;
  box.OnClick = [&events](QObject*) { events.push_back("click"); };
  box.OnChange = [&events](QObject*) { events.push_back("change"); };
  box.resize(150, 22);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // x 140 is near the right end of the 150-pixel box, y 11 is mid-height; the click opens the
  // list.
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(140, 11));
  QAbstractItemView* list = box.view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
  // The list's own picture: windows of other programs on the same screen
  // cannot cover it.
  const QImage shot = list->viewport()->grab().toImage();
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    EXPECT_EQ(rect.height(), 20);
    EXPECT_EQ(Pixel(shot, rect.left() + 6, rect.top() + 10), ColorToRGB(swatches[row]));
  }
  // The list ignores a release that comes as quickly as the second click of
  // a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualRect(list->model()->index(2, 0)).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
  EXPECT_EQ(box.currentIndex(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "change"}));
  // x 9 falls in the swatch drawn 2 to 12 pixels from the left, so the box's text part uses the
  // owner drawing too.
  EXPECT_EQ(Pixel(box.grab().toImage(), 9, 11), ColorToRGB(clBlue)) << "the text part shows the picked row";
}

// A user clicks into the number field, selects its text and types.
TEST_F(FlatControlsDialog, TypingIntoTheNumberField) {
  // Traced: Ctrl+A selects all, "-" leaves "-0" with the 0 selected, so "1e" replaces it; Tab on
  // "-1e" raises OnError once, keeps focus and restores 5,00. End then 7 is refused as a third
  // decimal, Home then 2 gives 25,00, and Escape restores 5,00. Typing 12 then Tab keeps 12,00 and
  // moves on to the step spin edit, where Up shows 1,00.
  int errors = 0;
  number_->OnError = [&errors](QObject*) { ++errors; };
  text_->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(number_, Qt::LeftButton, Qt::NoModifier, QPoint(5, number_->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return number_->hasFocus(); }));
  QTest::keyClick(number_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(number_, "-");
  EXPECT_EQ(number_->text(), "-0");
  EXPECT_EQ(number_->selectedText(), "0");
  QTest::keyClicks(number_, "1e");
  EXPECT_EQ(number_->text(), "-1e");
  QTest::keyClick(number_, Qt::Key_Tab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return number_->hasFocus(); }));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(number_->text(), "5,00");

  QTest::keyClick(number_, Qt::Key_End);
  QTest::keyClicks(number_, "7");
  EXPECT_EQ(number_->text(), "5,00") << "no third decimal";
  QTest::keyClick(number_, Qt::Key_Home);
  QTest::keyClicks(number_, "2");
  EXPECT_EQ(number_->text(), "25,00");
  QTest::keyClick(number_, Qt::Key_Escape);
  EXPECT_EQ(number_->text(), "5,00");
  EXPECT_TRUE(dialog_.isVisible()) << "Escape belongs to the field";

  QTest::keyClicks(number_, "12");
  QTest::keyClick(number_, Qt::Key_Tab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return floatSpin_->hasFocus(); }));
  EXPECT_EQ(number_->text(), "12,00");
  QTest::keyClick(floatSpin_, Qt::Key_Up);
  EXPECT_EQ(floatSpin_->text(), "1,00");
}

// The X server keeps a selection, which the middle button pastes: into an
// editable number field, not into one whose editor is off.
TEST_F(FlatControlsDialog, TheMiddleButtonPastesOnlyWhereTheEditorIsOn) {
  QApplication::clipboard()->setText("7", QClipboard::Selection);
  for (bool editorEnabled : {true, false}) {
    SCOPED_TRACE(editorEnabled);
    // Each round clears the field and middle-clicks it; only the editable round takes the
    // selection's 7.
    floatSpin_->SetEditorEnabled(editorEnabled);
    floatSpin_->clear();
    QTest::mouseClick(floatSpin_, Qt::MiddleButton, Qt::NoModifier, QPoint(5, floatSpin_->height() / 2));
    EXPECT_EQ(floatSpin_->text(), editorEnabled ? "7" : "");
  }
}

}  // namespace
