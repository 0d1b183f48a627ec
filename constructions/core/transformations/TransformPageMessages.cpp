/*
 * Shows a transformation warning by copying its views into strings for ShowOkMessage.
 */
#include "constructions/core/transformations/TransformPageMessages.h"

#include <string>

#include "model/Messages.h"

void ShowTransformMessage(Host& host, const TransformMessage& message) {
  ShowOkMessage(host, std::string(message.Text), std::string(message.Caption), MsgDlgType::Warning);
}
