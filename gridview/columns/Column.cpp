/*
 * Holds a grid column's settings and lazily creates its display, play and editor elements through
 * virtual factories. Each setter stores a changed value and, when the column sits in a collection,
 * reports it to the collection's owner grid through Change, which does nothing for a detached
 * column. While the owner is reading columns, options and position are only stored. Turning
 * sorting or the search option on clears it on every other column of the collection.
 */
#include "gridview/columns/Column.h"

#include <algorithm>

#include "gridview/columns/ColumnElements.h"
#include "gridview/columns/Columns.h"
#include "gridview/editors/CellEditor.h"

TCustomColumn::TCustomColumn() = default;

TCustomColumn::~TCustomColumn() = default;

// Every setting in the order the settings are read, each through its
// setter, so that the grid hears of each change.
void TCustomColumn::Assign(const TCustomColumn& source) {
  if (&source == this) return;
  SetAlignment(source.alignment_);
  SetColor(source.color_);
  SetCursor(source.cursor_);
  SetDefaultValue(source.defaultValue_);
  SetDrawingOptions(source.drawingOptions_);
  SetFont(source.font_);
  footer_.Assign(source.footer_);
  header_.Assign(source.header_);
  SetInputCaption(source.inputCaption_);
  SetInputText(source.inputText_);
  SetOptions(source.options_);
  SetParentFont(source.parentFont_);
  SetPosition(source.position_);
  SetSlideBounds(source.slideBounds_);
  SetSorted(source.sorted_);
  SetSortKind(source.sortKind_);
  SetVerticalAlignment(source.verticalAlignment_);
  SetVisible(source.visible_);
  // The minimum is set before the width, so the source width is clamped by the source minimum and
  // not by this column's old one.
  SetMinWidth(source.minWidth_);
  SetWidth(source.width_);
  SetWrapKind(source.wrapKind_);
}

// Editing needs both the coEditing option and a column type that reports cpEditable.
bool TCustomColumn::CanEdit() const { return (options_ & coEditing) && (GetCapabilities() & cpEditable); }

TColumnDisplay* TCustomColumn::Display() {
  // The base factories return null, so for a column type without this element the result is null
  // and creation is retried on every call.
  if (!display_) display_ = CreateDisplay();
  return display_.get();
}

TColumnPlay* TCustomColumn::Play() {
  if (!play_) play_ = CreatePlay();
  return play_.get();
}

TCellEditor* TCustomColumn::Editor() {
  if (!editor_) editor_ = CreateEditor();
  return editor_.get();
}

std::unique_ptr<TColumnDisplay> TCustomColumn::CreateDisplay() { return nullptr; }
std::unique_ptr<TColumnPlay> TCustomColumn::CreatePlay() { return nullptr; }
std::unique_ptr<TCellEditor> TCustomColumn::CreateEditor() { return nullptr; }

void TCustomColumn::RepaintCells() {
  if (collection_) collection_->Owner().InvalidateColumnPart(*this, gpData);
}

void TCustomColumn::Change(TColumnChange kind) {
  if (collection_) collection_->Owner().ColumnChanged(*this, kind);
}

void TCustomColumn::StripChanged() {
  if (collection_) collection_->Owner().InvalidateColumnPart(*this, gpNone);
}

bool TCustomColumn::Reading() const { return collection_ && collection_->Owner().ReadingColumns(); }

void TCustomColumn::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Change(ccLook);
}

void TCustomColumn::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Change(ccLook);
}

void TCustomColumn::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Change(ccLook);
}

void TCustomColumn::SetDrawingOptions(TDrawingOptions options) {
  if (options == drawingOptions_) return;
  drawingOptions_ = options;
  Change(ccLook);
}

void TCustomColumn::SetFont(const TFont& font) {
  // The colour is compared as well as the font itself; a difference in either counts as a change.
  if (font == font_ && font.Color == font_.Color) return;
  font_ = font;
  // An explicitly set font stops the column from following the grid's columns font.
  parentFont_ = false;
  Change(ccLook);
}

