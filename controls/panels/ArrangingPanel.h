#pragma once
#include <QPoint>

#include <functional>

#include "controls/core/panels/ArrangeWalk.h"
#include "controls/extension/ExControls.h"
#include "controls/panels/PanelBevels.h"
#include "platform/core/Alignment.h"

class TVcPanel;

// How a panel lays out its children in rows. Each change arranges the
// panel again (AutoArrange and AutoSize only when switched on).
class TVcArrangeSettings {
 public:
  explicit TVcArrangeSettings(TVcPanel& panel) : panel_(panel) {}

  bool AutoArrange() const { return autoArrange_; }
  void SetAutoArrange(bool arrange);
  TVcAutoSizePanel AutoSize() const { return rules_.AutoSize; }
  void SetAutoSize(TVcAutoSizePanel autoSize);
  bool WrapControls() const { return rules_.WrapControls; }
  void SetWrapControls(bool wrap);
  int BorderLeft() const { return rules_.BorderLeft; }
  void SetBorderLeft(int border);
  int BorderTop() const { return rules_.BorderTop; }
  void SetBorderTop(int border);
  int DistanceVertical() const { return rules_.DistanceVertical; }
  void SetDistanceVertical(int distance);
  int DistanceHorizontal() const { return rules_.DistanceHorizontal; }
  void SetDistanceHorizontal(int distance);
  int MaxWidth() const { return rules_.MaxWidth; }
  void SetMaxWidth(int width);

  // Takes every setting of the other and arranges again.
  void Assign(const TVcArrangeSettings& source);
  const ArrangeRules& Rules() const { return rules_; }

 private:
  template <class T>
  void Change(T& field, T value, bool arrange = true);

  TVcPanel& panel_;
  bool autoArrange_ = false;
  ArrangeRules rules_;
};

using TVcResizeParentEvent = std::function<void(QObject* sender, int left, int top, int width, int height)>;
using TVcBeforeMoveEvent = std::function<void(QObject* sender, QPoint point, bool& canMove)>;
using TVcPanelPaintEvent = std::function<void(QObject* sender, Canvas& canvas)>;

// A panel that can arrange its children in rows (wrapping and sizing
// itself to them), draw a flat border, let its parent show through, take
// a hot colour while the pointer is over it, be dragged by its body and be
// resized by a grip in its bottom-right corner.
class TVcPanel : public TVcCustomPanel {
 public:
  explicit TVcPanel(QWidget* parent = nullptr);
  ~TVcPanel() override;

  TVcArrangeSettings& ArrangeSettings() { return arrangeSettings_; }
  // Lays the children out now, when arranging is on and not held.
  void ArrangeControls();
  // Holds arranging until as many EnableArrange calls.
  void DisableArrange() { ++arrangeLock_; }
  void EnableArrange();
  // What the rows took at the last arranging, borders included.
  int ArrangedWidth() const { return arrangedWidth_; }
  int ArrangedHeight() const { return arrangedHeight_; }

  // A new size tells OnResizeParent, or else arranges a parent panel.
  void SetWidth(int width);
  void SetHeight(int height);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool FlatBorder() const { return flatBorder_; }
  void SetFlatBorder(bool flat);
  TColor FlatBorderColor() const { return flatBorderColor_; }
  void SetFlatBorderColor(TColor color);
  // The caption wraps at words instead of staying on one line.
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine);
  TColor HotColor() const { return hotColor_; }
  void SetHotColor(TColor color);
  bool Sizeable() const { return sizeable_; }
  void SetSizeable(bool sizeable);
  bool Movable() const { return movable_; }
  void SetMovable(bool movable) { movable_ = movable; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

  void Loaded() override;

  TVcResizeParentEvent OnResizeParent;
  TVcPanelPaintEvent OnPaint;
  TVcBeforeMoveEvent OnBeforeMove;
  TNotifyEvent OnAfterMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void MouseEnter(QWidget* control) override;
  void MouseLeave(QWidget* control) override;
  void SizeChanged() override;
  void TextChanged() override;
  void ColorChanged() override;
  void ControlsListChanged(QWidget* control, bool inserting) override;

 private:
  friend class TVcArrangeSettings;
  void Rearrange();
  void SizeSet(bool changed);
  bool TransparentUnthemed() const;
  bool InSizingCorner(QPoint point) const;
  bool InMovingArea(QPoint point) const;
  void DrawCaption(Canvas& canvas);
  void DrawSizeGrip(Canvas& canvas);

  TVcArrangeSettings arrangeSettings_;
  int arrangeLock_ = 0;
  bool arranging_ = false;
  int arrangedWidth_ = 0;
  int arrangedHeight_ = 0;
  bool transparent_ = false;
  bool flatBorder_ = false;
  TColor flatBorderColor_ = clBtnShadow;
  bool multiLine_ = false;
  TColor hotColor_ = clBtnFace;
  TColor savedColor_ = clBtnFace;
  bool hot_ = false;
  bool sizeable_ = false;
  bool sizing_ = false;
  bool movable_ = false;
  bool moving_ = false;
  QPoint lastPoint_;
  TAlignment alignment_ = taCenter;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
};
