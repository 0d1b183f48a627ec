#include "controls/flat/FlatEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

#include "controls/flat/FlatFrame.h"
#include "controls/flat/FocusMoves.h"
#include "platform/KeyCodes.h"
#include "platform/TypedCharacters.h"

namespace {

QString InCase(const QString& text, TEditCharCase charCase) {
  switch (charCase) {
    case ecNormal: return text;
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
  }
  return text;
}

// Every change to the text passes here: it takes the edit's letter case,
// and a change by the user, typed or not (a paste, a drop, a middle-click),
// may not leave what the edit refuses.
class EditTextValidator : public QValidator {
 public:
  explicit EditTextValidator(TflCustomFlatEdit& edit) : QValidator(&edit), edit_(edit), shown_(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
  }

  State validate(QString& input, int&) const override {
    input = InCase(input, edit_.CharCase());
    if (edit_.AcceptsText(input)) return Acceptable;
    // A text the program wrote that already breaks the rules may still be
    // edited, or the user could never mend it.
    return edit_.AcceptsText(shown_) ? Invalid : Intermediate;
  }

 private:
  const TflCustomFlatEdit& edit_;
  QString shown_;  // the text before the change being checked
};

}  // namespace

TflCustomFlatEdit::TflCustomFlatEdit(QWidget* parent)
    : ControlMixin(parent), FlatLook(static_cast<QWidget&>(*this)) {
  setFrame(false);
  setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
  setAttribute(Qt::WA_Hover);
  setValidator(new EditTextValidator(*this));
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
}

FlatFrameKind TflCustomFlatEdit::FrameKind() const {
  return FlatEditFrameKind(Flat(), hasFocus(), MouseInControl(), Activate(), ShowBorder());
}

void TflCustomFlatEdit::SetCharCase(TEditCharCase charCase) {
  if (charCase == charCase_) return;
  charCase_ = charCase;
  setText(InCase(text(), charCase));
}

bool TflCustomFlatEdit::AcceptsText(const QString&) const { return true; }

void TflCustomFlatEdit::SelectAllOnEntry() {
  const bool mousePlacesCaret = (QApplication::mouseButtons() & Qt::LeftButton) && underMouse();
  if (autoSelect_ && !mousePlacesCaret) selectAll();
}

void TflCustomFlatEdit::DoEnter() {
  SelectAllOnEntry();
  if (OnEnter) OnEnter(this);
}

void TflCustomFlatEdit::DoExit() {
  if (OnExit) OnExit(this);
}

void TflCustomFlatEdit::KeyDown(int& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TflCustomFlatEdit::KeyPress(QChar& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TflCustomFlatEdit::KeyUp(int& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TflCustomFlatEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  Canvas canvas(painter);
  const TRect whole = Rect(0, 0, width(), height());
  // The rings under the frame in the edit's colour first.
  DrawFrame(canvas, whole, fkNoBorder, Color(), BorderColor());
  DrawFrame(canvas, whole, FrameKind(), Color(), BorderColor());
}

void TflCustomFlatEdit::enterEvent(QEnterEvent* event) {
  QLineEdit::enterEvent(event);
  SetMouseInControl(true);
}

void TflCustomFlatEdit::leaveEvent(QEvent* event) {
  QLineEdit::leaveEvent(event);
  SetMouseInControl(false);
}

void TflCustomFlatEdit::focusInEvent(QFocusEvent* event) {
  const int caret = cursorPosition();
  const bool hadSelection = hasSelectedText();
  QLineEdit::focusInEvent(event);
  // Qt selects the whole text when Tab brings the focus; here AutoSelect
  // alone decides that.
  if (!autoSelect_ && !hadSelection && hasSelectedText()) setCursorPosition(caret);
  update();
  if (EntersWithinWindow(*event)) DoEnter();
}

void TflCustomFlatEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  update();
  if (LeavesWithinWindow(*this, *event)) DoExit();
}

void TflCustomFlatEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  update();
}

void TflCustomFlatEdit::keyPressEvent(QKeyEvent* event) {
  const int code = VirtualKeyOf(*event);
  int key = code;
  KeyDown(key, ShiftStateFromQt(event->modifiers()));
  if (code != 0 && key == 0) return;  // taken by the key-down handling

  const QString typed = TypedCharacters(*event);
  if (typed.isEmpty()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (typed.size() == 1 && typed[0].unicode() < 0x20) {
    // Control characters keep the edit's own meaning (Backspace, clipboard keys).
    QChar c = typed[0];
    KeyPress(c);
    if (c.isNull()) return;
    QLineEdit::keyPressEvent(event);
    return;
  }
  for (QChar c : typed) {
    KeyPress(c);
    if (c.unicode() >= 0x20 && !isReadOnly()) insert(QString(c));
  }
}

void TflCustomFlatEdit::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats its key down and key press, but is let go once.
  if (!event->isAutoRepeat()) {
    const int code = VirtualKeyOf(*event);
    int key = code;
    KeyUp(key, ShiftStateFromQt(event->modifiers()));
    if (code != 0 && key == 0) return;
  }
  QLineEdit::keyReleaseEvent(event);
}
