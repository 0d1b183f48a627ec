#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Colors.h"
#include "platform/core/ModalResults.h"

// The one interface through which the core reaches the window. The main
// window implements it; tests use the recording fakes in fixtures/.
//
// Controls are addressed by their published names ("fe_UjCsucsX",
// "sg_Csucsok", "mi_SikTores", "tb_Koord"); the core takes them from
// model/ControlNames.h. Controls of the settings dialog carry its name as a
// prefix ("f_Beallitas.cb_CsucsSzin"), because several names occur on both
// forms.

// Message box types and buttons.
enum class MsgDlgType { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };
enum MsgDlgButton : unsigned {
  mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
  mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6,
  mbAll = 1u << 7, mbNoToAll = 1u << 8, mbYesToAll = 1u << 9, mbHelp = 1u << 10,
};
using MsgDlgButtons = unsigned;

// One cell of a table row as the model produces it on demand.
struct TableCell {
  std::string Text;       // text columns; running-number and check-box columns ignore it
  TColor Color = clNone;  // clNone: the column's own colour
  bool Bold = false;
  bool Checked = false;   // check-box columns
};

// Fills `cells` (one per column, each as a default TableCell) with what row
// `row` of a table shows. The table asks for the rows it paints, measures,
// edits and reads, whenever it needs them, so a source reads the model as it
// is then and never throws: a row the model does not hold gets empty cells.
using RowSource = std::function<void(int row, std::span<TableCell> cells)>;

// The text of item `index` of a check list, produced on demand; never throws.
using ItemTextSource = std::function<std::string(int index)>;

// A data table of the main window (rows and columns 0-based). Cells convert
// text by their column's kind: a check-box column takes "true" in any letter
// case as ticked and anything else as unticked, and shows "True" or "False";
// a running-number column shows its row number + 1 and ignores writes.
//
// A filler hands the table a row source (SetRowSource) instead of writing
// every cell: the table stores per row only its selected flag, and per cell
// only what was written into it afterwards. Such a write (SetCellText,
// SetRowTexts, SetCellColor, SetCellBold, SetCellChecked) overrides what the
// source says for that one cell until the table is cleared or given a source
// again, or the row is deleted; the rows below a deleted row take their
// overrides along. A write that gives a cell what its source shows at that
// moment stores nothing (and drops an earlier override of it).
class ITable {
 public:
  virtual ~ITable() = default;
  // Removes every row and cell, and the row source; the columns stay.
  virtual void Clear() = 0;
  // Appends n rows (0 appends none). Without a row source new cells get
  // their column's default text; with one the new rows are the source's.
  virtual void AddRows(int n) = 0;
  // Replaces every row by `rows` rows (none for a count below 1) whose cells
  // `source` produces, every row unselected. The current row stays, as with
  // Clear.
  virtual void SetRowSource(int rows, RowSource source) = 0;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  // Every cell operation raises std::out_of_range
  // "Cell out of bounds (<col>, <row>)" outside the grid.
  virtual void SetCellText(int column, int row, const std::string& text) = 0;
  // The texts of consecutive cells of a row, from `firstColumn` on, set as
  // SetCellText on each in turn would.
  virtual void SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) = 0;
  virtual std::string CellText(int column, int row) const = 0;
  virtual void SetCellColor(int column, int row, TColor color) = 0;
  virtual void SetCellBold(int column, int row) = 0;
  // The Boolean value of a cell: the check state of a check-box column's
  // cell; a text cell stores "True" or "False".
  virtual void SetCellChecked(int column, int row, bool checked) = 0;
  // Removes the row and moves the rows below up; the current row stays.
  // Outside the grid it raises std::out_of_range "Row out of bounds (<row>)".
  virtual void DeleteRow(int row) = 0;
  virtual bool RowSelected(int row) const = 0;
  // Ignored for a row outside the grid.
  virtual void SetRowSelected(int row, bool selected) = 0;
  // Nesting update bracket: nothing is laid out or painted inside it.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // The current row; a value outside 0..RowCount()-1 means "none".
  virtual int CurrentRow() const = 0;
  // Makes a row of the grid current; a row outside 0..RowCount()-1 does
  // nothing. Clear keeps the current row.
  virtual void SetCurrentRow(int row) = 0;
};

