/*
 * Builds the benchmark's torus project and writes its files into a folder. The constructor that
 * takes only a face count makes a new folder with mkdtemp, under /dev/shm when that is a
 * directory, and writes the VRML 1.0, OBJ, plain OBJ and project files there. It marks the folder
 * as owned, so the destructor removes it whole. The constructor that is given a folder only
 * rebuilds the project and leaves that folder in place. RemoveOutputs deletes only the files whose
 * names carry the output prefix.
 */
#include "bench/files/peers/PeerFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "files/export/ExportFile.h"
#include "files/export/ObjExport.h"
#include "files/export/Vrml1Export.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/model/GeneratedSolids.h"
#include "model/geometry/Normals.h"

namespace {

// Both constructors build the project through this, so the in-memory project is the same whether
// the files are written or reused.
void AddColouredTorus(UserProject& project, int faces) {
  project.Add(fixtures::BandedTorus(faces));
  project.State.ProjectSzerzo = "Bench";
  NormalisokSzamitasa(project.State, 0);
}

void WritePlainObj(const tAlakzat& solid, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) throw std::runtime_error("Cannot write " + file);
  // %.9g writes nine significant digits, enough to read each float back exactly; face numbers are
  // written as stored, unpadded.
  for (const tCsucs& v : solid.Csucsok) std::fprintf(out, "v %.9g %.9g %.9g\n", v.X, v.Y, v.Z);
  for (const tLap& face : solid.Lapok) {
    std::fputc('f', out);
    for (std::int32_t number : face.Csucsok) std::fprintf(out, " %d", number);
    std::fputc('\n', out);
  }
  // Buffered write errors may only show up when the file is closed, so the result of fclose is
  // checked as well.
  if (std::fclose(out) != 0) throw std::runtime_error("Cannot write " + file);
}

}  // namespace

PeerFiles::PeerFiles(int faces) : owned_(true) {
  AddColouredTorus(project_, faces);
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
  std::string pattern = (base / "vexor_peers_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which is why the string's own writable buffer is passed.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No folder for the benchmark files");
  folder_ = pattern;
  ExportContext context;
  context.DateText = "2025.01.01. 12:00:00";
  ProjectState& project = project_.State;
  WriteExportFile(Vrml(), [&](ExportText& out) { WriteVrml1(out, project, context, false); });
  WriteExportFile(Obj(), [&](ExportText& out) { WriteObj(out, project, context, false); });
  // Only the first solid is written as plain OBJ.
  WritePlainObj(project.Alakzatok[0], PlainObj());
  ProjectMentes(project, project_.Host, ProjectFile());
}

// owned_ stays false here, so the destructor leaves the folder alone.
PeerFiles::PeerFiles(int faces, std::string folder) : folder_(std::move(folder)) { AddColouredTorus(project_, faces); }

void PeerFiles::RemoveOutputs() const {
  // Only the folder's top-level entries are looked at.
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    if (entry.path().filename().string().starts_with(kOutputPrefix)) std::filesystem::remove(entry.path());
}

PeerFiles::~PeerFiles() {
  if (!owned_) return;
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
