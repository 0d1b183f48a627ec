#pragma once
#include <stdexcept>
#include <string>

#include "platform/core/Assertion.h"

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
