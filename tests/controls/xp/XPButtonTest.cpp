/*
 * Google tests for TVcXPButton that put the button on an XPTestWindow and drive it with the
 * window's mouse helpers, Qt key events, actions and image lists. They then grab the widget and
 * compare single pixels, or the bounding box of one colour, with expected colours. The helpers in
 * the anonymous namespace build 10 x 10 glyphs whose magenta pixels are transparent and find where
 * a colour lands in a grabbed picture. With them a test can measure the glyph layout, the
 * one-pixel shift while pressed, and greying. Each test, and each case in the looping tests,
 * builds a fresh window, and checks that depend on queued repaints or focus changes call
 * XPTestWindow::Settle before grabbing.
 */
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "controls/core/xp/XPDrawRules.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPButtonActionLink.h"
#include "controls/xp/XPDrawing.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

// Checks the values a button has straight after construction, without a parent, before any
// property is set.
TEST(XPButton, Defaults) {
  TVcXPButton button;
  EXPECT_EQ(button.size(), QSize(73, 21));
  EXPECT_TRUE(button.TabStop());
  EXPECT_TRUE(button.AutoGray());
  EXPECT_FALSE(button.Cancel());
  EXPECT_FALSE(button.Default());
  EXPECT_EQ(button.ImageIndex(), -1);
  EXPECT_EQ(button.Layout(), blGlyphLeft);
  EXPECT_TRUE(button.ShowAccelChar());
  EXPECT_FALSE(button.ShowFocusRect());
  EXPECT_TRUE(button.SmoothEdges());
  EXPECT_EQ(button.Spacing(), 3);
  EXPECT_TRUE(button.WordWrap());
  EXPECT_EQ(button.ModalResult(), mrNone);
  EXPECT_EQ(button.DrawState(), 0);
}

// For both enabled states it samples the middle of each edge, the inner pixel of a rounded corner,
// the smoothed pixels beside the corners, and the corner pixel itself, which must show the
// background colour.
TEST(XPButton, FrameEnabledAndDisabled) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  button->SetCaption("Disabled");
  form.Show();
  const int w = button->width();
  const int h = button->height();
  const struct {
    bool enabled;
    TColor frame, edge;
  } cases[] = {{true, RGB(0, 56, 115), RGB(123, 158, 173)}, {false, RGB(206, 199, 189), RGB(206, 199, 189)}};
  for (const auto& c : cases) {
    button->setEnabled(c.enabled);
    const QImage picture = button->grab().toImage();
    // Converts each QColor to TColor so it compares directly with RGB() and ColorToRGB values.
    const auto at = [&](int x, int y) { return ToTColor(picture.pixelColor(x, y)); };
    EXPECT_EQ(at(w / 2, 0), c.frame);
    EXPECT_EQ(at(w / 2, h - 1), c.frame);
    EXPECT_EQ(at(0, h / 2), c.frame);
    EXPECT_EQ(at(w - 1, h / 2), c.frame);
    EXPECT_EQ(at(1, 1), c.frame) << "the rounded corner";
    EXPECT_EQ(at(w - 2, h - 2), c.frame);
    EXPECT_EQ(at(0, 1), c.edge) << "smoothed corners";
    EXPECT_EQ(at(1, 0), c.edge);
    EXPECT_EQ(at(w - 1, 1), c.edge);
    EXPECT_EQ(at(w - 2, h - 1), c.edge);
    EXPECT_EQ(at(0, 0), ColorToRGB(clBtnFace)) << "outside the corner";
    // Enabled, the caption is black; disabled, flat grey text.
    bool black = false;
    bool grey = false;
    // Starting three pixels in skips the frame and its corners, so only face and caption pixels
    // are counted.
    for (int y = 3; y < h - 3; ++y) {
      for (int x = 3; x < w - 3; ++x) {
        black = black || at(x, y) == clBlack;
        grey = grey || at(x, y) == ColorToRGB(clGrayText);
      }
    }
    // Exactly one of the two caption colours must appear: black only when enabled, grey only when
    // disabled.
    EXPECT_EQ(black, c.enabled);
    EXPECT_EQ(grey, !c.enabled);
  }
}