// A check-list box (the vertex lists of the edge and face editors, the solid
// list). Item operations outside the list raise std::out_of_range
// "List index out of bounds (<index>)".
//
// A filler hands a long list its items by SetItemSource: the list keeps one
// byte of state per item (checked, enabled) and asks for the texts it shows
// and is asked for. A text given by Add or SetText is kept for its item over
// the source's until the list is cleared or given a source again; Delete
// moves the texts of the later items along.
class IItemList {
 public:
  virtual ~IItemList() = default;
  // Every item goes; no item is current.
  virtual void Clear() = 0;
  virtual int Add(const std::string& text) = 0;
  // Replaces every item by `count` items (none for a count below 1),
  // unticked and enabled, whose texts `text` produces; no item is current.
  virtual void SetItemSource(int count, ItemTextSource text) = 0;
  virtual void Delete(int index) = 0;
  virtual int Count() const = 0;
  virtual std::string Text(int index) const = 0;
  // The item shows `text` over its source's; the source's own text for it
  // hands it back to the source, as a grid cell written over its row source.
  virtual void SetText(int index, const std::string& text) = 0;
  virtual bool Checked(int index) const = 0;
  virtual void SetChecked(int index, bool checked) = 0;
  virtual bool ItemEnabled(int index) const = 0;
  virtual void SetItemEnabled(int index, bool enabled) = 0;
  // The first `count` items (as many as the list has) unticked and enabled,
  // in one step: a list of a million vertices is reset without a call per item.
  virtual void UntickAndEnable(int count) = 0;
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int index) = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // The font style of all items: italic or normal.
  virtual void SetItalic(bool italic) = 0;
};

// A file dialog's settings; the window keeps one per dialog between uses.
struct FileDialogState {
  std::string Title;
  std::string DefaultExt;
  std::string Filter;  // "Caption (*.ext)|*.ext|..."
  std::string InitialDir;
  std::string FileName;
  int FilterIndex = 1;  // 1-based
  int HelpContext = 0;
};

// Projection styles of a camera, in this order.
enum class CameraStyle { Perspective, Orthogonal, Ortho2D, Custom, InfinitePerspective };

// A rendered frame: 32-bit pixels 0xAARRGGBB, top row first.
struct FrameImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

class Host {
 public:
  virtual ~Host() = default;

