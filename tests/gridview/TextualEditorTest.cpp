/*
 * Checks the single-line cell editor TTextualEditor as a real widget: its defaults, how it paints
 * its text, border and preview box, how it handles Enter, mouse presses, focus and read-only mode,
 * and which events each text change raises. Painting tests render the widget into a white image
 * and compare pixels with what a Canvas draws in the same place, often keeping only the non-white
 * text pixels. Input tests show the widget or its window, wait until it is active, and feed keys
 * or mouse events through QTest. The fixture switches themes back on after each test, since
 * several tests turn them off.
 */
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridview/editors/TextualEditor.h"
#include "platform/KeyRouter.h"
#include "platform/ThemeServices.h"
#include "platform/core/NumberText.h"
#include "tests/gridview/DefaultButton.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

// Renders onto a white background so that pixels the widget leaves undrawn stay pure white, which
// TextOnly and the ink checks depend on.
QImage Render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

// The pixels of the text alone: those that are not the window colour.
QImage TextOnly(const QImage& image, const QRect& client) {
  // Pixels outside the client rectangle, and white ones inside it, are left white, so borders and
  // the preview box drop out of the comparison.
  QImage text(image.size(), QImage::Format_RGB32);
  text.fill(Qt::white);
  for (int y = client.top(); y <= client.bottom(); ++y) {
    for (int x = client.left(); x <= client.right(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) text.setPixel(x, y, image.pixel(x, y));
    }
  }
  return text;
}

class TextualEditorTest : public ::testing::Test {
 protected:
  void TearDown() override { ThemeServices::SetThemesEnabled(true); }
};

TEST_F(TextualEditorTest, ANewEditorIsHiddenSmallInTheWindowColourAndBringsItsCursor) {
  // A plain arrow is registered first; after an editor is built the reversed-arrow slot must hold
  // the image loaded from the REVERSEDARROW resource instead.
  RegisterCursor(crReversedArrow, QCursor(Qt::ArrowCursor));
  const TTextualEditor editor;
  EXPECT_FALSE(editor.isVisible());
  // 121 x 20 is the default size; later pixel offsets assume its 2-pixel single border, leaving a
  // 117 x 16 client area.
  EXPECT_EQ(editor.size(), QSize(121, 20));
  EXPECT_EQ(editor.Color(), clWindow);
  EXPECT_FALSE(editor.ParentColor());
  EXPECT_TRUE(editor.TabStop());
  EXPECT_EQ(editor.BorderStyle(), bsSingle);
  EXPECT_EQ(editor.VerticalAlignment(), vaMiddle);
  EXPECT_FALSE(editor.AutoSelect());
  EXPECT_EQ(Cursors(crReversedArrow).pixmap().toImage(), LoadCursorResource("REVERSEDARROW").pixmap().toImage());
}

TEST_F(TextualEditorTest, TheTextTakesTheFontColourGiven) {
  TTextualEditor editor;
  editor.SetAsText(QStringLiteral("red"));
  editor.SetFontColor(clRed);
  const QImage image = Render(editor);
  // The 117 x 16 area inside the 2-pixel border; Ink returns the bounding box of the drawn text in
  // it.
  const QRect ink = Ink(image.copy(2, 2, 117, 16));
  ASSERT_TRUE(ink.isValid());
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      const TColor c = PixelAt(image, x + 2, y + 2);
      // Every pixel in the ink box is pure red or white, so the text uses exactly the given colour
      // and no blended edge colours.
      EXPECT_TRUE(c == clRed || c == clWhite) << x << ", " << y;
    }
  }
}

// An editor that paints its client area itself.
class PaintingEditor : public TTextualEditor {
 public:
  // Turning the default painting off makes the editor call PaintEditor for its client area.
  bool UsesDefaultPaint() const override { return false; }

 protected:
  void PaintEditor(Canvas& canvas) override { canvas.FillRect(ClientRect(), clYellow); }
};

TEST_F(TextualEditorTest, AnEditorThatPaintsItselfKeepsItsBorder) {
  PaintingEditor editor;
  editor.SetAsText(QStringLiteral("hidden"));
  // Themes off so the border is the classic one, whose outer left pixel is the button-shadow
  // colour.
  ThemeServices::SetThemesEnabled(false);
  const QImage image = Render(editor);
  // The yellow fill covers the whole 117 x 16 client area, hiding the text, while the border is
  // still drawn around it.
  EXPECT_EQ(Ink(image.copy(2, 2, 117, 16)), QRect(0, 0, 117, 16));
  EXPECT_EQ(PixelAt(image, 10, 10), ColorToRGB(clYellow));
  EXPECT_EQ(PixelAt(image, 0, 10), ColorToRGB(clBtnShadow));
}

