#pragma once
#include <QString>
#include <QWidget>

#include "platform/core/VirtualKeys.h"

// How a window's keys reach its controls (see KeyRouter). The focused
// control keeps the keys its dialog codes name; Tab, Enter, Escape, arrows
// and accelerator characters it does not keep go to the window.

inline constexpr unsigned DLGC_WANTARROWS = 0x1;
inline constexpr unsigned DLGC_WANTTAB = 0x2;
inline constexpr unsigned DLGC_WANTALLKEYS = 0x4;  // Enter, Escape and arrows too; Tab only with DLGC_WANTTAB
inline constexpr unsigned DLGC_WANTCHARS = 0x80;
inline constexpr unsigned DLGC_BUTTON = 0x2000;

// Implemented by controls that take part in the window's key handling.
class DialogKeyTarget {
 public:
  virtual ~DialogKeyTarget() = default;
  // The codes while the control has the focus, given those of its Qt class.
  virtual unsigned DialogCodes(unsigned native) const { return native; }
  // Enter, Escape and arrows that the focused control did not keep, offered
  // to the focused control and then to every other control of the window;
  // true consumes the key. Buttons answer Enter and Escape here.
  virtual bool DialogKey(int key, TShiftState shift) {
    (void)key;
    (void)shift;
    return false;
  }
  // A character offered as an accelerator: with Alt held, or any character
  // the focused control does not take; true consumes it.
  virtual bool DialogChar(char16_t ch, TShiftState shift) {
    (void)ch;
    (void)shift;
    return false;
  }
};

// The keys Qt's own widget classes keep: edits their characters and
// arrows, multi-line edits everything, buttons nothing (DLGC_BUTTON).
unsigned NativeDialogCodes(const QWidget* widget);
// The focused widget's codes: its class's, as its DialogKeyTarget changes them.
unsigned DialogCodesOf(const QWidget* widget);

// Whether ch, in any letter case, is the accelerator of the caption ('&'
// before it).
bool IsAccelerator(char16_t ch, const QString& caption);
