#pragma once
#include <QLineEdit>

#include "controls/core/flat/FrameKinds.h"
#include "controls/flat/FlatLook.h"
#include "platform/Control.h"
#include "platform/KeyEvents.h"
#include "platform/NotifyEvent.h"
#include "platform/core/Colors.h"
#include "platform/core/VirtualKeys.h"

// The letter case an edit keeps its text in.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A single-line edit with a thin painted frame instead of the usual border:
// a line in BorderColor while idle, a sunken edge while it has the focus or
// the mouse is over it. The frame takes a 2-pixel margin round the text.
//
// Keys reach the edit as key down (every key, by key code), key press
// (each character typed; control characters included, such as Escape,
// Enter, Backspace and Ctrl+letter) and key up (once, when the key is let
// go). A handler may clear a key code or set a character to 0 to swallow
// it; a character it replaces is typed instead. OnEnter and OnExit fire
// only when the focus moves between this edit and another control of the
// same window, not when the window or a popup takes it.
class TflCustomFlatEdit : public ControlMixin<QLineEdit>, public FlatLook {
 public:
  // The margin round the text that the frame is drawn in.
  static constexpr int kFrameWidth = 2;

  explicit TflCustomFlatEdit(QWidget* parent = nullptr);

  // The frame the edit shows in its present state.
  FlatFrameKind FrameKind() const;

  // Whether entering the edit selects its whole text; off, the caret stays
  // where it was.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool select) { autoSelect_ = select; }
  // What the user types, pastes or drops and what the program writes take
  // this case; a new case applies to the present text at once.
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);

  // Whether the user may change the text to `text` (typing, paste, drop);
  // any text here.
  virtual bool AcceptsText(const QString& text) const;

  TNotifyEvent OnChange;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

 protected:
  // Entering: with AutoSelect, selects the whole text unless the mouse is
  // placing the caret; then fires OnEnter.
  virtual void DoEnter();
  // The select-all part of entering, for a field that saves its state
  // between the selection and OnEnter.
  void SelectAllOnEntry();
  // Leaving: fires OnExit.
  virtual void DoExit();
  virtual void KeyDown(int& key, TShiftState shift);
  virtual void KeyPress(QChar& key);
  virtual void KeyUp(int& key, TShiftState shift);

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool autoSelect_ = true;
  TEditCharCase charCase_ = ecNormal;
};

using TflFlatEdit = TflCustomFlatEdit;
