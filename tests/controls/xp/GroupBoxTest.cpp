/*
 * Tests for TVcgGroupBox: its defaults, collapsing and expanding by setter and by click, the fixed
 * and restored full height, enabling of children, repaints, the automatic colours, and painting
 * checked pixel by pixel. The Boxes fixture builds a window holding a panel with two boxes, and
 * both boxes append their collapse and expand events to one string, so a test can compare the
 * exact order of events. CollapseTable runs each case on a fresh fixture in the same order:
 * options and group index are set inside BeginLoad/Loaded, client alignment is applied if the case
 * asks for it, the window is shown, B is collapsed if needed, the events are cleared, the action
 * runs, and then state, events, heights and child visibility are checked. The painting tests grab
 * the box or the screen and compare single pixels or whole pixel sets against the system colours.
 */
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "controls/groupbox/FormGroupBox.h"
#include "controls/groupbox/GroupBox.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

// A window with a 300 x 300 panel holding two 200 x 120 boxes, A above B,
// each with two line edits.
struct Boxes {
  // Declared first because members are built in declaration order, and panel already needs
  // form.window when it is initialised.
  XPTestWindow form;
  QWidget* panel = new QWidget(form.window.get());
  TVcgGroupBox* a = new TVcgGroupBox(panel);
  TVcgGroupBox* b = new TVcgGroupBox(panel);
  QLineEdit* a1 = new QLineEdit(a);
  QLineEdit* a2 = new QLineEdit(a);
  QLineEdit* b1 = new QLineEdit(b);
  // Filled by the box handlers with entries such as "A collapsed "; each entry ends in a space, so
  // a whole sequence compares as one string.
  std::string events;

  // B starts at y 150, which leaves a 30-pixel gap below A's 120 pixels; each box has its first
  // line edit at y 30, and A also has a second one at y 60.
  Boxes() {
    form.window->resize(420, 420);
    panel->setGeometry(0, 0, 300, 300);
    a->setGeometry(0, 0, 200, 120);
    b->setGeometry(0, 150, 200, 120);
    a1->setGeometry(10, 30, 80, 24);
    a2->setGeometry(10, 60, 80, 24);
    b1->setGeometry(10, 30, 80, 24);
    for (TVcgGroupBox* box : {a, b}) {
      box->SetCaption(box == a ? "A" : "B");
      const std::string name = box == a ? "A" : "B";
      // The handlers capture this, so a copy of Boxes would still write into the events of the
      // original object.
      box->OnCollapsed = [this, name](QObject*) { events += name + " collapsed "; };
      box->OnExpanded = [this, name](QObject*) { events += name + " expanded "; };
    }
  }
  // Aims at the centre of the caption using integer division; for example, a caption of {8, 0, 40,
  // 17} is clicked at (24, 8). The pointer is moved there before the press and the release.
  void ClickCaption(TVcgGroupBox* box) {
    const TRect caption = box->CaptionRect();
    const QPoint at{(caption.Left + caption.Right) / 2, (caption.Top + caption.Bottom) / 2};
    form.MoveTo(box, at);
    form.Press(box, at);
    form.Release(box, at);
  }
  // One past the caption's bottom; for example, a caption with Bottom 17 gives a collapsed box 18
  // pixels high.
  static int CollapsedHeight(const TVcgGroupBox* box) { return box->CaptionRect().Bottom + 1; }
};

