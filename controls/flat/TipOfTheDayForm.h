#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "platform/FormBorderStyle.h"

// Where the tips' random choices come from; tests script them.
struct TipRandomSource {
  std::function<void()> Reseed;          // each time the form is shown
  std::function<int(int range)> Random;  // uniform over 0 .. range - 1
};
// A generator reseeded from the high-resolution clock.
TipRandomSource ClockSeededRandomSource();

// The tip-of-the-day window: a picture strip, a "Did you know..." header
// over one randomly chosen tip, Next (another random tip, only with two or
// more tips), Close and a check box for showing the tips at start-up.
class Tfrm_TipOfTheDay : public QDialog {
 public:
  explicit Tfrm_TipOfTheDay(QWidget* parent = nullptr);

  QStringList Tips;
  TipRandomSource RandomSource = ClockSeededRandomSource();

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);

  QPushButton* btn_Next;
  QPushButton* btn_Close;
  QWidget* Panel;
  QWidget* Panel_Image;
  QLabel* Image;
  QWidget* Panel_Back;
  QWidget* Panel_DidYouKnow;
  QLabel* lbl_DidYouKnow;
  QWidget* Panel_Separator;
  QLabel* lbl_Tip;
  QCheckBox* chk_ShowNextTime;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRandomTip();

  TFormBorderStyle borderStyle_ = bsDialog;
};