// Each case builds its own Scene, so focus, hover and default state from one case cannot carry
// into the next.
TEST(XPButton, FacesOfTheDrawStates) {
  struct Scene {
    XPTestWindow form;
    // A second XP button lets cases move the focus to another button. At the default width of 73
    // the first spans x 10..82 and the second starts at 100, so they do not overlap.
    TVcXPButton* button = new TVcXPButton(form.window.get());
    TVcXPButton* other = new TVcXPButton(form.window.get());
    Scene() {
      button->move(10, 10);
      other->move(100, 10);
      form.Show();
      // The edit takes the focus, so every scene starts with neither button focused.
      form.edit->setFocus();
    }
  };
  // The coloured faces leave a two-pixel ring round the idle face.
  const struct {
    const char* name;
    std::function<void(Scene&)> act;
    TColor topRow;
    bool ring;
  } cases[] = {
      {"idle", [](Scene&) {}, kIdleFace, false},
      {"hot",
       [](Scene& s) {
         s.form.MoveTo(s.button, {5, 5});
       },
       kHotFace, true},
      {"focused", [](Scene& s) { s.button->setFocus(); }, kFocusedFace, true},
      {"hot and focused",
       [](Scene& s) {
         s.button->setFocus();
         s.form.MoveTo(s.button, {5, 5});
       },
       kHotFace, true},
      {"pressed",
       [](Scene& s) {
         s.form.MoveTo(s.button, {5, 5});
         s.form.Press(s.button, {5, 5});
       },
       kPressedFace, false},
      {"pressed, pointer gone",
       [](Scene& s) {
         // The press takes the focus, so once the pointer has left, the expected face is the
         // focused one, not the pressed one.
         s.form.MoveTo(s.button, {5, 5});
         s.form.Press(s.button, {5, 5});
         s.form.MoveAway();
       },
       kFocusedFace, true},
      {"default", [](Scene& s) { s.button->SetDefault(true); }, kFocusedFace, true},
      {"default, another XP button focused",
       [](Scene& s) {
         // This case and the next set the default flag and focus the other button in opposite
         // orders; both must end on the idle face.
         s.button->SetDefault(true);
         s.other->setFocus();
       },
       kIdleFace, false},
      {"default, made so while another XP button has the focus",
       [](Scene& s) {
         s.other->setFocus();
         s.button->SetDefault(true);
       },
       kIdleFace, false},
      {"default, disabled",
       [](Scene& s) {
         s.button->SetDefault(true);
         s.button->setEnabled(false);
       },
       kIdleFace, false},
  };
  for (const auto& c : cases) {
    Scene scene;
    c.act(scene);
    // Lets queued focus changes and repaints run before the picture is grabbed.
    XPTestWindow::Settle();
    const QImage picture = scene.button->grab().toImage();
    const int x = scene.button->width() / 2;
    // Row 0 is the frame, so row 1 is the first row of the face.
    EXPECT_EQ(ToTColor(picture.pixelColor(x, 1)), c.topRow) << c.name;
    if (c.ring) {
      // The idle colour at row 3 and the equal pixels at columns 1 and 2 show that the coloured
      // ring is two pixels deep at the top and at the side.
      EXPECT_EQ(ToTColor(picture.pixelColor(x, 3)), kIdleFace) << c.name;
      EXPECT_EQ(ToTColor(picture.pixelColor(2, 10)), ToTColor(picture.pixelColor(1, 10))) << c.name;
    }
  }
}

