/*
 * Handles the Constants page, whose table ends in one extra row that stands for a new constant.
 * Enter or a double click on the table goes to StartEdit, which starts an add on the last row or a
 * change on a row that holds a constant. The start sets KonstansFelvetel or KonstansSzerkesztes
 * and locks the other editors. The letter list and then the value editor lead the user through the
 * edit, and Enter in the value editor commits according to whichever flag is set. Esc in either
 * editor calls the shared cancel routine.
 */
#include "main/pages/ConstantsPage.h"

#include <string>
#include <vector>

#include "main/pages/PageEditing.h"
#include "model/editing/ConstantEditing.h"
#include "model/editing/DeleteCommands.h"
#include "model/editing/EditHighlights.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/VirtualKeys.h"

namespace {

constexpr const char* kLetters = "cb_Konstans";
constexpr const char* kValue = "fe_KonstansErtek";

int ConstantCount(const ProjectState& state) {
  // The shorter of the two lists, so any row below it indexes both.
  return static_cast<int>(std::min(state.KonstansBetuk.size(), state.KonstansErtekek.size()));
}

void StartAdd(ProjectState& state, Host& host, EditStart start) {
  StopAnimation(state, host);
  DisableOtherEditors(host, LayerTable::Disable);
  host.SetEnabled(kLetters, true);
  state.KonstansFelvetel = true;
  host.SzerkesztesZarolas();
  SetEditTitle(host, start == EditStart::Key ? "ADD NEW CONSTANT" : "ÚJ KONSTANS FELVÉTELE");
  std::vector<std::string> free;
  // Offers only letters A to Z not yet in KonstansBetuHalmaz; e.g. with A and C used, the list
  // starts B, D, E.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (!state.KonstansBetuHalmaz.test(static_cast<unsigned char>(letter))) free.emplace_back(1, letter);
  host.SetItems(kLetters, free);
  // Nothing is selected and "?" is shown; the value editor stays disabled until a letter is picked
  // and ConstantLetterChange enables it.
  host.SetItemIndex(kLetters, -1);
  host.SetText(kLetters, "?");
  host.SetFocus(kLetters);
}

void StartChange(ProjectState& state, Host& host, int row, EditStart start) {
  StopAnimation(state, host);
  state.KonstansSzerkesztes = true;
  state.SzerkKonstans = row;
  HighlightFacesOfConstant(state, row);
  // A constant keeps its letter; only its value can change.
  host.SetEnabled(kLetters, false);
  host.SetText(kLetters, std::string(1, state.KonstansBetuk[static_cast<std::size_t>(row)]));
  host.SetValue(kValue, state.KonstansErtekek[static_cast<std::size_t>(row)]);
  // The layers may still be switched on and off to see the moved faces.
  DisableOtherEditors(host, LayerTable::KeepEnabled);
  host.SetEnabled(kValue, true);
  host.SzerkesztesZarolas();
  SetEditTitle(host, start == EditStart::Key ? "MODIFY CONSTANT" : "KONSTANS MÓDOSÍTÁSA");
  host.Repaint();
  host.SetFocus(kValue);
}

void StartEdit(ProjectState& state, Host& host, EditStart start) {
  // Nothing starts without a solid or while another edit is pending.
  if (state.AlakzatSzam < 1 || EditPending(state)) return;
  const ITable& table = host.Table(ConstantsTable.Control);
  const int row = table.CurrentRow();
  // E.g. with 3 constants the table has 4 rows, and row 3 adds. A row matching neither branch,
  // such as -1, starts nothing.
  if (row == table.RowCount() - 1)
    StartAdd(state, host, start);
  else if (row >= 0 && row < ConstantCount(state))
    StartChange(state, host, row, start);
}

}  // namespace

void ConstantTableShow(Host& host) {
  if (!host.Enabled(ConstantsTable.Control)) return;
  host.SetFocus(ConstantsTable.Control);
  ITable& table = host.Table(ConstantsTable.Control);
  // Reselects the current row, so it shows highlighted when the page comes up.
  table.SetRowSelected(table.CurrentRow(), true);
}

void ConstantTableHint(Host& host) {
  const ITable& table = host.Table(ConstantsTable.Control);
  SetKeyHint(host, table.CurrentRow() == table.RowCount() - 1 ? "Press <ENTER> to Add New Constant!"
                                                              : "Press <ENTER> to Modify Constant!");
}

void ConstantTableKeyDown(ProjectState& state, Host& host, int key) {
  if (key == VK_RETURN) StartEdit(state, host, EditStart::Key);
  if (key == VK_DELETE) DeleteConstantCommand(state, host);
}

void ConstantTableDblClick(ProjectState& state, Host& host) { StartEdit(state, host, EditStart::DoubleClick); }

void ConstantLetterEnter(Host& host) { SetKeyHint(host, "Specify Constant Letter! (Cancel : <ESC>)"); }

void ConstantLetterChange(Host& host) {
  if (host.ItemIndex(kLetters) >= 0) host.SetEnabled(kValue, true);
}

void ConstantLetterKeyDown(ProjectState& state, Host& host, int key) {
  // Enter moves on to the value only after a letter has been chosen.
  if (key == VK_RETURN && host.ItemIndex(kLetters) >= 0) host.SetFocus(kValue);
  if (key == VK_ESCAPE) KonstansSzerkesztesMegszakitasa(state, host);
}

void ConstantValueEnter(Host& host) {
  SetKeyHint(host, "Specify Constant Value! Save Constant: <ENTER>! (Cancel : <ESC>)");
}

void ConstantValueKeyDown(ProjectState& state, Host& host, int key) {
  // An empty value or a disabled editor makes Enter do nothing, so nothing half-made is committed.
  if (key != VK_RETURN || host.Text(kValue).empty() || !host.Enabled(kValue)) return;
  if (state.KonstansFelvetel)
    UjKonstansFelvetele(state, host);
  else if (state.KonstansSzerkesztes)
    KonstansModositasa(state, host);
}

void ConstantValueKeyPress(ProjectState& state, Host& host, char key) {
  if (key == VK_ESCAPE) KonstansSzerkesztesMegszakitasa(state, host);
}

void ConstantValueKeyUp(Host& host) {
  // Redraws only while there is a value that could move the view.
  if (!host.Text(kValue).empty() && host.Enabled(kValue)) host.Repaint();
}

void ConstantValueChange(Host& host) { host.Repaint(); }
