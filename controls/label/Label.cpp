/*
 * Implements the windowless label: setters store a value and either repaint or, where the text's
 * extent may change, go through SizeChanging, which re-measures with AdjustBounds and then
 * repaints. Painting fills or frames the background, then DoDrawText draws the text; the same
 * DoDrawText, given DT_CALCRECT, measures it for AdjustBounds. A data provider's selected item
 * comes first: a renderer item measures and draws itself through LabelDataCanvas, a text item
 * replaces the caption. Level text is drawn with a shadow copy under it, turned text through the
 * painter's transform, and a list image sits at the left margin.
 */
#include "controls/label/Label.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

#include "controls/core/dataprovider/ItemInterfaces.h"
#include "controls/core/dataprovider/RenderInterfaces.h"
#include "controls/drawing/ThemedDrawing.h"
#include "controls/extension/HoverTests.h"
#include "controls/system/Shell.h"
#include "platform/DialogKeys.h"
#include "platform/core/SystemMetrics.h"

namespace {

// The one service code the data consumer is created with.
constexpr int kServiceCode = 2;
// Turned text is cut to this many characters before it is measured or drawn.
constexpr int kMaxRotatedText = 4096;

// The label's canvas as item renderers draw on it: its font and brush.
class LabelDataCanvas : public IVcDataCanvas {
 public:
  // Holds the canvas by reference: it is built on the stack in DoDrawText and must not outlive
  // that call.
  explicit LabelDataCanvas(Canvas& canvas) : canvas_(canvas) {}

  TVcDataSize TextExtent(std::string_view text) override {
    // Converted with the view's explicit length, so the text need not end in a null.
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {canvas_.TextWidth(shown), canvas_.TextHeight(shown)};
  }
  void TextRect(const TVcDataRect& clip, int x, int y, std::string_view text) override {
    QPainter& painter = canvas_.Painter();
    painter.save();
    // The rectangle arrives as edges and Qt wants a size, so left 10 and right 50 give width 40;
    // the clip is intersected with the current one and the save/restore pair puts it back.
    painter.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top), Qt::IntersectClip);
    canvas_.TextOut(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter.restore();
  }

 private:
  Canvas& canvas_;
};

TBrush SolidBrush(TColor color) {
  TBrush brush;
  brush.Color = color;
  return brush;
}

TRect Union(const TRect& a, const TRect& b) {
  // The box around both, used to widen a measured rectangle by its shadow: (0,0,10,10) and
  // (2,3,12,13) give (0,0,12,13).
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

TVcCustomLabel::TVcCustomLabel(QWidget* parent)
    : TVcGraphicControl(parent), provider_(MakeRef<TVcDataConsumer>(this, std::initializer_list<int>{kServiceCode})) {
  SetParentColor(true);
  SetHintColor(clInfoBk);
  // Starts as the label's font; FontChanged and SetHotTrackFontOptions later copy the font into it
  // under the options.
  hotTrackFont_ = Font();
  // A provider change may change the item's text or size, so it resizes as well as repaints.
  provider_->OnChanged = [this](int) {
    AdjustBounds();
    update();
  };
  // AdjustBounds does nothing while loading; Loaded calls it again once the properties are in.
  AdjustBounds();
}

// The consumer goes first, while the label it calls back is whole.
TVcCustomLabel::~TVcCustomLabel() { provider_.reset(); }

// Shared by every setter that can change the text's extent: re-measures (only with AutoSize) and
// repaints.
void TVcCustomLabel::SizeChanging() {
  AdjustBounds();
  update();
}

void TVcCustomLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  update();
}

void TVcCustomLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  SizeChanging();
}

void TVcCustomLabel::SetFocusControl(QWidget* control) {
  focusControl_ = control;
  // The focus mark shows at once when the control already has the focus.
  active_ = control && control == QApplication::focusWidget();
  update();
}

void TVcCustomLabel::SetFontColor(TColor color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  // Goes through FontChanged, since the colour is part of Font() and must reach the hot-track font
  // too.
  FontChanged();
}

void TVcCustomLabel::SetFrameColor(TColor color) {
  if (color == frameColor_) return;
  frameColor_ = color;
  update();
}

void TVcCustomLabel::SetLayout(TTextLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  SizeChanging();
}

void TVcCustomLabel::SetMargin(int margin) {
  if (margin == margin_) return;
  margin_ = margin;
  SizeChanging();
}

void TVcCustomLabel::SetRoundedFrame(int corner) {
  if (corner == roundedFrame_) return;
  roundedFrame_ = corner;
  update();
}

void TVcCustomLabel::SetShadowColor(TColor color) {
  if (color == shadowColor_) return;
  shadowColor_ = color;
  update();
}

