#pragma once
#include <string>

#include "model/Messages.h"
#include "platform/core/SilentAbort.h"

// Refuses a construction's input: a warning with one "OK" button, then the
// silent abort that ends the command before anything is built.
[[noreturn]] inline void Refuse(Host& host, const std::string& text, const std::string& caption) {
  ShowOkMessage(host, text, caption, MsgDlgType::Warning);
  throw SilentAbort();
}
