#pragma once
#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include <cstdint>

#include "controls/core/xp/XPDrawRules.h"
#include "controls/extension/ExControls.h"
#include "platform/ModalResult.h"

// The base of the XP-style buttons and check boxes: what happens to the
// control (text, enabled state, focus, mouse, parent's colour and font,
// position, size) reaches one overridable operation each, which keeps the
// draw state (highlighted, clicked, focused) and repaints only when the
// redraw set names that notification.

using TXPRedrawSet = std::uint16_t;
inline constexpr TXPRedrawSet rsTextChanged = 1u << 0;
inline constexpr TXPRedrawSet rsBorderChanged = 1u << 1;
inline constexpr TXPRedrawSet rsEnabledChanged = 1u << 2;
inline constexpr TXPRedrawSet rsFocusChanged = 1u << 3;
inline constexpr TXPRedrawSet rsMouseDown = 1u << 4;
inline constexpr TXPRedrawSet rsMouseEnter = 1u << 5;
inline constexpr TXPRedrawSet rsMouseLeave = 1u << 6;
inline constexpr TXPRedrawSet rsMouseMove = 1u << 7;
inline constexpr TXPRedrawSet rsMouseUp = 1u << 8;
inline constexpr TXPRedrawSet rsParentColorChanged = 1u << 9;
inline constexpr TXPRedrawSet rsParentFontChanged = 1u << 10;
inline constexpr TXPRedrawSet rsPosChanged = 1u << 11;
inline constexpr TXPRedrawSet rsResized = 1u << 12;
inline constexpr TXPRedrawSet kDefaultRedrawSet = rsTextChanged | rsEnabledChanged | rsFocusChanged | rsMouseDown |
                                                  rsMouseEnter | rsMouseLeave | rsMouseUp | rsParentColorChanged;

class TVcXPCustomControl : public TVcExCustomControl {
 public:
  explicit TVcXPCustomControl(QWidget* parent = nullptr);

  TXPDrawState DrawState() const { return drawState_; }
  // Between a left button press on the control and its release.
  bool Clicking() const { return clicking_; }
  // The window's focused control is an XP button.
  bool IsSibling() const { return isSibling_; }

  TXPRedrawSet RedrawSet() const { return redrawSet_; }
  void SetRedrawSet(TXPRedrawSet set) { redrawSet_ = set; }

  // What a click gives the control's dialog (see SetFormModalResult).
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  TNotifyEvent OnClick;

  // Shown, enabled, in a shown window.
  bool CanFocus() const;

  // The dialog takes ModalResult, DoClick runs (OnClick), and then a modal
  // dialog whose result is still set ends with it.
  virtual void Click();

  // Repaints wait from LockRedraw until UnlockRedraw, which repaints once.
  virtual void LockRedraw();
  virtual void UnlockRedraw();
  // Repaints unless locked.
  virtual void Redraw();

 protected:
  virtual void RequestRedraw();
  virtual void DoBorderChanged();
  virtual void DoEnabledChanged();
  virtual void DoFocusChanged();
  virtual void DoMouseDown();
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();
  virtual void DoMouseMove();
  virtual void DoMouseUp();
  virtual void DoParentColorChanged();
  virtual void DoParentFontChanged();
  virtual void DoPosChanged();
  virtual void DoResized();
  virtual void DoTextChanged();

  // The click's own work; by default OnClick.
  virtual void DoClick();

  void SetDrawState(TXPDrawState state) { drawState_ = state; }
  // Repaints when the redraw set holds the notification.
  void RedrawFor(TXPRedrawSet notification);

  // The layer's notifications, each followed by its operation.
  void TextChanged() override;
  void FontChanged() override;
  void ParentFontChanged() override;
  void EnabledChanged() override;
  void FocusChanged(QWidget* focused) override;
  void MouseEnter(QWidget* control) override;
  void MouseLeave(QWidget* control) override;
  void ParentColorChanged() override;
  void SizeChanged() override;
  bool WantDialogChar(int key, TShiftState shift, const QString& keyText) override;

  bool event(QEvent* e) override;
  // Qt's own repaints on enabled, palette, font and focus changes give way
  // to the redraw set.
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // Space presses the control like the left button, and its release clicks.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  TXPDrawState drawState_ = 0;
  bool clicking_ = false;
  bool updating_ = false;
  bool isSibling_ = false;
  TModalResult modalResult_ = mrNone;
  TXPRedrawSet redrawSet_ = kDefaultRedrawSet;
  QPoint lastPointer_;  // on the screen, from the last mouse event
};