void TVcCustomLabel::SetShadowSize(int size) {
  size = std::clamp(size, 0, 255);
  if (size == shadowSize_) return;
  shadowSize_ = size;
  SizeChanging();
}

void TVcCustomLabel::SetShadowPos(TShadowPosition position) {
  if (position == shadowPos_) return;
  shadowPos_ = position;
  update();
}

void TVcCustomLabel::SetShowAccelChar(bool show) {
  if (show == showAccelChar_) return;
  showAccelChar_ = show;
  SizeChanging();
}

void TVcCustomLabel::SetShowFocus(bool show) {
  if (show == showFocus_) return;
  showFocus_ = show;
  update();
}

void TVcCustomLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  update();
}

void TVcCustomLabel::SetWordWrap(bool wrap) {
  if (wrap == wordWrap_) return;
  wordWrap_ = wrap;
  SizeChanging();
}

void TVcCustomLabel::SetAngle(int degrees) {
  degrees = std::clamp(degrees, -360, 360);
  if (degrees == angle_) return;
  angle_ = degrees;
  SizeChanging();
}

void TVcCustomLabel::SetHotTrack(bool hotTrack) {
  if (hotTrack == hotTrack_) return;
  hotTrack_ = hotTrack;
  update();
}

void TVcCustomLabel::SetHotTrackFont(const TFont& font) {
  hotTrackFont_ = font;
  // Resizes only while the hot font is shown; otherwise it takes effect on the next mouse enter.
  if (hotFontShown_) SizeChanging();
}

void TVcCustomLabel::SetHotTrackFontOptions(TVcTrackFontOptions options) {
  if (options == hotTrackFontOptions_) return;
  hotTrackFontOptions_ = options;
  CopyFontExcept(hotTrackFont_, Font(), options);
  if (hotFontShown_) SizeChanging();
}

void TVcCustomLabel::SetImages(ImageList* images) {
  // Resizes only when the image list link reports a change.
  if (images_.SetImages(images)) SizeChanging();
}

void TVcCustomLabel::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  SizeChanging();
}

void TVcCustomLabel::SetSpacing(int spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  SizeChanging();
}

void TVcCustomLabel::SetTextEllipsis(TVcTextEllipsis ellipsis) {
  if (ellipsis == textEllipsis_) return;
  textEllipsis_ = ellipsis;
  update();
}

void TVcCustomLabel::Loaded() {
  TVcGraphicControl::Loaded();
  provider_->Loaded();
  // The measuring skipped while loading happens now, after the provider is loaded.
  AdjustBounds();
}

IVcDataItem* TVcCustomLabel::ProviderItem() const {
  if (!provider_->GetProvider()) return nullptr;
  auto* select = provider_->query<IVcDataItemSelect>();
  return select ? select->GetItem() : nullptr;
}

// With a provider the item owns the text area, so no image is drawn and no room is kept for one.
bool TVcCustomLabel::HasValidImage() const { return Images() && imageIndex_ >= 0 && !provider_->GetProvider(); }

QString TVcCustomLabel::Text() const {
  // Held while the item is read, so the provider stays selected on this consumer until the text is
  // copied.
  const ProviderSelection selection = provider_->SelectOnProvider();
  if (IVcDataItem* item = ProviderItem()) {
    if (auto* text = item->query<IVcDataItemText>()) return QString::fromStdString(text->GetText());
  }
  return Caption();
}

// Mouse.

void TVcCustomLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  CheckHover();
}

void TVcCustomLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Click runs handlers that may delete the label; the QPointer tells whether it still exists
  // before CheckHover.
  const QPointer<TVcCustomLabel> alive = this;
  // A click needs the left button to go down on the label and come up inside it; exchange clears
  // pressed_ in the same test.
  if (event->button() == Qt::LeftButton && std::exchange(pressed_, false) &&
      rect().contains(event->position().toPoint())) {
    Click();
  }
  if (alive) CheckHover();
}

void TVcCustomLabel::Click() {
  // No data item takes clicks: the provider interfaces have none to offer.
  const QPointer<TVcCustomLabel> alive = this;
  if (OnClick) OnClick(this);
  // Checked again because OnClick may have deleted the label.
  if (alive && autoOpenURL_ && !url_.isEmpty()) ShellOpenFile(url_);
}

void TVcCustomLabel::MouseEnter(QWidget* control) {
  // A null control means the mouse itself; a disabled label, a background application or a mouse
  // already inside leave the state alone, so a repeated enter does not resize again.
  if (!control && (!isEnabled() || !IsForegroundTask() || MouseInControl())) return;
  if (!control && hotTrack_) {
    hotFontShown_ = true;
    SizeChanging();
  }
  TVcGraphicControl::MouseEnter(control);
}

