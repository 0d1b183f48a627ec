#pragma once
#include <stdexcept>
#include <string>

// A broken rule of a library's programming interface. Always checked: a
// compiled-out check would let a count fall below zero or an index run off
// its array.
struct EAssertionFailed : std::logic_error {
  using std::logic_error::logic_error;
};

inline void Assert(bool condition, const char* message) {
  if (!condition) throw EAssertionFailed(message);
}
inline void Assert(bool condition, const std::string& message) {
  if (!condition) throw EAssertionFailed(message);
}
