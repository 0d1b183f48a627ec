#pragma once
#include <string>

#include "fixtures/UserProject.h"
#include "model/ProjectState.h"

// The test solid of one size, a closed torus of quadrilaterals in four
// colours, in a project as a user's file holds it (lights, camera and
// colours of a new project), and its files: the VRML 1.0 and OBJ exports
// and the project file, written by our own writers, and the mesh as a plain
// OBJ (vertex and face lines only, no normals, unpadded indexes) as a user
// of that format writes it, for the peers to read.
class PeerFiles {
 public:
  // Writes the files into a new folder that goes with the object, in memory
  // where the system offers a memory file system, so that the disk's speed
  // does not enter the figures.
  explicit PeerFiles(int faces);
  // The files another run wrote into `folder`, which stays.
  PeerFiles(int faces, std::string folder);
  ~PeerFiles();
  PeerFiles(const PeerFiles&) = delete;
  PeerFiles& operator=(const PeerFiles&) = delete;

  int Faces() const { return static_cast<int>(Project().Alakzatok[0].Lapok.size()); }
  const ProjectState& Project() const { return project_.State; }
  const std::string& Folder() const { return folder_; }
  std::string Vrml() const { return folder_ + "/torus.wrl"; }
  std::string Obj() const { return folder_ + "/torus.obj"; }
  std::string PlainObj() const { return folder_ + "/torus-plain.obj"; }
  std::string ProjectFile() const { return folder_ + "/torus.vxr"; }
  // A path in the folder for an export, and removing the exports again.
  std::string Output(const std::string& name) const { return folder_ + "/" + kOutputPrefix + name; }
  void RemoveOutputs() const;

 private:
  static constexpr const char* kOutputPrefix = "export-";
  std::string folder_;
  bool owned_ = false;
  UserProject project_;
};
