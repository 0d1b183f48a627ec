#pragma once
#include <exception>

// Thrown to end a command quietly: a refused edit after its message box, or a
// user's Cancel. The command wrapper swallows it without a further message.
struct SilentAbort : std::exception {
  const char* what() const noexcept override { return "Operation aborted"; }
};