TEST(GroupBox, Defaults) {
  TVcgGroupBox box;
  EXPECT_EQ(box.Border().Inner(), bvSpace);
  EXPECT_EQ(box.Border().Outer(), bvNone);
  EXPECT_EQ(box.CaptionBorder().Inner(), bvSpace);
  EXPECT_EQ(box.Gradient().FromColor(), clBlack);
  EXPECT_EQ(box.Gradient().ToColor(), 0x808080u);
  EXPECT_EQ(box.CaptionShift().X(), 8);
  EXPECT_EQ(box.CaptionShift().Y(), 0);
  EXPECT_EQ(box.CaptionAlignment(), fcaNone);
  EXPECT_EQ(box.CaptionTextStyle(), fstNone);
  EXPECT_EQ(box.Colors().Caption(), clBtnShadow);
  EXPECT_EQ(box.Colors().CaptionActive(), clBtnShadow);
  EXPECT_EQ(box.Colors().Text(), clHighlightText);
  EXPECT_EQ(box.Colors().TextActive(), clHighlightText);
  EXPECT_EQ(box.Illumination().ShadowDepth(), 2);
  // The defaults include both fluent options, which the table's kDefault leaves out.
  EXPECT_EQ(box.Options(), fgoCanCollapse | fgoFilledCaption | fgoFluentlyCollapse | fgoFluentlyExpand |
                               fgoHideChildrenWhenCollapsed | fgoSaveChildFocus);
  EXPECT_FALSE(box.Collapsed());
  EXPECT_EQ(box.GroupIndex(), 0);
  EXPECT_TRUE(box.GlyphCollapsed().isNull());
  EXPECT_EQ(box.contentsRect().top(), 1) << "the client area starts one pixel down";
}

