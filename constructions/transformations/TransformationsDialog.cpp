/*
 * Runs the Transformations dialog: it lays out the source-solid combo, the move buttons, the step
 * grid, the four parameter pages, the add and cancel buttons and the footer, then wires their
 * events and opens on the current solid with empty lists. The flags adding_ and modifying_ mark a
 * pending edit; while either is set, the grid, the solid combo and Execute are disabled and the
 * pages are usable. Add turns the page into a step with BuildTransformStep, stores or overwrites
 * it in the source solid's list, and relists it. Execute hands all lists to
 * TranszformaciokVegrehajtasa, then empties them and refreshes the solid list.
 */
#include "constructions/transformations/TransformationsDialog.h"

#include <QLayout>
#include <QStyle>

#include <algorithm>
#include <string>

#include "constructions/core/transformations/TransformExecution.h"
#include "constructions/core/transformations/TransformListing.h"
#include "constructions/core/transformations/TransformPageMessages.h"
#include "controls/menus/MenuItemProperties.h"
#include "gridview/columns/IncrementColumn.h"
#include "gridview/columns/TextualColumn.h"
#include "gridview/grid/ColumnFit.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "platform/CommandWrapper.h"
#include "platform/core/SettingBounds.h"
#include "platform/core/VirtualKeys.h"

namespace {

constexpr int kHelpContext = 78;
constexpr const char* kColumnWidthKey = "SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Transzformaciok";
constexpr int kColumnCount = 5;
// Images of the main window's tool-bar image list.
constexpr int kUpImage = 17, kDownImage = 18;

// The registry value name for one column's width, e.g. column 2 gives "Transzformaciok[2]".
std::string ColumnWidthKey(int gridColumn) { return "Transzformaciok[" + std::to_string(gridColumn) + "]"; }

}  // namespace

Tf_Transzformacio::Tf_Transzformacio(ProjectState& state, Host& host, RegistryStore& settings, ImageList* toolBarImages,
                                     QMenu* increment, QWidget* parent)
    : ConstructionDialog(parent, "f_Transzformacio", "Transformations", QSize(834, 402), kHelpContext, false),
      state_(state),
      host_(host),
      settings_(settings) {
  PlaceCaption(this, QRect(8, 12, 80, 16), "Source Solid:");
  cb_Alakzatok = PlaceDropDownList(this, "cb_Alakzatok", QRect(90, 8, 256, 22));
  BuildMoveButtons(toolBarImages);
  BuildGrid();

  pc_Transzformaciok = new TVcPageControl(this);
  pc_Transzformaciok->setObjectName("pc_Transzformaciok");
  pc_Transzformaciok->setGeometry(416, 8, 410, 270);
  Pages = std::make_unique<TransformPages>(*pc_Transzformaciok, increment, state_, host_);

  b_Felvetel = PlaceButton(this, "b_Felvetel", QRect(666, 284, 75, 25), "Add", "Transzformáció felvétele");
  b_Felvetel->setEnabled(false);
  b_FelvetelMegse = PlaceButton(this, "b_FelvetelMegse", QRect(751, 284, 75, 25), "Cancel", "Transzformáció elvetése");
  // Enabled only while a step is edited: Esc drops it. Idle, Esc closes the
  // dialog. Enter stays the grid's and the editors' (a drop-down's choice).
  b_FelvetelMegse->SetCancel(true);
  b_FelvetelMegse->setEnabled(false);

  cb_TranszfmRogzites =
      PlaceDropDownList(this, "cb_TranszfmRogzites", QRect(8, 280, 400, 22),
                        {"Insert Transformated Solid as New", "Bind Transformated Solid to the Original",
                         "Overwrite Original With the Transformated Solid"});
  // Starts on inserting as a new solid and stays disabled until a step exists;
  // TranszformaciokListazasa enables it.
  cb_TranszfmRogzites->setCurrentIndex(0);
  cb_TranszfmRogzites->setEnabled(false);
  cb_Vesszozes =
      PlaceCheckBox(this, "cb_Vesszozes", QRect(8, 312, 300, 17), "Comma Labels of Transformated Solid", true);

  // Esc stays the step editing's Cancel.
  std::tie(b_OK, b_Bezaras, sb_TranszfmInfo) = AddFoot({.Top = 350,
                                                        .Command = {"b_OK", "Execute", "Execute Transformations"},
                                                        .CommandIsDefault = false,
                                                        .CloseIsCancel = false,
                                                        .StatusBar = "sb_TranszfmInfo"});
  // Execute stays off until the list has steps.
  b_OK->setEnabled(false);

  SetStatusText(cb_Alakzatok, "Select Source Solid!");
  SetStatusText(cb_TranszfmRogzites, "Select Fixing Mode!");
  for (const auto& [control, prompt] : Pages->Hints()) SetStatusText(control, prompt);

  // Bound first, as the form's events are: the opening's list already
  // judges the move buttons and the prompt by its current row.
  BindHandlers();
  FormCreate();
}