// A 10 x 10 red square on magenta, whose bottom-left colour makes it transparent.
// A square of one colour inside a magenta (transparent) border.
QImage Square(QRgb color) {
  // RGB32 has no alpha channel, so transparency comes only from the magenta colour. The one-pixel
  // border leaves an 8 x 8 coloured square, which is the glyph size the layout test expects.
  QImage glyph(10, 10, QImage::Format_RGB32);
  glyph.fill(qRgb(255, 0, 255));
  for (int y = 1; y < 9; ++y) {
    for (int x = 1; x < 9; ++x) glyph.setPixel(x, y, color);
  }
  return glyph;
}
QImage RedSquare() { return Square(qRgb(200, 0, 0)); }
QImage BlueSquare() { return Square(qRgb(0, 0, 200)); }

// The bounding box of the pixels of one colour; nullopt when there are none.
std::optional<QRect> BoxOf(const QImage& picture, TColor color) {
  // A default QRect is null, and |= with each matching 1 x 1 rect grows the union. For example,
  // matches at (2, 3) and (5, 4) give QRect(2, 3, 4, 2); with no match the box stays null.
  QRect box;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (ToTColor(picture.pixelColor(x, y)) == color) box |= QRect(x, y, 1, 1);
    }
  }
  if (box.isNull()) return std::nullopt;
  return box;
}

// For each layout, checks where the glyph sits against the caption, that the two are centred
// together, and that both move by one pixel right and down while the button is pressed.
TEST(XPButton, GlyphLayoutsAndThePressedShift) {
  const struct {
    TVcXPLayout layout;
    std::function<bool(const QRect& glyph, const QRect& text)> placed;
  } cases[] = {
      {blGlyphLeft, [](const QRect& g, const QRect& t) { return g.right() + 3 < t.left(); }},
      {blGlyphRight, [](const QRect& g, const QRect& t) { return g.left() > t.right() + 3; }},
      {blGlyphTop, [](const QRect& g, const QRect& t) { return g.bottom() + 3 < t.top(); }},
      {blGlyphBottom, [](const QRect& g, const QRect& t) { return g.top() > t.bottom() + 3; }},
  };
  for (const auto& c : cases) {
    XPTestWindow form;
    auto* button = new TVcXPButton(form.window.get());
    // The 120 x 60 button leaves room for any of the four layouts, and its width gives the centre
    // of 60 checked below.
    button->setGeometry(10, 10, 120, 60);
    button->SetCaption("Go");
    button->SetGlyph(RedSquare());
    button->SetLayout(c.layout);
    form.Show();
    const QImage idle = button->grab().toImage();
    const std::optional<QRect> glyph = BoxOf(idle, RGB(200, 0, 0));
    const std::optional<QRect> text = BoxOf(idle, clBlack);
    // ASSERT ends the test here, so the dereferences below never run on nullopt.
    ASSERT_TRUE(glyph && text) << c.layout;
    EXPECT_EQ(glyph->size(), QSize(8, 8)) << "magenta is transparent";
    // No magenta anywhere means the glyph's transparent border was not drawn.
    EXPECT_FALSE(BoxOf(idle, RGB(255, 0, 255))) << c.layout;
    EXPECT_TRUE(c.placed(*glyph, *text)) << c.layout;
    EXPECT_NEAR((glyph->united(*text)).center().x(), 60, 2) << "glyph and caption centred together";

    // Presses at (3, 3) inside the button. The expected boxes are the idle boxes translated by (1,
    // 1).
    form.MoveTo(button, {3, 3});
    form.Press(button, {3, 3});
    const QImage pressed = button->grab().toImage();
    EXPECT_EQ(BoxOf(pressed, RGB(200, 0, 0)), glyph->translated(1, 1)) << c.layout;
    EXPECT_EQ(BoxOf(pressed, clBlack), text->translated(1, 1)) << c.layout;
    form.Release(button, {3, 3});
  }
}

