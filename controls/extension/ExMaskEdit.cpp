/*
 * Sends each clipboard command of the edit through a virtual hook. event() and the context menu
 * wrap the edit's own handling in a function, and Dispatch runs the hook with that function stored
 * in native_. A hook runs it by calling InheritedClipboardCommand, and the default hooks do so
 * only when the command's bit is in clipboardCommands_. Dispatch reports whether that handling
 * ran, and Drop uses the answer to refuse the drop.
 */
#include "controls/extension/ExMaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStyleHints>

#include <utility>

namespace {

using Hook = void (TVcExCustomMaskEdit::*)();

// The menu text of a command, with its keys where the desktop shows them.
QString EntryText(const QString& text, QKeySequence::StandardKey key) {
  // The Delete entry (UnknownKey), and any entry on desktops that hide menu shortcuts, gets its
  // bare text.
  if (key == QKeySequence::UnknownKey || !QGuiApplication::styleHints()->showShortcutsInContextMenus()) return text;
  // The tab puts the shortcut in the menu's shortcut column.
  return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

TVcExCustomMaskEdit::TVcExCustomMaskEdit(QWidget* parent) : ExControl(parent) {}

void TVcExCustomMaskEdit::ClipboardUndo() {
  if (clipboardCommands_ & caUndo) InheritedClipboardCommand();
}

void TVcExCustomMaskEdit::ClipboardClear() {
  if (clipboardCommands_ & caCut) InheritedClipboardCommand();
}

void TVcExCustomMaskEdit::ClipboardPaste() {
  if (clipboardCommands_ & caPaste) InheritedClipboardCommand();
}

void TVcExCustomMaskEdit::ClipboardCopy() {
  if (clipboardCommands_ & caCopy) InheritedClipboardCommand();
}

void TVcExCustomMaskEdit::ClipboardCut() {
  if (clipboardCommands_ & caCut) InheritedClipboardCommand();
}

void TVcExCustomMaskEdit::PlayErrorBeep() {
  if (errorBeep_) QApplication::beep();
}

void TVcExCustomMaskEdit::InheritedClipboardCommand() {
  // Outside a Dispatch native_ is empty, so the call does nothing. Inside one, the handling runs
  // at most once even if the hook calls this twice.
  if (!native_ || nativeRan_) return;
  nativeRan_ = true;
  native_();
}

bool TVcExCustomMaskEdit::Dispatch(Hook hook, std::function<void()> native) {
  // Both values are saved and restored, so a hook that sets off another command gets its own
  // handling back after the nested Dispatch returns.
  const auto savedNative = std::exchange(native_, std::move(native));
  const bool savedRan = std::exchange(nativeRan_, false);
  (this->*hook)();
  const bool ran = nativeRan_;
  native_ = savedNative;
  nativeRan_ = savedRan;
  return ran;
}

bool TVcExCustomMaskEdit::event(QEvent* e) {
  // The edit's handling of the very event being dispatched, for example the paste shortcut itself;
  // its return value is dropped.
  const auto own = [this, e] { ExControl::event(e); };
  switch (e->type()) {
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(e);
      Hook hook = nullptr;
      if (key.matches(QKeySequence::Paste)) {
        hook = &TVcExCustomMaskEdit::ClipboardPaste;
      } else if (key.matches(QKeySequence::Copy)) {
        hook = &TVcExCustomMaskEdit::ClipboardCopy;
      } else if (key.matches(QKeySequence::Cut) || key.matches(QKeySequence::DeleteEndOfLine)) {
        // Deleting to the end of the line also copies what it deletes.
        hook = &TVcExCustomMaskEdit::ClipboardCut;
      } else if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
        // Redo shares the undo hook because caUndo also covers redo.
        hook = &TVcExCustomMaskEdit::ClipboardUndo;
      }
      if (!hook) break;
      Dispatch(hook, own);
      // The key is taken whether or not the hook let the edit handle it.
      return true;
    }
    case QEvent::MouseButtonRelease:
      // The middle button pastes the selection where the system keeps one.
      if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton ||
          !QGuiApplication::clipboard()->supportsSelection()) {
        // Any other button, or a system without a selection clipboard, gets the ordinary handling.
        break;
      }
      Dispatch(&TVcExCustomMaskEdit::ClipboardPaste, own);
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (clipboardCommands_ & caPaste) break;
      // Ignoring the enter rejects the drag when pasting is not allowed.
      e->ignore();
      return true;
    case QEvent::Drop:
      if (!Dispatch(&TVcExCustomMaskEdit::ClipboardPaste, own)) {
        auto* drop = static_cast<QDropEvent*>(e);
        // IgnoreAction tells the drag source nothing was accepted, so moved text is not deleted at
        // its origin.
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
      }
      return true;
    default:
      break;
  }
  return ExControl::event(e);
}

QMenu* TVcExCustomMaskEdit::CreateContextMenu() {
  // Parented to the edit, so it also goes when the edit is destroyed.
  auto* menu = new QMenu(this);
  const bool writable = !isReadOnly();
  // In any other echo mode the text is hidden, so cut and copy stay disabled.
  const bool readable = echoMode() == QLineEdit::Normal;
  const auto add = [this, menu](const char* name, const QString& text, QKeySequence::StandardKey key, bool enabled,
                                Hook hook, std::function<void()> native) {
    QAction* action = menu->addAction(EntryText(text, key));
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this,
            [this, hook, native = std::move(native)] { Dispatch(hook, native); });
  };
  add("edit-undo", tr("&Undo"), QKeySequence::Undo, (clipboardCommands_ & caUndo) && writable && isUndoAvailable(),
      &TVcExCustomMaskEdit::ClipboardUndo, [this] { undo(); });
  add("edit-redo", tr("&Redo"), QKeySequence::Redo, (clipboardCommands_ & caUndo) && writable && isRedoAvailable(),
      &TVcExCustomMaskEdit::ClipboardUndo, [this] { redo(); });
  menu->addSeparator();
  add("edit-cut", tr("Cu&t"), QKeySequence::Cut, (clipboardCommands_ & caCut) && writable && readable && hasSelectedText(),
      &TVcExCustomMaskEdit::ClipboardCut, [this] { cut(); });
  add("edit-copy", tr("&Copy"), QKeySequence::Copy, (clipboardCommands_ & caCopy) && readable && hasSelectedText(),
      &TVcExCustomMaskEdit::ClipboardCopy, [this] { copy(); });
  add("edit-paste", tr("&Paste"), QKeySequence::Paste,
      (clipboardCommands_ & caPaste) && writable && !QGuiApplication::clipboard()->text().isEmpty(),
      &TVcExCustomMaskEdit::ClipboardPaste, [this] { paste(); });
  add("edit-delete", tr("Delete"), QKeySequence::UnknownKey,
      (clipboardCommands_ & caCut) && writable && hasSelectedText(), &TVcExCustomMaskEdit::ClipboardClear, [this] {
        // del() without a selection would delete the character after the cursor; the selection may
        // have changed since the menu was built.
        if (hasSelectedText()) del();
      });
  menu->addSeparator();
  QAction* selectAllAction = menu->addAction(EntryText(tr("Select All"), QKeySequence::SelectAll));
  selectAllAction->setObjectName(QStringLiteral("select-all"));
  // Disabled when there is no text or all of it is already selected; it bypasses the hooks and the
  // command set.
  selectAllAction->setEnabled(!text().isEmpty() && selectedText() != text());
  connect(selectAllAction, &QAction::triggered, this, &QLineEdit::selectAll);
  return menu;
}

void TVcExCustomMaskEdit::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = CreateContextMenu();
  // popup() does not block, so the menu frees itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}
