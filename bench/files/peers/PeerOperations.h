#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "model/ProjectState.h"

struct aiScene;

// What the benchmark compares, each as a user meets it, from the file on
// disk to the model (reads) or from the model to the file (writes).

// The import dialog on a VRML 1.0 file: its text loaded into the preview,
// then the Processing button (reader, face analysis, normals, tables).
void OurVrmlImport(const std::string& file);
// File > Open of a project, the tables refilled.
void OurProjectOpen(const std::string& file);
// The OBJ and STL exports of the project's current solid.
void OurObjExport(ProjectState& state, const std::string& file);
void OurStlExport(ProjectState& state, const std::string& file);

// Coin3D reading a VRML 1.0 file and cutting its shapes into triangles;
// gives the number of triangles. CoinInit() once before.
void CoinInit();
std::size_t CoinReadAndTessellate(const std::string& file);

// assimp reading an OBJ file (no post-processing) or, for its exports, a
// scene it keeps: the mesh as read, or cut into triangles for STL.
class AssimpScene {
 public:
  AssimpScene(const std::string& file, bool triangulate);
  ~AssimpScene();
  const aiScene& Scene() const { return *scene_; }

 private:
  struct Holder;
  std::unique_ptr<Holder> holder_;
  const aiScene* scene_ = nullptr;
};
void AssimpReadObj(const std::string& file);
// format: "obj" or "stl" (ASCII).
void AssimpExport(const AssimpScene& scene, const char* format, const std::string& file);