  // --- The program's message box -------------------------------------------
  // Builds a dialog of the type with the standard buttons of the set, gives
  // the buttons (in their order) the captions of the list, and returns the
  // modal result of the pressed button's standard kind.
  virtual int UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type,
                          MsgDlgButtons buttons, const std::vector<std::string>& captions) = 0;

  // --- Input box and input query ---------------------------------------------
  // A modal caption, prompt and edit holding `defaultText`: the text entered,
  // or the default on Cancel.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& defaultText) = 0;
  // The same with `value` as the default: true on OK with the text entered in
  // `value`; false on Cancel, `value` unchanged.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;

  // --- Main-window routines --------------------------------------------------
  // Resets the element editors, and in the project state clears the guide
  // flags SegedCsucsMutat, SegedElMutat, SegedLapMutat and empties
  // UjLapCsucsok: the vertex and edge adds rely on it to end their guides.
  virtual void SzerkesztoMezokTorlese() = 0;
  virtual void SzerkesztesZarolas() = 0;
  virtual void MenukEngedelyezese() = 0;
  virtual void NavigaloGombokAllapota() = 0;
  virtual void AnimacioStop() = 0;  // Animation > Stop
  virtual void Perspektiv() = 0;    // View > Projection Mode > Perspective
  virtual void Ortogonalis() = 0;   // View > Projection Mode > Orthogonal
  virtual void FenyVezerlokFeltoltese() = 0;
  virtual void FenyKameraPozicio() = 0;
  virtual void CloseToolDialogs() = 0;  // the dual-solid and vertex-on-a-line dialogs

  // --- Window and application ------------------------------------------------
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetApplicationTitle(const std::string& title) = 0;
  virtual void SetBusyCursor(bool busy) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetFocus(std::string_view control) = 0;
  // Lets pending window events through (long parses keep the window alive).
  virtual void ProcessMessages() = 0;
  // The current local date and time as the short date and long time text.
  virtual std::string NowText() const = 0;
  // The default author of a new project (may be empty).
  virtual std::string UserName() const = 0;
  // Opens a file in the system's viewer for its type.
  virtual void ShellOpen(const std::string& path) = 0;

  // --- Controls by name ------------------------------------------------------
  virtual bool Enabled(std::string_view control) const = 0;
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
  virtual void SetVisible(std::string_view control, bool visible) = 0;
  virtual std::string Text(std::string_view control) const = 0;
  virtual void SetText(std::string_view control, const std::string& text) = 0;
  // The tip a control shows under the mouse.
  virtual void SetHint(std::string_view control, const std::string& hint) = 0;
  // The picture of a menu item or tool button: an index into the main
  // window's tool-bar image list.
  virtual void SetImageIndex(std::string_view control, int index) = 0;
  // Check boxes, ticked menu items and pressed tool buttons.
  virtual bool Checked(std::string_view control) const = 0;
  virtual void SetChecked(std::string_view control, bool checked) = 0;
  // Colour buttons.
  virtual TColor Color(std::string_view control) const = 0;
  virtual void SetColor(std::string_view control, TColor color) = 0;
  // Numeric edits: reading raises ConvertError on text that is not a number.
  virtual double Value(std::string_view control) const = 0;
  virtual void SetValue(std::string_view control, double value) = 0;
  virtual void SetMinMax(std::string_view control, double minValue, double maxValue) = 0;
  virtual void SetMaxValue(std::string_view control, double maxValue) = 0;
  // Spin edits: 0 for an empty text; raises ConvertError on a text that is
  // not a whole number.
  virtual int IntValue(std::string_view control) const = 0;
  // Combo boxes and radio groups: -1 when nothing is selected.
  virtual int ItemIndex(std::string_view control) const = 0;
  virtual void SetItemIndex(std::string_view control, int index) = 0;
  virtual void SetItems(std::string_view control, const std::vector<std::string>& items) = 0;
  // Tree views (the information tree).
  virtual void ClearTree(std::string_view control) = 0;

  virtual ITable& Table(std::string_view control) = 0;
  virtual IItemList& ItemList(std::string_view control) = 0;

  // --- Modal services ----------------------------------------------------------
  // "SaveExportDialog", "SPD", "OpenProjectDialog", ...: the state the window
  // keeps for each dialog, and running it (true when the user confirmed).
  virtual FileDialogState& FileDialog(std::string_view dialog) = 0;
  virtual bool ExecuteFileDialog(std::string_view dialog) = 0;

  // --- The 3D view ---------------------------------------------------------------
  virtual void Repaint() = 0;
  // The position of the camera the viewer renders through.
  virtual std::array<float, 3> CameraPosition() const = 0;
  // The position of a named camera: "GLC_Koruljar" (orbit), "GLC_Szabad" (free).
  virtual std::array<float, 3> CameraPositionOf(std::string_view camera) const = 0;
  // Sets one component (0 X, 1 Y, 2 Z) of the viewer camera's position.
  virtual void SetCameraComponent(int component, float value) = 0;
  virtual CameraStyle GetCameraStyle() const = 0;
  virtual TColor BackgroundColor() const = 0;
  // Sets the background of both the main and the full-screen viewer.
  virtual void SetBackgroundColor(TColor color) = 0;
  virtual int ViewerWidth() const = 0;
  virtual int ViewerHeight() const = 0;
  virtual bool FullScreenActive() const = 0;
  virtual void FullScreenCameraBeginUpdate() = 0;
  virtual void FullScreenCameraEndUpdate() = 0;
  virtual FrameImage CaptureFrame() = 0;
  // The direct-render object that draws the solids; hidden while files load.
  virtual void SetDirectRenderVisible(bool visible) = 0;

  // --- The animation timer -------------------------------------------------------
  virtual bool AnimTimerEnabled() const = 0;
  virtual void SetAnimTimerEnabled(bool enabled) = 0;
  virtual void SetAnimTimerInterval(int milliseconds) = 0;
};
