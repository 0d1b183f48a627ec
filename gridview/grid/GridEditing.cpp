// The grid core's in-place editing: the editor opened on a cell or on the
// input row, its text written back, the keys and focus changes that end
// it, and the play elements that change a cell without an editor.
#include <algorithm>

#include "gridview/columns/ColumnElements.h"
#include "gridview/editors/CellEditor.h"
#include "gridview/grid/CustomGridViewControl.h"

TCellEditor* TCustomGridViewControl::Editor() const { return editor_; }

void TCustomGridViewControl::BeginEdit(int col, int row, const QString& initialText) {
  if (editCell_ == TGridCoord{col, row}) return;
  if (col < 0 || col >= columns_->Count() || row < 0 || row >= RowCount()) return;
  TCustomColumn& column = columns_->Items(col);
  if (!column.CanEdit() || !column.Editor()) return;
  bool accept = true;
  if (OnBeforeEdit) OnBeforeEdit(*this, col, row, accept);
  if (!accept) return;
  EndEditing();
  // Committing may have taken rows away.
  if (row >= RowCount()) return;
  // Typed into a cell out of sight, the text would go unseen.
  BringIntoView(col, row);
  TCellEditor& editor = *column.Editor();
  cellEditing_ = true;
  TakeEditor(editor, column, GetCellColor(col, row), true);
  editCell_ = {col, row};
  editor.SetAsText(initialText.isEmpty() ? QString::fromStdString(GetCellText(col, row)) : initialText);
  // The cell behind the editor loses its selection colours.
  InvalidateCell(col, row);
  PlaceEditor();
  editor.MoveCaretToEnd();
  // Selected, a typed first character would be replaced by the next one.
  if ((column.Options() & coEditorAutoSelect) && initialText.isEmpty()) editor.SelectAll();
}

void TCustomGridViewControl::BeginInput(TCustomColumn& column, const QString& initialText) {
  SetInputRowActive(true);
  SelectCell(column.Index(), CurrentRow(), 0);
  EndEditing();
  TCellEditor* editor = column.CanInput() ? column.Editor() : nullptr;
  if (!editor) return;
  inputEditing_ = true;
  TakeEditor(*editor, column, column.Color(), false);
  inputColumn_ = column.Index();
  column.SetInputActive(true);
  editor->SetAsText(initialText.isEmpty() ? column.InputText() : initialText);
  editCell_ = {};
  PlaceEditor();
  editor->MoveCaretToEnd();
  if ((column.Options() & coEditorAutoSelect) && initialText.isEmpty()) editor->SelectAll();
}

// The grid's handlers take the editor's events while it is in use.
void TCustomGridViewControl::TakeEditor(TCellEditor& editor, TCustomColumn& column, TColor color,
                                        bool reportsChanges) {
  editor_ = &editor;
  editor.SetBorderStyle(bsNone);
  if (editor.parentWidget() != viewport()) editor.setParent(viewport());
  editor.SetAlignment(column.Alignment());
  editor.SetMargin(-1);
  editor.SetVerticalAlignment(column.VerticalAlignment());
  editor.setLayoutDirection(layoutDirection());
  editor.OnChange = nullptr;
  if (reportsChanges) {
    editor.OnChange = [this](TCellEditor& sender) {
      if (OnEdit) OnEdit(*this, editCell_.Col, editCell_.Row, sender.GetAsText().toStdString());
    };
  }
  editor.OnKeyDown = [this](TCellEditor&, int& key, TShiftState shift) { EditorKeyDown(key, shift); };
  editor.SetColor(color);
  column.PrepareEditor();
  editor.SetFontColor(column.Font().Color);
}

void TCustomGridViewControl::ReleaseEditor() {
  editor_->OnChange = nullptr;
  editor_->OnKeyDown = nullptr;
}

bool TCustomGridViewControl::CommitEdit() {
  if (cellEditing_ && editor_) {
    const TGridCoord cell = editCell_;
    const std::string value = editor_->GetAsText().toStdString();
    // A row that is gone has nothing to compare with nor to write to.
    if (cell.Row >= RowCount() || value == GetCellText(cell.Col, cell.Row)) return false;
    bool accept = true;
    if (OnEditAccept) OnEditAccept(*this, cell.Col, cell.Row, value, accept);
    if (!accept || cell.Row >= RowCount()) return false;
    SetCellText(cell.Col, cell.Row, value);
    if (OnAfterEdit) OnAfterEdit(*this, cell.Col, cell.Row, value);
    return true;
  }
  if (inputEditing_ && editor_) {
    TCustomColumn& column = columns_->Items(inputColumn_);
    column.SetInputText(editor_->GetAsText());
    column.SetInputActive(false);
  }
  return true;
}

void TCustomGridViewControl::EndEditing() {
  if (!editor_) return;
  CommitEdit();
  CloseEditor();
}

void TCustomGridViewControl::CloseEditor() {
  if (editor_) {
    ReleaseEditor();
    HideEditor();
    if (cellEditing_) InvalidateCell(editCell_.Col, editCell_.Row);
    if (inputEditing_ && inputColumn_ < columns_->Count()) InvalidateColumnPart(columns_->Items(inputColumn_), gpInput);
  }
  cellEditing_ = false;
  inputEditing_ = false;
  editCell_ = {};
  if (inputColumn_ >= 0 && inputColumn_ < columns_->Count()) columns_->Items(inputColumn_).SetInputActive(false);
  inputColumn_ = -1;
  editor_ = nullptr;
}

