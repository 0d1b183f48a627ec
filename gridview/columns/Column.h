#pragma once
#include <QString>

#include <cstdint>
#include <memory>

#include "gridview/columns/ColumnParts.h"
#include "gridview/core/CellColumns.h"
#include "gridview/core/ColumnOptions.h"
#include "gridview/core/SortKeys.h"
#include "gridview/headers/StyleDisplay.h"
#include "platform/ScreenCursor.h"

class TColumns;
class TCellEditor;
class TColumnDisplay;
class TColumnPlay;

// What changed in a column, as its grid is told.
enum TColumnChange : std::uint8_t {
  ccInputText = 1,
  ccPosition = 2,
  ccSortedOn = 3,
  ccSortOrder = 4,
  ccLook = 5,
  ccVisibility = 6,
  ccSortedOff = 7,
  ccWidth = 8,
};

// When a column's contents are drawn by the column and when by the
// grid's custom drawing event.
enum TDrawingOptions : std::uint8_t { doNormal, doBackgroundOnly, doCustom, doCustomOnly };

// How a cell's text that does not fit is shown.
enum TWrapKind : std::uint8_t { wkNone, wkEllipsis, wkWordWrap };

// What a column's class lets the user do with its cells, one bit each.
enum TColumnCapability : std::uint8_t { cpEditable = 1u << 0 };
using TColumnCapabilities = std::uint8_t;

// A column of a grid: its header and footer, its width and place, the
// kind of cell its rows hold, and how it sorts, draws and takes input. A
// column tells its collection (and so its grid) of every change; setting a
// property to the value it has changes nothing. The concrete column
// classes derive from it and say how their cells are drawn, edited and
// clicked; a plain column draws nothing and cannot be edited.
class TCustomColumn : public IStyledColumn {
 public:
  static constexpr int kMinWidth = 8;

  TCustomColumn();
  TCustomColumn(const TCustomColumn&) = delete;
  TCustomColumn& operator=(const TCustomColumn&) = delete;
  ~TCustomColumn() override;

  // Takes the source's settings (not its index or collection); a column of
  // the same class also takes the class's own.
  virtual void Assign(const TCustomColumn& source);

  // The collection that owns the column; nullptr until added.
  TColumns* Collection() const { return collection_; }
  // The creation index in its collection; -1 until added.
  int Index() const { return index_; }