TEST(GroupBox, CollapseTable) {
  // The default options without fgoFluentlyCollapse and fgoFluentlyExpand.
  constexpr TglGroupBoxOptions kDefault =
      fgoCanCollapse | fgoFilledCaption | fgoHideChildrenWhenCollapsed | fgoSaveChildFocus;
  // In each case, groupIndex is given to both boxes, bCollapsed collapses B before the action,
  // bCollapsedAfter is B's expected state, and events is the exact string the handlers should
  // produce.
  const struct {
    const char* name;
    TglGroupBoxOptions options;
    int groupIndex;
    bool clientAligned;
    bool bCollapsed;
    std::function<void(Boxes&)> act;
    bool aCollapsed;  // afterwards; its height and children follow
    bool bCollapsedAfter;
    std::string events;
  } cases[] = {
      {"setter collapses without an event", kDefault, 0, false, false, [](Boxes& s) { s.a->SetCollapsed(true); }, true,
       false, ""},
      {"setter expands without an event", kDefault, 0, false, false,
       [](Boxes& s) {
         // Both calls go through the setter, so neither the collapse nor the expand raises an
         // event.
         s.a->SetCollapsed(true);
         s.a->SetCollapsed(false);
       },
       false, false, ""},
      {"setter ignores collapsing without fgoCanCollapse", fgoHideChildrenWhenCollapsed, 0, false, false,
       [](Boxes& s) { s.a->SetCollapsed(true); }, false, false, ""},
      {"setter ignores the group", kDefault | fgoOneAlwaysExpanded, 1, false, true,
       [](Boxes& s) { s.a->SetCollapsed(true); }, true, true, ""},
      {"a client-aligned box never collapses", kDefault, 0, true, false, [](Boxes& s) { s.a->SetCollapsed(true); },
       false, false, ""},
      {"a click collapses and tells", kDefault, 0, false, false, [](Boxes& s) { s.ClickCaption(s.a); }, true, false,
       "A collapsed "},
      {"a second click expands and tells", kDefault, 0, false, false,
       [](Boxes& s) {
         // The first click collapses A and the second expands it again, and each click adds its
         // own event.
         s.ClickCaption(s.a);
         s.ClickCaption(s.a);
       },
       false, false, "A collapsed A expanded "},
      {"no click without fgoCanCollapse", fgoHideChildrenWhenCollapsed, 0, false, false,
       [](Boxes& s) { s.ClickCaption(s.a); }, false, false, ""},
      {"no click with fgoIgnoreMouse", kDefault | fgoIgnoreMouse, 0, false, false,
       [](Boxes& s) { s.ClickCaption(s.a); }, false, false, ""},
      {"no click on a client-aligned box", kDefault, 0, true, false, [](Boxes& s) { s.ClickCaption(s.a); }, false,
       false, ""},
      {"the group's only expanded box stays", kDefault | fgoOneAlwaysExpanded, 1, false, true,
       [](Boxes& s) { s.ClickCaption(s.a); }, false, true, ""},
      {"another expanded box lets it collapse", kDefault | fgoOneAlwaysExpanded, 1, false, false,
       [](Boxes& s) { s.ClickCaption(s.a); }, true, false, "A collapsed "},
      {"expanding collapses the others of the group, silently", kDefault | fgoCollapseOther, 1, false, false,
       [](Boxes& s) {
         // A is collapsed silently first, so the click expands it; expanding A with
         // fgoCollapseOther collapses B in the same group, and only A's event is recorded.
         s.a->SetCollapsed(true);
         s.ClickCaption(s.a);
       },
       false, true, "A expanded "},
      {"fgoCollapseOther without a group", kDefault | fgoCollapseOther, 0, false, false,
       [](Boxes& s) {
         // With group index 0, expanding A leaves B alone, so index 0 acts as no group at all.
         s.a->SetCollapsed(true);
         s.ClickCaption(s.a);
       },
       false, false, "A expanded "},
      {"a new group index collapses the group's others", kDefault, 0, false, false,
       [](Boxes& s) {
         // B joins group 3 first; when A joins it, B is collapsed, no event is raised, and A stays
         // expanded.
         s.b->SetGroupIndex(3);
         s.a->SetGroupIndex(3);
       },
       false, true, ""},
      {"set collapsed while loading collapses at Loaded", kDefault, 0, false, false,
       [](Boxes& s) {
         // A SetCollapsed made during loading is held back and takes effect at Loaded.
         s.a->BeginLoad();
         s.a->SetCollapsed(true);
         s.a->Loaded();
       },
       true, false, ""},
      {"nothing while loading", kDefault, 0, false, false,
       [](Boxes& s) {
         // A click on the caption during loading changes nothing and raises no event.
         s.a->BeginLoad();
         s.ClickCaption(s.a);
         s.a->Loaded();
       },
       false, false, ""},
  };
  // Each case builds its own fixture, so no collapse state or events carry over from the case
  // before.
  for (const auto& c : cases) {
    Boxes s;
    // As a form sets them up: a group index set while loading collapses nothing.
    for (TVcgGroupBox* box : {s.a, s.b}) {
      box->BeginLoad();
      box->SetOptions(c.options);
      box->SetGroupIndex(c.groupIndex);
      box->Loaded();
    }
    // Client alignment is applied after loading and before showing; because the box then takes its
    // size from the panel, its height is not checked below.
    if (c.clientAligned) s.a->SetAlign(alClient);
    // Read before any collapse, so for a box that is not client-aligned it is the 120 given in the
    // constructor.
    const int fullHeight = s.a->height();
    s.form.Show();
    // B is collapsed through the setter before the events are cleared, so it cannot add to the
    // expected string.
    if (c.bCollapsed) s.b->SetCollapsed(true);
    s.events.clear();
    c.act(s);
    XPTestWindow::Settle();
    EXPECT_EQ(s.a->Collapsed(), c.aCollapsed) << c.name;
    EXPECT_EQ(s.b->Collapsed(), c.bCollapsedAfter) << c.name;
    EXPECT_EQ(s.events, c.events) << c.name;
    if (!c.clientAligned) {
      // For example, a collapsed A with caption Bottom 17 must be 18 pixels high, and an expanded
      // A must be 120.
      EXPECT_EQ(s.a->height(), c.aCollapsed ? Boxes::CollapsedHeight(s.a) : fullHeight) << c.name;
    }
    // Children are hidden only when A ends up collapsed and the options include
    // fgoHideChildrenWhenCollapsed; in the cases where A stays expanded, a1 and a2 stay visible.
    const bool hides = c.aCollapsed && (c.options & fgoHideChildrenWhenCollapsed);
    EXPECT_EQ(s.a1->isVisible(), !hides) << c.name;
    EXPECT_EQ(s.a2->isVisible(), !hides) << c.name;
  }
}

