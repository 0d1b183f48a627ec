#pragma once
#include <QPointer>

#include "controls/appearance/FontCopy.h"
#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/label/LabelGeometry.h"
#include "controls/extension/ExControls.h"
#include "controls/extension/MouseEvents.h"
#include "platform/ImageList.h"

// A label without a window of its own, with a text shadow, turned text, an
// image beside the text, a square or rounded frame, a hot-track font, a
// focus mark while its FocusControl has the focus, text ellipses and an
// address opened when it is clicked. Its text can come from a data
// provider's selected item (Provider).
class TVcCustomLabel : public TVcGraphicControl, public IVcDataConsumerOwner {
 public:
  explicit TVcCustomLabel(QWidget* parent = nullptr);
  ~TVcCustomLabel() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Sized to the text.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // Takes the focus on the caption's accelerator; shows the focus mark.
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* control);
  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor color);
  TFont Font() const { return TFont(font(), fontColor_); }
  // clNone: no frame.
  TColor FrameColor() const { return frameColor_; }
  void SetFrameColor(TColor color);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  // Kept free on all four sides.
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  // The corner size of a rounded frame; 0 frames square.
  int RoundedFrame() const { return roundedFrame_; }
  void SetRoundedFrame(int corner);
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor color);
  // 0 to 255 pixels; 0 lays the shadow under the text.
  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int size);
  TShadowPosition ShadowPos() const { return shadowPos_; }
  void SetShadowPos(TShadowPosition position);
  // '&' marks the accelerator, "&&" shows '&'.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);
  bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool show);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  // Degrees counter-clockwise, -360 to 360.
  int Angle() const { return angle_; }
  void SetAngle(int degrees);
  // A click opens URL with the desktop (Shell.h).
  bool AutoOpenURL() const { return autoOpenURL_; }
  void SetAutoOpenURL(bool open) { autoOpenURL_ = open; }
  QString URL() const { return url_; }
  void SetURL(const QString& url) { url_ = url; }
  // HotTrackFont while the mouse is over the label.
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool hotTrack);
  const TFont& HotTrackFont() const { return hotTrackFont_; }
  void SetHotTrackFont(const TFont& font);
  TVcTrackFontOptions HotTrackFontOptions() const { return hotTrackFontOptions_; }
  void SetHotTrackFontOptions(TVcTrackFontOptions options);
  ImageList* Images() const { return images_.Images(); }
  void SetImages(ImageList* images);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // Between image and text.
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);
  TVcTextEllipsis TextEllipsis() const { return textEllipsis_; }
  void SetTextEllipsis(TVcTextEllipsis ellipsis);
  // The consumer through which a provider's selected item supplies the
  // text or draws itself.
  TVcDataConsumer& Provider() const { return *provider_; }

  // The provider item's text when it has one, else the caption.
  QString Text() const;
  // OnClick, then the address.
  virtual void Click();

  // The bounds the text needs when AutoSize is set.
  void AdjustBounds();

  bool IsLoading() const override { return Control::IsLoading(); }
  void RepaintOwner() override { update(); }
  void Loaded() override;

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void MouseEnter(QWidget* control) override;
  void MouseLeave(QWidget* control) override;
  void FocusChanged(QWidget* focused) override;
  void FontChanged() override;
  void TextChanged() override;
  bool WantDialogChar(int key, TShiftState shift, const QString& keyText) override;

  // Draws the text into the rectangle, or with DT_CALCRECT measures it
  // into the rectangle.
  void DoDrawText(Canvas& canvas, TRect& rect, unsigned flags);

 private:
  IVcDataItem* ProviderItem() const;
  bool HasValidImage() const;
  TFont ShownFont() const { return hotFontShown_ ? hotTrackFont_ : Font(); }
  void ShadowText(Canvas& canvas, const QString& text, TRect& rect, unsigned flags, int size, TColor color,
                  TShadowPosition position);
  void DrawRotatedText(Canvas& canvas, QString text, TRect& rect, unsigned flags);
  void SizeChanging();

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  QPointer<QWidget> focusControl_;
  TColor fontColor_ = clWindowText;
  TColor frameColor_ = clNone;
  TTextLayout layout_ = tlTop;
  int margin_ = 0;
  int roundedFrame_ = 0;
  TColor shadowColor_ = clBtnHighlight;
  int shadowSize_ = 0;
  TShadowPosition shadowPos_ = spRightBottom;
  bool showAccelChar_ = true;
  bool showFocus_ = false;
  bool transparent_ = false;
  bool wordWrap_ = false;
  int angle_ = 0;
  bool autoOpenURL_ = false;
  QString url_;
  bool hotTrack_ = false;
  TFont hotTrackFont_;
  TVcTrackFontOptions hotTrackFontOptions_ = hoFollowFont | hoPreserveColor | hoPreserveStyle;
  bool hotFontShown_ = false;
  ImageListLink images_{[this] { SizeChanging(); }};
  int imageIndex_ = -1;
  int spacing_ = 4;
  TVcTextEllipsis textEllipsis_ = teNone;
  Ref<TVcDataConsumer> provider_;
  // The left button went down on the label.
  bool pressed_ = false;
  // FocusControl has the focus.
  bool active_ = false;
};

using TVcLabel = TVcCustomLabel;