TEST(XPButton, ADisabledButtonGreysItsGlyph) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  button->SetGlyph(RedSquare());
  button->setEnabled(false);
  form.Show();
  EXPECT_TRUE(BoxOf(button->grab().toImage(), RGB(166, 166, 166))) << "(200 + 0 + 0) div 3 + 100";
  // With AutoGray off, the original red shows. Glyph() still returns the ungreyed image, magenta
  // at (0, 0).
  button->SetAutoGray(false);
  EXPECT_TRUE(BoxOf(button->grab().toImage(), RGB(200, 0, 0)));
  EXPECT_EQ(button->Glyph().pixel(0, 0), qRgb(255, 0, 255)) << "the button greys a copy";
}

// A 10 x 10 glyph of several colours with transparent holes (the colour of
// its bottom-left pixel); its corners but that one are opaque, so that its
// place shows in a picture.
QImage PatternGlyph(QRgb base) {
  QImage glyph(10, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y) {
    // The channels vary with x and y, so neighbouring pixels mostly differ. Red is the base's red
    // XOR x * 20: for base 200 at x 1 that is 200 ^ 20 = 220. This lets the two bases give
    // different glyphs.
    for (int x = 0; x < 10; ++x) glyph.setPixel(x, y, qRgb((base >> 16 & 0xFF) ^ (x * 20), (x * y * 3) & 0xFF, y * 25));
  }
  // The holes include (0, 9), the bottom-left pixel whose colour marks transparency, and four
  // inner pixels.
  for (const QPoint hole : {QPoint(0, 9), QPoint(3, 3), QPoint(4, 3), QPoint(6, 7), QPoint(9, 5)}) {
    glyph.setPixel(hole, qRgb(255, 0, 255));
  }
  return glyph;
}

// The button's picture is its face with exactly the glyph's opaque pixels
// drawn over it (greyed while disabled), also after the glyph changes.
TEST(XPButton, TheGlyphCoversTheFaceExactlyWithItsOpaquePixels) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  button->setGeometry(10, 10, 40, 30);
  form.Show();
  // Grabs the enabled and disabled faces with no glyph, as references for every picture below.
  const QImage enabledFace = button->grab().toImage();
  button->setEnabled(false);
  XPTestWindow::Settle();
  const QImage disabledFace = button->grab().toImage();
  // Two bases make the second SetGlyph replace a glyph the button is already showing.
  for (const QRgb base : {qRgb(200, 0, 0), qRgb(40, 0, 0)}) {
    const QImage glyph = PatternGlyph(base);
    button->SetGlyph(glyph);
    for (const bool enabled : {true, false}) {
      button->setEnabled(enabled);
      XPTestWindow::Settle();
      const QImage picture = button->grab().toImage();
      const QImage& face = enabled ? enabledFace : disabledFace;
      // Collects every pixel that differs from the bare face. Because the glyph's corners other
      // than (0, 9) are opaque, the box must span the whole 10 x 10 glyph.
      QRect box;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
          if (picture.pixel(x, y) != face.pixel(x, y)) box |= QRect(x, y, 1, 1);
        }
      }
      ASSERT_EQ(box.size(), QSize(10, 10)) << enabled;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
          // Maps the window pixel into glyph coordinates through the box's top-left corner.
          const QPoint inGlyph = QPoint(x, y) - box.topLeft();
          const bool opaque = box.contains(x, y) && glyph.pixel(inGlyph) != qRgb(255, 0, 255);
          QRgb expected = face.pixel(x, y);
          if (opaque) {
            const TColor c = ToTColor(glyph.pixelColor(inGlyph));
            // Opaque pixels must equal the glyph colour when enabled and XPGrayColor of it when
            // disabled. Every other pixel must equal the bare face.
            expected = ToQColor(enabled ? c : XPGrayColor(c)).rgb();
          }
          ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y << " enabled " << enabled;
        }
      }
    }
    // The inner loop ends disabled, so the button is re-enabled and the next base starts as the
    // first did.
    button->setEnabled(true);
  }
}

