#pragma once
#include <QString>

#include "gridview/editors/SmallButtons.h"

// A flat push button with a centred caption, as the date popup's "Today"
// and "None": pressed or not (no hot look).
class TCaptionButton : public TSmallButton {
 public:
  TCaptionButton(const QString& caption, QWidget* parent);

  const QString& Caption() const { return caption_; }

 protected:
  void Paint(Canvas& canvas, const TRect& client) override;

 private:
  QString caption_;
};
