#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// The model's routines that opening, saving and inserting run after a file
// is read: face analysis and normals for older versions, the project
// lifecycle, and the refills of the main window's views. The file commands
// call them through this interface; `ModelRoutinesOfTheModel` binds it to
// the model's own routines.
class ModelRoutines {
 public:
  virtual ~ModelRoutines() = default;

  virtual void LapokElemzese(ProjectState& state, const Host& host, int first, int last) = 0;
  virtual void NormalisokSzamitasa(ProjectState& state, int solid) = 0;

  virtual void UjAlakzatFelvetel(ProjectState& state, Host& host, const std::string& nev) = 0;
  virtual void UjProjectAlapallapot(ProjectState& state, Host& host) = 0;

  virtual void CsucsAdatokBetoltese(ProjectState& state, Host& host) = 0;
  virtual void ElAdatokBetoltese(ProjectState& state, Host& host) = 0;
  virtual void LapAdatokBetoltese(ProjectState& state, Host& host) = 0;
  virtual void FoliaAdatokBetoltese(ProjectState& state, Host& host) = 0;
  virtual void KonstansAdatokBetoltese(ProjectState& state, Host& host) = 0;
  virtual void LeirasBetoltese(ProjectState& state, Host& host) = 0;
  virtual void AlakzatBeallitasokBetoltese(ProjectState& state, Host& host) = 0;
  virtual void AlakzatListaBetoltese(ProjectState& state, Host& host) = 0;
  virtual void AnimacioGombokFrissitese(ProjectState& state, Host& host) = 0;
};

// Every view of the current project refilled after a file was read, in the
// order the readers share, then the element editors reset.
void AdatokUjratoltese(ProjectState& state, Host& host, ModelRoutines& model);
