#pragma once
#include <functional>
#include <string>

class Host;
struct ProjectState;

// The routines of the model that an import calls: the project lifecycle, the
// table fillers of the main window and the face analysis and normals. They
// are passed in so that the readers stay independent of how those units are
// built, and tests can record what was completed.
struct ImportModelRutinok {
  using Betoltes = std::function<void(ProjectState&, Host&)>;

  std::function<void(ProjectState&, Host&, const std::string& nev)> UjAlakzatFelvetel;
  std::function<void(ProjectState&, Host&)> Modositas;

  Betoltes CsucsAdatokBetoltese;
  Betoltes ElAdatokBetoltese;
  Betoltes LapAdatokBetoltese;
  Betoltes AlakzatListaBetoltese;
  Betoltes KonstansAdatokBetoltese;
  Betoltes LeirasBetoltese;
  Betoltes AlakzatBeallitasokBetoltese;

  // Face analysis of solids first..last while an import runs: the plane test
  // of faces with more than three vertices only when `siktores` is set.
  std::function<void(ProjectState&, int first, int last, bool siktores)> LapokElemzese;
  std::function<void(ProjectState&, int solid)> NormalisokSzamitasa;
};