TEST(GroupBox, CollapsingKeepsTheFullHeightTheParentAndTheFocus) {
  Boxes s;
  s.a->SetOptions(s.a->Options() | fgoResizeParent);
  s.form.Show();
  s.a2->setFocus();
  // Taken before the collapse so that the expected panel height can be worked out from it.
  const int captionBottom = s.a->CaptionRect().Bottom;
  s.a->SetCollapsed(true);
  EXPECT_EQ(s.a->FullHeight(), 120);
  // With fgoResizeParent the panel shrinks by what A gives up; for example, with captionBottom 17
  // the panel becomes 300 - 103 = 197.
  EXPECT_EQ(s.panel->height(), 300 - (120 - captionBottom));
  // The focused child loses focus when it is hidden by the collapse.
  EXPECT_FALSE(s.a2->hasFocus());
  s.a->SetCollapsed(false);
  EXPECT_EQ(s.a->height(), 120);
  EXPECT_EQ(s.panel->height(), 300) << "the parent gets back what it gave";
  EXPECT_TRUE(s.a2->hasFocus()) << "the focus goes back to the child that had it";
}

TEST(GroupBox, ABoxLoadedCollapsedExpandsToItsFullHeight) {
  // A given value of 0 stores no full height, so the box falls back on the 120 it was built with;
  // a value of 90 replaces that.
  for (const int given : {0, 90}) {
    SCOPED_TRACE(given);
    Boxes s;
    s.a->BeginLoad();
    s.a->SetOptions(s.a->Options() | fgoCanCollapse);
    s.a->SetCollapsed(true);
    // The full height is set after SetCollapsed, while loading is still in progress.
    s.a->SetFullHeight(given);
    s.a->Loaded();
    s.form.Show();
    EXPECT_EQ(s.a->height(), Boxes::CollapsedHeight(s.a));
    EXPECT_EQ(s.a->FullHeight(), given == 0 ? 120 : given) << "the height it was built with, or the one given";
    EXPECT_FALSE(s.a1->isVisible());
    // Expanding by click restores either the built height or the given one.
    s.ClickCaption(s.a);
    EXPECT_FALSE(s.a->Collapsed());
    EXPECT_EQ(s.a->height(), given == 0 ? 120 : given);
    EXPECT_TRUE(s.a1->isVisible());
  }
}

TEST(GroupBox, EnablingSetsEachChildsOwnState) {
  Boxes s;
  s.a2->setEnabled(false);
  s.form.Show();
  // Disabling the box itself disables its children.
  s.a->setEnabled(false);
  EXPECT_FALSE(s.a1->isEnabled());
  // Enabling the box sets each child's own state, so a2, which was disabled on its own before,
  // comes back enabled.
  s.a->setEnabled(true);
  EXPECT_TRUE(s.a1->isEnabled());
  EXPECT_TRUE(s.a2->isEnabled()) << "a child disabled before is enabled with the box";

  // The panel's state is not the box's own: the children keep theirs.
  s.a2->setEnabled(false);
  // Disabling the panel uses Qt's usual passing down of state, and re-enabling it gives each child
  // back its own flag, so a2 stays disabled.
  s.panel->setEnabled(false);
  EXPECT_FALSE(s.a1->isEnabled());
  s.panel->setEnabled(true);
  EXPECT_TRUE(s.a1->isEnabled());
  EXPECT_FALSE(s.a2->isEnabled());
}

using PaintCountingBox = PaintCounting<TVcgGroupBox>;

TEST(GroupBox, EveryOptionObjectsChangeRepaints) {
  XPTestWindow form;
  auto* box = new PaintCountingBox(form.window.get());
  box->SetCaption("Options");
  box->setGeometry(0, 0, 200, 80);
  int afterPaints = 0;
  box->AfterPaint = [&](QObject*) { ++afterPaints; };
  form.Show();
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"Border", [&] { box->Border().SetBold(true); }},
      {"CaptionBorder", [&] { box->CaptionBorder().SetOuter(bvRaised); }},
      {"Gradient", [&] { box->Gradient().SetActive(true); }},
      {"CaptionGradient", [&] { box->CaptionGradient().SetSteps(10); }},
      {"CaptionShift", [&] { box->CaptionShift().SetY(2); }},
      {"Colors", [&] { box->Colors().SetCaptionActive(clBackground); }},
      {"Illumination", [&] { box->Illumination().SetShadowDepth(3); }},
  };
  // The settle and counter reset come first, so paints left over from the previous change are not
  // counted.
  for (const auto& c : changes) {
    XPTestWindow::Settle();
    box->paints = 0;
    afterPaints = 0;
    c.change();
    XPTestWindow::Settle();
    // Each change of a sub-object must produce exactly one paint and one AfterPaint call.
    EXPECT_EQ(box->paints, 1) << c.name;
    EXPECT_EQ(afterPaints, 1) << c.name;
    // Setting the same value a second time must not add another paint.
    c.change();
    XPTestWindow::Settle();
    EXPECT_EQ(box->paints, 1) << c.name << " set again: no change";
  }
}