// Checks that Space draws the pressed state on the key press but clicks only on a matching
// release.
TEST(XPButton, SpaceActsOnRelease) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  int clicks = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  form.Show();
  button->setFocus();
  QTest::keyPress(button, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_FALSE(button->DrawState() & dsClicked) << "not with a shift key";
  QTest::keyRelease(button, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(clicks, 0);

  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_TRUE(button->DrawState() & dsClicked);
  EXPECT_EQ(clicks, 0);
  // The last argument marks this release as auto-repeat, like those Qt sends while a key is held
  // down.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
  QApplication::sendEvent(button, &repeat);
  EXPECT_EQ(clicks, 0) << "a held key's repeats do not click";
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->DrawState() & dsClicked);
  // The press was already consumed by the previous release, so this one finds no press to finish.
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(clicks, 1) << "a release without a press does nothing";
}

TEST(XPButton, EnterAndEscapeAsDialogKeys) {
  XPTestWindow form;
  auto* ok = new TVcXPButton(form.window.get());
  auto* cancel = new TVcXPButton(form.window.get());
  auto* other = new TVcXPButton(form.window.get());
  // At the default width of 73 the three buttons span x 0..72, 80..152 and 160..232, so they do
  // not overlap.
  cancel->move(80, 0);
  other->move(160, 0);
  ok->SetDefault(true);
  cancel->SetCancel(true);
  std::string log;
  ok->OnClick = [&](QObject*) { log += "ok "; };
  cancel->OnClick = [&](QObject*) { log += "cancel "; };
  other->OnClick = [&](QObject*) { log += "other "; };
  form.Show();

  const struct {
    const char* name;
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string expected;
  } cases[] = {
      {"Enter in the edit: the default button", form.edit, Qt::Key_Return, {}, "ok "},
      {"Enter on another XP button: that one", other, Qt::Key_Return, {}, "other "},
      {"Enter on the cancel button: that one", cancel, Qt::Key_Enter, Qt::KeypadModifier, "cancel "},
      {"Escape: the cancel button", form.edit, Qt::Key_Escape, {}, "cancel "},
      {"Escape with a shift key: nothing", form.edit, Qt::Key_Escape, Qt::ShiftModifier, ""},
  };
  // Each case clears the log, focuses the given widget and sends a press and release to it.
  for (const auto& c : cases) {
    log.clear();
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key, c.modifiers);
    EXPECT_EQ(log, c.expected) << c.name;
  }
  // A disabled default button and a hidden cancel button must both ignore Return and Escape sent
  // to the edit.
  ok->setEnabled(false);
  cancel->hide();
  log.clear();
  form.edit->setFocus();
  QTest::keyClick(form.edit, Qt::Key_Return);
  QTest::keyClick(form.edit, Qt::Key_Escape);
  EXPECT_EQ(log, "") << "buttons that cannot take the focus take no keys";
}

TEST(XPButton, ActionsDriveTheButton) {
  XPTestWindow form;
  ImageList images(10, 10);
  // The red square is added with magenta as its mask colour.
  images.AddMasked(RedSquare(), RGB(255, 0, 255));
  TAction action;
  action.setText("&Run");
  auto* button = new PaintCounting<TVcXPButton>(form.window.get());
  int runs = 0;
  action.OnExecute = [&](QObject* sender) {
    ++runs;
    EXPECT_EQ(sender, button);
  };
  button->resize(100, 30);
  button->SetAction(&action);
  form.Show();
  // The caption is copied from the action's text, accelerator ampersand included.
  EXPECT_EQ(button->Caption(), "&Run");
  EXPECT_FALSE(BoxOf(button->grab().toImage(), RGB(200, 0, 0))) << "no image yet";

  action.SetImages(&images);
  action.SetImageIndex(0);
  EXPECT_EQ(button->ImageIndex(), 0);
  EXPECT_TRUE(BoxOf(button->grab().toImage(), RGB(200, 0, 0)));
  // Counting restarts, and replacing the image changes only the list, so any repaint must come
  // from the button following that list.
  button->paints = 0;
  images.Replace(0, BlueSquare(), MaskOf(BlueSquare(), RGB(255, 0, 255)));
  XPTestWindow::Settle();
  EXPECT_GT(button->paints, 0) << "a change of the action's list repaints";
  EXPECT_TRUE(BoxOf(button->grab().toImage(), RGB(0, 0, 200)));
  // Index 5 lies outside a list of one image, so the list's red square must not show.
  action.SetImageIndex(5);
  EXPECT_FALSE(BoxOf(button->grab().toImage(), RGB(200, 0, 0))) << "an index outside the list shows Glyph";

  action.setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  action.setEnabled(true);
  // The sender the action receives is checked in OnExecute above.
  button->Click();
  EXPECT_EQ(runs, 1) << "without OnClick a click runs the action";
  int clicks = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  // Once OnClick is set, a click calls it instead of running the action.
  button->Click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(clicks, 1);
}

