#pragma once
#include <QPoint>
#include <QString>

#include <optional>

#include "controls/buttons/OfficeColorPanel.h"
#include "controls/extension/ExForm.h"
#include "controls/label/Label.h"

// The drop-down of a colour button: a window holding a colour panel, with
// a drag bar above it that tears the window off into a floating tool
// window. It closes when the user clicks elsewhere (it is a popup) or
// presses Escape.

// The bar: active-caption coloured with the move cursor while the mouse is
// over it, inactive-caption coloured otherwise.
class TVcSubDragBar : public TVcLabel {
 public:
  explicit TVcSubDragBar(QWidget* parent);

  // The left button went down on the bar and the mouse moved.
  std::function<void()> OnStartDrag;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void MouseEnter(QWidget* control) override;
  void MouseLeave(QWidget* control) override;

 private:
  bool mouseDown_ = false;
};

class TVcOfficeColorForm : public TVcForm {
 public:
  static constexpr const char* kCaption = "Color Window";
  static constexpr const char* kDragBarHint = "Drag to float";

  // The form belongs to `owner` and goes with it.
  explicit TVcOfficeColorForm(QWidget* owner);

  TVcOfficeColorPanel& ColorPanel() const { return *colorPanel_; }
  TVcSubDragBar& DragBar() const { return *dragBar_; }

  bool Flat() const { return colorPanel_->Flat(); }
  void SetFlat(bool flat) { colorPanel_->SetFlat(flat); }
  bool ShowDragBar() const { return showDragBar_; }
  void SetShowDragBar(bool show);
  int DragBarHeight() const { return dragBarHeight_; }
  void SetDragBarHeight(int height);
  int DragBarSpace() const { return dragBarSpace_; }
  void SetDragBarSpace(int space);
  // A floating form is a tool window with a title that stays until closed.
  bool Floating() const { return floating_; }
  void SetFloating(bool floating);
  // The form stays above other windows; a floating form leaves that while
  // the colour dialog is open.
  void SetStayOnTop(bool stayOnTop);
  bool StaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
  // While a press outside the drop-down closes it: where, on the screen.
  std::optional<QPoint> ClosingPress() const { return closingPress_; }
  // The form has been dragged off since it was last put under its button.
  bool Dragged() const { return dragged_; }
  void ClearDragged() { dragged_ = false; }

  // Sizes the window to the panel and the bar.
  void LayOut();

  // Shown or hidden.
  TNotifyEvent OnShowingChanged;
  // Hidden as a popup, or no longer the active window when floating.
  TNotifyEvent OnKillFocus;
  // Became floating or stopped being.
  TNotifyEvent OnWindowStyleChanged;

 protected:
  void ShowingChanged() override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void StartDrag();
  void ApplyWindowFlags(Qt::WindowFlags flags);

  TVcSubDragBar* dragBar_;
  TVcOfficeColorPanel* colorPanel_;
  bool showDragBar_ = true;
  bool floating_ = false;
  bool dragged_ = false;
  std::optional<QPoint> closingPress_;
  int dragBarHeight_ = 7;
  int dragBarSpace_ = 3;
};
