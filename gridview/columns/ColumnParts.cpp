/*
 * Each setter of a header or footer stores a new value only when it differs, then reports to its
 * column. Caption and colour repaint the column's whole strip. Glyph, display mode and the
 * footer's formula report ccLook.
 */
#include "gridview/columns/ColumnParts.h"

#include "gridview/columns/Column.h"

void TColumnPart::StripChanged() { column_.StripChanged(); }

void TColumnPart::LookChanged() { column_.Change(ccLook); }

void TColumnPart::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  StripChanged();
}

void TColumnPart::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  StripChanged();
}

void TColumnPart::SetGlyph(const QImage& glyph) {
  if (glyph == glyph_) return;
  glyph_ = glyph;
  LookChanged();
}

void TColumnPart::SetDisplayMode(TPartDisplayMode mode) {
  if (mode == displayMode_) return;
  displayMode_ = mode;
  LookChanged();
}

// Goes through the setters, so only the settings that differ report, each with its own kind of
// change.
void TColumnPart::Assign(const TColumnPart& source) {
  SetCaption(source.caption_);
  SetColor(source.color_);
  SetDisplayMode(source.displayMode_);
  SetGlyph(source.glyph_);
}

void TColumnFooter::Assign(const TColumnFooter& source) {
  TColumnPart::Assign(source);
  SetFormulaKind(source.formulaKind_);
}

void TColumnFooter::SetFormulaKind(TFormulaKind kind) {
  if (kind == formulaKind_) return;
  formulaKind_ = kind;
  LookChanged();
}
