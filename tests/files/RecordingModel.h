#pragma once
#include <string>
#include <vector>

#include "files/ModelRoutines.h"
#include "tests/support/FakeHost.h"

// Stands in for the model's routines in the file command tests: records
// every call into the host's call log, so its order with the host's own
// calls shows, and does the least the file commands rely on.
class RecordingModel : public ModelRoutines {
 public:
  explicit RecordingModel(FakeHost& host) : log_(host.Calls) {}

  void LapokElemzese(ProjectState&, const Host&, int first, int last) override;
  void NormalisokSzamitasa(ProjectState&, int solid) override;
  // Appends a solid with the new-solid defaults and makes it current.
  void UjAlakzatFelvetel(ProjectState& state, Host& host, const std::string& nev) override;
  // Empties the project, its constants and its file name.
  void UjProjectAlapallapot(ProjectState& state, Host& host) override;

  void CsucsAdatokBetoltese(ProjectState&, Host&) override { log_.push_back("CsucsAdatokBetoltese"); }
  void ElAdatokBetoltese(ProjectState&, Host&) override { log_.push_back("ElAdatokBetoltese"); }
  void LapAdatokBetoltese(ProjectState&, Host&) override { log_.push_back("LapAdatokBetoltese"); }
  void FoliaAdatokBetoltese(ProjectState&, Host&) override { log_.push_back("FoliaAdatokBetoltese"); }
  void KonstansAdatokBetoltese(ProjectState&, Host&) override { log_.push_back("KonstansAdatokBetoltese"); }
  void LeirasBetoltese(ProjectState&, Host&) override { log_.push_back("LeirasBetoltese"); }
  void AlakzatBeallitasokBetoltese(ProjectState&, Host&) override { log_.push_back("AlakzatBeallitasokBetoltese"); }
  void AlakzatListaBetoltese(ProjectState&, Host&) override { log_.push_back("AlakzatListaBetoltese"); }
  void AnimacioGombokFrissitese(ProjectState&, Host&) override { log_.push_back("AnimacioGombokFrissitese"); }

 private:
  std::vector<std::string>& log_;
};

// The calls of the views refilled after a file was read, in order.
std::vector<std::string> RefillCalls();
