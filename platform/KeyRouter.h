#pragma once
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/DialogKeys.h"

// The key handling of one window, ahead of the focused widget:
//  - Tab and Shift+Tab move the focus in tab order (TabOrder.h) unless the
//    focused control keeps Tab;
//  - Enter, Escape and arrows the focused control does not keep are offered
//    to its controls (DialogKeyTarget::DialogKey): buttons take Enter as
//    default button and Escape as cancel button; arrows nobody takes move
//    the focus among the focused control's siblings;
//  - characters with Alt, and characters the focused control does not
//    take, are offered as accelerators (DialogKeyTarget::DialogChar);
//  - F1 shows the help context of the focused control (HelpContext.h);
//  - the keypad's decimal key types DecimalSeparator().
// Keys nobody takes go on to the focused widget as usual.
//
// It also keeps the window's keyboard cues: focus rectangles and
// accelerator underlines are hidden each time the window is shown, focus
// rectangles appear after Tab or an arrow key, both after Alt.
class KeyRouter : public QObject {
  Q_OBJECT

 public:
  // The router belongs to the window; installing twice gives the same one.
  static KeyRouter* Install(QWidget* window);
  // The router of the widget's window; nullptr when it has none.
  static KeyRouter* Of(const QWidget* widget);

  bool FocusRectsVisible() const { return focusRects_; }
  bool AcceleratorsVisible() const { return accelerators_; }

 signals:
  void KeyboardCuesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit KeyRouter(QWidget* window);

  bool RouteKey(QWidget* receiver, const QKeyEvent& event);
  // Offered to the receiver first, then to the window's other controls in
  // tab order.
  QList<QPointer<QWidget>> Targets(QWidget* receiver) const;
  bool OfferKey(QWidget* receiver, int key, TShiftState shift);
  bool OfferChar(QWidget* receiver, char16_t ch, TShiftState shift);
  void SetCues(bool focusRects, bool accelerators);

  QWidget* window_;
  bool focusRects_ = false;
  bool accelerators_ = false;
};

// For painting: a widget in a window without a router shows both cues.
bool FocusRectsVisible(const QWidget* widget);
bool AcceleratorsVisible(const QWidget* widget);
