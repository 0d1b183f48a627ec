#pragma once
#include <QString>

#include <functional>

#include "gridview/scrolling/ScrollView.h"

// A small window that drops down below an editor: it floats above all
// others and never takes the focus. Shown, it holds the mouse while the
// mouse is outside it, so that a click anywhere reaches it. It acts on
// releases: the first one after showing only arms it (the release of the
// press that dropped it down); a later one inside picks what lies under
// it, one outside closes it. A two-pixel frame lies around its client.
class TPopupView : public TScrollView {
 public:
  using NotifyEvent = std::function<void(TPopupView& sender)>;
  using SelectEvent = std::function<void(TPopupView& sender, const QString& text)>;

  static constexpr int kFrameWidth = 2;

  // Hidden; it goes with its owner.
  explicit TPopupView(QWidget* owner);

  // The window made that large inside its frame.
  void SetClientSize(int width, int height);

  bool Closed() const { return closed_; }
  bool Armed() const { return armed_; }

  // Shows it with its top-left corner at the screen point, moved left to
  // stay on the screen, and takes the mouse.
  void Popup(int x, int y);
  // Hides it, lets the mouse go and fires OnClose.
  void ClosePopup();

  // After it hid.
  NotifyEvent OnClose;
  // What was picked, as text.
  SelectEvent OnSelect;

 protected:
  // A release at a point of the client once armed; nothing here.
  virtual void SelectAtPoint(TPoint point) { (void)point; }

  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Capture();
  void PaintFrame();

  bool closed_ = true;
  bool armed_ = false;
};
