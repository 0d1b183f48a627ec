/*
 * Works out which keys the focused widget keeps, as DLGC bit sets. Qt's own classes are matched by
 * class in NativeDialogCodes, and DialogCodesOf lets a DialogKeyTarget change the result.
 * IsAccelerator compares a character with a caption's accelerator.
 */
#include "platform/DialogKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

#include "platform/QtText.h"
#include "platform/core/TextLayout.h"

namespace {

unsigned TextEditCodes(bool readOnly, bool tabChangesFocus) {
  // A read-only edit keeps only the arrows, to scroll. An editable one keeps everything, and Tab
  // too unless Tab moves the focus.
  if (readOnly) return DLGC_WANTARROWS;
  return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | (tabChangesFocus ? 0u : DLGC_WANTTAB);
}

}  // namespace

unsigned NativeDialogCodes(const QWidget* widget) {
  // QTextEdit and QPlainTextEdit are separate classes, so each is checked.
  if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
    return TextEditCodes(edit->isReadOnly(), edit->tabChangesFocus());
  }
  if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
    return TextEditCodes(edit->isReadOnly(), edit->tabChangesFocus());
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
    // A combo box that cannot be edited keeps only arrows, so typed characters can still reach the
    // window as accelerators.
    return DLGC_WANTARROWS | (combo->isEditable() ? DLGC_WANTCHARS : 0u);
  }
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QAbstractItemView*>(widget)) {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
  }
  // The checks run in order and the first match wins; a widget of none of these classes keeps no
  // keys.
  if (qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget)) return DLGC_WANTARROWS;
  if (qobject_cast<const QAbstractButton*>(widget)) return DLGC_BUTTON;
  return 0;
}

unsigned DialogCodesOf(const QWidget* widget) {
  const unsigned native = NativeDialogCodes(widget);
  // DialogKeyTarget is not a QObject, so dynamic_cast is needed to find it. A widget without it
  // keeps its class's codes.
  const auto* target = dynamic_cast<const DialogKeyTarget*>(widget);
  return target ? target->DialogCodes(native) : native;
}

bool IsAccelerator(char16_t ch, const QString& caption) {
  const std::optional<char16_t> accelerator = AcceleratorChar(ViewOf(caption));
  // The comparison is in upper case, so 'f' matches "&File". A caption with no accelerator gives
  // false.
  return accelerator && QChar(*accelerator).toUpper() == QChar(ch).toUpper();
}
