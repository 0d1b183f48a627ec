/*
 * Shared start-up fixtures. FileText reads a file back whole. StartupFiles writes, into one test
 * folder, a project, a solid file and a text file through the program's own saving routines, and
 * names one path it never creates.
 */
#pragma once
#include <fstream>
#include <iterator>
#include <string>

#include "files/project/ProjectFiles.h"
#include "files/project/SolidFiles.h"
#include "fixtures/settings/FakeMainWindowSettings.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/AtomicFile.h"
#include "tests/files/FileTestDir.h"

inline std::string FileText(const std::string& path) {
  // A binary read keeps the bytes exactly, line ends included; a path that cannot be opened yields
  // an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A project file with the solids "Kocka" and "Gula", and a solid file
// with "Tetraeder", written by the program itself.
struct StartupFiles {
  FileTestDir dir;
  std::string project = dir.Path("kocka.vxr");
  std::string solid = dir.Path("tetraeder.vxa");
  std::string text = dir.Path("notes.txt");
  std::string missing = dir.Path("missing.vxr");

  StartupFiles() {
    ProjectState state;
    OptionsDialogHost host;
    host.Project = &state;
    UjAlakzatFelvetel(state, host, "Kocka");
    UjAlakzatFelvetel(state, host, "Gula");
    ProjectMentes(state, host, project);
    // The rename comes after ProjectMentes, so the project file keeps the names Kocka and Gula
    // while the solid file gets Tetraeder.
    state.Current().Nev = "Tetraeder";
    AlakzatFajlMentes(state, solid);
    WriteWholeFile(text, "not a model");
  }
};
