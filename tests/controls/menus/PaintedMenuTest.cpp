/*
 * Checks how the painted menus measure and paint items and how they choose and keep their
 * painters. A popup item's width adds a fixed image and margin column, the widest caption with its
 * shortcut, and the platform's submenu arrow column, and every item of a popup shares that width.
 * Style changes replace the painter object; an assigned outside painter is watched so that
 * deleting it leaves the menu working. Painting is checked by grabbing the menu and reading single
 * pixels against system colours. Owner-draw and item-params events, Assign, and the main menu's
 * MenuChanged signal, which is held back between BeginLoad and Loaded, are checked too.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/system/ApplicationHintText.h"
#include "controls/utilities/CaptionText.h"
#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/MenuPainters.h"
#include "controls/system/MessageBoxes.h"
#include "controls/menus/OfficeMenuPainter.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/menus/XPMenuPainter.h"
#include "platform/QtColors.h"
#include "platform/core/SystemMetrics.h"
#include "tests/support/gui/GuiTestEnvironment.h"
#include "tests/controls/SolidImages.h"

namespace {

// A pixel size fixes the font's height in pixels, which the separator-height cases depend on.
QFont PixelFont(int pixels) {
  QFont font = TestFont();
  font.setPixelSize(pixels);
  return font;
}

// The width the menus measure text with.
int TextWidth(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

TColor PixelAt(const QImage& image, int x, int y) { return ToTColor(image.pixelColor(x, y)); }

// An application popup: office look, 15-pixel image column, text margin 5.
struct OfficePopup {
  OfficePopup() {
    menu.SetStyle(msOffice);
    menu.SetImageSize({0, 15});
    menu.SetTextMargin(5);
  }
  QAction* Add(const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setShortcut(shortcut);
    return action;
  }
  TVcPopupMenu menu;
};

TEST(PaintedMenuMeasure, ItemsOfAPopupShareOneWidthAndSeparatorsAreNineHigh) {
  struct Case {
    int fontPixels;
    int separatorHeight;
  };
  // 12- and 11-pixel fonts give 9-pixel separators; a 30-pixel font gives 17.
  for (const Case& c : {Case{12, 9}, Case{11, 9}, Case{30, 17}}) {
    SCOPED_TRACE(c.fontPixels);
    OfficePopup popup;
    const QFont font = PixelFont(c.fontPixels);
    popup.menu.setFont(font);
    QAction* open = popup.Add("&Open", QKeySequence("Ctrl+O"));
    QAction* save = popup.Add("Save &As...", QKeySequence("Ctrl+Shift+S"));
    QAction* separator = popup.menu.addSeparator();
    QAction* quit = popup.Add("Quit");

    // Save As... is the widest item: its caption without the marker, its shortcut and eight spaces
    // make up the text part of every item's width.
    const int textWidth = TextWidth(font, "Save As...") + TextWidth(font, "Ctrl+Shift+S") + TextWidth(font, "        ");
    // The painter's width, and the column the platform keeps for submenu arrows.
    const int itemWidth = 2 + 15 + 3 + 8 + textWidth + SubmenuArrowWidth();
    // The separator gets the same width as the text items.
    for (QAction* item : {open, save, separator, quit}) {
      EXPECT_EQ(popup.menu.actionGeometry(item).width(), itemWidth) << item->text().toStdString();
    }
    // A line is never shorter than the system menu height, even with a small font.
    const int lineHeight = std::max(QFontMetrics(font).height(), GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(popup.menu.actionGeometry(open).height(), lineHeight);
    EXPECT_EQ(popup.menu.actionGeometry(separator).height(), c.separatorHeight);
    // Items follow each other with no gap: Save's top is one past Open's bottom.
    EXPECT_EQ(popup.menu.actionGeometry(save).top(), popup.menu.actionGeometry(open).bottom() + 1)
        << "no margins between the items";
  }
}

TEST(PaintedMenuMeasure, SubmenusAddTwoSpacesAndTheDefaultItemIsMeasuredBold) {
  OfficePopup popup;
  popup.Add("Recent");
  popup.menu.addMenu("More")->addAction("Inner");
  const QFont font = popup.menu.font();
  // The expected width is Recent's text plus two spaces, next to the submenu More.
  const int plain = 2 + 15 + 3 + 8 + TextWidth(font, "Recent") + TextWidth(font, "  ") + SubmenuArrowWidth();
  EXPECT_EQ(popup.menu.actionGeometry(popup.menu.actions()[0]).width(), plain);

  popup.menu.setDefaultAction(popup.menu.actions()[0]);
  QFont bold = font;
  bold.setBold(true);
  // Once Recent is the default item, both its caption and the two spaces are measured in bold.
  const int withBold = 2 + 15 + 3 + 8 + TextWidth(bold, "Recent") + TextWidth(bold, "  ") + SubmenuArrowWidth();
  EXPECT_EQ(popup.menu.actionGeometry(popup.menu.actions()[0]).width(), withBold);
}

TEST(StripHotkey, TakesOutTheAcceleratorMarkers) {
  struct Case {
    const char* caption;
    const char* stripped;
  };
  // A doubled marker leaves one ampersand, so &&&x gives &x; a trailing marker is dropped; an
  // empty caption stays empty.
  for (const Case& c : {Case{"&File", "File"}, Case{"Save &As...", "Save As..."}, Case{"Fish && Chips", "Fish & Chips"},
                        Case{"&&&x", "&x"}, Case{"end&", "end"}, Case{"", ""}}) {
    EXPECT_EQ(StripHotkey(c.caption), c.stripped) << c.caption;
  }
}

TEST(PaintedMenuMeasure, BarItemsTakeTheirCaptionWithoutTheMarker) {
  TVcMainMenu bar;
  bar.SetStyle(msOffice);
  bar.addMenu("&File");
  bar.addMenu("&Help");
  bar.adjustSize();
  const QFont font = bar.font();
  const QRect file = bar.actionGeometry(bar.actions()[0]);
  const QRect help = bar.actionGeometry(bar.actions()[1]);
  // A bar item is 3 pixels plus its caption without the marker, with no image column or arrow
  // column.
  EXPECT_EQ(file.width(), 3 + TextWidth(font, "File"));
  EXPECT_EQ(help.left(), file.right() + 1);
  EXPECT_EQ(file.height(), std::max(QFontMetrics(font).height(), GetSystemMetrics(SM_CYMENU)));
}

TEST(PaintedMenuStyle, EachStyleChangeMakesANewPainterAndMeasuresAgain) {
  OfficePopup popup;
  QAction* item = popup.Add("Item");
  const int officeWidth = popup.menu.actionGeometry(item).width();

  struct Step {
    TVcMenuStyle style;
    bool (*isExpected)(TVcCustomMenuItemPainter*);
  };
  // Both button styles use one painter class and differ only in Lowered; msItemPainter with no
  // painter assigned gets a standard painter.
  const std::vector<Step> steps = {
      {msStandard, [](TVcCustomMenuItemPainter* p) { return dynamic_cast<TVcStandardMenuItemPainter*>(p) != nullptr; }},
      {msXP, [](TVcCustomMenuItemPainter* p) { return dynamic_cast<TVcXPMenuItemPainter*>(p) != nullptr; }},
      {msBtnLowered,
       [](TVcCustomMenuItemPainter* p) {
         auto* button = dynamic_cast<TVcBtnMenuItemPainter*>(p);
         return button && button->Lowered();
       }},
      {msBtnRaised,
       [](TVcCustomMenuItemPainter* p) {
         auto* button = dynamic_cast<TVcBtnMenuItemPainter*>(p);
         return button && !button->Lowered();
       }},
      {msOwnerDraw,
       [](TVcCustomMenuItemPainter* p) { return dynamic_cast<TVcOwnerDrawMenuItemPainter*>(p) != nullptr; }},
      {msItemPainter,
       [](TVcCustomMenuItemPainter* p) { return dynamic_cast<TVcStandardMenuItemPainter*>(p) != nullptr; }},
      {msOffice, [](TVcCustomMenuItemPainter* p) { return dynamic_cast<TVcOfficeMenuItemPainter*>(p) != nullptr; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.style);
    // The guarded pointer becomes null once the old painter is deleted, which proves each style
    // change destroys it.
    const QPointer<TVcCustomMenuItemPainter> before = popup.menu.ActivePainter();
    popup.menu.SetStyle(step.style);
    EXPECT_TRUE(before.isNull()) << "the old painter is gone";
    EXPECT_TRUE(step.isExpected(popup.menu.ActivePainter()));
    // Each new painter is bound to the menu that made it.
    EXPECT_EQ(popup.menu.ActivePainter()->Menu(), &popup.menu);
  }
  // The steps end on msOffice, so the width measured afresh equals the first one.
  EXPECT_EQ(popup.menu.actionGeometry(item).width(), officeWidth);

  popup.menu.SetStyle(msBtnRaised);
  // The button painter leaves out 2 + 3 + 3 = 8 pixels of office margins.
  EXPECT_EQ(popup.menu.actionGeometry(item).width(), officeWidth - 2 - 3 - 3)
      << "measured again: without the office margins";
  popup.menu.SetStyle(msStandard);
  EXPECT_FALSE(popup.menu.IsOwnerDraw()) << "a plain popup without images has the platform's look";
}

TEST(PaintedMenuStyle, AnAssignedPainterIsUsedUntilClearedOrGone) {
  TVcMainMenu bar;
  auto outside = std::make_unique<TVcOfficeMenuItemPainter>();
  // Assigning a painter switches the style to msItemPainter and binds the painter to this menu.
  bar.SetItemPainter(outside.get());
  EXPECT_EQ(bar.Style(), msItemPainter);
  EXPECT_EQ(bar.ActivePainter(), outside.get());
  EXPECT_EQ(outside->Menu(), &bar);
  bar.SetItemPainter(nullptr);
  // For a main menu, clearing the painter unbinds it and returns to msStandard.
  EXPECT_EQ(bar.Style(), msStandard) << "a main menu goes back to the standard look";
  EXPECT_EQ(outside->Menu(), nullptr);

  TVcPopupMenu popup;
  popup.SetStyle(msXP);
  popup.SetItemPainter(outside.get());
  popup.SetItemPainter(nullptr);
  // A popup keeps msItemPainter and goes back to the XP painter it already had.
  EXPECT_EQ(popup.Style(), msItemPainter) << "a popup keeps the style";
  EXPECT_NE(dynamic_cast<TVcXPMenuItemPainter*>(popup.ActivePainter()), nullptr) << "and its own painter";

  popup.SetItemPainter(outside.get());
  // Deleting the outside painter clears ItemPainter, while the menu still has an active painter to
  // draw with.
  outside.reset();
  EXPECT_EQ(popup.ItemPainter(), nullptr);
  EXPECT_NE(popup.ActivePainter(), nullptr);
}

TEST(PaintedMenuStyle, APopupIsPaintedOnlyWithAStyleOrImages) {
  TVcPopupMenu popup;
  EXPECT_FALSE(popup.IsOwnerDraw());
  ImageList images(16, 16);
  popup.SetImages(&images);
  // An image list alone is not enough; it needs at least one image.
  EXPECT_FALSE(popup.IsOwnerDraw()) << "an empty list";
  AddSolidImage(images, Qt::red);
  EXPECT_TRUE(popup.IsOwnerDraw());
  TVcMainMenu bar;
  // A main menu is owner-drawn with no images set.
  EXPECT_TRUE(bar.IsOwnerDraw());
}

TEST(PaintedMenuPaint, TheSelectedItemIsHighlightedAndItsImageCellRaised) {
  OfficePopup popup;
  ImageList images(15, 15);
  AddSolidImage(images, Qt::red);
  popup.menu.SetImages(&images);
  QAction* first = popup.Add("First");
  QAction* second = popup.Add("Second");
  SetImageIndex(second, 0);
  popup.menu.resize(popup.menu.sizeHint());
  popup.menu.setActiveAction(second);
  const QImage shot = popup.menu.grab().toImage();

  const QRect unselected = popup.menu.actionGeometry(first);
  const QRect selected = popup.menu.actionGeometry(second);
  // 28 pixels past the item's left edge plus one lands just inside the text area.
  const int textX = selected.left() + 2 + 15 + 3 + 8 + 1;
  EXPECT_EQ(PixelAt(shot, textX, selected.top() + 1), ColorToRGB(clHighlight));
  EXPECT_EQ(PixelAt(shot, textX, unselected.top() + 1), ColorToRGB(clMenu));
  // The image cell: button face, framed raised, the image inside.
  const int cellLeft = selected.left();
  // The image cell is 2 + 15 + 3 = 20 pixels wide, so its right edge is at left + 19.
  const int cellRight = selected.left() + 2 + 15 + 3 - 1;
  EXPECT_EQ(PixelAt(shot, cellLeft, selected.top()), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(shot, cellRight, selected.bottom() - 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(shot, cellLeft + 1, selected.top() + 1), ColorToRGB(clBtnFace));
  // Two pixels of margin plus 7 reaches the middle of the 15-pixel image.
  EXPECT_EQ(PixelAt(shot, cellLeft + 2 + 7, selected.top() + 2 + 7), ColorToRGB(clRed));
  // The popup's border is the raised edge.
  EXPECT_EQ(PixelAt(shot, 0, 0), ColorToRGB(cl3DLight));
  EXPECT_EQ(PixelAt(shot, shot.width() - 1, shot.height() - 1), ColorToRGB(cl3DDkShadow));
}

TEST(PaintedMenuPaint, DisabledTextIsFlatGreyAndDisabledImagesComeFromTheirList) {
  OfficePopup popup;
  ImageList images(15, 15);
  ImageList disabledImages(15, 15);
  AddSolidImage(images, Qt::red);
  AddSolidImage(disabledImages, Qt::green);
  popup.menu.SetImages(&images);
  popup.menu.SetDisabledImages(&disabledImages);
  QAction* item = popup.Add("Disabled item");
  SetImageIndex(item, 0);
  item->setEnabled(false);
  popup.menu.resize(popup.menu.sizeHint());
  const QImage shot = popup.menu.grab().toImage();
  const QRect r = popup.menu.actionGeometry(item);

  int grey = 0;
  int highlight = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    // Only pixels from 28 onward are counted, so the image cell is left out.
    for (int x = r.left() + 28; x <= r.right(); ++x) {
      const TColor c = PixelAt(shot, x, y);
      grey += c == ColorToRGB(clGrayText);
      highlight += c == ColorToRGB(clBtnHighlight);
    }
  }
  EXPECT_GT(grey, 20);
  // Disabled text gets no light, offset copy under the grey.
  EXPECT_EQ(highlight, 0) << "no light copy one pixel down and right";
  // Qt::green compares equal to clLime, so this pixel comes from the disabled list, not the red
  // normal image.
  EXPECT_EQ(PixelAt(shot, r.left() + 2 + 7, r.top() + 2 + 7), ColorToRGB(clLime));
}

TEST(PaintedMenuPaint, ANilItemIsReportedAfterThePaint) {
  std::vector<QString> captions;
  // Stands in for the message box: checks the text's form, records the caption and answers OK.
  SetMessageBoxService([&captions](const QString& text, const QString& caption, unsigned) {
    EXPECT_TRUE(text.startsWith("!!! asked to draw nil item !!!"));
    EXPECT_EQ(text.count('\n'), 2);
    captions.push_back(caption);
    return IDOK;
  });
  OfficePopup popup;
  QImage device(50, 20, QImage::Format_RGB32);
  QPainter painter(&device);
  Canvas canvas(painter);
  popup.menu.ActivePainter()->Paint(nullptr, &popup.menu, canvas, Rect(0, 0, 50, 20), 0);
  // Two nil paints must produce one message, and only after the event loop runs.
  popup.menu.ActivePainter()->Paint(nullptr, &popup.menu, canvas, Rect(0, 0, 50, 20), 0);
  EXPECT_TRUE(captions.empty()) << "never inside the paint";
  QApplication::processEvents();
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0], "error in menu painter");
  SetMessageBoxService(nullptr);
}

TEST(PaintedMenuEvents, OwnerDrawLeavesMeasuringAndDrawingToTheMenusEvents) {
  TVcPopupMenu popup;
  popup.SetStyle(msOwnerDraw);
  std::vector<QString> drawn;
  popup.OnMeasureItem = [](QObject*, QAction* item, int& width, int& height) {
    // The measure event sets 10 pixels per character and 25 pixels of height.
    width = 10 * static_cast<int>(item->text().size());
    height = 25;
  };
  popup.OnDrawItem = [&drawn](QObject*, QAction* item, Canvas& canvas, const TRect& rect, TOwnerDrawState) {
    canvas.FillRect(rect, clRed);
    drawn.push_back(item->text());
  };
  QAction* item = popup.addAction("Twelve chars");
  // Twelve characters give 120 pixels, plus the platform's arrow column.
  EXPECT_EQ(popup.actionGeometry(item).size(), QSize(120 + SubmenuArrowWidth(), 25));
  popup.resize(popup.sizeHint());
  const QImage shot = popup.grab().toImage();
  // The draw event runs once, for the single item.
  EXPECT_EQ(drawn, (std::vector<QString>{"Twelve chars"}));
  EXPECT_EQ(PixelAt(shot, popup.actionGeometry(item).center().x(), popup.actionGeometry(item).center().y()),
            ColorToRGB(clRed));
}

TEST(PaintedMenuEvents, ItemParamsGiveTheBackgroundAndAGlyphStripByState) {
  OfficePopup popup;
  // Four 15 x 15 glyphs side by side: normal, disabled, selected, checked.
  QImage strip(60, 15, QImage::Format_RGB32);
  strip.fill(Qt::white);
  const Qt::GlobalColor glyphColors[] = {Qt::red, Qt::gray, Qt::blue, Qt::green};
  for (int i = 0; i < 4; ++i) {
    QPainter painter(&strip);
    painter.fillRect(i * 15 + 3, 3, 9, 9, glyphColors[i]);
  }
  // Every item gets the same four-glyph strip; only Tinted also changes its background colour.
  popup.menu.OnGetItemParams = [&strip](QObject*, QAction* item, TOwnerDrawState, TFont&, TColor& color,
                                        QImage& graphic, int& glyphs) {
    if (item->text() == "Tinted") color = clYellow;
    graphic = strip;
    // With four glyphs the 60-pixel strip splits into 15-pixel cells, chosen by the item's state.
    glyphs = 4;
  };
  QAction* plain = popup.Add("Plain");
  QAction* tinted = popup.Add("Tinted");
  QAction* selected = popup.Add("Selected");
  QAction* checked = popup.Add("Checked");
  checked->setCheckable(true);
  checked->setChecked(true);
  popup.menu.addSeparator();
  popup.menu.resize(popup.menu.sizeHint());
  popup.menu.setActiveAction(selected);
  const QImage shot = popup.menu.grab().toImage();
  const auto glyphAt = [&](QAction* item) {
    const QRect r = popup.menu.actionGeometry(item);
    return PixelAt(shot, r.left() + 2 + 7, r.top() + 2 + 7);
  };
  // The plain item shows the first glyph, the selected one the third, and the checked one the
  // fourth.
  EXPECT_EQ(glyphAt(plain), ColorToRGB(clRed));
  EXPECT_EQ(glyphAt(selected), ColorToRGB(clBlue));
  EXPECT_EQ(glyphAt(checked), ColorToRGB(clLime));
  const QRect tintedRect = popup.menu.actionGeometry(tinted);
  // The tint is read near the right end of the row, clear of the glyph.
  EXPECT_EQ(PixelAt(shot, tintedRect.right() - 2, tintedRect.top() + 1), ColorToRGB(clYellow));
}

TEST(PaintedMenuAssign, APopupTakesTheSettingsOfAnotherMenu) {
  TVcMainMenu bar;
  ImageList images(13, 13);
  bar.SetStyle(msOffice);
  bar.SetImages(&images);
  bar.SetImageSize({13, 13});
  bar.SetImageMargin({1, 2, 3, 4});
  bar.SetTextMargin(5);
  bar.SetShowCheckMarks(true);
  bar.SetTextVAlignment(vaBottom);
  bar.SetCursor(crHandPoint);
  bar.setLayoutDirection(Qt::RightToLeft);
  TVcPopupMenu popup;
  // Assign copies style, image lists, sizes, margins, check marks, alignment, cursor and layout
  // direction from the main menu.
  popup.Assign(bar);
  EXPECT_EQ(popup.Style(), msOffice);
  EXPECT_EQ(popup.Images(), &images);
  EXPECT_EQ(popup.ImageSize(), (TVcMenuImageSize{13, 13}));
  EXPECT_EQ(popup.ImageMargin(), (TVcImageMargin{1, 2, 3, 4}));
  EXPECT_EQ(popup.TextMargin(), 5);
  EXPECT_TRUE(popup.ShowCheckMarks());
  EXPECT_EQ(popup.TextVAlignment(), vaBottom);
  EXPECT_EQ(popup.Cursor(), crHandPoint);
  EXPECT_EQ(popup.layoutDirection(), Qt::RightToLeft);
}

TEST(PaintedMenuChanges, TheMainMenuAnnouncesItemChangesExceptWhileLoading) {
  TVcMainMenu bar;
  int changes = 0;
  QObject::connect(&bar, &TVcMainMenu::MenuChanged, [&changes] { ++changes; });
  PaintedMenu* file = bar.addMenu("File");
  // Adding a submenu to the bar announces a change.
  EXPECT_GT(changes, 0);
  changes = 0;
  file->addAction("Open");
  EXPECT_GT(changes, 0) << "a submenu's items count";
  changes = 0;
  bar.BeginLoad();
  file->addAction("Save");
  bar.addMenu("Edit");
  // Loaded itself announces nothing; changes made while loading stay unannounced.
  bar.Loaded();
  EXPECT_EQ(changes, 0);
}

}  // namespace
