#pragma once
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

// The captions of a form that do not show their whole text: captions are
// placed at fixed sizes, measured in another font than the one the program
// draws them in. A wrapped caption must fit its height; a single line, its
// ink (which may end short of the advance) its width.
inline std::vector<std::string> CutCaptions(const QWidget& form) {
  std::vector<std::string> cut;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    const QRect room = label->contentsRect();
    const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                        : label->fontMetrics().boundingRect(label->text()).right() < room.width();
    if (!fits) cut.push_back(label->text().toStdString());
  }
  return cut;
}
