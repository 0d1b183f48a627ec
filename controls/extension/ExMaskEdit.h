#pragma once
#include <QLineEdit>
#include <QMenu>

#include <cstdint>
#include <functional>

#include "controls/extension/ExControl.h"

// The clipboard commands an edit allows.
using TVcClipboardCommands = std::uint8_t;
inline constexpr TVcClipboardCommands caCopy = 0x1;
inline constexpr TVcClipboardCommands caCut = 0x2;  // also the menu's Delete
inline constexpr TVcClipboardCommands caPaste = 0x4;
inline constexpr TVcClipboardCommands caUndo = 0x8;  // also redo
inline constexpr TVcClipboardCommands caAllCommands = caCopy | caCut | caPaste | caUndo;

// The edit of the library (base of the combo, file-name and folder edits).
// Every way of giving a clipboard command goes through one hook: the keys
// (Ctrl+C, Ctrl+Insert, Ctrl+X, Shift+Delete, Ctrl+K, which cuts to the
// end of the line, Ctrl+V, Shift+Insert, undo and redo), the context menu,
// the middle button's paste of the selection and text dropped on the edit.
// A command the hook refuses is still taken: it does not reach the window,
// and a refused drop leaves the dragged text where it came from.
class TVcExCustomMaskEdit : public ExControl<QLineEdit> {
 public:
  explicit TVcExCustomMaskEdit(QWidget* parent = nullptr);

  TVcClipboardCommands ClipboardCommands() const { return clipboardCommands_; }
  virtual void SetClipboardCommands(TVcClipboardCommands commands) { clipboardCommands_ = commands; }
  bool ErrorBeep() const { return errorBeep_; }
  virtual void SetErrorBeep(bool beep) { errorBeep_ = beep; }

  // The context menu: the standard entries, those of commands the set
  // leaves out disabled, each command through its hook. The caller owns it.
  QMenu* CreateContextMenu();

 protected:
  // Each default runs the edit's own handling of the command when the set
  // allows it.
  virtual void ClipboardUndo();
  virtual void ClipboardClear();
  virtual void ClipboardPaste();
  virtual void ClipboardCopy();
  virtual void ClipboardCut();
  // The system's error sound, unless ErrorBeep is off.
  void PlayErrorBeep();
  // The edit's own handling of the command the hook was called for.
  void InheritedClipboardCommand();

  bool event(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  // Runs the hook with `native` as the edit's own handling; true when that ran.
  bool Dispatch(void (TVcExCustomMaskEdit::*hook)(), std::function<void()> native);

  TVcClipboardCommands clipboardCommands_ = caAllCommands;
  bool errorBeep_ = true;
  std::function<void()> native_;
  bool nativeRan_ = false;
};
