/*
 * Sets up a text column: the fit hint is switched on at construction. Assign copies the before and
 * after texts and AutoExecute from another textual column. Each edit runs in a textual editor
 * that, after the base preparation, is told to keep the arrow keys.
 */
#include "gridview/columns/TextualColumn.h"

#include "gridview/editors/TextualEditor.h"

TTextualColumn::TTextualColumn() { SetOptions(Options() | coShowTextFitHint); }

void TTextualColumn::Assign(const TCustomColumn& source) {
  TCustomColumn::Assign(source);
  const auto* textual = dynamic_cast<const TTextualColumn*>(&source);
  if (!textual) return;
  autoExecute_ = textual->autoExecute_;
  textAfter_ = textual->textAfter_;
  textBefore_ = textual->textBefore_;
}

void TTextualColumn::PrepareEditor() {
  TCustomColumn::PrepareEditor();
  if (TCellEditor* editor = Editor()) editor->SetKeepArrowKeys(true);
}

std::unique_ptr<TColumnDisplay> TTextualColumn::CreateDisplay() {
  return std::make_unique<TTextualColumnDisplay>(*this);
}

std::unique_ptr<TCellEditor> TTextualColumn::CreateEditor() { return std::make_unique<TTextualEditor>(); }
