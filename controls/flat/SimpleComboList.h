#pragma once
#include <QComboBox>
#include <QListView>

#include <functional>

// The list a combo box of the simple style shows below its text at all
// times: the box's items with the box's chosen item marked. Pressing on an
// item picks it; typing moves the mark to the first item that begins with
// the typed text.
class SimpleComboList : public QListView {
  Q_OBJECT

 public:
  explicit SimpleComboList(QComboBox& box);

  // Marks the first item that begins with the text in any letter case; no
  // item when none does, or for an empty text.
  void FollowText(const QString& text);

  std::function<void(int index)> OnPick;

 private:
  void Mark(int index);

  QComboBox& box_;
};