void Tf_Transzformacio::BuildMoveButtons(ImageList* toolBarImages) {
  tb_Mozgatas = new TVcToolBar(this);
  tb_Mozgatas->setObjectName("tb_Mozgatas");
  tb_Mozgatas->setGeometry(352, 7, 56, 24);
  tb_Mozgatas->setIconSize({16, 16});
  tb_Mozgatas->layout()->setContentsMargins(0, 0, 0, 0);
  tb_Mozgatas->layout()->setSpacing(0);
  const struct {
    const char* Name;
    const char* Hint;
    int Image;
    QStyle::StandardPixmap Arrow;
  } buttons[] = {{"tb_TranszfmFel", "Move Transformation Up", kUpImage, QStyle::SP_ArrowUp},
                {"tb_TranszfmLe", "Move Transformation Down", kDownImage, QStyle::SP_ArrowDown}};
  // Each action pointer is stored into its member field through this table, in the same order as
  // `buttons`.
  TAction** actions[] = {&tb_TranszfmFel, &tb_TranszfmLe};
  for (std::size_t i = 0; i < 2; ++i) {
    auto* action = new TAction(this);
    action->setObjectName(buttons[i].Name);
    action->SetHint(buttons[i].Hint);
    action->setToolTip(buttons[i].Hint);
    // Without the window's image list (a test) the buttons show arrows.
    if (toolBarImages)
      SetImageIndex(action, buttons[i].Image);
    else
      action->setIcon(style()->standardIcon(buttons[i].Arrow));
    tb_Mozgatas->addAction(action);
    *actions[i] = action;
  }
  // The image indices set above refer to this list, so it is attached only when it exists.
  if (toolBarImages) tb_Mozgatas->SetImages(toolBarImages);
}

void Tf_Transzformacio::BuildGrid() {
  sg_Transzformaciok = new TGridView(this);
  sg_Transzformaciok->setObjectName("sg_Transzformaciok");
  sg_Transzformaciok->setGeometry(8, 36, 400, 236);
  // One whole row chosen at a time; no column sorts, so that a row always
  // stands for the step at its position.
  sg_Transzformaciok->SetOptions(goHeader | goGrid | goDissableColumnMoving | goSelectFullRow);
  sg_Transzformaciok->SetAppearanceOptions(aoHintMarks | aoAlphaBlendedSelection);
  sg_Transzformaciok->SetHeaderSize(18);
  sg_Transzformaciok->SetRowSize(16);
  sg_Transzformaciok->SetHideScrollBar(true);
  const struct {
    const char* Header;
    TAlignment Alignment;
    int Width;
    const char* Typical;  // a long cell text of the usual kind
  } columns[] = {{"#", taRightJustify, 33, "99"},
                  {"Transformation", taCenter, 85, "Translate"},
                  {"Parameter", taLeftJustify, 130, "around X Axes"},
                  {"Source", taLeftJustify, 90, "Coordinates"},
                  {"Extent", taCenter, 40, "-10.00"}};
  // One typical text per column, handed to FitColumns with the grid after all columns exist.
  QStringList sample;
  for (int i = 0; i < kColumnCount; ++i) {
    std::unique_ptr<TCustomColumn> gridColumn;
    if (i == 0) {
      gridColumn = std::make_unique<TIncrementColumn>();
      TFont bold(sg_Transzformaciok->font());
      bold.setBold(true);
      gridColumn->SetFont(bold);
    } else {
      gridColumn = std::make_unique<TTextualColumn>();
    }
    // Sorting is switched off on every column so a row's index stays the index of its step in
    // Steps().
    gridColumn->SetOptions(gridColumn->Options() & ~coCanSort);
    gridColumn->SetColor(sg_Transzformaciok->Color());  // new cells take it
    gridColumn->Header().SetCaption(columns[i].Header);
    gridColumn->SetAlignment(columns[i].Alignment);
    gridColumn->SetWidth(columns[i].Width);
    sg_Transzformaciok->Columns().Add(std::move(gridColumn));
    sample << columns[i].Typical;
  }
  FitColumns(*sg_Transzformaciok, sample);
  // The table wrapper that FillTransformRows writes the step rows into.
  gridTable_ = std::make_unique<TGridViewTable>(*sg_Transzformaciok);
}

