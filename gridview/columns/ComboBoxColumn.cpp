/*
 * Copies the combo-box settings in Assign, and before each edit hands them to the combo-box editor
 * the column creates.
 */
#include "gridview/columns/ComboBoxColumn.h"

#include "gridview/editors/ComboBoxEditor.h"

void TComboBoxColumn::Assign(const TCustomColumn& source) {
  TTextualColumn::Assign(source);
  const auto* combo = dynamic_cast<const TComboBoxColumn*>(&source);
  // A source of another class gives only the textual column's settings.
  if (!combo) return;
  dropDownCount_ = combo->dropDownCount_;
  items_ = combo->items_;
  style_ = combo->style_;
}

// Not the textual column's set-up: that leaves the arrows to the grid.
void TComboBoxColumn::PrepareEditor() {
  // Editor() makes the editor through CreateEditor, which here gives a TComboBoxEditor, so the
  // cast holds.
  auto* editor = static_cast<TComboBoxEditor*>(Editor());
  editor->SetKeepArrowKeys(false);
  editor->SetItems(items_);
  editor->SetImages(images_);
  editor->SetDropDownCount(dropDownCount_);
  editor->SetStyle(style_ == cbsDropDownList ? dsDropDownList : dsDropDown);
}

std::unique_ptr<TCellEditor> TComboBoxColumn::CreateEditor() { return std::make_unique<TComboBoxEditor>(); }
