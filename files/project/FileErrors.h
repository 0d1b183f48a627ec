#pragma once
#include <stdexcept>
#include <string>

// A file that cannot be parsed: it ends early, holds a negative or oversized
// count, a non-finite number, a coordinate or constant value beyond the
// coordinate bound, or a number that points outside its array.
struct FileFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file (or a section in it) written by a newer version of the program.
struct NewerVersionError : std::runtime_error {
  explicit NewerVersionError(double version)
      : std::runtime_error("File version too new"), Version(version) {}
  double Version;
};

// The operating system refused to open or read a file; the message names
// the file and the system's reason.
struct FileReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
