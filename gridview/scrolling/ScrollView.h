#pragma once
#include <QCursor>
#include <QPoint>

#include <functional>
#include <memory>

#include "gridview/core/RollScrolling.h"
#include "gridview/core/ScrollArithmetic.h"
#include "gridview/scrolling/ControlScrollBar.h"
#include "gridview/scrolling/CustomScrollView.h"
#include "gridview/scrolling/IntervalTimer.h"
#include "platform/ScreenCursor.h"

class TRollShadow;

// The roll cursors: the middle button held near, above and below where it
// went down.
inline constexpr TCursor crRoll = 3003;
inline constexpr TCursor crRollUp = 3004;
inline constexpr TCursor crRollDown = 3005;

// A scroll view with its two bars. A user's action on a bar moves it and
// fires OnHorizontalScroll or OnVerticalScroll; positions set from code fire
// nothing. Holding the middle button scrolls rows up or down, faster the
// farther the mouse is moved from where the button went down.
class TScrollView : public TCustomScrollView {
 public:
  using ScrollEvent = std::function<void(TScrollView& sender, int position)>;

  explicit TScrollView(QWidget* parent = nullptr);
  ~TScrollView() override;

  TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }
  const TControlScrollBar& HorzScrollBar() const { return horzScrollBar_; }
  TControlScrollBar& VertScrollBar() { return vertScrollBar_; }
  const TControlScrollBar& VertScrollBar() const { return vertScrollBar_; }

  bool RollEnabled() const { return rollEnabled_; }
  void SetRollEnabled(bool enabled) { rollEnabled_ = enabled; }
  bool Rolling() const { return rolling_; }
  // The timer that scrolls while rolling; tests give one they tick by hand.
  void SetRollTimer(std::unique_ptr<IntervalTimer> timer);

  // A scroll request of one bar, as a click on it makes: the bar moves and
  // its event fires.
  virtual void ScrollMessage(TScrollBarKind kind, TScrollCode code);
  // After every change of either bar's position; nothing here.
  virtual void ScrollNotify(TControlScrollBar& bar);

  ScrollEvent OnHorizontalScroll;
  ScrollEvent OnVerticalScroll;

  // The arrow keys stay with the view while it has the focus.
  unsigned DialogCodes(unsigned native) const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BarAction(TScrollBarKind kind, int action);
  void StartRolling(QPoint anchor);
  void RollTick();
  void StopRolling();
  void ShowRollCursor(TCursor cursor);

  TControlScrollBar horzScrollBar_;
  TControlScrollBar vertScrollBar_;
  TRollShadow* rollShadow_;  // owned as a child window
  std::unique_ptr<IntervalTimer> rollTimer_;
  QPoint rollAnchor_;
  QCursor cursorBeforeRolling_;
  bool hadOwnCursor_ = false;
  int rollMouseY_ = 0;
  bool rollEnabled_ = true;
  bool rolling_ = false;
  TRollDirection rollDirection_ = TRollDirection::None;
};