void Tf_Transzformacio::BindHandlers() {
  cb_Alakzatok->OnChange = Handler([this] { cb_AlakzatokChange(); });
  sg_Transzformaciok->OnEnter = [this](TCustomGridViewControl&) { RunCommand([this] { StatusPrompt(); }); };
  sg_Transzformaciok->OnSelectCell = [this](TCustomGridViewControl&, int, int row) {
    RunCommand([this, row] { sg_TranszformaciokSelectCell(row); });
  };
  sg_Transzformaciok->OnKeyDown = [this](TCustomGridViewControl&, int& key, TShiftState) {
    // The key is passed by reference so the handler can zero it and keep the grid from acting on
    // it.
    RunCommand([this, &key] { sg_TranszformaciokKeyDown(key); });
  };
  sg_Transzformaciok->OnDblClick = [this](TCustomGridViewControl&) {
    RunCommand([this] { StartEditing(EditStart::DoubleClick); });
  };
  tb_TranszfmFel->OnExecute = Handler([this] { tb_TranszfmFelClick(); });
  tb_TranszfmLe->OnExecute = Handler([this] { tb_TranszfmLeClick(); });
  b_Felvetel->OnClick = Handler([this] { b_FelvetelClick(); });
  b_FelvetelMegse->OnClick = Handler([this] { b_FelvetelMegseClick(); });
  // Esc in a page editor drops the pending step the same way the Cancel button does.
  Pages->OnCancel = [this] { b_FelvetelMegseClick(); };
  b_OK->OnClick = Handler([this] { b_OKClick(); });
}

void Tf_Transzformacio::ReadColumnWidths() {
  // With no stored key the columns keep the widths BuildGrid gave them.
  if (!settings_.KeyExists(kColumnWidthKey) || !settings_.OpenKey(kColumnWidthKey, false)) return;
  // The first value missing or of another type ends the reading; the
  // widths read so far stay. A width no screen shows keeps the column's.
  try {
    for (int i = 0; i < kColumnCount; ++i) {
      TCustomColumn& column = sg_Transzformaciok->Columns().Items(i);
      column.SetWidth(BoundedColumnWidth(settings_.ReadInteger(ColumnWidthKey(i)), column.Width()));
    }
  } catch (const RegistryError&) {
  }
  settings_.CloseKey();
}

void Tf_Transzformacio::FillSolidList() {
  cb_Alakzatok->clear();
  // Items are numbered from 1, e.g. the third solid shows as "3. " followed by its name; the combo
  // index equals the solid index.
  for (int i = 0; i < state_.AlakzatSzam; ++i)
    cb_Alakzatok->addItem(
        QString::fromStdString(std::to_string(i + 1) + ". " + state_.Alakzatok.at(static_cast<std::size_t>(i)).Nev));
}

void Tf_Transzformacio::FormCreate() {
  ReadColumnWidths();
  FillSolidList();
  // The launcher opens the dialog only on a project with solids; without a
  // current one the first is the source.
  state_.ForrasAlakzat = std::clamp(state_.AktAlakzat, 0, std::max(state_.AlakzatSzam - 1, 0));
  cb_Alakzatok->setCurrentIndex(state_.ForrasAlakzat);
  Pages->Reset();
  // The lists start empty on every opening; the listing after it shows only the entry row.
  ClearTransformations(state_);
  TranszformaciokListazasa();
  pc_Transzformaciok->SetActivePage(Pages->ts_Tukrozes);
  // Reset zeroed the coordinate edits; the option combos start on
  // their first items.
  for (TflFlatComboBox* combo : {Pages->cb_TukrozesParam, Pages->cb_EltolasParam, Pages->cb_ForgatasParam,
                                 Pages->cb_NyujtasParam, Pages->cb_NyujtasIrany, cb_TranszfmRogzites})
    combo->setCurrentIndex(0);
}