TEST(GroupBox, OptionsDeriveTheAutomaticColours) {
  XPTestWindow form;
  auto* box = new TVcgGroupBox(form.window.get());
  box->Colors().SetAutomaticShadow(true);
  box->Colors().SetAutomaticHighlight(true);
  form.window->SetColor(clBtnFace);
  // Re-applying the unchanged options makes the box recompute its automatic shadow and highlight
  // from the window colour set just before.
  box->SetOptions(box->Options());
  EXPECT_EQ(box->Colors().Shadow(), RGB(152, 148, 140));
  EXPECT_EQ(box->Colors().Highlight(), RGB(252, 248, 240));
}

// The pixels of the box in the rectangle that have the colour.
std::set<std::pair<int, int>> PixelsIn(TVcgGroupBox* box, const TRect& r, TColor color) {
  // A fresh grab on each call, so the result reflects the latest repaint.
  const QImage picture = box->grab().toImage();
  std::set<std::pair<int, int>> pixels;
  // The scan covers the half-open ranges from Left to Right and from Top to Bottom; for example,
  // {0, 0, 3, 2} checks six pixels.
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      if (ToTColor(picture.pixelColor(x, y)) == color) pixels.insert({x, y});
    }
  }
  return pixels;
}

TEST(GroupBox, ADisabledBoxPushesItsCaption) {
  XPTestWindow form;
  auto* box = new TVcgGroupBox(form.window.get());
  ApplyFormLook(*box);
  box->setGeometry(0, 0, 200, 80);
  box->SetCaption("Pushed");
  box->SetCaptionTextStyle(fstRaised);
  form.Show();
  // The plain text in yellow shows where the letters are.
  box->SetCaptionTextStyle(fstNone);
  box->Colors().SetTextActive(clYellow);
  // The caption pixels that are yellow now mark where the letters lie.
  const std::set<std::pair<int, int>> text = PixelsIn(box, box->CaptionRect(), clYellow);
  ASSERT_FALSE(text.empty());
  box->SetCaptionTextStyle(fstRaised);
  box->setEnabled(false);
  // Pushed: the highlight (white) one down and right, then the shadow (the
  // caption's own grey) in place, over it.
  const TRect inside = InflateRect(box->CaptionRect(), -2, -2);
  std::set<std::pair<int, int>> expected;
  // The expected white pixels are the text moved by (1, 1), minus any that land on a letter pixel,
  // since the shadow is drawn over them; for example, text at (10, 5) and (11, 6) leaves (11, 6)
  // in shadow and lets (12, 7) stay white.
  for (const auto& [x, y] : text) {
    if (!text.count({x + 1, y + 1}) && PtInRect(inside, {x + 1, y + 1})) expected.insert({x + 1, y + 1});
  }
  EXPECT_EQ(PixelsIn(box, inside, clWhite), expected);
  // A disabled box does not draw the yellow face at all.
  EXPECT_TRUE(PixelsIn(box, box->CaptionRect(), clYellow).empty()) << "no face";
}

TEST(GroupBox, AnEmptyCaptionDrawsTheFrameOnly) {
  XPTestWindow form;
  auto* box = new TVcgGroupBox(form.window.get());
  ApplyFormLook(*box);
  box->setGeometry(0, 0, 100, 50);
  form.Show();
  QImage picture = box->grab().toImage();
  EXPECT_EQ(ToTColor(picture.pixelColor(50, 0)), ColorToRGB(clBtnShadow)) << "the frame at the top";
  // Shifting the caption down by 4 moves the frame top above the box, while the left side at x 0
  // still shows the frame.
  box->CaptionShift().SetY(4);
  picture = box->grab().toImage();
  EXPECT_EQ(ToTColor(picture.pixelColor(50, 0)), ColorToRGB(clBtnFace)) << "(0 - 4) div 2: above the box";
  EXPECT_EQ(ToTColor(picture.pixelColor(0, 20)), ColorToRGB(clBtnShadow));
}

