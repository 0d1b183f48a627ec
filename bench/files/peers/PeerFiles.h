#pragma once
#include <string>

#include "model/ProjectState.h"

// The test solid of one size and its files, written by our own writers into
// a folder of their own that goes with the object: the VRML 1.0 and OBJ
// exports and the project file of a closed torus of quadrilaterals in four
// colours.
class PeerFiles {
 public:
  explicit PeerFiles(int faces);
  ~PeerFiles();
  PeerFiles(const PeerFiles&) = delete;
  PeerFiles& operator=(const PeerFiles&) = delete;

  const ProjectState& Project() const { return project_; }
  std::string Vrml() const { return folder_ + "/torus.wrl"; }
  std::string Obj() const { return folder_ + "/torus.obj"; }
  std::string ProjectFile() const { return folder_ + "/torus.vxr"; }
  // A path in the folder for an export.
  std::string Output(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
  ProjectState project_;
};