// The action's image index reaches the button through its link: at once
// when tied (while loading only into a button without an index of its own),
// and with every later change, which the button shows.
TEST(XPButton, TheActionLinkCarriesTheImageIndex) {
  // Two images, red at 0 and blue at 1, so the image shown tells which index the button uses.
  ImageList images(10, 10);
  images.AddMasked(RedSquare(), RGB(255, 0, 255));
  images.AddMasked(BlueSquare(), RGB(255, 0, 255));
  const struct {
    const char* name;
    bool loading;
    int ownIndex;
    int tiedIndex;
  } cases[] = {
      {"tied", false, -1, 0},
      {"tied over its own index", false, 1, 0},
      {"loading without an index", true, -1, 0},
      {"loading with its own index", true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XPTestWindow form;
    TAction action;
    action.SetImages(&images);
    action.SetImageIndex(0);
    auto* button = new PaintCounting<TVcXPButton>(form.window.get());
    button->resize(100, 30);
    button->SetImageIndex(c.ownIndex);
    // BeginLoad and Loaded bracket SetAction, as when the button is being loaded. Only a button
    // with index -1 then takes the action's index.
    if (c.loading) button->BeginLoad();
    button->SetAction(&action);
    if (c.loading) button->Loaded();
    // The link must be the XP button's own link type, since that is the type that passes the image
    // index on.
    ASSERT_NE(dynamic_cast<TVcXPCustomButtonActionLink*>(button->ActionLink()), nullptr);
    EXPECT_EQ(button->ImageIndex(), c.tiedIndex);
    form.Show();

    button->paints = 0;
    // A later change of the action's index must reach the button in every case and repaint it with
    // the blue image.
    action.SetImageIndex(1);
    XPTestWindow::Settle();
    EXPECT_EQ(button->ImageIndex(), 1);
    EXPECT_GT(button->paints, 0);
    EXPECT_FALSE(BoxOf(button->grab().toImage(), RGB(200, 0, 0)));
    EXPECT_TRUE(BoxOf(button->grab().toImage(), RGB(0, 0, 200))) << "repainted with the new image";

    // After untying, changes to the action no longer reach the button.
    button->SetAction(nullptr);
    action.SetImageIndex(0);
    EXPECT_EQ(button->ImageIndex(), 1) << "an untied button keeps its index";
  }
}

// Faces of a few pixels or none at all: the frame still shows.
TEST(XPButton, TinyButtonsPaintWithoutFaces) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  // Default is set, so the face is coloured rather than idle.
  button->SetDefault(true);
  form.Show();
  // Resized after showing: at 5 x 5 the frame is still at (2, 0), with face pixels just inside it.
  button->resize(5, 5);
  EXPECT_EQ(PixelOf(button, 2, 0), RGB(0, 56, 115));
  EXPECT_NE(PixelOf(button, 2, 1), ColorToRGB(clBtnFace)) << "a face between the corners";
  // These sizes are smaller than the frame, down to zero. No pixels are checked; the loop expects
  // only that resizing and repainting complete.
  for (const QSize size : {QSize(2, 1), QSize(1, 7), QSize(0, 0)}) {
    button->resize(size);
    XPTestWindow::Settle();
    button->repaint();
  }
}

}  // namespace
