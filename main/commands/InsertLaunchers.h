#pragma once
#include <QMenu>
#include <QWidget>

#include "constructions/dual/DualSolidDialog.h"
#include <functional>

#include "main/commands/CommandBinding.h"
#include "model/Host.h"
#include "model/ProjectState.h"
#include "platform/ImageList.h"
#include "platform/core/RegistryStore.h"

// The commands that open the construction dialogs: the Insert menu, Tools >
// Transformations and Tools > Automatic Labelling. Each stops a running
// animation where its dialog would otherwise start on moving solids, checks
// that the project holds what the dialog needs ("Not Enough Data" else) and
// makes the dialog owned by `parent`; every dialog but Insert Vertex is
// modal. `increment` is the window's step-size menu for the number edits.

void mi_AlakzatBeszurasProjectbolClick(ProjectState& state, Host& host, QWidget* parent);
void mi_ForgastestClick(ProjectState& state, Host& host, QMenu* increment, QWidget* parent);
// Modeless; while it is open the command brings it forward instead of
// making a second one (both would share KulsoCsucsNyitva).
void mi_KetCsucsraHarmadikCsucsClick(ProjectState& state, Host& host, QWidget* parent);
// The dialog sets DualisNyitva when made; the edit lock is re-evaluated
// right then, so the project commands stay disabled while it is open.
void mi_DualisClick(ProjectState& state, Host& host, QMenu* increment, QWidget* parent);
// The dialog reads and saves its column widths in `registry`;
// `toolBarImages` may be nullptr.
void mi_TranszformaciokClick(ProjectState& state, Host& host, RegistryStore& registry, ImageList* toolBarImages,
                             QMenu* increment, QWidget* parent);
void mi_AutoCimkezesClick(ProjectState& state, Host& host, QWidget* parent);

// The open dual dialog (the scene draws its sphere and preview); nullptr
// when none is open.
Tf_Dualis* OpenDualDialog();

// Ties the six launchers to their menu items, with the window's
// pm_Lepeskoz; Transformations takes the settings `makeSettings` gives when
// it opens.
void ConnectInsertLaunchers(const CommandBinding& binding, std::function<RegistryStore()> makeSettings,
                            ImageList* toolBarImages);
