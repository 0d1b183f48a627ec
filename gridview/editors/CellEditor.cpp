/*
 * Implements the base cell editor on top of a line edit. The format setters store their value and
 * call FormatChanged so that subclasses can place the text line anew, and the typed getters and
 * setters convert the text through the parse and format helpers. A key press goes first to
 * OnKeyDown, then to the virtual KeyPress, and only then to the line edit. A text change fires
 * OnChange and then OnEdit unless events are suppressed. Painting goes either to QLineEdit or to
 * PaintEditor, and the sunken border is drawn last, over either.
 */
#include "gridview/editors/CellEditor.h"

#include <QKeyEvent>
#include <QPainter>

#include "gridview/painting/ThemesSupport.h"
#include "platform/Edges.h"
#include "platform/KeyCodes.h"
#include "platform/QtColors.h"
#include "platform/core/BooleanText.h"
#include "platform/core/NumberText.h"

namespace {

// Width of the border on each side while the style is bsSingle; ClientRect and the border painting
// both depend on it.
constexpr int kSunkenBorder = 2;

}  // namespace

TCellEditor::TCellEditor(QWidget* parent) : ControlMixin<QLineEdit>(parent) {
  RegisterCursor(crReversedArrow, LoadCursorResource("REVERSEDARROW"));
  // The border is ours (see PaintBorder); the edit draws only its text.
  setFrame(false);
  resize(121, 20);
  SetTabStop(true);
  // The signal goes through TextChanged so that the suppressEvents_ flag is checked before any
  // handler runs.
  connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

// The setters return early on an unchanged value, so FormatChanged fires only when the text line
// really has to move.
void TCellEditor::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  FormatChanged();
}

// Repaints as well as calling FormatChanged, because the border is drawn in paintEvent and
// BorderWidth changes the client area.
void TCellEditor::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  FormatChanged();
  update();
}

void TCellEditor::SetMargin(int margin) {
  if (margin == margin_) return;
  margin_ = margin;
  FormatChanged();
}

void TCellEditor::SetVerticalAlignment(TVerticalAlignment alignment) {
  if (alignment == verticalAlignment_) return;
  verticalAlignment_ = alignment;
  FormatChanged();
}

// Only the Text role of the palette is set; the list-style popup editor reads that same role to
// colour its text when it is not focused.
void TCellEditor::SetFontColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, ToQColor(color));
  setPalette(p);
}

// Each getter parses the whole current text on every call; nothing is cached.
bool TCellEditor::GetAsBoolean() const { return ParseBoolean(text().toStdString()); }
TDateTime TCellEditor::GetAsDateTime() const { return ParseDateTime(text().toStdString()); }
double TCellEditor::GetAsFloat() const { return ParseNumber(text().toStdString()); }
std::int32_t TCellEditor::GetAsInteger() const { return ParseInteger(text().toStdString()); }
QString TCellEditor::GetAsText() const { return text(); }

// Every typed setter goes through SetAsText, so a subclass that overrides SetAsText sees every
// value.
void TCellEditor::SetAsBoolean(bool value) { SetAsText(QString::fromStdString(BoolToText(value))); }
void TCellEditor::SetAsDateTime(TDateTime value) { SetAsText(QString::fromStdString(DateTimeToText(value))); }
void TCellEditor::SetAsFloat(double value) { SetAsText(QString::fromStdString(FormatGeneralLocal(value))); }
void TCellEditor::SetAsInteger(std::int32_t value) { SetAsText(QString::number(value)); }
void TCellEditor::SetAsText(const QString& value) { setText(value); }

unsigned TCellEditor::DialogCodes(unsigned native) const { return native | DLGC_WANTARROWS | DLGC_WANTALLKEYS; }

int TCellEditor::BorderWidth() const { return borderStyle_ == bsSingle ? kSunkenBorder : 0; }

// With bsSingle on a 121 x 20 editor this gives Rect(2, 2, 119, 18); with no border it is the
// whole widget.
TRect TCellEditor::ClientRect() const {
  const int b = BorderWidth();
  return Rect(b, b, width() - b, height() - b);
}

// No key code or no handler means the key is not consumed. The handler gets the key by reference;
// returning true only when it has set the key to 0 stops the key at keyPressEvent.
bool TCellEditor::KeyDown(const QKeyEvent& event) {
  int key = VirtualKeyOf(event);
  if (key == 0 || !OnKeyDown) return false;
  OnKeyDown(*this, key, ShiftStateFromQt(event.modifiers()));
  return key == 0;
}

void TCellEditor::TextChanged() {
  if (suppressEvents_) return;
  if (OnChange) OnChange(*this);
  if (OnEdit) OnEdit(*this, text());
  // Repaints so that editors that paint their text themselves show the new text.
  update();
}

void TCellEditor::paintEvent(QPaintEvent* event) {
  if (UsesDefaultPaint()) {
    QLineEdit::paintEvent(event);
  } else {
    QPainter painter(this);
    Canvas canvas(painter);
    canvas.Font = TFont(font());
    PaintEditor(canvas);
  }
  // Drawn after either kind of painting, so the border lies over whatever the client painting left
  // at the edges.
  if (borderStyle_ == bsSingle) PaintBorder();
}

// The sunken border around the client area: the theme's edit frame on its
// outer pixel, or the classic two-pixel sunken edge.
void TCellEditor::PaintBorder() {
  QPainter painter(this);
  Canvas canvas(painter);
  TRect whole = Rect(0, 0, width(), height());
  if (ThemesAvailable()) {
    // The clip keeps only the outer one-pixel ring, so the theme's edit background paints the
    // frame without covering the text.
    painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1)));
    ThemeServices::DrawThemedBackground(canvas, whole, "edit", 1, 1);
  } else {
    DrawEdge(canvas, whole, EDGE_SUNKEN, BF_RECT);
  }
}

void TCellEditor::keyPressEvent(QKeyEvent* event) {
  // A consumed key, or one that KeyPress handled or dropped, is accepted here and never reaches
  // QLineEdit.
  if (KeyDown(*event) || !KeyPress(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TCellEditor::focusInEvent(QFocusEvent* event) {
  // The base handler runs first, so OnEnter and OnExit see the focus change already done.
  QLineEdit::focusInEvent(event);
  if (OnEnter) OnEnter(*this);
}

void TCellEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (OnExit) OnExit(*this);
}

void TCellEditor::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // The placement of the text line depends on the widget's size, so every resize asks for it
  // again.
  FormatChanged();
}

void TCellEditor::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) FormatChanged();
}
