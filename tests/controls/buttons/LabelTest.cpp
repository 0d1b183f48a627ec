/*
 * Exercises TVcLabel: automatic sizing from caption, margin, alignment and angle; painting of
 * shadows, frames, images, the focus mark, text placement, ellipsis and wrapping; and its response
 * to clicks, hovering and a data provider. The helpers measure text with the label's own font and
 * probe rendered images pixel by pixel, so expected sizes follow whatever font is in use. Some
 * tests show the window and move the real screen pointer, and PointerPut puts the pointer back
 * when it goes out of scope. Tests that replace the shell open service or attach a provider undo
 * that before they end.
 */
#include <QCursor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/core/dataprovider/DataClassOf.h"
#include "controls/core/dataprovider/DataItemExtensions.h"
#include "controls/core/dataprovider/ItemSelect.h"
#include "controls/core/dataprovider/RenderInterfaces.h"
#include "controls/label/Label.h"
#include "controls/system/Shell.h"
#include "fixtures/dataprovider/ProviderFakes.h"
#include "tests/controls/buttons/ButtonTestSupport.h"

namespace {

// Measured with the widget's own font, so expected sizes match the font the label draws with.
int TextWidth(const QWidget& widget, const QString& text) {
  return QFontMetrics(widget.font()).horizontalAdvance(text);
}
int LineHeight(const QWidget& widget) { return QFontMetrics(widget.font()).height(); }

// Whether some pixel of the image has the colour.
bool Shows(const QImage& image, TColor color, QRect area = QRect()) {
  // A null area means the whole image; the scan stops at the first matching pixel.
  if (area.isNull()) area = image.rect();
  // The loops run to bottom() and right() inclusive, since for QRect those are the last row and
  // column inside it.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Pixel(image, x, y) == color) return true;
    }
  }
  return false;
}

// The screen's pointer at a point for the length of a test; the tests that
// follow in this program find it where it was.
class PointerPut {
 public:
  // The position is saved before the move and restored in the destructor; copying is deleted so
  // the restore happens once.
  explicit PointerPut(QPoint at) : before_(QCursor::pos()) { QCursor::setPos(at); }
  ~PointerPut() { QCursor::setPos(before_); }
  PointerPut(const PointerPut&) = delete;
  PointerPut& operator=(const PointerPut&) = delete;

 private:
  QPoint before_;
};

class Label : public testing::Test {
 protected:
  void SetUp() override {
    // The label is owned by window_ and moved off the corner so changes to its right edge can be
    // seen; the window is shown only by the tests that need events.
    label_ = new TVcLabel(&window_);
    label_->move(10, 10);
    window_.resize(300, 200);
  }

  QWidget window_;
  TVcLabel* label_ = nullptr;
};

TEST_F(Label, AutoSizeFitsTheTextAndMeasuresNothingAsABlank) {
  // An empty caption is measured as a single space; the label's width is the text advance plus 1,
  // as the "&Name" check also shows.
  const int blank = TextWidth(*label_, " ") + 1;
  EXPECT_EQ(label_->size(), QSize(blank, LineHeight(*label_))) << "no caption";
  // A lone "&" counts as empty, so it measures as the blank too.
  label_->SetCaption("&");
  EXPECT_EQ(label_->width(), blank) << "a lone accelerator mark";
  label_->SetCaption("&Name");
  EXPECT_EQ(label_->width(), TextWidth(*label_, "Name") + 1);
  label_->SetMargin(3);
  // Margin 3 adds 9 to the width but 6 to the height.
  EXPECT_EQ(label_->size(), QSize(TextWidth(*label_, "Name") + 1 + 9, LineHeight(*label_) + 6));
  label_->SetAlignment(taRightJustify);
  // The right edge is taken before the caption grows, to check that only the left edge moves.
  const int right = label_->geometry().right();
  label_->SetCaption("Longer name");
  EXPECT_EQ(label_->geometry().right(), right) << "a right-aligned label keeps its right edge";
}

