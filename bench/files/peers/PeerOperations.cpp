/*
 * Runs the operations the benchmark times, and each throws runtime_error when its result shows a
 * failure. Our reads start from a fresh ProjectState and TextlessHost. The VRML import first loads
 * the whole file text into the options as its preview, and the project open applies default
 * settings before loading. Both exports take a context from Context(), which holds the same
 * DateText on every call. The Coin3D path needs CoinInit first; it reads the file and counts
 * triangles through a callback action. AssimpScene keeps its Importer alive in a Holder, because
 * the scene that ReadFile returns belongs to that importer.
 */
#include "bench/files/peers/PeerOperations.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <fstream>
#include <stdexcept>

#include "files/export/ExportContext.h"
#include "files/export/ObjExport.h"
#include "files/export/StlExport.h"
#include "files/import/ImportRun.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/TextlessHost.h"

namespace {

ExportContext Context() {
  ExportContext context;
  context.DateText = "2025.01.01. 12:00:00";
  return context;
}

}  // namespace

namespace {

// A whole file as text, read once into its string.
std::string FileText(const std::string& file) {
  // The file is opened at its end so that tellg gives its length, and the position is then put
  // back to the start.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open or a short read leaves the stream failed.
  if (!in) throw std::runtime_error("Cannot read " + file);
  return text;
}

}  // namespace

void OurVrmlImport(const std::string& file) {
  ProjectState state;
  TextlessHost host;
  const std::string preview = FileText(file);
  ImportOptions options;
  options.fe_File = file;
  options.re_Forras = preview;
  const ImportResult result = RunImport(state, host, ImportMode::Vrml1, options);
  // Success means exactly one filled solid whose first solid has faces.
  if (result.FilledSolids.size() != 1 || state.Alakzatok[0].Lapok.empty())
    throw std::runtime_error("VRML import failed");
}

void OurProjectOpen(const std::string& file) {
  ProjectState state;
  TextlessHost host;
  host.UseDefaultSettings();
  ProjectBetoltes(state, host, file);
  if (state.AlakzatSzam != 1) throw std::runtime_error("The project did not open");
}

void OurObjExport(ProjectState& state, const std::string& file) { ObjExport(state, Context(), file, false); }
void OurStlExport(ProjectState& state, const std::string& file) { StlExport(state, Context(), file); }

void CoinInit() { SoDB::init(); }

namespace {

// The user-data pointer is the size_t counter passed in CoinReadAndTessellate; each triangle the
// action produces adds one.
void CountTriangle(void* count, SoCallbackAction*, const SoPrimitiveVertex*, const SoPrimitiveVertex*,
                   const SoPrimitiveVertex*) {
  ++*static_cast<std::size_t*>(count);
}

}  // namespace

std::size_t CoinReadAndTessellate(const std::string& file) {
  SoInput input;
  if (!input.openFile(file.c_str())) throw std::runtime_error("Coin3D cannot open " + file);
  SoSeparator* root = SoDB::readAll(&input);
  if (!root) throw std::runtime_error("Coin3D cannot read " + file);
  // readAll's root starts with no references; ref keeps it alive through the action, and the unref
  // below frees it.
  root->ref();
  std::size_t triangles = 0;
  SoCallbackAction action;
  // Registering for SoShape's type catches every shape subclass.
  action.addTriangleCallback(SoShape::getClassTypeId(), CountTriangle, &triangles);
  action.apply(root);
  root->unref();
  return triangles;
}

struct AssimpScene::Holder {
  Assimp::Importer importer;
};

AssimpScene::AssimpScene(const std::string& file, bool triangulate) : holder_(std::make_unique<Holder>()) {
  // Flags of 0 ask for no post-processing, so the mesh stays as read.
  scene_ = holder_->importer.ReadFile(file, triangulate ? static_cast<unsigned>(aiProcess_Triangulate) : 0u);
  if (!scene_) throw std::runtime_error("assimp cannot read " + file);
}

AssimpScene::~AssimpScene() = default;

void AssimpReadObj(const std::string& file) {
  Assimp::Importer importer;
  // Only success is checked; the scene is freed along with the importer at return.
  if (!importer.ReadFile(file, 0)) throw std::runtime_error("assimp cannot read " + file);
}

void AssimpExport(const AssimpScene& scene, const char* format, const std::string& file) {
  Assimp::Exporter exporter;
  // Any result other than AI_SUCCESS counts as a failed write.
  if (exporter.Export(&scene.Scene(), format, file) != AI_SUCCESS)
    throw std::runtime_error(std::string("assimp cannot write ") + format);
}
