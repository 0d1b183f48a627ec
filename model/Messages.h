#pragma once
#include <string>

#include "model/Host.h"

// The message boxes of the editing core that have a single "OK" button.
inline void ShowOkMessage(Host& host, const std::string& text, const std::string& caption, MsgDlgType type) {
  host.UzenetAblak(text, caption, type, mbOK, {"OK"});
}

// A confirmation whose OK and Cancel buttons read "&Yes" and "&No"; true on "&Yes".
inline bool ConfirmYesNo(Host& host, const std::string& text, const std::string& caption) {
  return host.UzenetAblak(text, caption, MsgDlgType::Confirmation, mbOK | mbCancel, {"&Yes", "&No"}) == mrOk;
}