// The editor's text is exactly where text drawn at the top-left corner of
// GetEditRect would be, whatever the border, margin and alignments.
TEST_F(TextualEditorTest, TheTextLiesInTheEditRectangle) {
  struct Case {
    TBorderStyle border;
    int margin;
    TVerticalAlignment vertical;
    TAlignment alignment;
    bool preview;
  };
  const Case cases[] = {
      {bsNone, -1, vaMiddle, taLeftJustify, false},  // as the grid shows it
      {bsSingle, 0, vaMiddle, taLeftJustify, false},
      {bsSingle, 3, vaTop, taLeftJustify, false},
      {bsNone, 2, vaBottom, taRightJustify, false},
      {bsSingle, 1, vaMiddle, taCenter, false},
      {bsSingle, 0, vaMiddle, taLeftJustify, true},
  };
  for (const Case& c : cases) {
    TTextualEditor editor;
    editor.SetBorderStyle(c.border);
    editor.SetMargin(c.margin);
    editor.SetVerticalAlignment(c.vertical);
    editor.SetAlignment(c.alignment);
    editor.SetShowPreview(c.preview);
    editor.resize(121, 24);
    editor.SetAsText(QStringLiteral("Hjq 42"));
    // A single border is 2 pixels wide on each side, and GetEditRect is relative to the client
    // area, so it is shifted by the border to get widget coordinates.
    const int b = c.border == bsSingle ? 2 : 0;
    const TRect r = OffsetRect(editor.GetEditRect(), b, b);
    // With the preview on, the first 22 pixels of the client area belong to the preview box and
    // are left out of the comparison.
    const QRect client(b + (c.preview ? 22 : 0), b, editor.width() - 2 * b - (c.preview ? 22 : 0), editor.height() - 2 * b);
    const QImage expected = Paint(editor.width(), editor.height(), [&](Canvas& canvas) {
      const int width = canvas.TextWidth(editor.text());
      // The text's x follows the alignment: right-justified text ends at r.Right, centred text
      // starts at r.Left + (r.Width() - width) / 2, e.g. a 40-pixel text in a 100-wide rectangle
      // starts 30 pixels in.
      const int x = c.alignment == taRightJustify ? r.Right - width
                    : c.alignment == taCenter     ? r.Left + (r.Width() - width) / 2
                                                  : r.Left;
      canvas.TextOut(x, r.Top, editor.text());
    });
    // Only the text pixels inside the client area are compared, so border and preview drawing do
    // not matter.
    EXPECT_EQ(TextOnly(Render(editor), client), TextOnly(expected, client))
        << c.border << " " << c.margin << " " << int(c.vertical) << " " << int(c.alignment) << " " << c.preview;
  }
}

