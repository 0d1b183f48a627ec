#pragma once
#include <map>
#include <string>
#include <string_view>

#include "fixtures/FakeHost.h"

// The recording host that also counts, per control, how often the core reads
// it: a command reads each control it needs once, however many elements it
// works through.
class ReadCountingHost : public FakeHost {
 public:
  mutable std::map<std::string, int, std::less<>> Reads;

  bool Enabled(std::string_view control) const override { return Count(control), FakeHost::Enabled(control); }
  std::string Text(std::string_view control) const override { return Count(control), FakeHost::Text(control); }
  bool Checked(std::string_view control) const override { return Count(control), FakeHost::Checked(control); }
  TColor Color(std::string_view control) const override { return Count(control), FakeHost::Color(control); }
  double Value(std::string_view control) const override { return Count(control), FakeHost::Value(control); }
  int IntValue(std::string_view control) const override { return Count(control), FakeHost::IntValue(control); }
  int ItemIndex(std::string_view control) const override { return Count(control), FakeHost::ItemIndex(control); }

 private:
  void Count(std::string_view control) const { ++Reads[std::string(control)]; }
};
