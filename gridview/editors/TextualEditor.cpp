#include "gridview/editors/TextualEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gridview/core/EditRect.h"
#include "platform/QtAlignment.h"

namespace {

// Where the edit puts its text inside the rectangle its margins leave.
constexpr int kLineEditIndent = 2;
constexpr int kLineEditTopGap = 1;
// The part of the client area left of x 3 selects all.
constexpr int kSelectAllEdge = 2;
constexpr int kPreviewWidth = 20;

// The edit ends a right-aligned text 2 pixels short of its line (room for
// the caret), and centres the text with 1 pixel of room; the line is made
// that much longer.
int CaretRoom(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return 2;
    case taCenter: return 1;
    case taLeftJustify: break;
  }
  return 0;
}

}  // namespace

TTextualEditor::TTextualEditor(QWidget* parent) : TCellEditor(parent) {
  setMouseTracking(true);
  FormatChanged();
}

void TTextualEditor::SetShowPreview(bool show) {
  if (show == showPreview_) return;
  showPreview_ = show;
  FormatChanged();
  update();
}

TRect TTextualEditor::GetEditRect() const {
  const TRect client = ClientRect();
  return EditTextRect(client.Width(), client.Height(), MetricsOf(font()).LineHeight, Margin(), VerticalAlignment(),
                      showPreview_);
}

// The edit lays its line at the top of the rectangle its margins leave, a
// few pixels in; the margins are chosen so that the text is placed in
// GetEditRect as the alignment says.
void TTextualEditor::FormatChanged() {
  setAlignment((QtAlignmentOf(Alignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  const TRect r = OffsetRect(GetEditRect(), BorderWidth(), BorderWidth());
  setTextMargins(r.Left - kLineEditIndent, r.Top - kLineEditTopGap,
                 width() - r.Right - kLineEditIndent - CaretRoom(Alignment()), height() - r.Bottom);
}

void TTextualEditor::DrawPreview(Canvas& canvas, const TRect& rect) {
  if (OnCustomPreviewDraw) OnCustomPreviewDraw(*this, canvas, rect);
}

void TTextualEditor::paintEvent(QPaintEvent* event) {
  TCellEditor::paintEvent(event);
  if (!showPreview_) return;
  const TRect client = ClientRect();
  const TRect box = Rect(client.Left + 1, client.Top + 1, client.Left + 1 + kPreviewWidth, client.Bottom - 1);
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.Brush.Color = clBlack;
  canvas.FrameRect(box);
  DrawPreview(canvas, InflateRect(box, -1, -1));
}

void TTextualEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    KeyDown(*event);
    event->accept();
    return;
  }
  TCellEditor::keyPressEvent(event);
}

bool TTextualEditor::OverLeftEdge(QPointF point) const {
  return point.x() - ClientRect().Left <= kSelectAllEdge;
}

void TTextualEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OverLeftEdge(event->position())) {
    setFocus(Qt::MouseFocusReason);
    selectAll();
    event->accept();
    return;
  }
  TCellEditor::mousePressEvent(event);
}

void TTextualEditor::mouseMoveEvent(QMouseEvent* event) {
  setCursor(OverLeftEdge(event->position()) ? Cursors(crReversedArrow) : QCursor(Qt::IBeamCursor));
  TCellEditor::mouseMoveEvent(event);
}

// The edit selects its text when tabbed into; entering selects all only
// with AutoSelect, otherwise the caret and selection stay as they were.
void TTextualEditor::focusInEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = selectionLength();
  const int caret = cursorPosition();
  TCellEditor::focusInEvent(event);
  if (autoSelect_) {
    selectAll();
  } else if (length > 0) {
    setSelection(start, length);
  } else {
    deselect();
    setCursorPosition(caret);
  }
}
