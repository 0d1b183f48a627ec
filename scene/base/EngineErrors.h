#pragma once
#include <stdexcept>
#include <string>

// Errors of the scene engine, each with the fixed English text callers show.

struct EEngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An operation of a class that leaves it to its descendants.
struct EAbstractError : EEngineError {
  EAbstractError() : EEngineError("Abstract Error") {}
};

// An assignment between classes that cannot take each other's values.
struct EAssignError : EEngineError {
  using EEngineError::EEngineError;
};

struct EListError : EEngineError {
  using EEngineError::EEngineError;
};

struct EStreamError : EEngineError {
  using EEngineError::EEngineError;
};
struct EFCreateError : EStreamError {
  using EStreamError::EStreamError;
};
struct EFOpenError : EStreamError {
  using EStreamError::EStreamError;
};

// Faults of the tagged binary format and of the objects read from it.
struct EFilerError : EStreamError {
  using EStreamError::EStreamError;
};
struct EReadError : EFilerError {
  using EFilerError::EFilerError;
};
struct EWriteError : EFilerError {
  using EFilerError::EFilerError;
};
struct EClassNotFound : EFilerError {
  using EFilerError::EFilerError;
};
struct EInvalidFileSignature : EFilerError {
  using EFilerError::EFilerError;
};

// A failure of the operating system or window system under the engine.
struct EOSError : EEngineError {
  using EEngineError::EEngineError;
};

// Raises EOSError "OS Error : " followed by the system's description.
[[noreturn]] inline void RaiseOSErrorText(const std::string& systemMessage) {
  throw EOSError("OS Error : " + systemMessage);
}

// A broken rule of the engine's programming interface. Always checked: a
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