void Tf_Transzformacio::FormClose() {
  // Closing ends a pending add or modify: nothing may stay marked as being
  // entered once the dialog is gone.
  if (adding_ || modifying_) {
    adding_ = modifying_ = false;
    // The host is told through SzerkesztesZarolas once the flags are cleared.
    host_.SzerkesztesZarolas();
  }
  // Column widths are written back on every close, under the same key and value names
  // ReadColumnWidths reads.
  RunCommand([this] {
    settings_.OpenKey(kColumnWidthKey, true);
    for (int i = 0; i < kColumnCount; ++i)
      settings_.WriteInteger(ColumnWidthKey(i), sg_Transzformaciok->Columns().Items(i).Width());
    settings_.CloseKey();
    settings_.Save();
  });
}

const tAlakzat& Tf_Transzformacio::Source() const {
  return state_.Alakzatok.at(static_cast<std::size_t>(state_.ForrasAlakzat));
}

std::vector<tTranszformacio>& Tf_Transzformacio::Steps() {
  return state_.Alakzatok.at(static_cast<std::size_t>(state_.ForrasAlakzat)).Transzformaciok;
}

int Tf_Transzformacio::StepCount() const { return static_cast<int>(Source().Transzformaciok.size()); }

// Refills the grid from the source solid's list, then enables Execute and the fixing mode only
// when HasTransformations reports steps.
void Tf_Transzformacio::TranszformaciokListazasa() {
  FillTransformRows(Steps(), *gridTable_);
  const bool hasSteps = HasTransformations(state_);
  b_OK->setEnabled(hasSteps);
  cb_TranszfmRogzites->setEnabled(hasSteps);
}

// Returns the dialog to idle: grid and source combo usable, pages locked, the add button captioned
// back and both edit buttons off.
void Tf_Transzformacio::TranszfmSzerkesztoLezarasa() {
  sg_Transzformaciok->setEnabled(true);
  cb_Alakzatok->setEnabled(true);
  Pages->Lock();
  b_Felvetel->SetCaption("Insert");
  b_Felvetel->setEnabled(false);
  b_FelvetelMegse->setEnabled(false);
}

void Tf_Transzformacio::StatusPrompt() {
  // The entry row below the steps invites an add; any step row invites a modify.
  sb_TranszfmInfo->showMessage(sg_Transzformaciok->CurrentRow() == LastRow()
                                   ? "Press <ENTER> to Add New Transformation!"
                                   : "Press <ENTER> to Modify Transformation!");
}

void Tf_Transzformacio::sg_TranszformaciokSelectCell(int row) {
  StatusPrompt();
  // Judged on the row being selected: it is the one selected row.
  const TransformMoveButtonStates buttons = TransformMoveButtons(state_.AlakzatSzam, StepCount(), row);
  tb_TranszfmFel->SetEnabled(buttons.Up);
  tb_TranszfmLe->SetEnabled(buttons.Down);
}

void Tf_Transzformacio::sg_TranszformaciokKeyDown(int& key) {
  // Enter and Delete are zeroed after handling so the grid does nothing further with them.
  if (key == VK_RETURN) {
    key = 0;
    StartEditing(EditStart::Enter);
  } else if (key == VK_DELETE) {
    key = 0;
    DeleteStep();
  }
}

void Tf_Transzformacio::StartEditing(EditStart start) {
  // A second start is ignored while an add or modify is pending.
  if (adding_ || modifying_) return;
  const int currentRow = sg_Transzformaciok->CurrentRow();
  // The entry row starts an add; a row holding a step starts a modify; any other row does nothing.
  if (currentRow == LastRow()) {
    StartAdding(start);
  } else if (StepCount() > 0 && currentRow >= 0 && currentRow < StepCount()) {
    StartModifying(start);
  }
}

