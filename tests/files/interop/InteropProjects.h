#pragma once
#include <string>
#include <vector>

#include "model/ProjectState.h"

// Projects the interoperability tests export and hand to other readers.
// Every closed body has its faces turning counter-clockwise seen from
// outside; faces are analysed and normals computed as the program does it.
namespace interop {

struct Project {
  std::string Name;  // ASCII, usable in file names
  ProjectState State;
};

// The unit cube with six face colours; the L-shaped prism whose caps are
// concave; a slab with a hole reached by a slit, whose caps start at a
// reflex corner; a project of several solids with hidden and shown layers,
// a hidden solid and a smooth one; a solid of edges only.
std::vector<Project> Projects();

}  // namespace interop
