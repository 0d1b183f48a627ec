#include "controls/utilities/CaptionText.h"

QString StripHotkey(const QString& caption) {
  QString result;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // A marker stands for the character after it ("&&" for '&').
    if (caption[i] == u'&' && ++i == caption.size()) break;
    result += caption[i];
  }
  return result;
}
