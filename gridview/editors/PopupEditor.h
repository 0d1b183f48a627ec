#pragma once
#include <cstdint>
#include <memory>

#include "gridview/editors/ButtonCellEditor.h"
#include "gridview/popups/PopupView.h"

// Whether the text of a drop-down editor can be typed, or only picked.
enum TDropDownStyle : std::uint8_t { dsDropDown, dsDropDownList };

// An editor whose arrow button drops a popup down below it; what is picked
// there becomes the text. Escape closes an open popup. In the list style
// nothing can be typed: a press anywhere drops the popup down, and the
// editor paints its text itself, highlighted while it has the focus.
class TPopupEditor : public TCustomButtonCellEditor {
 public:
  // No focus frame in the list style.
  bool HideFocus() const { return hideFocus_; }
  void SetHideFocus(bool hide);
  TDropDownStyle Style() const { return style_; }
  void SetStyle(TDropDownStyle style);

  TPopupView& Popup() const { return *popup_; }
  // Shows the popup below the editor, set up by the editor's kind.
  void DropDown();

  bool UsesDefaultPaint() const override { return style_ != dsDropDownList; }
  // Empty in the list style: there is no typing.
  TRect GetEditRect() const override;

  // After a pick closed the popup.
  NotifyEvent OnPopupClose;

 protected:
  TPopupEditor(std::unique_ptr<TPopupView> popup, QWidget* parent);

  // Sets the popup up before it shows; its font and width are the editor's.
  virtual void PreparePopup() {}
  // The text picked in the popup becomes the editor's.
  virtual void Picked(const QString& text);

  void ButtonPressed() override;
  void PaintEditor(Canvas& canvas) override;
  void UpdateReadOnly() override;

  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TPopupView* popup_;  // a window of the editor's
  TDropDownStyle style_ = dsDropDown;
  bool hideFocus_ = false;
};
