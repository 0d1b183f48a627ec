#include "constructions/core/transformations/TransformPageMessages.h"

#include <string>

#include "model/Messages.h"

void ShowTransformMessage(Host& host, const TranszfmUzenet& message) {
  ShowOkMessage(host, std::string(message.Szoveg), std::string(message.Felirat), MsgDlgType::Warning);
}
