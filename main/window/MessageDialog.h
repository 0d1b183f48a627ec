#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/Host.h"

// The program's one message box. The dialog holds the buttons of the set
// in the fixed order Yes, No, OK, Cancel, Abort, Retry, Ignore, All,
// NoToAll, YesToAll, Help; the captions go to the present buttons in that
// order (extra captions are ignored, the rest keep their standard text);
// the result is the kind of the pressed button. A carriage return in the
// text breaks the line. Esc and the close box answer Cancel where present,
// else No, else OK.
int UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons,
                const std::vector<std::string>& captions);

// The button texts of a set with the captions applied, in their order.
std::vector<std::string> MessageButtonTexts(MsgDlgButtons buttons, const std::vector<std::string>& captions);
// What Esc and the close box answer for a set.
int MessageEscapeResult(MsgDlgButtons buttons);

// Who answers in place of the user (tests); empty shows the dialog.
struct MessageRequest {
  std::string Text;
  std::string Caption;
  MsgDlgType Type;
  MsgDlgButtons Buttons;
  std::vector<std::string> Captions;
};
using MessageDialogService = std::function<int(const MessageRequest& request)>;
void SetMessageDialogService(MessageDialogService service);
