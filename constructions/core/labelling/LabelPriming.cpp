#include "constructions/core/labelling/LabelPriming.h"

std::string VesszosCimke(const std::string& cimke) {
  std::string result;
  std::size_t i = 0;
  while (i < cimke.size()) {
    if (cimke[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = cimke.find(' ', i);
    const std::string token = cimke.substr(i, end == std::string::npos ? std::string::npos : end - i);
    result += token == "=" ? " = " : token + "'";
    if (end == std::string::npos) break;
    i = end;
  }
  return result;
}
