#pragma once
#include <QWidget>

// A small window that floats above all others, has no task bar entry and
// never takes the focus: the roll marker and the column drag feedback. It
// belongs to its owner widget and paints every pixel itself.
class TFlyoutControl : public QWidget {
  Q_OBJECT

 public:
  explicit TFlyoutControl(QWidget* owner);
};
