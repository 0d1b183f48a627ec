#pragma once
#include "model/ProjectState.h"
#include "tests/support/FakeHost.h"

// A project as a user's file holds it, for the tests and benchmarks to
// write (ProjectMentes with `Host`): made as the program makes a new project
// with its first-run settings (File > New Project: the lights, the camera
// and the lights following it, the axes, the check options), its solids
// appended as the program appends a new solid.
struct UserProject {
  UserProject();

  // Appends `solid` and makes it current: its elements, switches and
  // labels its own, its colours and sizes those of a new solid where it
  // leaves them at 0.
  tAlakzat& Add(tAlakzat solid);

  // The window seam with the first-run settings, its cameras where the new
  // project put them.
  FakeHost Host;
  ProjectState State;
};
