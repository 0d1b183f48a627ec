#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// The life of a project: a new solid, a new empty project, the modified
// mark and the window caption.

// The first solid of a new project made by File > New Project, and the one
// made at start-up (the two names differ by the full stop).
inline constexpr const char* NewProjectFirstSolidName = "Solid #1";
inline constexpr const char* StartupFirstSolidName = "Solid #1.";

// Appends a solid with the defaults of a new solid, makes it current and
// refreshes the views. Does not mark the project modified.
void UjAlakzatFelvetel(ProjectState& state, Host& host, const std::string& name);

// The same without refreshing the views (the solid list, the current
// solid's views, the information tree and the menus), for a command that
// appends many solids and refreshes those views once at its end.
void AppendNewSolid(ProjectState& state, Host& host, const std::string& name);

// Resets everything to a new empty project, taking the check options,
// lights, camera and view from the settings dialog. Leaves Modositott, the
// layer pending flags and the numbers of the elements being edited alone.
void UjProjectAlapallapot(ProjectState& state, Host& host);

// Marks the project as having unsaved changes; the caption follows once.
// Every solid is drawn afresh from then on; with `solid`, only that one
// changed and only it is.
void Modositas(ProjectState& state, Host& host);
void Modositas(ProjectState& state, Host& host, int solid);

// The same for a change to nothing the drawing keeps of the solids (which
// solid is current, names, descriptions, visibility, sizes, lights, the
// camera, and what the kept arrays note beside the stamp: the colour
// switches, smooth shading, the default vertex colour, the layers shown):
// no solid is drawn afresh, so such a change costs the same on any project.
void ModifiedKeepingDrawings(ProjectState& state, Host& host);

// Rebuilds the main window caption from ProgramCim, the project file name
// and the modified flag.
void CimsorFrissitese(const ProjectState& state, Host& host);

// File > New Project once any unsaved changes are dealt with: closes the
// tool dialogs, resets, adds the first solid when the settings ask for it,
// clears the modified flag and repaints.
void StartNewProject(ProjectState& state, Host& host);

// The new project of start-up (when no file is opened instead): resets, adds
// the first solid when the settings ask for it (else only refills the solid
// list) and gives both viewers the settings' background colour.
void StartUpProject(ProjectState& state, Host& host);