  TAlignment Alignment() const override { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // The colour of new cells.
  TColor Color() const override { return color_; }
  void SetColor(TColor color);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // The text of new cells (with goUseDefaultValues) and of an empty input cell.
  const QString& DefaultValue() const { return defaultValue_; }
  void SetDefaultValue(const QString& value) { defaultValue_ = value; }
  // The width the application's settings fall back to.
  int DefaultWidth() const { return defaultWidth_; }
  void SetDefaultWidth(int width) { defaultWidth_ = width; }
  TDrawingOptions DrawingOptions() const { return drawingOptions_; }
  void SetDrawingOptions(TDrawingOptions options);
  TFont Font() const override { return font_; }
  // The column's own font: it stops following the grid's.
  void SetFont(const TFont& font);
  // Following the grid's font takes it at once and whenever it changes.
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool follow);
  TColumnHeader& Header() { return header_; }
  const TColumnHeader& Header() const { return header_; }
  TColumnFooter& Footer() { return footer_; }
  const TColumnFooter& Footer() const { return footer_; }
  // Shown in an empty input cell.
  QString InputCaption() const override { return inputCaption_; }
  void SetInputCaption(const QString& caption);
  // The text typed into the column's input cell.
  QString InputText() const override { return inputText_; }
  void SetInputText(const QString& text);
  // The editor of its input cell is open.
  bool InputActive() const { return inputActive_; }
  void SetInputActive(bool active) { inputActive_ = active; }
  // coSearchColumn is taken from every other column of the grid.
  TColumnOptions Options() const { return options_; }
  void SetOptions(TColumnOptions options);
  // Display position, 0 leftmost; -1 until the columns are renumbered.
  // Setting it moves the column there (clamped to the columns) unless the
  // grid is being set up.
  int Position() const { return position_; }
  void SetPosition(int position);
  // The column's rectangle inside a slide.
  TRect SlideBounds() const { return slideBounds_; }
  void SetSlideBounds(const TRect& bounds);
  // At most one column of a grid is sorted: sorting one unsorts the others.
  bool Sorted() const override { return sorted_; }
  void SetSorted(bool sorted);
  TSortKind SortKind() const override { return sortKind_; }
  void SetSortKind(TSortKind kind);
  TSortType SortType() const { return sortType_; }
  void SetSortType(TSortType type);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment alignment);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Never below MinWidth.
  int Width() const { return width_; }
  void SetWidth(int width);
  // The least width that setting, sizing with the mouse and auto-sizing
  // give the column; never below kMinWidth. Raising it widens the column.
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int width);
  TWrapKind WrapKind() const { return wrapKind_; }
  void SetWrapKind(TWrapKind kind) { wrapKind_ = kind; }

  // The kind of cell the column's rows hold; set by the column's class.
  TCellKind CellKind() const { return cellKind_; }
  void SetCellKind(TCellKind kind) { cellKind_ = kind; }
  // Left edge before horizontal scrolling, the indicator included.
  int ColumnLeft() const { return columnLeft_; }
  // Place among the visible columns; -1 while hidden.
  int VisibleIndex() const { return visibleIndex_; }

  // A value's text as the column shows it (footer results); unchanged here.
  virtual QString FormatText(const QString& text) const { return text; }

  // What the class lets the user do; nothing here.
  virtual TColumnCapabilities GetCapabilities() const { return 0; }
  // coEditing is set and the class is editable.
  bool CanEdit() const;
  // Whether typing the character on a cell starts editing it; never here.
  virtual bool AcceptsKey(char16_t) const { return false; }
  // Sets up the editor before the grid shows it; nothing here.
  virtual void PrepareEditor() {}

  // The column's elements, made the first time they are asked for; nullptr
  // where the class has none. The editor is hidden until the grid shows it.
  TColumnDisplay* Display();
  TColumnPlay* Play();
  TCellEditor* Editor();

  TColumnPartLook HeaderLook() const override { return header_.Look(); }
  TColumnPartLook FooterLook() const override { return footer_.Look(); }
  bool CanInput() const override { return (options_ & coCanInput) != 0; }

 protected:
  virtual std::unique_ptr<TColumnDisplay> CreateDisplay();
  virtual std::unique_ptr<TColumnPlay> CreatePlay();
  virtual std::unique_ptr<TCellEditor> CreateEditor();
  // A setting that changes how the cells look: the column's cells repaint.
  void RepaintCells();

 private:
  friend class TColumns;
  friend class TColumnPart;

  // Tells the grid through the collection; nothing outside a collection.
  void Change(TColumnChange kind);
  void StripChanged();
  bool Reading() const;

  TColumns* collection_ = nullptr;
  int index_ = -1;
  std::unique_ptr<TColumnDisplay> display_;
  std::unique_ptr<TColumnPlay> play_;
  std::unique_ptr<TCellEditor> editor_;
  TColumnHeader header_{*this};
  TColumnFooter footer_{*this};
  TFont font_;
  QString defaultValue_;
  QString inputCaption_;
  QString inputText_;
  TRect slideBounds_;
  TColor color_ = 0;
  TCursor cursor_ = crDefault;
  int defaultWidth_ = 80;
  int position_ = -1;
  int width_ = 80;
  int minWidth_ = kMinWidth;
  int columnLeft_ = 0;
  int visibleIndex_ = -1;
  TColumnOptions options_ = coCanClick | coCanSort | coCanInput | coEditorAutoSelect | coPublicUsing;
  TAlignment alignment_ = taLeftJustify;
  TVerticalAlignment verticalAlignment_ = vaMiddle;
  TDrawingOptions drawingOptions_ = doNormal;
  TWrapKind wrapKind_ = wkEllipsis;
  TSortKind sortKind_ = skAscending;
  TSortType sortType_ = stAlphabetic;
  TCellKind cellKind_ = TCellKind::Text;
  bool parentFont_ = true;
  bool sorted_ = false;
  bool visible_ = true;
  bool inputActive_ = false;
};
