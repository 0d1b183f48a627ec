/*
 * Adds an apostrophe to each word of a label.
 */
#include "constructions/core/labelling/LabelPriming.h"

std::string VesszosCimke(const std::string& label) {
  std::string result;
  std::size_t i = 0;
  while (i < label.size()) {
    if (label[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = label.find(' ', i);
    const std::string token = label.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // Blanks are dropped, so only the "=" separator keeps surrounding spaces.
    result += token == "=" ? " = " : token + "'";
    if (end == std::string::npos) break;
    i = end;
  }
  return result;
}
