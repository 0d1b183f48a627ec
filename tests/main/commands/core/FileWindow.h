/*
 * Builds the main window state for the File command tests. First it adds solids "Kocka" and "Gula"
 * and saves them as other.vxr, then it resets to a new project and adds the requested number of
 * solids named "A", "B" and so on. Finally it points both project folders at `kNoFolder`, sets a
 * known caption and clears the call and message logs, so a test sees only what its own commands
 * did.
 */
#pragma once
#include <string>
#include <vector>

#include "files/project/ProjectFiles.h"
#include "fixtures/FakeHost.h"
#include "model/ProjectLifecycle.h"
#include "tests/files/FileTestDir.h"

// This folder must not exist, so a test can tell whether a command replaced the stored folder.
inline constexpr const char* kNoFolder = "/no/such/folder/";
inline const std::string kCaptionBefore = "caption before";

using Names = std::vector<std::string>;

// The main window as the File menu meets it: a project of solids "A", "B",
// ... and a saved project "Kocka", "Gula" to open.
struct FileWindow {
  FileTestDir dir;
  ProjectState state;
  FakeHost host;
  // `dir` is declared before `other` and `saved`, so it is already built when these initializers
  // call `dir.Path`.
  std::string other = dir.Path("other.vxr");
  std::string saved = dir.Path("saved.vxr");

  explicit FileWindow(int solids) {
    host.UseDefaultSettings();
    host.Project = &state;
    UjAlakzatFelvetel(state, host, "Kocka");
    UjAlakzatFelvetel(state, host, "Gula");
    ProjectMentes(state, host, other);
    UjProjectAlapallapot(state, host);
    for (int i = 0; i < solids; ++i) UjAlakzatFelvetel(state, host, std::string(1, static_cast<char>('A' + i)));
    state.ProjectMegnyitasDir = state.ProjectMentesDir = kNoFolder;
    host.CaptionText = kCaptionBefore;
    host.Calls.clear();
    host.Messages.clear();
  }
  Names SolidNames() const {
    Names names;
    for (int i = 0; i < state.AlakzatSzam; ++i) names.push_back(state.Alakzatok[static_cast<std::size_t>(i)].Nev);
    return names;
  }
  Names DialogsShown() const {
    Names shown;
    for (const std::string& call : host.Calls)
      if (call.rfind("ExecuteFileDialog ", 0) == 0) shown.push_back(call.substr(18));
    return shown;
  }
};