TEST(GroupBox, GlyphsBesideTheCaption) {
  XPTestWindow form;
  auto* box = new TVcgGroupBox(form.window.get());
  box->setGeometry(0, 0, 200, 80);
  box->SetCaption("Glyph");
  // The 6 x 6 glyph is filled with magenta and has one marker pixel at (2, 2); the collapsed glyph
  // differs from it only in that pixel.
  QImage expanded(6, 6, QImage::Format_RGB32);
  expanded.fill(qRgb(255, 0, 255));
  expanded.setPixel(2, 2, qRgb(0, 0, 200));
  QImage collapsed = expanded;
  collapsed.setPixel(2, 2, qRgb(200, 0, 0));
  box->SetGlyphExpanded(expanded);
  box->SetGlyphCollapsed(collapsed);
  form.Show();
  const TRect caption = box->CaptionRect();
  // The glyph is centred down the caption, and the offset is clamped at 0 for short captions; for
  // example, a caption 17 pixels high gives (17 - 6) / 2 = 5.
  const int offset = std::max(0, (caption.Height() - 6) / 2);
  // The lambda reads the pixel again on every call, so each check sees the current glyph.
  const auto glyphPixel = [&] { return PixelOf(box, caption.Left + 2, caption.Top + offset + 2); };
  EXPECT_EQ(glyphPixel(), RGB(0, 0, 200));
  // The glyph's magenta corner is not drawn, so the caption's own ground shows there.
  EXPECT_NE(PixelOf(box, caption.Left, caption.Top + offset), RGB(255, 0, 255)) << "the ground shows through";
  box->SetCollapsed(true);
  EXPECT_EQ(glyphPixel(), RGB(200, 0, 0));
  box->setEnabled(false);
  EXPECT_EQ(glyphPixel(), ColorToRGB(clBtnShadow)) << "drawn disabled";
}

TEST(GroupBox, DraggingScrollsTheScrollArea) {
  XPTestWindow form;
  auto* area = new QScrollArea(form.window.get());
  area->setGeometry(0, 0, 220, 100);
  auto* contents = new QWidget;
  contents->resize(200, 400);
  auto* box = new TVcgGroupBox(contents);
  box->setGeometry(0, 0, 200, 400);
  box->SetCaption("Scroll");
  area->setWidget(contents);
  form.Show();
  // Starting at 50 leaves room to scroll in either direction.
  area->verticalScrollBar()->setValue(50);
  // Pressing at y 80 and moving to y 60 is a drag of 20 pixels upward, which takes the scroll bar
  // from 50 to 70.
  form.MoveTo(box, {100, 80});
  form.Press(box, {100, 80});
  // The hand cursor is shown as soon as the button is pressed.
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
  form.MoveTo(box, {100, 60});
  EXPECT_EQ(area->verticalScrollBar()->value(), 70) << "dragging up by 20 scrolls down by 20";
  form.Release(box, {100, 60});
  EXPECT_FALSE(box->testAttribute(Qt::WA_SetCursor)) << "the hand goes with the release";
  EXPECT_FALSE(box->Collapsed());
}

TEST(GroupBox, AFormsBoxStaysOpenWhenItsCaptionIsClicked) {
  XPTestWindow form;
  // The box gets a name, its geometry and a caption padded with spaces.
  TVcgGroupBox* box = MakeFormGroupBox(form.window.get(), "gb_Test", QRect(0, 0, 200, 120), " Parameters ");
  auto* child = new QLineEdit(box);
  child->setGeometry(10, 30, 80, 24);
  form.Show();
  EXPECT_EQ(box->objectName(), "gb_Test");
  EXPECT_EQ(box->CaptionRect().Left, (200 - box->CaptionRect().Width()) / 2) << "centred";
  const TRect caption = box->CaptionRect();
  // A real QTest click on the caption centre, which a box made this way ignores.
  QTest::mouseClick(box, Qt::LeftButton, {},
                    QPoint((caption.Left + caption.Right) / 2, (caption.Top + caption.Bottom) / 2));
  EXPECT_FALSE(box->Collapsed());
  EXPECT_EQ(box->height(), 120);
  EXPECT_TRUE(child->isVisible());
}