void TVcCustomLabel::MouseLeave(QWidget* control) {
  // A leave without a prior enter changes nothing.
  if (!control && !MouseInControl()) return;
  if (!control && hotFontShown_) {
    hotFontShown_ = false;
    SizeChanging();
  }
  TVcGraphicControl::MouseLeave(control);
}

void TVcCustomLabel::FocusChanged(QWidget* focused) {
  active_ = focusControl_ && focused == focusControl_;
  // The focus state only shows as a mark, so without ShowFocus nothing needs repainting.
  if (showFocus_) update();
}

void TVcCustomLabel::FontChanged() {
  CopyFontExcept(hotTrackFont_, Font(), hotTrackFontOptions_);
  TVcGraphicControl::FontChanged();
  SizeChanging();
}

void TVcCustomLabel::TextChanged() {
  TVcGraphicControl::TextChanged();
  SizeChanging();
}

bool TVcCustomLabel::WantDialogChar(int key, TShiftState shift, const QString& keyText) {
  if (showAccelChar_ && focusControl_ && isEnabled() && isVisible() &&
      IsAccelerator(static_cast<char16_t>(key), Caption())) {
    focusControl_->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return TVcGraphicControl::WantDialogChar(key, shift, keyText);
}

// Size.

void TVcCustomLabel::AdjustBounds() {
  if (!autoSize_ || IsLoading()) return;
  // Measuring needs a painter with the font; a 1x1 image gives one without touching the screen.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  Canvas canvas(painter);
  // With margin 2, free is 7: a label 100 wide measures in 93, and text 50 wide gives width 57 and
  // height bottom plus 4.
  const int free = 3 * margin_ + 1;
  TRect measured = Rect(0, 0, std::max(width() - free, 0), 0);
  DoDrawText(canvas, measured,
             DT_CALCRECT | DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | AlignmentTextFlag(alignment_));
  // Turned text measures its margins itself; level text is drawn from the
  // left margin to the right one taken twice.
  const int newWidth = angle_ == 0 ? measured.Right + free : measured.Right;
  const int newHeight = angle_ == 0 ? measured.Bottom + 2 * margin_ : measured.Bottom;
  // Right-justified labels keep their right edge: x 10, width 100 and new width 57 give left 53.
  const int left = alignment_ == taRightJustify ? x() + width() - newWidth : x();
  setGeometry(left, y(), newWidth, newHeight);
}

// Painting.

void TVcCustomLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  // A disabled label drops the focus state, so no focus mark is drawn.
  if (!isEnabled()) active_ = false;
  const TRect client = Rect(0, 0, width(), height());

  canvas.Brush = SolidBrush(Color());
  // A rounded frame fills itself, so the themed background is painted only for an opaque label
  // without one.
  if (!transparent_ && (roundedFrame_ == 0 || frameColor_ == clNone)) {
    DrawThemedBackground(this, canvas, client, true);
  }
  if (frameColor_ != clNone) {
    canvas.Pen.Color = frameColor_;
    if (roundedFrame_ > 0) {
      canvas.Brush.Style = transparent_ ? bsClear : bsSolid;
      canvas.RoundRect(client, roundedFrame_, roundedFrame_);
    } else {
      // FrameRect draws with the brush, so the brush takes the frame colour.
      canvas.Brush.Color = frameColor_;
      canvas.FrameRect(client);
    }
    // The pen is reset so the text drawing that follows starts from a plain pen.
    canvas.Pen = TPen{};
  }

  TRect text = Rect(margin_ + 1, margin_, client.Right - margin_ - 1, client.Bottom - margin_);
  const unsigned flags = (wordWrap_ ? DT_WORDBREAK : 0) | DT_EXPANDTABS | AlignmentTextFlag(alignment_);
  if (layout_ != tlTop) {
    TRect measured = text;
    DoDrawText(canvas, measured, flags | DT_CALCRECT);
    const int room = height() - measured.Bottom;
    // Bottom layout moves the text by the whole spare height, centre by half: height 40 and
    // measured bottom 20 give 20 or 10.
    text = OffsetRect(text, 0, layout_ == tlBottom ? room : room / 2);
  }
  text.Left = margin_;
  text.Right -= margin_;
  DoDrawText(canvas, text, flags);

  if (showFocus_ && focusControl_ && active_) {
    // The focus mark reaches one pixel past the text on each side.
    text = InflateRect(text, 1, 0);
    canvas.Brush = SolidBrush(Color());
    canvas.DrawFocusRect(text);
  }
}