// A dialog with a default button, and a window whose key router presses
// its default button on Enter.
TEST_F(TextualEditorTest, EnterGoesToTheGridNeverIntoTheTextOrToADefaultButton) {
  QDialog dialog;
  QPushButton ok(QStringLiteral("OK"), &dialog);
  // A default button that would be clicked if the dialog handled Enter.
  ok.setDefault(true);
  int clicked = 0;
  QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicked; });
  TTextualEditor editor(&dialog);
  editor.SetAsText(QStringLiteral("ab"));
  std::vector<int> keys;
  // Records every key the editor reports, to show both Enter keys reach the grid side.
  editor.OnKeyDown = [&](TCellEditor&, int& key, TShiftState) { keys.push_back(key); };
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  editor.setFocus();
  QTRY_VERIFY(editor.hasFocus());
  QTest::keyClick(&editor, Qt::Key_Return);
  // Keypad Enter is reported with the same VK_RETURN code as Return.
  QTest::keyClick(&editor, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicked, 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(editor.text(), QStringLiteral("ab"));
  // Neither key clicked the default button, closed the dialog or changed the text.
  EXPECT_EQ(keys, (std::vector<int>{VK_RETURN, VK_RETURN}));

  QWidget window;
  DefaultButton button(&window);
  TTextualEditor routed(&window);
  // A window with the key router installed; its own default button must not be pressed either.
  KeyRouter::Install(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  routed.setFocus();
  QTRY_VERIFY(routed.hasFocus());
  QTest::keyClick(&routed, Qt::Key_Return);
  EXPECT_EQ(button.clicks, 0);
}

TEST_F(TextualEditorTest, APressOnTheLeftmostThreePixelsSelectsAll) {
  struct Case {
    TBorderStyle border;
    int x;
    bool selectsAll;
  };
  // The select-all zone is 3 pixels wide from the left edge of the client area, so the single
  // border's 2 pixels move the limit from x 2 to x 4.
  const Case cases[] = {{bsNone, 2, true}, {bsNone, 3, false}, {bsSingle, 4, true}, {bsSingle, 5, false}};
  for (const Case& c : cases) {
    TTextualEditor editor;
    editor.SetBorderStyle(c.border);
    editor.SetAsText(QStringLiteral("some text"));
    // The caret sits inside the text with no selection, so any selection afterwards comes from the
    // press.
    editor.setCursorPosition(4);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 10));
    // Inside the zone the whole text is selected; outside it nothing is.
    EXPECT_EQ(editor.selectedText() == editor.text(), c.selectsAll) << c.border << " " << c.x;
    EXPECT_EQ(editor.hasSelectedText(), c.selectsAll) << c.border << " " << c.x;
    QTest::mouseRelease(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 10));

    // The reversed arrow shows where a press selects all.
    QTest::mouseMove(&editor, QPoint(c.x, 10));
    // The zone shows the registered reversed-arrow bitmap cursor and the rest of the editor the
    // I-beam, so the cursor tells where a press selects all.
    const bool reversed = editor.cursor().shape() == Qt::BitmapCursor &&
                          editor.cursor().pixmap().toImage() == Cursors(crReversedArrow).pixmap().toImage();
    EXPECT_EQ(reversed, c.selectsAll) << c.border << " " << c.x;
    EXPECT_EQ(editor.cursor().shape() == Qt::IBeamCursor, !c.selectsAll);
  }
}

TEST_F(TextualEditorTest, EveryChangeOfTheTextReportsChangeThenEdit) {
  TTextualEditor editor;
  std::vector<std::string> log;
  editor.OnChange = [&](TCellEditor&) { log.push_back("change"); };
  editor.OnEdit = [&](TCellEditor&, const QString& text) { log.push_back("edit " + text.toStdString()); };
  editor.show();
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  // Typing "ab" raises two change and edit pairs, one per character, with the text after each key.
  QTest::keyClicks(&editor, "ab");
  editor.SetAsText(QStringLiteral("set"));
  editor.SetAsInteger(7);
  editor.ClearValue();
  // Setting text, an integer and clearing raise the same pair; clearing reports an empty text.
  EXPECT_EQ(log, (std::vector<std::string>{"change", "edit a", "change", "edit ab", "change", "edit set", "change",
                                           "edit 7", "change", "edit "}));
  log.clear();
  // With events suppressed, neither programmatic nor typed changes are reported, but both still
  // change the text.
  editor.SetSuppressEvents(true);
  editor.SetAsText(QStringLiteral("quiet"));
  QTest::keyClicks(&editor, "x");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(editor.text(), QStringLiteral("quietx"));
}

TEST_F(TextualEditorTest, EnteringSelectsAllOnlyWithAutoSelect) {
  QWidget window;
  QLineEdit before(&window);
  TTextualEditor editor(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Each combination of auto-select and focus reason is tried once, with the same text and caret
  // each time.
  for (const bool autoSelect : {false, true}) {
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
      // Focus moves to the other line edit first, so the editor gets a fresh focus-in every time.
      before.setFocus();
      editor.SetAutoSelect(autoSelect);
      editor.SetAsText(QStringLiteral("value"));
      editor.setCursorPosition(2);
      editor.setFocus(reason);
      QTRY_VERIFY(editor.hasFocus());
      EXPECT_EQ(editor.hasSelectedText(), autoSelect) << autoSelect << " " << reason;
      if (!autoSelect) {
        // Without auto-select the caret stays where it was set.
        EXPECT_EQ(editor.cursorPosition(), 2);
      }
    }
  }
}

