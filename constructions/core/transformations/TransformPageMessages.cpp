#include "constructions/core/transformations/TransformPageMessages.h"

#include <string>

#include "model/Messages.h"

void ShowTransformMessage(Host& host, const TranszfmUzenet& uzenet) {
  ShowOkMessage(host, std::string(uzenet.Szoveg), std::string(uzenet.Felirat), MsgDlgType::Warning);
}