TEST_F(Label, TurnedTextTakesItsTurnedBox) {
  label_->SetCaption("Vertical");
  const int tw = TextWidth(*label_, "Vertical");
  const int th = LineHeight(*label_);
  label_->SetAngle(90);
  // At 90 and -90 degrees width and height swap, each plus 4; e.g. text 40 wide and 15 high gives
  // a 19 x 44 label, while 180 gives 44 x 19.
  EXPECT_EQ(label_->size(), QSize(th + 4, tw + 4));
  label_->SetAngle(-90);
  EXPECT_EQ(label_->size(), QSize(th + 4, tw + 4));
  label_->SetAngle(180);
  EXPECT_EQ(label_->size(), QSize(tw + 4, th + 4));

  // Drawn upwards from the bottom: the text's ink stays inside the label.
  ClassicLook classic;
  label_->SetAngle(90);
  const QImage image = Render(*label_);
  // The ink lies within the turned text box inset by 2, and the top two rows stay blank.
  EXPECT_TRUE(Shows(image, clBlack, QRect(2, 2, th, tw)));
  EXPECT_FALSE(Shows(image, clBlack, QRect(0, 0, label_->width(), 2)));
}

TEST_F(Label, ShadowsAndTheDisabledLook) {
  ClassicLook classic;
  label_->SetCaption("Shadow");
  label_->SetShadowColor(clRed);
  label_->SetShadowSize(2);
  label_->SetShadowPos(spRightBottom);
  const QImage shadowed = Render(*label_);
  EXPECT_TRUE(Shows(shadowed, clBlack));
  EXPECT_TRUE(Shows(shadowed, clRed)) << "the shadow is not covered by the text's cells";
  // With size 2 placed right and below, the leftmost two columns hold no shadow.
  EXPECT_FALSE(Shows(shadowed, clRed, QRect(0, 0, 2, label_->height()))) << "it lies right and below";

  label_->SetShadowSize(0);
  label_->setEnabled(false);
  const QImage disabled = Render(*label_);
  // Disabled text is drawn flat in clGrayText: no highlight, which an embossed look would use, and
  // no black.
  EXPECT_TRUE(Shows(disabled, ColorToRGB(clGrayText)));
  EXPECT_FALSE(Shows(disabled, ColorToRGB(clBtnHighlight))) << "flat, not embossed";
  EXPECT_FALSE(Shows(disabled, clBlack));
}

TEST_F(Label, FramesImagesAndTheFocusMark) {
  ClassicLook classic;
  label_->SetAutoSize(false);
  label_->resize(80, 24);
  label_->SetFrameColor(clBlue);
  // The middle of the left edge lies on the frame.
  EXPECT_EQ(Pixel(Render(*label_), 0, 12), clBlue);
  label_->SetRoundedFrame(10);
  const QImage rounded = Render(*label_);
  EXPECT_EQ(Pixel(rounded, 40, 0), clBlue);
  // With a round corner of 10 the top-left pixel falls outside the frame, so what lies under the
  // label shows.
  EXPECT_EQ(Pixel(rounded, 0, 0), clWhite) << "outside the round corner the parent shows";
  EXPECT_EQ(Pixel(rounded, 40, 12), ColorToRGB(clBtnFace));
  label_->SetFrameColor(clNone);

  // One red 8 x 8 image, drawn beside the text and centred vertically with tlCenter.
  ImageList images(8, 8);
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  images.Add(red);
  label_->SetImages(&images);
  label_->SetImageIndex(0);
  label_->SetLayout(tlCenter);
  EXPECT_EQ(Pixel(Render(*label_), 3, 12), clRed) << "the image beside the text, centred";

  // A second edit lets the focus move away from the edit the label is tied to, so the two renders
  // differ only by its focus.
  auto* other = new QLineEdit(&window_);
  other->move(100, 50);
  auto* edit = new QLineEdit(&window_);
  edit->move(100, 100);
  label_->SetCaption("&Name");
  label_->SetFocusControl(edit);
  label_->SetShowFocus(true);
  window_.show();
  window_.activateWindow();
  // Focus can only be given inside an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  other->setFocus();
  // QTRY_VERIFY waits, since the focus changes through the event loop.
  QTRY_VERIFY(other->hasFocus());
  const QImage unfocused = Render(*label_);
  edit->setFocus();
  QTRY_VERIFY(edit->hasFocus());
  EXPECT_NE(Render(*label_), unfocused) << "the focus mark shows while the edit has the focus";
}

