#pragma once
#include <QPointer>

#include <functional>
#include <vector>

#include "controls/core/panels/RollOutGeometry.h"
#include "controls/extension/ExControls.h"
#include "platform/ImageList.h"

// The colours of a roll-out; every change fires OnChange.
class TVcRollOutColors {
 public:
  TColor FrameBottom() const { return frameBottom_; }
  void SetFrameBottom(TColor color) { Change(frameBottom_, color); }
  TColor HotTrackText() const { return hotTrackText_; }
  void SetHotTrackText(TColor color) { Change(hotTrackText_, color); }
  TColor FrameTop() const { return frameTop_; }
  void SetFrameTop(TColor color) { Change(frameTop_, color); }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { Change(color_, color); }
  TColor ButtonTop() const { return buttonTop_; }
  void SetButtonTop(TColor color) { Change(buttonTop_, color); }
  TColor ButtonBottom() const { return buttonBottom_; }
  void SetButtonBottom(TColor color) { Change(buttonBottom_, color); }
  TColor ButtonColor() const { return buttonColor_; }
  void SetButtonColor(TColor color) { Change(buttonColor_, color); }

  std::function<void()> OnChange;

 private:
  void Change(TColor& field, TColor color) {
    if (field == color) return;
    field = color;
    if (OnChange) OnChange();
  }

  TColor frameBottom_ = clBtnHighlight;
  TColor hotTrackText_ = clWindowText;
  TColor frameTop_ = clBtnShadow;
  TColor color_ = clBtnFace;
  TColor buttonTop_ = clBtnHighlight;
  TColor buttonBottom_ = clBtnShadow;
  TColor buttonColor_ = clBtnFace;
};

// The strip's image: which image of the list in each state, and how far
// it stands from the strip's start.
class TVcRollOutImageOptions {
 public:
  int Offset() const { return offset_; }
  void SetOffset(int offset);
  // The list goes out of use when it is deleted.
  ImageList* Images() const { return images_.Images(); }
  void SetImages(ImageList* images);
  int IndexCollapsed() const { return indexCollapsed_; }
  void SetIndexCollapsed(int index);
  int IndexExpanded() const { return indexExpanded_; }
  void SetIndexExpanded(int index);

  std::function<void()> OnChange;

 private:
  void Changed();

  int offset_ = 5;
  ImageListLink images_{[this] { Changed(); }};
  int indexCollapsed_ = 1;
  int indexExpanded_ = 0;
};

// A panel with a button strip along its top (or left) edge that collapses
// the panel to the strip and expands it again, keeping a collapsed and an
// expanded size. Roll-outs of one parent with the same GroupIndex expand
// one at a time.
class TVcRollOut : public TVcCustomPanel {
 public:
  explicit TVcRollOut(QWidget* parent = nullptr);

  bool Collapsed() const { return collapsed_; }
  void SetCollapsed(bool collapsed);
  virtual void Collapse() { SetCollapsed(true); }
  virtual void Expand() { SetCollapsed(false); }

  TVcPlacement Placement() const { return placement_; }
  void SetPlacement(TVcPlacement placement);
  // The strip's thickness; the collapsed height follows it.
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int height);
  // Extra indent of the children's area.
  int ChildOffset() const { return childOffset_; }
  void SetChildOffset(int offset);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  // A click anywhere toggles, not only on the strip.
  bool ToggleAnywhere() const { return toggleAnywhere_; }
  void SetToggleAnywhere(bool anywhere) { toggleAnywhere_ = anywhere; }
  bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool show);
  // The width of the frame, in one-pixel rings.
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);

  // The kept sizes: expanded and collapsed width and height. Each applies
  // at once where it is the size of the present state.
  int FAWidth() const { return sizes_.ExpandedWidth; }
  void SetFAWidth(int width);
  int FAHeight() const { return sizes_.ExpandedHeight; }
  void SetFAHeight(int height);
  int FCWidth() const { return sizes_.CollapsedWidth; }
  void SetFCWidth(int width);
  int FCHeight() const { return sizes_.CollapsedHeight; }
  void SetFCHeight(int height);

  TVcRollOutColors& Colors() { return colors_; }
  TVcRollOutImageOptions& ImageOptions() { return imageOptions_; }
  // Where a click toggles the panel.
  TRect ButtonRect() const { return RollOutButtonRect(placement_, buttonHeight_, {width(), height()}); }

  TNotifyEvent OnExpand;
  TNotifyEvent OnCollapse;
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool WantDialogChar(int key, TShiftState shift, const QString& keyText) override;
  void MouseLeave(QWidget* control) override;
  void SizeChanged() override;
  void TextChanged() override;
  void ColorChanged() override;
  void FocusSet(QWidget* previous) override;
  void FocusKilled(QWidget* next) override;

 private:
  // Takes the size of the present state, keeping the far edge of a panel
  // aligned to the bottom or the right.
  void ApplySize();
  void NotifyGroup();
  void UpdateTabStops();
  void Realign();
  void Toggle();
  // A press or release a child control left unhandled reaches the roll-out
  // too; it is the child's, and neither focuses nor toggles the roll-out.
  bool OnChild(const QMouseEvent& event) const;
  void DrawFrame(Canvas& canvas);
  void DrawStrip(Canvas& canvas);

  int groupIndex_ = 0;
  TVcPlacement placement_ = plTop;
  bool collapsed_ = false;
  bool mouseDown_ = false;
  bool overButton_ = false;
  RollOutSizes sizes_;
  int buttonHeight_ = 20;
  int childOffset_ = 0;
  TVcRollOutColors colors_;
  TVcRollOutImageOptions imageOptions_;
  bool toggleAnywhere_ = true;
  bool showFocus_ = true;
  int bevelWidth_ = 1;
  // The descendants whose tab stop collapsing took away.
  std::vector<QPointer<QWidget>> savedTabStops_;
};
