#pragma once
#include <string>

#include "model/Messages.h"
#include "platform/core/SilentAbort.h"

// Refuses a construction's input: a warning with one "OK" button, then the
// silent abort that ends the command before anything is built.
[[noreturn]] inline void Refuse(Host& host, const std::string& szoveg, const std::string& felirat) {
  ShowOkMessage(host, szoveg, felirat, MsgDlgType::Warning);
  throw SilentAbort();
}
