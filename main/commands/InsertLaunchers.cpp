/*
 * Opens the construction dialogs of the Insert and Tools menus and binds them to their actions.
 * All launchers but the project insert stop the animation through the Host. The vertex, dual and
 * transformation launchers check the project first and warn with "Not Enough Data". Each dialog is
 * made with `parent` as owner and runs modally, except Tf_KulsoCsucs, which is shown and found
 * again through OpenDialog. ConnectInsertLaunchers captures the state and Host by reference, so
 * both must outlive the bound handlers.
 */
#include "main/commands/InsertLaunchers.h"

#include <QApplication>

#include <algorithm>
#include <utility>

#include "constructions/labelling/AutoLabellingDialog.h"
#include "constructions/revolution/RevolutionDialog.h"
#include "constructions/transformations/TransformationsDialog.h"
#include "constructions/vertexonline/VertexOnLineDialog.h"
#include "files/dialogs/InsertFromProjectDialog.h"
#include "model/CheckedAccess.h"
#include "model/Messages.h"

namespace {

void NotEnoughData(Host& host, const char* text) { ShowOkMessage(host, text, "Not Enough Data", MsgDlgType::Warning); }

// Finds a visible top-level widget with that object name and dynamic type; a hidden one of the
// same name is passed over, so the caller then makes a new dialog.
template <class Dialog>
Dialog* OpenDialog(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name && window->isVisible())
      if (auto* dialog = dynamic_cast<Dialog*>(window)) return dialog;
  return nullptr;
}

// Tests only the first SolidCount(state) entries of Alakzatok; entries past the count are never
// looked at.
template <class Pred>
bool AnySolid(const ProjectState& state, Pred pred) {
  const auto begin = state.Alakzatok.begin();
  return std::any_of(begin, begin + SolidCount(state), pred);
}

}  // namespace

void mi_AlakzatBeszurasProjectbolClick(ProjectState& state, Host& host, QWidget* parent) {
  // Its Insert button stops the animation; opening it does not.
  RunInsertFromProjectDialog(state, host, parent);
}

void mi_ForgastestClick(ProjectState& state, Host& host, QMenu* increment, QWidget* parent) {
  host.AnimacioStop();
  (new Tf_Forgastest(state, host, increment, parent))->exec();
}

void mi_KetCsucsraHarmadikCsucsClick(ProjectState& state, Host& host, QWidget* parent) {
  host.AnimacioStop();
  if (auto* open = OpenDialog<Tf_KulsoCsucs>("f_KulsoCsucs")) {
    open->raise();
    open->activateWindow();
    return;
  }
  // Needs a current solid with at least two vertices; for example, a current solid with one vertex
  // gives the warning and no dialog.
  if (!HasCurrentSolid(state) || CurrentSolid(state).Csucsok.size() < 2)
    return NotEnoughData(host, "There aren't Enough Vertices in the Solid!");
  auto* dialog = new Tf_KulsoCsucs(state, host, parent);
  dialog->show();
  // A new form takes the keyboard, also where the window system would not
  // give it.
  dialog->activateWindow();
}

void mi_DualisClick(ProjectState& state, Host& host, QMenu* increment, QWidget* parent) {
  // The check comes before the animation is stopped, so a project without faces keeps playing and
  // only gets the warning.
  if (!AnySolid(state, [](const tAlakzat& solid) { return !solid.Lapok.empty(); }))
    return NotEnoughData(host, "There aren't Enough Vertices and Faces in the Solid!");
  host.AnimacioStop();
  auto* dialog = new Tf_Dualis(state, host, increment, parent);
  host.SzerkesztesZarolas();
  dialog->exec();
}

void mi_TranszformaciokClick(ProjectState& state, Host& host, RegistryStore& registry, ImageList* toolBarImages,
                             QMenu* increment, QWidget* parent) {
  host.AnimacioStop();
  if (!AnySolid(state, [](const tAlakzat& solid) { return !solid.Csucsok.empty(); }))
    return NotEnoughData(host, "There aren't any Vertices in the Project!");
  (new Tf_Transzformacio(state, host, registry, toolBarImages, increment, parent))->exec();
}

void mi_AutoCimkezesClick(ProjectState& state, Host& host, QWidget* parent) {
  host.AnimacioStop();
  (new Tf_AutoCimkezes(state, host, parent))->exec();
}

Tf_Dualis* OpenDualDialog() { return OpenDialog<Tf_Dualis>("f_Dualis"); }

void ConnectInsertLaunchers(const CommandBinding& binding, std::function<RegistryStore()> makeSettings,
                            ImageList* toolBarImages) {
  ProjectState& state = binding.State;
  Host& host = binding.WindowHost;
  QWidget* window = &binding.Window;
  // Looked up once, at binding time; the dialogs get nullptr when the window has no pm_Lepeskoz
  // child.
  QMenu* increment = window->findChild<QMenu*>("pm_Lepeskoz");
  binding.SetHandler("mi_AlakzatBeszurasProjectbol",
                     [&state, &host, window] { mi_AlakzatBeszurasProjectbolClick(state, host, window); });
  binding.SetHandler("mi_Forgastest", [&state, &host, increment, window] {
    mi_ForgastestClick(state, host, increment, window);
  });
  binding.SetHandler("mi_KetCsucsraHarmadikCsucs",
                     [&state, &host, window] { mi_KetCsucsraHarmadikCsucsClick(state, host, window); });
  binding.SetHandler("mi_Dualis", [&state, &host, increment, window] { mi_DualisClick(state, host, increment, window); });
  // makeSettings is moved into the handler and called on each click, so the settings store lives
  // only for that call, across the modal exec.
  binding.SetHandler("mi_Transzformaciok",
                     [&state, &host, makeSettings = std::move(makeSettings), toolBarImages, increment, window] {
                       RegistryStore settings = makeSettings();
                       mi_TranszformaciokClick(state, host, settings, toolBarImages, increment, window);
                     });
  binding.SetHandler("mi_AutoCimkezes", [&state, &host, window] { mi_AutoCimkezesClick(state, host, window); });
}