// Locks what must not change under a pending step: the source, the row that a modify writes back
// to, and Execute.
void Tf_Transzformacio::StartEditingCommon() {
  cb_Alakzatok->setEnabled(false);
  sg_Transzformaciok->setEnabled(false);
  b_OK->setEnabled(false);
  cb_TranszfmRogzites->setEnabled(false);
  b_Felvetel->setEnabled(true);
  b_FelvetelMegse->setEnabled(true);
}

void Tf_Transzformacio::StartAdding(EditStart start) {
  const int source = cb_Alakzatok->currentIndex();
  // An add needs a valid source with at least one vertex; otherwise a warning is shown and no edit
  // starts.
  if (source < 0 || source >= state_.AlakzatSzam ||
      state_.Alakzatok.at(static_cast<std::size_t>(source)).Csucsok.empty()) {
    if (start == EditStart::Enter)
      ShowOkMessage(host_, "There aren't any Vertices in the Solid!", "Not Enough Data", MsgDlgType::Warning);
    else
      ShowOkMessage(host_, "Az alakzat még nem tartalmaz csúcsokat!", "Kevés adat", MsgDlgType::Warning);
    return;
  }
  adding_ = true;
  StartEditingCommon();
  Pages->BeginEditing(true);
  // Reset fills the index ranges from the source and zeroes the edits, so a new step starts from
  // blank pages.
  Pages->Reset();
  Pages->ActiveOption()->setFocus();
}

void Tf_Transzformacio::StartModifying(EditStart start) {
  modifying_ = true;
  StartEditingCommon();
  Pages->BeginEditing(false);
  b_Felvetel->SetCaption(start == EditStart::Enter ? "Modify" : "Módosítás");
  // The grid is disabled from here on, so the current row still names this step when
  // b_FelvetelClick writes it back.
  Pages->Load(Steps().at(static_cast<std::size_t>(sg_Transzformaciok->CurrentRow())));
  Pages->ActiveOption()->setFocus();
}

void Tf_Transzformacio::b_FelvetelClick() {
  if (!adding_ && !modifying_) return;
  // Read raises ConvertError for an editor whose text is not a number; the edit then stays open
  // and nothing is stored.
  const TransformPage page = Pages->Read();
  const TransformBuildResult build = BuildTransformStep(page, Source());
  // The computed extent is shown even when a warning follows, so the user sees the length the step
  // would use.
  if (build.Extent) Pages->WriteExtent(*build.Extent);
  if (build.Warning) {
    ShowTransformMessage(host_, *build.Warning);
    // A warning keeps the add or modify open for correction.
    return;
  }
  if (adding_)
    Steps().push_back(*build.Step);
  else
    Steps().at(static_cast<std::size_t>(sg_Transzformaciok->CurrentRow())) = *build.Step;
  cb_Alakzatok->setEnabled(true);
  adding_ = modifying_ = false;
  Pages->Reset();
  TranszfmSzerkesztoLezarasa();
  TranszformaciokListazasa();
  sg_Transzformaciok->setFocus();
}

void Tf_Transzformacio::b_FelvetelMegseClick() {
  Pages->Reset();
  cb_Alakzatok->setEnabled(true);
  adding_ = modifying_ = false;
  TranszfmSzerkesztoLezarasa();
  // StartEditingCommon disabled Execute and the fixing mode, so they are judged again against the
  // unchanged lists.
  const bool hasSteps = HasTransformations(state_);
  b_OK->setEnabled(hasSteps);
  cb_TranszfmRogzites->setEnabled(hasSteps);
  sg_Transzformaciok->setFocus();
}

void Tf_Transzformacio::DeleteStep() {
  const int currentRow = sg_Transzformaciok->CurrentRow();
  // The entry row and rows past the steps are not deletable.
  if (currentRow < 0 || currentRow >= StepCount()) return;
  const int answer = host_.UzenetAblak("Are You Sure to Want to Delete?", "Delete Transformation",
                                       MsgDlgType::Confirmation, mbOK | mbCancel, {"&Yes", "&No"});
  // The step is removed only on OK, and not while an add is pending.
  if (answer != mrOk || adding_) return;
  Steps().erase(Steps().begin() + currentRow);
  TranszformaciokListazasa();
}

