#pragma once
#include <QComboBox>
#include <QObject>

// Keeps the items of a combo box in alphabetical order ignoring case while
// it is on: switching it on sorts them, and an item added later goes to its
// place. Items that compare equal keep the order they came in; the chosen
// item stays chosen.
class CaselessItemOrder : public QObject {
 public:
  explicit CaselessItemOrder(QComboBox& box);

  bool On() const { return on_; }
  void SetOn(bool on);

 private:
  // Whether each of the rows first..last sorts after the row before it.
  bool InOrder(int first, int last) const;
  void Sort();

  QComboBox& box_;
  bool on_ = false;
};
