#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

#include "controls/flat/TipOfTheDayForm.h"
#include "platform/core/Colors.h"

// The tip-of-the-day component: its settings go to the form it owns, and
// Execute shows that form modally.
class TflTipDialog : public QObject {
 public:
  // May change the state of the check box before the form is shown.
  using TExecuteEvent = std::function<void(TflTipDialog& sender, bool& startupState)>;
  // Gets the check box's state once the form is closed, however it was.
  using TCloseEvent = std::function<void(TflTipDialog& sender, bool startupState)>;

  explicit TflTipDialog(QObject* owner = nullptr);
  ~TflTipDialog() override;

  void Execute();

  Tfrm_TipOfTheDay& Form() const { return *form_; }

  TColor BackColor() const;
  void SetBackColor(TColor color);
  // The form's frame, bsDialog at first; set it while the form is hidden.
  TFormBorderStyle BorderStyle() const { return form_->BorderStyle(); }
  void SetBorderStyle(TFormBorderStyle style) { form_->SetBorderStyle(style); }
  QString Caption() const;
  void SetCaption(const QString& caption);
  QString CloseButton() const;
  void SetCloseButton(const QString& caption);
  QString Header() const;
  void SetHeader(const QString& caption);
  QImage Image() const;
  void SetImage(const QImage& image);
  // The picture strip and the line under the header.
  TColor ImageBackColor() const;
  void SetImageBackColor(TColor color);
  QString NextButton() const;
  void SetNextButton(const QString& caption);
  QString StartupCaption() const;
  void SetStartupCaption(const QString& caption);
  bool StartupState() const;
  void SetStartupState(bool state);
  QStringList Tips() const;
  void SetTips(const QStringList& tips);
  std::string Version() const;

  TExecuteEvent OnExecute;
  TCloseEvent OnClose;

 private:
  std::unique_ptr<Tfrm_TipOfTheDay> form_;
};