void Tf_Transzformacio::tb_TranszfmFelClick() {
  TGridView& grid = *sg_Transzformaciok;
  // Nothing moves when the first step is selected, so the selected block keeps its shape.
  if (grid.RowSelected(0)) return;
  const int c = grid.CurrentRow();
  std::vector<int> moved;
  // Walks top-down so each selected step swaps with the one above it; e.g. with steps A,B,C,D and
  // only row 2 selected, the list becomes A,C,B,D.
  for (int i = 1; i < StepCount(); ++i) {
    if (!grid.RowSelected(i)) continue;
    std::swap(Steps()[static_cast<std::size_t>(i)], Steps()[static_cast<std::size_t>(i - 1)]);
    grid.MoveRow(i, i - 1);
    moved.push_back(i);
  }
  // Only step rows move; the entry row stays where it is.
  if (moved.empty()) return;
  grid.SetCurrentRow(c - 1);
  // The new current row's selection is cleared first; it ends up selected only if it is among the
  // moved rows' new positions.
  grid.SetRowSelected(c - 1, false);
  for (int i : moved) grid.SetRowSelected(i - 1, true);
  // With a step now at the top, a further move up is refused by disabling the button.
  if (grid.RowSelected(0)) tb_TranszfmFel->SetEnabled(false);
}

void Tf_Transzformacio::tb_TranszfmLeClick() {
  TGridView& grid = *sg_Transzformaciok;
  const int lastStep = StepCount() - 1;
  // Nothing moves when the last step is selected or the list is empty; the entry row below it
  // never moves.
  if (lastStep < 0 || grid.RowSelected(lastStep)) return;
  const int c = grid.CurrentRow();
  std::vector<int> moved;
  // Walks bottom-up from the step before the last, so each selected step swaps with the one below
  // it.
  for (int i = lastStep - 1; i >= 0; --i) {
    if (!grid.RowSelected(i)) continue;
    std::swap(Steps()[static_cast<std::size_t>(i)], Steps()[static_cast<std::size_t>(i + 1)]);
    grid.MoveRow(i, i + 1);
    moved.push_back(i);
  }
  if (moved.empty()) return;
  grid.SetCurrentRow(c + 1);
  grid.SetRowSelected(c + 1, false);
  for (int i : moved) grid.SetRowSelected(i + 1, true);
  // With a step now last, a further move down is refused by disabling the button.
  if (grid.RowSelected(lastStep)) tb_TranszfmLe->SetEnabled(false);
}

void Tf_Transzformacio::cb_AlakzatokChange() {
  // A pending step keeps its source: the combo is disabled meanwhile.
  if (adding_ || modifying_) return;
  // The combo index is the solid index, as FillSolidList lists solids in order.
  state_.ForrasAlakzat = cb_Alakzatok->currentIndex();
  Pages->Reset();
  TranszfmSzerkesztoLezarasa();
  TranszformaciokListazasa();
  sg_Transzformaciok->setFocus();
  // Landing on the entry row makes Enter start an add for the newly chosen source.
  sg_Transzformaciok->SetCurrentRow(LastRow());
}

void Tf_Transzformacio::b_OKClick() {
  host_.SetBusyCursor(true);
  sb_TranszfmInfo->showMessage("Fixing Transformation...");
  try {
    // The combo's index is passed as the fixing mode and the check box as the comma-label flag.
    TranszformaciokVegrehajtasa(
        state_, host_, TransformExecutionSettings{cb_TranszfmRogzites->currentIndex(), cb_Vesszozes->Checked()});
  } catch (...) {
    // A refused run changed nothing: the lists stay for another try.
    host_.SetBusyCursor(false);
    sb_TranszfmInfo->clearMessage();
    // The exception is rethrown after the busy cursor and status message are cleared.
    throw;
  }
  // A successful run empties every list, as opening does.
  ClearTransformations(state_);
  TranszformaciokListazasa();
  host_.SetBusyCursor(false);
  // The solid list is rebuilt from the state after the run, and the source is selected again by
  // its index.
  FillSolidList();
  cb_Alakzatok->setCurrentIndex(state_.ForrasAlakzat);
  sg_Transzformaciok->setFocus();
  Modositas(state_, host_);
  host_.Repaint();
}