// Hidden while it has the focus, the editor would hand the focus on to the
// window's next control; the grid keeps it instead.
void TCustomGridViewControl::HideEditor() {
  if (editor_->hasFocus()) setFocus();
  editor_->hide();
}

// An editor whose cell went out of sight ends as if the focus had left it:
// hidden with editing on, the characters typed next would reach the grid,
// which has no editor to give them to.
void TCustomGridViewControl::PlaceEditor() {
  if (!editor_) return;
  const TGridGeometry geometry = Geometry();
  TRect r;
  if (cellEditing_) {
    r = CellRect(editCell_.Col, editCell_.Row);
    if (!columns_->Items(editCell_.Col).Visible() || r.Top < geometry.DataArea().Top ||
        r.Top >= geometry.DataArea().Bottom) {
      EndEditing();
      return;
    }
  } else {
    r = CellRect(inputColumn_, 0, gpInput);
  }
  r = InflateRect(r, -1, -1);
  // Where the indicator column would lie under it, the editor starts at
  // the data area's left edge instead.
  r.Left = std::max({r.Left, 0, geometry.DataArea().Left});
  if (r.IsEmpty() || r.Left >= viewport()->width()) {
    EndEditing();
    return;
  }
  editor_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
  editor_->show();
  editor_->setFocus();
}

void TCustomGridViewControl::BringIntoView(int col, int row) {
  ScrollIntoView(row);
  const TRect cell = CellRect(col, row);
  const int left = Geometry().DataArea().Left;
  const int right = viewport()->width();
  int dx = 0;
  if (cell.Left < left) {
    dx = cell.Left - left;
  } else if (cell.Right > right) {
    // A cell wider than the view shows its start.
    dx = std::min(cell.Right - right, cell.Left - left);
  }
  if (dx != 0) HorzScrollBar().SetPosition(HorzScrollBar().Position() + dx);
}

void TCustomGridViewControl::AcceptInput() {
  bool accept = true;
  if (OnInputAccept) OnInputAccept(*this, accept);
  if (!accept) return;
  AddRows(1);
  const int row = RowCount() - 1;
  for (int col = 0; col < columns_->Count(); ++col) {
    TCustomColumn& column = columns_->Items(col);
    const QString text = column.InputText().isEmpty() ? column.DefaultValue() : column.InputText();
    if (!text.isEmpty()) SetCellText(col, row, text.toStdString());
    column.SetInputText(column.DefaultValue());
  }
  if (OnInputAdded) OnInputAdded(*this);
}

// Enter writes and moves on (in the input row: adds the row and starts the
// next one), Escape drops the text. Up and down leave an editor that
// leaves them to the grid: its text is written, as when the focus leaves,
// and the current cell moves. Left and right move the caret.
void TCustomGridViewControl::EditorKeyDown(int& key, TShiftState shift) {
  switch (key) {
    case VK_RETURN:
      key = 0;
      if (cellEditing_) {
        CommitEdit();
        CloseEditor();
        setFocus();
        MoveBySelectionDirection();
      } else if (inputEditing_) {
        TCellEditor& editor = *editor_;
        TCustomColumn& column = columns_->Items(inputColumn_);
        CommitEdit();
        editor.ClearValue();
        AcceptInput();
        editor.SetAsText(column.InputText());
        editor.SelectAll();
      }
      break;
    case VK_ESCAPE:
      key = 0;
      CloseEditor();
      setFocus();
      break;
    case VK_UP:
    case VK_DOWN:
      if (editor_->KeepArrowKeys()) {
        int gridKey = key;
        key = 0;
        EndEditing();
        KeyDown(gridKey, shift);
      }
      break;
    default:
      break;
  }
}

void TCustomGridViewControl::KeyDown(int& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(*this, key, shift);
}

void TCustomGridViewControl::KeyPress(char16_t& key) {
  if (OnKeyPress) OnKeyPress(*this, key);
}

bool TCustomGridViewControl::AttachPlay(int col, int row, const TRect& cellRect) {
  TColumnPlay* play = columns_->Items(col).Play();
  if (!play) return false;
  bool accept = true;
  if (OnBeforeEdit) OnBeforeEdit(*this, col, row, accept);
  if (!accept) return false;
  play->Col = col;
  play->Row = row;
  play->CellRect = cellRect;
  play->OnChange = [this](TColumnPlay& sender) { AcceptPlayValue(sender); };
  LoadPlayValue(*play);
  return true;
}

// --- Focus ----------------------------------------------------------------------------

bool TCustomGridViewControl::Holds(const QWidget* widget) const {
  return widget && (widget == this || isAncestorOf(widget));
}

// The grid and its editor are one control to the window: moving between
// them is neither leaving nor entering. The selection's colours follow the
// focus. Leaving for another control of the window writes an open editor
// back; another window taking the focus leaves it open. The focus coming
// from nowhere or from another window enters the grid only the first
// time, as the window shows: coming back, the grid was the window's
// control all along.
void TCustomGridViewControl::FocusMoved(QWidget* old, QWidget* now) {
  const bool wasIn = Holds(old);
  if (wasIn == Holds(now)) return;
  RepaintSelection();
  InvalidateFocusFrame();
  if (!wasIn) {
    const bool fromWindow = old && old->window() == window();
    if (fromWindow || !entered_) {
      entered_ = true;
      if (OnEnter) OnEnter(*this);
    }
    return;
  }
  if (!now || now->window() != window()) return;
  entered_ = false;
  EndEditing();
  if (OnExit) OnExit(*this);
}