// The bounding box of the black text pixels.
QRect TextInk(const QImage& image) {
  // Uniting the empty box with a one-pixel rect gives that pixel, so the box grows from nothing
  // and stays empty when no pixel is black.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Pixel(image, x, y) == clBlack) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Where the text lands in a 120 x 60 label, probed on its pixels.
TEST_F(Label, TextPlacementEllipsisTransparencyAndWrapping) {
  ClassicLook classic;
  const int line = LineHeight(*label_);
  constexpr int width = 120;
  constexpr int height = 60;
  // Each case has a name, a setup and a check, and runs on its own fresh 120 x 60 label captioned
  // "Text".
  const struct {
    const char* name;
    std::function<void(TVcLabel&)> set;
    std::function<void(const QImage&)> check;
  } cases[] = {
      {"top", [](TVcLabel&) {},
       [line](const QImage& image) { EXPECT_LT(TextInk(image).bottom(), line); }},
      {"centred down",
       [](TVcLabel& l) { l.SetLayout(tlCenter); },
       [line](const QImage& image) {
         const QRect ink = TextInk(image);
         // With tlCenter the ink lies in the middle line-high band; e.g. a line of 15 gives rows
         // 22 to 36.
         EXPECT_GE(ink.top(), (height - line) / 2);
         EXPECT_LT(ink.bottom(), (height - line) / 2 + line);
       }},
      {"at the bottom",
       [](TVcLabel& l) { l.SetLayout(tlBottom); },
       [line, height](const QImage& image) {
         const QRect ink = TextInk(image);
         // With tlBottom the ink lies in the last line-high band.
         EXPECT_GE(ink.top(), height - line);
         EXPECT_LT(ink.bottom(), height);
       }},
      {"clipped without an ellipsis",
       [](TVcLabel& l) { l.SetCaption("WWWWWWWWWWWWWWWWWWWWWWWW"); },
       [](const QImage& image) { EXPECT_GE(TextInk(image).right(), width - 6) << "up to the edge"; }},
      {"an end ellipsis",
       [](TVcLabel& l) {
         l.SetCaption("WWWWWWWWWWWWWWWWWWWWWWWW");
         l.SetTextEllipsis(teEndEllipsis);
       },
       [line](const QImage& image) {
         // The last inked column is a dot on the base line, not a letter.
         const int last = TextInk(image).right();
         // Only the upper half of the last inked column is checked: a dot sits low, while a W
         // would leave ink there.
         for (int y = 0; y < line / 2; ++y) EXPECT_NE(Pixel(image, last, y), clBlack) << y;
       }},
      {"opaque", [](TVcLabel&) {},
       [](const QImage& image) { EXPECT_EQ(Pixel(image, 100, 50), ColorToRGB(clBtnFace)); }},
      {"transparent", [](TVcLabel& l) { l.SetTransparent(true); },
       [](const QImage& image) {
         EXPECT_EQ(Pixel(image, 100, 50), clWhite) << "what lies under the label shows";
         EXPECT_FALSE(TextInk(image).isEmpty());
       }},
      {"one line without word wrap",
       [](TVcLabel& l) { l.SetCaption("one two three four five six"); },
       [line](const QImage& image) { EXPECT_LT(TextInk(image).bottom(), line); }},
      {"word wrap breaks between words",
       [](TVcLabel& l) {
         l.SetCaption("one two three four five six");
         l.SetWordWrap(true);
       },
       [line, width](const QImage& image) {
         const QRect ink = TextInk(image);
         // Wrapping puts ink below the first line but keeps it inside the width.
         EXPECT_GE(ink.bottom(), line) << "a second line";
         EXPECT_LT(ink.right(), width);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new label so settings from one case do not reach the next.
    TVcLabel label(&window_);
    label.SetAutoSize(false);
    label.resize(width, height);
    label.SetCaption("Text");
    c.set(label);
    c.check(Render(label));
  }
}

TEST_F(Label, AClickOpensTheAddressWhenAsked) {
  std::vector<QUrl> opened;
  // The fake records the address and reports success, so no real browser opens.
  SetShellOpenService([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  int clicks = 0;
  label_->OnClick = [&clicks](QObject*) { ++clicks; };
  label_->SetCaption("Home page");
  label_->SetURL("https://example.org/");
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  // Without AutoOpenURL a click only fires OnClick.
  QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(opened.empty());
  label_->SetAutoOpenURL(true);
  QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(3, 3));
  // ASSERT so opened[0] is not read when nothing was opened.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("https://example.org/"));
  // Removing the fake keeps it from the tests that follow.
  SetShellOpenService(nullptr);
}

TEST_F(Label, TheHotFontShowsWhileTheMouseIsOver) {
  label_->SetCaption("Hot");
  label_->SetHotTrack(true);
  // A double-size hot font makes the auto-sized label visibly taller while hovered.
  TFont bold = label_->HotTrackFont();
  bold.setPixelSize(label_->font().pixelSize() * 2);
  label_->SetHotTrackFont(bold);
  const QSize normal = label_->size();
  window_.show();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  Hover(*label_);
  EXPECT_GT(label_->height(), normal.height());
  // A Leave event sent directly is enough to bring back the label's own size.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(label_, &leave);
  EXPECT_EQ(label_->size(), normal);

  // A label its click disables counts as left, under the pointer or not.
  label_->OnClick = [this](QObject*) { label_->setEnabled(false); };
  // The real pointer sits on the label, so its hot state cannot come from the pointer having moved
  // away.
  const PointerPut pointer(label_->mapToGlobal(QPoint(3, 3)));
  // Waits until the platform reports the label under the pointer.
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::widgetAt(QCursor::pos()) == label_; }));
  Hover(*label_);
  const int hotHeight = label_->height();
  ASSERT_GT(hotHeight, normal.height());
  QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(label_->isEnabled());
  EXPECT_LT(label_->height(), hotHeight) << "the own font is back";
}

// An item that draws itself as a 30 x 12 block and notes how it is drawn.
class BlockRenderer : public TVcDataItemAggregatedObject, public IVcDataItemRenderer {
 public:
  static constexpr std::string_view kClassName = "BlockRenderer";
  using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  // Each call records the state it is drawn in and writes "item" at the rect's top-left corner.
  void Draw(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state) override {
    states.push_back(state);
    canvas.TextRect(rect, rect.left, rect.top, "item");
  }
  // A fixed 30 x 12 size, which the label grows by 1 in width as it does with text.
  TVcDataSize Measure(IVcDataCanvas&) override { return {30, 12}; }

  // Static, so the test can read the states after the extension is created inside the item; it is
  // cleared before use.
  static inline std::vector<unsigned> states;
};

TEST_F(Label, TheProvidersSelectedItemGivesTheText) {
  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  TVcBaseDataItem& item = AppendItem(provider->Items(), "A");
  item.CreateExtension<TVcDataItemTextImpl>().SetText("Provided");
  // Lists the item-select consumer's data class, which the test later fetches from the label's
  // Provider().
  provider->wantedExtensions = {&DataClassOf<TVcDataConsumerItemSelect>()};
  label_->SetCaption("Own");
  label_->Provider().SetCurrentProvider(provider.get());
  EXPECT_EQ(label_->Text(), "Own") << "no item selected";
  label_->Provider().FindExtension<TVcDataConsumerItemSelect>()->SetItem(&item);
  // With an item selected, its text replaces the caption and the auto size follows it.
  EXPECT_EQ(label_->Text(), "Provided");
  EXPECT_EQ(label_->width(), TextWidth(*label_, "Provided") + 1);

  // An item that draws itself is measured and drawn by itself.
  BlockRenderer::states.clear();
  item.CreateExtension<BlockRenderer>();
  // AdjustBounds is called by hand so the new renderer extension is measured.
  label_->AdjustBounds();
  EXPECT_EQ(label_->size(), QSize(30 + 1, 12));
  label_->setEnabled(false);
  Render(*label_);
  // Drawn once, in the disabled state only.
  EXPECT_EQ(BlockRenderer::states, std::vector<unsigned>{ddsDisabled});
  // The provider is detached before it and its item go out of scope.
  label_->Provider().SetCurrentProvider(nullptr);
}

}  // namespace