// As the application does it: a box whose active caption colour is
// switched while the window is on the screen, seen on the screen.
TEST(GroupBox, TheScreenShowsTheFrameAndTheSwitchedCaption) {
  XPTestWindow form;
  auto* box = new TVcgGroupBox(form.window.get());
  ApplyFormLook(*box);
  box->setGeometry(20, 10, 240, 100);
  box->SetCaption("Lights");
  form.Show();
  // The window is settled first and then grabbed from the screen, so the test checks what is
  // actually shown rather than what the box would paint on request.
  const auto screenshot = [&] {
    XPTestWindow::Settle();
    return form.window->screen()->grabWindow(form.window->winId()).toImage();
  };
  // Box coordinates are mapped into the window's, because the shot covers the whole window; for
  // example, box point (10, 5) is window point (30, 15) for a box placed at (20, 10).
  const auto at = [](const QImage& shot, const TVcgGroupBox* b, int x, int y) {
    return ToTColor(shot.pixelColor(b->mapTo(b->window(), QPoint(x, y))));
  };
  // The frame's top row is worked out from the font height with a caption shift of 0.
  const int frameTop = FrameTop(box->fontMetrics().height(), 0);
  const TRect caption = box->CaptionRect();
  const TColor shadow = ColorToRGB(clBtnShadow);
  const TColor light = ColorToRGB(clBtnHighlight);
  const TColor face = ColorToRGB(clBtnFace);

  QImage shot = screenshot();
  // Each side of the frame is one pixel wide, with face colour on both sides of it.
  EXPECT_EQ(at(shot, box, 10, frameTop), shadow) << "the frame's top, one pixel";
  EXPECT_EQ(at(shot, box, 10, frameTop + 1), face);
  EXPECT_EQ(at(shot, box, 10, frameTop - 1), face);
  EXPECT_EQ(at(shot, box, 0, 60), shadow);
  EXPECT_EQ(at(shot, box, 1, 60), face);
  EXPECT_EQ(at(shot, box, 238, 60), shadow) << "the right side one pixel in";
  EXPECT_EQ(at(shot, box, 239, 60), face);
  EXPECT_EQ(at(shot, box, 100, 98), shadow);
  EXPECT_EQ(caption.Left, (240 - caption.Width()) / 2) << "centred";
  const int middle = (caption.Top + caption.Bottom) / 2;
  EXPECT_EQ(at(shot, box, caption.Left, middle), light) << "raised outside";
  EXPECT_EQ(at(shot, box, caption.Left + 1, middle), shadow) << "lowered inside";
  EXPECT_EQ(at(shot, box, caption.Right - 1, middle), shadow);
  EXPECT_EQ(at(shot, box, caption.Right - 2, middle), light);
  EXPECT_EQ(at(shot, box, caption.Right - 3, caption.Top + 2), shadow) << "filled with the active caption colour";

  // Switching the active caption colour changes only the caption fill, while the caption border
  // and the frame stay as they were.
  box->Colors().SetCaptionActive(clBackground);
  shot = screenshot();
  EXPECT_EQ(at(shot, box, caption.Right - 3, caption.Top + 2), ColorToRGB(clBackground));
  EXPECT_EQ(at(shot, box, caption.Left, middle), light);
  EXPECT_EQ(at(shot, box, 10, frameTop), shadow);
  // fgoCanCollapse is added because the setter ignores collapsing without it.
  box->SetOptions(box->Options() | fgoCanCollapse);
  box->SetCollapsed(true);
  shot = screenshot();
  EXPECT_EQ(at(shot, box, caption.Right - 3, caption.Top + 2), shadow) << "collapsed: the inactive colour";
}

}  // namespace
