#pragma once
#include <QMenu>
#include <QPointer>

#include <memory>

#include "controls/buttons/ButtonGlyph.h"
#include "controls/extension/ExControls.h"
#include "controls/appearance/FontCopy.h"
#include "controls/extension/MouseEvents.h"
#include "controls/buttons/RepeatTimer.h"
#include "platform/ModalResult.h"
#include "platform/ActionClient.h"

// A button without a window of its own: a push button that can stay down
// as a member of a group, repeat its click while held, drop down a menu,
// follow the mouse with a hot-track look and show a glyph beside or above
// its caption (TVcxButtonGlyph). It can be tied to an action
// (SpeedButtonActionLinks.h).

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
enum TVcDropDownMenuPos { dmpBottom, dmpRight };

// A filled frame over the whole button while the mouse is over it.
struct TVcSpeedButtonHotTrackOptions {
  bool Enabled = false;
  TColor Color = 0xD2BDB6;
  TColor FrameColor = 0x6A240A;
  friend bool operator==(const TVcSpeedButtonHotTrackOptions&, const TVcSpeedButtonHotTrackOptions&) = default;
};

// The frame of a classic button face in rings of clWindowFrame and the
// face colour made lighter and darker by 64: raised, or sunken when
// pressed; one ring when flat. The rectangle shrinks to the face inside.
void DrawButtonFrame(Canvas& canvas, TRect& rect, bool pressed, TColor face, TButtonStyle style, bool flat);

class TVcCustomSpeedButton : public TVcGraphicControl, public TActionClient {
 public:
  explicit TVcCustomSpeedButton(QWidget* parent = nullptr);

