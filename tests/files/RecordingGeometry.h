#pragma once
#include "files/GeometryRoutines.h"
#include "tests/support/FakeHost.h"

// Stands in for the face analysis and normals in the file command tests:
// records every call into the host's call log and trace, so its order with
// everything done through the host shows.
class RecordingGeometry : public GeometryRoutines {
 public:
  explicit RecordingGeometry(FakeHost& host) : host_(host) {}

  void LapokElemzese(ProjectState&, const Host&, int first, int last) override {
    Record("LapokElemzese " + std::to_string(first) + " " + std::to_string(last));
  }
  void NormalisokSzamitasa(ProjectState&, int solid) override {
    Record("NormalisokSzamitasa " + std::to_string(solid));
  }

 private:
  void Record(const std::string& call) {
    host_.Calls.push_back(call);
    host_.Trace.push_back(call);
  }

  FakeHost& host_;
};