TEST_F(TextualEditorTest, ReadOnlyTakesNoTyping) {
  TTextualEditor editor;
  editor.SetAsText(QStringLiteral("fixed"));
  editor.SetReadOnly(true);
  editor.show();
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  // Read-only drops typed keys; after it is turned off, typing appends again.
  QTest::keyClicks(&editor, "xy");
  EXPECT_EQ(editor.text(), QStringLiteral("fixed"));
  editor.SetReadOnly(false);
  QTest::keyClicks(&editor, "z");
  EXPECT_EQ(editor.text(), QStringLiteral("fixedz"));
}

TEST_F(TextualEditorTest, TypedValuesAsText) {
  TTextualEditor editor;
  editor.SetAsFloat(2.5);
  EXPECT_EQ(editor.text(), QStringLiteral("2,5"));  // the locale's separator
  EXPECT_DOUBLE_EQ(editor.GetAsFloat(), 2.5);
  editor.SetAsBoolean(true);
  EXPECT_EQ(editor.text(), QStringLiteral("True"));
  EXPECT_TRUE(editor.GetAsBoolean());
  editor.SetAsInteger(-12);
  EXPECT_EQ(editor.GetAsInteger(), -12);
  editor.SetAsDateTime(2.0);
  EXPECT_DOUBLE_EQ(editor.GetAsDateTime(), 2.0);
  editor.SetAsText(QStringLiteral("twelve"));
  EXPECT_EQ(editor.GetAsText(), QStringLiteral("twelve"));
  // Text that is not a number or a boolean makes each typed getter throw ConvertError, while
  // GetAsText returns it unchanged.
  EXPECT_THROW((void)editor.GetAsInteger(), ConvertError);
  EXPECT_THROW((void)editor.GetAsFloat(), ConvertError);
  EXPECT_THROW((void)editor.GetAsBoolean(), ConvertError);
}

TEST_F(TextualEditorTest, ASunkenBorderThemedOrClassic) {
  TTextualEditor editor;
  editor.resize(60, 20);
  // Themes are on by default, so the border must match the themed "edit" background drawn over the
  // same 60 x 20 rectangle at the five sampled edge pixels.
  const QImage themed = Render(editor);
  QImage expected(editor.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    Canvas canvas(painter);
    ThemeServices::DrawThemedBackground(canvas, Rect(0, 0, 60, 20), "edit", 1, 1);
  }
  for (const TPoint p : {TPoint{0, 0}, TPoint{30, 0}, TPoint{0, 10}, TPoint{59, 19}, TPoint{59, 10}}) {
    EXPECT_EQ(PixelAt(themed, p.X, p.Y), PixelAt(expected, p.X, p.Y)) << p.X << ", " << p.Y;
  }

  ThemeServices::SetThemesEnabled(false);
  const QImage classic = Render(editor);
  // The classic sunken border: shadow on the outer left pixel, dark shadow inside it, highlight on
  // the outer right pixel and light inside it.
  EXPECT_EQ(PixelAt(classic, 0, 10), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(classic, 1, 10), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(PixelAt(classic, 59, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(classic, 58, 10), ColorToRGB(cl3DLight));

  // Without a border the edge pixel is the plain window colour.
  editor.SetBorderStyle(bsNone);
  EXPECT_EQ(PixelAt(Render(editor), 0, 10), ColorToRGB(clWindow));
}

TEST_F(TextualEditorTest, ThePreviewBoxIsFramedInBlackAndDrawnByItsHandler) {
  TTextualEditor editor;
  editor.SetBorderStyle(bsNone);
  editor.resize(80, 18);
  editor.SetShowPreview(true);
  TRect drawn;
  editor.OnCustomPreviewDraw = [&](TTextualEditor&, Canvas& canvas, const TRect& rect) {
    drawn = rect;
    canvas.FillRect(rect, clRed);
  };
  const QImage image = Render(editor);
  // With no border, the handler receives the box from (2, 2) with right 20 and bottom 16.
  EXPECT_EQ(drawn, (TRect{2, 2, 20, 16}));
  // The black frame lies one pixel outside the handler's box on each side, at x 1 and 20 and y 1
  // and 16.
  for (const TPoint p : {TPoint{1, 1}, TPoint{20, 1}, TPoint{1, 16}, TPoint{20, 16}}) {
    EXPECT_EQ(PixelAt(image, p.X, p.Y), clBlack) << p.X << ", " << p.Y;
  }
  EXPECT_EQ(PixelAt(image, 10, 10), clRed);
  // The area left of the frame stays the window colour.
  EXPECT_EQ(PixelAt(image, 0, 10), ColorToRGB(clWindow));
}

}  // namespace