  TAlignment Alignment() const { return glyph_.Alignment; }
  void SetAlignment(TAlignment alignment);
  // A pressed group member may be released by clicking it.
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
  // Repeats the click while the button is held.
  bool AllowTimer() const { return allowTimer_; }
  void SetAllowTimer(bool allow);
  // 0: no group. The members of a group under one parent release each other.
  int GroupIndex() const { return groupIndex_; }
  // Leaving every group releases the button.
  void SetGroupIndex(int group);
  // Qt paints every widget off-screen first; kept as a setting.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool buffered) { doubleBuffered_ = buffered; }
  bool Down() const { return down_; }
  // Ignored outside a group; a pressed button stays down unless AllowAllUp.
  // Pressing releases the pressed member of the group.
  void SetDown(bool down);
  // Shown when the button is pressed.
  QMenu* DropDownMenu() const { return dropDownMenu_; }
  void SetDropDownMenu(QMenu* menu);
  // No frame unless hovered or pressed.
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // A flat button shows its glyph grey while the mouse is elsewhere.
  bool GrayedInactive() const { return grayedInactive_; }
  void SetGrayedInactive(bool grayed);
  bool GrayNewStyle() const { return glyph_.GrayNewStyle(); }
  void SetGrayNewStyle(bool grayNewStyle);
  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor color);
  TFont Font() const { return TFont(font(), fontColor_); }
  // HotTrackFont while hovered or pressed.
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool hotTrack);
  const TFont& HotTrackFont() const { return hotTrackFont_; }
  void SetHotTrackFont(const TFont& font);
  // What HotTrackFont keeps when the font changes (FontCopy.h).
  TVcTrackFontOptions HotTrackFontOptions() const { return hotTrackFontOptions_; }
  void SetHotTrackFontOptions(TVcTrackFontOptions options);
  const TVcSpeedButtonHotTrackOptions& HotTrackOptions() const { return hotTrackOptions_; }
  void SetHotTrackOptions(const TVcSpeedButtonHotTrackOptions& options);
  // Milliseconds before the first repeated click, and between the others.
  int InitPause() const { return initPause_; }
  void SetInitPause(int milliseconds) { initPause_ = milliseconds; }
  int RepeatInterval() const { return repeatInterval_; }
  void SetRepeatInterval(int milliseconds) { repeatInterval_ = milliseconds; }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  // -1 centres glyph and caption.
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  // Draws a small triangle when a drop-down menu is set.
  bool MarkDropDown() const { return markDropDown_; }
  void SetMarkDropDown(bool mark);
  TVcDropDownMenuPos MenuPosition() const { return menuPosition_; }
  void SetMenuPosition(TVcDropDownMenuPos position) { menuPosition_ = position; }
  // Given to the dialog the button is in on a click; not 0 ends it.
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);
  TButtonStyle Style() const { return style_; }
  void SetStyle(TButtonStyle style);
  // Shows the parent through instead of filling with Color.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool WordWrap() const { return glyph_.WordWrap; }
  void SetWordWrap(bool wrap);

  TButtonState DrawState() const { return state_; }
  // The left button went down on the button and is still held.
  bool Dragging() const { return dragging_; }

  // Tells the dialog the modal result, then runs OnClick.
  virtual void Click();
  // The hover look of another control, passed on (the colour button's
  // halves light up together).
  void SendMouseEnter() { MouseEnter(nullptr); }
  void SendMouseLeave() { MouseLeave(nullptr); }

  // Makes the glyph image of the first look at once.
  void Loaded() override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

 protected:
  // Draws glyph and caption into the face rectangle.
  virtual void PaintImage(Canvas& canvas, const TRect& rect, bool drawMark, TButtonState state, TPoint offset) = 0;
  // The face, frame, glyph and caption; descendants draw over it.
  virtual void Paint(Canvas& canvas);
  // The hover or pressed look of a HotTrack button.
  bool HotTrackLook() const { return hotTrack_ && (MouseInControl() || dragging_); }
  unsigned TextFlags() const { return AlignmentTextFlag(glyph_.Alignment); }
  TVcxButtonGlyph& ButtonGlyph() { return glyph_; }
  const TVcxButtonGlyph& ButtonGlyph() const { return glyph_; }
  // The glyph bitmap, for the buttons that show one: 1 to 5 images side by
  // side, more count as 5.
  const QImage& Glyph() const { return glyph_.Glyph(); }
  void SetGlyph(const QImage& glyph);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(int count);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  void MouseEnter(QWidget* control) override;
  void MouseLeave(QWidget* control) override;
  void FontChanged() override;
  void TextChanged() override;
  bool WantDialogChar(int key, TShiftState shift, const QString& keyText) override;
  std::unique_ptr<TActionLink> CreateActionLink() override;
  void ActionChange(TAction& action, bool checkDefaults) override;

 private:
  void LeftButtonDown(TPoint at);
  void LeftButtonUp(TPoint at);
  void ShowDropDownMenu(TPoint at);
  QPoint DropDownMenuTopLeft() const;
  void ButtonPressed(int group, const TVcCustomSpeedButton& sender);
  void RepeatTick();
  void SettleState();
  void PaintThemed(Canvas& canvas, bool drawMark, TButtonState imageState);
  void PaintClassic(Canvas& canvas, bool drawMark, TButtonState imageState);

  TVcxButtonGlyph glyph_;
  TButtonState state_ = bsUp;
  bool down_ = false;
  bool dragging_ = false;
  // The press showed the drop-down menu; it is the click.
  bool clickInMouseDown_ = false;
  bool allowAllUp_ = false;
  bool allowTimer_ = false;
  int groupIndex_ = 0;
  bool doubleBuffered_ = true;
  QPointer<QMenu> dropDownMenu_;
  bool flat_ = false;
  bool grayedInactive_ = true;
  TColor fontColor_ = clBtnText;
  bool hotTrack_ = false;
  TFont hotTrackFont_;
  TVcTrackFontOptions hotTrackFontOptions_ = hoFollowFont | hoPreserveColor | hoPreserveStyle;
  TVcSpeedButtonHotTrackOptions hotTrackOptions_;
  int initPause_ = 500;
  int repeatInterval_ = 100;
  TButtonLayout layout_ = blGlyphTop;
  int margin_ = -1;
  bool markDropDown_ = true;
  TVcDropDownMenuPos menuPosition_ = dmpBottom;
  TModalResult modalResult_ = mrNone;
  int spacing_ = 1;
  TButtonStyle style_ = bsAutoDetect;
  bool transparent_ = false;
  std::unique_ptr<RepeatTimer> repeatTimer_;
};

// The speed button with a glyph bitmap, and a second one for its hot-track
// look.
class TVcSpeedButton : public TVcCustomSpeedButton {
 public:
  explicit TVcSpeedButton(QWidget* parent = nullptr);

  using TVcCustomSpeedButton::Glyph;
  using TVcCustomSpeedButton::NumGlyphs;
  using TVcCustomSpeedButton::SetGlyph;
  using TVcCustomSpeedButton::SetNumGlyphs;
  // Shown instead of Glyph in the hot-track look, when set.
  const QImage& HotTrackGlyph() const { return hotTrackGlyph_.Glyph(); }
  void SetHotTrackGlyph(const QImage& glyph) { hotTrackGlyph_.SetGlyph(glyph); }

 protected:
  void PaintImage(Canvas& canvas, const TRect& rect, bool drawMark, TButtonState state, TPoint offset) override;
  // Also the action's group (while loading only into a button without
  // one), and its image as the glyph while there is none.
  void ActionChange(TAction& action, bool checkDefaults) override;

 private:
  TVcxButtonGlyph hotTrackGlyph_;
};