void TVcCustomLabel::DoDrawText(Canvas& canvas, TRect& rect, unsigned flags) {
  const bool measuring = flags & DT_CALCRECT;
  {
    // Scoped to this block, so the selection ends before the caption is drawn.
    const ProviderSelection selection = provider_->SelectOnProvider();
    IVcDataItem* item = ProviderItem();
    if (auto* renderer = item ? item->query<IVcDataItemRenderer>() : nullptr) {
      canvas.Brush = SolidBrush(Color());
      canvas.Font = ShownFont();
      LabelDataCanvas itemCanvas(canvas);
      if (measuring) {
        const TVcDataSize size = renderer->Measure(itemCanvas);
        rect.Right = rect.Left + size.cx;
        rect.Bottom = rect.Top + size.cy;
      } else {
        renderer->Draw(itemCanvas, {rect.Left, rect.Top, rect.Right, rect.Bottom},
                       isEnabled() ? 0u : unsigned{ddsDisabled});
      }
      // A renderer item replaces the caption, shadow, turned text and image entirely.
      return;
    }
  }

  QString text = Text();
  // An empty caption, or a lone accelerator mark that shows nothing, measures as a space so the
  // label keeps one line's height.
  if (measuring && (text.isEmpty() || (text == u"&" && showAccelChar_))) text = QStringLiteral(" ");
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  flags |= EllipsisTextFlag(textEllipsis_);

  canvas.Font = ShownFont();
  // The background is painted already: text cells must not cover a shadow.
  canvas.Brush.Style = bsClear;
  // Disabled text is flat grey: an embossed grey is too faint to read.
  if (!isEnabled()) canvas.Font.Color = clGrayText;
  const bool image = HasValidImage();
  // The text moves right by the image and the gap: width 16 and spacing 4 move it 20 pixels.
  if (image) rect.Left += Images()->Width() + spacing_;
  if (angle_ == 0) {
    ShadowText(canvas, text, rect, flags, shadowSize_, shadowColor_, shadowPos_);
  } else {
    DrawRotatedText(canvas, text, rect, flags);
  }
  if (image && !measuring) {
    // The image sits at the left margin, placed vertically by the same layout as the text.
    const int top = LabelImageTop(layout_, height(), Images()->Height(), margin_, margin_);
    Images()->Draw(canvas, margin_, top, imageIndex_, isEnabled());
  }
}

void TVcCustomLabel::ShadowText(Canvas& canvas, const QString& text, TRect& rect, unsigned flags, int size,
                                TColor color, TShadowPosition position) {
  const TPoint offset = ShadowOffset(position, size);
  TRect shadow = OffsetRect(rect, offset.X, offset.Y);
  const TColor fontColor = canvas.Font.Color;
  canvas.Font.Color = color;
  // The shadow goes first so the text is drawn over it.
  canvas.DrawText(text, shadow, flags);
  canvas.Font.Color = fontColor;
  canvas.DrawText(text, rect, flags);
  // A measuring call thus counts the shadow in the label's size.
  rect = Union(rect, shadow);
}

void TVcCustomLabel::DrawRotatedText(Canvas& canvas, QString text, TRect& rect, unsigned flags) {
  text.truncate(kMaxRotatedText);
  // Measures as a space for the same reason as level text.
  if ((flags & DT_CALCRECT) && text.isEmpty()) text = QStringLiteral(" ");
  const RotatedTextBox box =
      PlaceRotatedText(canvas.TextWidth(text), canvas.TextHeight(text), angle_, autoSize_, rect.Width(), rect.Height());
  const int imageWidth = HasValidImage() ? Images()->Width() : 0;
  if (flags & DT_CALCRECT) {
    // Measuring adds the image width and both margins, since AdjustBounds takes turned text's size
    // as it stands.
    rect.Right = rect.Left + box.Width + imageWidth + 2 * margin_;
    rect.Bottom = rect.Top + box.Height + 2 * margin_;
    return;
  }
  const TPoint at{box.X + imageWidth + margin_, box.Y + margin_};
  QPainter& painter = canvas.Painter();
  const auto write = [&](TPoint where, TColor textColor) {
    painter.save();
    painter.translate(where.X, where.Y);
    // Positive degrees turn clockwise on a Qt painter, so the angle is negated to turn the text
    // counter-clockwise.
    painter.rotate(-angle_);
    canvas.Font.Color = textColor;
    canvas.TextOut(0, 0, text);
    painter.restore();
  };
  const TColor fontColor = canvas.Font.Color;
  // Unlike level text, turned text draws a shadow only when its size is above zero.
  if (shadowSize_ > 0) {
    const TPoint offset = ShadowOffset(shadowPos_, shadowSize_);
    write({at.X + offset.X, at.Y + offset.Y}, shadowColor_);
  }
  write(at, isEnabled() ? fontColor : clGrayText);
  // The shadow and disabled colours were set on the canvas font, so its colour is put back.
  canvas.Font.Color = fontColor;
}
