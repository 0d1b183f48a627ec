#pragma once
#include <functional>

class Host;
struct ProjectState;

// The face analysis and normals that complete the imported solids. The import
// takes them as routines until the model's geometry unit provides
// `LapokElemzese` and `NormalisokSzamitasa`; tests record what they complete.
struct ImportGeometria {
  // Faces of solids first..last; while `ImportFolyamatban` is set, the plane
  // test of faces with more than three vertices follows the dialog's
  // "f_Import.cb_Siktores".
  std::function<void(ProjectState&, const Host&, int first, int last)> LapokElemzese;
  std::function<void(ProjectState&, int solid)> NormalisokSzamitasa;
};
