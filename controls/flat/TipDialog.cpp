/*
 * Exposes the tip-of-the-day form as a component whose getters and setters read and write the
 * form's widgets directly; nothing is cached here. Execute is the only flow: it lets OnExecute
 * adjust the check box, shows the form modally, then reports the check box to OnClose. Background
 * colours are stored in each panel's palette Window role.
 */
#include "controls/flat/TipDialog.h"

#include <QPixmap>

#include "controls/core/flat/VersionText.h"
#include "platform/QtColors.h"

namespace {

constexpr std::uint16_t kVersion = 524;

// Reads back the palette colour written by SetBackground, so a getter returns what its setter
// stored.
TColor BackgroundOf(const QWidget* widget) { return ToTColor(widget->palette().color(QPalette::Window)); }

void SetBackground(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(palette);
}

}  // namespace

// The form is a dialog window of the owner's window. It goes with this
// component, which its owner takes down before the form.
TflTipDialog::TflTipDialog(QObject* owner)
    : QObject(owner), form_(std::make_unique<Tfrm_TipOfTheDay>(qobject_cast<QWidget*>(owner))) {}

TflTipDialog::~TflTipDialog() = default;

void TflTipDialog::Execute() {
  // The check box's current state is passed by reference to OnExecute, and whatever the handler
  // leaves is written back before the form appears.
  bool state = StartupState();
  if (OnExecute) OnExecute(*this, state);
  SetStartupState(state);
  // This blocks until the form closes. OnClose then reads the check box again, so it sees any
  // change the user made.
  form_->exec();
  if (OnClose) OnClose(*this, StartupState());
}

TColor TflTipDialog::BackColor() const { return BackgroundOf(form_->Panel_Back); }
void TflTipDialog::SetBackColor(TColor color) { SetBackground(form_->Panel_Back, color); }
QString TflTipDialog::Caption() const { return form_->windowTitle(); }
void TflTipDialog::SetCaption(const QString& caption) { form_->setWindowTitle(caption); }
QString TflTipDialog::CloseButton() const { return form_->btn_Close->text(); }
void TflTipDialog::SetCloseButton(const QString& caption) { form_->btn_Close->setText(caption); }
QString TflTipDialog::Header() const { return form_->lbl_DidYouKnow->text(); }
void TflTipDialog::SetHeader(const QString& caption) { form_->lbl_DidYouKnow->setText(caption); }
// Returns a null image when the label holds no pixmap.
QImage TflTipDialog::Image() const { return form_->Image->pixmap().toImage(); }
void TflTipDialog::SetImage(const QImage& image) { form_->Image->setPixmap(QPixmap::fromImage(image)); }
TColor TflTipDialog::ImageBackColor() const { return BackgroundOf(form_->Panel_Image); }

void TflTipDialog::SetImageBackColor(TColor color) {
  SetBackground(form_->Panel_Image, color);
  // The separator line takes the same colour, so it matches the picture strip.
  SetBackground(form_->Panel_Separator, color);
}

QString TflTipDialog::NextButton() const { return form_->btn_Next->text(); }
void TflTipDialog::SetNextButton(const QString& caption) { form_->btn_Next->setText(caption); }
QString TflTipDialog::StartupCaption() const { return form_->chk_ShowNextTime->text(); }
void TflTipDialog::SetStartupCaption(const QString& caption) { form_->chk_ShowNextTime->setText(caption); }
bool TflTipDialog::StartupState() const { return form_->chk_ShowNextTime->isChecked(); }
void TflTipDialog::SetStartupState(bool state) { form_->chk_ShowNextTime->setChecked(state); }
QStringList TflTipDialog::Tips() const { return form_->Tips; }
void TflTipDialog::SetTips(const QStringList& tips) { form_->Tips = tips; }
// The version text is built from the fixed kVersion constant.
std::string TflTipDialog::Version() const { return VersionText(kVersion); }
