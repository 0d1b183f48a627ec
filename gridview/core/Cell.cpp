/*
 * Holds a cell's shared state. Colour and font-style writes notify the owning storage with the
 * cell's last fetched column and row unless the cell is Locked. Hint and data live in an extras
 * block made on the first write to either. Display colours are asked of the grid.
 */
#include "gridview/core/Cell.h"

#include "gridview/core/Cells.h"

TCell::TCell(TCells& owner) : owner_(owner) {}

TCell::~TCell() = default;

void TCell::Notify() { owner_.Changed(col_, row_); }

void TCell::SetColor(TColor value) {
  color_ = value;
  if (!locked_) Notify();
}

void TCell::SetFontStyle(TFontStyles value) {
  fontStyle_ = value;
  if (!locked_) Notify();
}

const std::string& TCell::Hint() const {
  // A static empty string lets cells without extras return a reference without allocating
  // anything.
  static const std::string kNone;
  return extras_ ? extras_->hint : kNone;
}

void TCell::SetHint(const std::string& value) { MutableExtras().hint = value; }

void* TCell::Data() const { return extras_ ? extras_->data : nullptr; }

void TCell::SetData(void* value) { MutableExtras().data = value; }

TCell::Extras& TCell::MutableExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

TColor TCell::GetDisplayColor() const { return owner_.Grid().CellDisplayColor(col_, row_); }

TColor TCell::GetDisplayFontColor() const { return owner_.Grid().CellDisplayFontColor(col_, row_); }

void TCell::SetAsBoolean(bool) { Notify(); }
void TCell::SetAsDateTime(TDateTime) { Notify(); }
void TCell::SetAsFloat(double) { Notify(); }
void TCell::SetAsInteger(std::int32_t) { Notify(); }
void TCell::SetAsText(const std::string&) { Notify(); }