void TCustomColumn::SetParentFont(bool follow) {
  if (follow == parentFont_) return;
  parentFont_ = follow;
  // Following again copies the owner's columns font at once, but no change is reported.
  if (follow && collection_) font_ = collection_->Owner().ColumnsFont();
}

void TCustomColumn::SetInputCaption(const QString& caption) {
  if (caption == inputCaption_) return;
  inputCaption_ = caption;
  Change(ccLook);
}

void TCustomColumn::SetInputText(const QString& text) {
  if (text == inputText_) return;
  inputText_ = text;
  Change(ccInputText);
}

void TCustomColumn::SetOptions(TColumnOptions options) {
  if (options == options_) return;
  if ((options & coSearchColumn) && collection_) {
    for (int i = 0; i < collection_->Count(); ++i) {
      TCustomColumn& other = collection_->Items(i);
      // Written to the field directly, so the other columns report no change.
      if (&other != this) other.options_ &= static_cast<TColumnOptions>(~coSearchColumn);
    }
  }
  // The collection's AutoSize runs for this column unless coAutoSize was on both before and after,
  // so switching it, or any other option change, triggers it.
  const bool autoSizeStays = (options_ & coAutoSize) && (options & coAutoSize);
  options_ = options;
  if (!collection_ || Reading()) return;
  if (!autoSizeStays) collection_->AutoSize(this, true);
  Change(ccLook);
}

void TCustomColumn::SetPosition(int position) {
  if (!collection_ || Reading()) {
    position_ = position;
    return;
  }
  // Clamped to the collection: with 5 columns, position 9 moves the column to place 4, and -3
  // moves it to place 0.
  const int to = std::clamp(position, 0, collection_->Count() - 1);
  collection_->Move(collection_->PlaceOf(*this), to);
  position_ = to;
}

void TCustomColumn::SetSlideBounds(const TRect& bounds) {
  if (bounds == slideBounds_) return;
  slideBounds_ = bounds;
  Change(ccLook);
}

void TCustomColumn::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  if (sorted && collection_) {
    for (int i = 0; i < collection_->Count(); ++i) {
      TCustomColumn& other = collection_->Items(i);
      // Goes through the setter, so each column that loses its sort reports ccSortedOff.
      if (&other != this) other.SetSorted(false);
    }
  }
  sorted_ = sorted;
  Change(sorted ? ccSortedOn : ccSortedOff);
}

void TCustomColumn::SetSortKind(TSortKind kind) {
  if (kind == sortKind_) return;
  sortKind_ = kind;
  Change(ccSortOrder);
}

void TCustomColumn::SetSortType(TSortType type) {
  if (type == sortType_) return;
  sortType_ = type;
  Change(ccSortOrder);
}

void TCustomColumn::SetVerticalAlignment(TVerticalAlignment alignment) {
  if (alignment == verticalAlignment_) return;
  verticalAlignment_ = alignment;
  Change(ccLook);
}

void TCustomColumn::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!collection_) return;
  collection_->UpdateLefts(false);
  collection_->AutoSize(nullptr, false);
  Change(ccVisibility);
}

void TCustomColumn::SetMinWidth(int width) {
  // The minimum is never below kMinWidth; the current width is passed back through SetWidth so
  // that it rises to the new minimum if needed.
  minWidth_ = std::max(width, kMinWidth);
  SetWidth(width_);
}

void TCustomColumn::SetWidth(int width) {
  // With a minimum of 20, a request of 5 becomes 20; if that equals the current width, nothing is
  // reported.
  width = std::max(width, minWidth_);
  if (width == width_) return;
  width_ = width;
  if (!collection_) return;
  collection_->UpdateLefts(false);
  Change(ccWidth);
  collection_->AutoSize(this, false);
}
