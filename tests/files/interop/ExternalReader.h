#pragma once
#include <string>
#include <vector>

// Runs a reader program of another maker on a file, as a user would from the
// shell. A reader that is not installed fails the test that needs it, with
// what installs it; it is never skipped.
namespace interop {

struct ReaderRun {
  int Status = -1;     // exit status; -1 when the program did not end normally
  std::string Output;  // standard output
  std::string Errors;  // standard error
};

// Runs `program` (looked up in PATH unless it holds a '/') with `arguments`.
// Throws std::runtime_error when the program is missing.
ReaderRun RunReader(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace interop
