/*
 * Runs the colour dialog for TVcOfficeColorDialog. Execute passes Color, Options and CustomColors
 * to the service set by SetColorDialogService, or, when none is set, to Qt's non-native
 * QColorDialog. Around the Qt dialog the custom colours pass through Qt's single program-wide set:
 * the "ColorX=hex" lines are loaded before the dialog shows and written back afterwards, whether
 * or not the user confirmed.
 */
#include "controls/buttons/ColorDialog.h"

#include <QColorDialog>

#include "platform/DialogWindows.h"
#include "platform/QtColors.h"

namespace {

ColorDialogService& Service() {
  // A function-local static made on first use; it stays an empty std::function until a service is
  // set.
  static ColorDialogService service;
  return service;
}

// Slot 0 gives "ColorA" and slot 15 gives "ColorP".
QString CustomColorKey(int slot) { return QStringLiteral("Color") + QChar(u'A' + slot); }

// Qt keeps one set of custom colours for the whole program; each dialog
// brings its own and takes the user's changes back.
void LoadCustomColors(const QStringList& lines) {
  for (int slot = 0; slot < QColorDialog::customCount(); ++slot) {
    const QString prefix = CustomColorKey(slot) + u'=';
    // Every line is checked, so when two lines name the same slot the later one wins. A value that
    // fails to parse as hex leaves the slot as it was.
    for (const QString& line : lines) {
      bool ok = false;
      const TColor color = line.startsWith(prefix) ? line.mid(prefix.size()).toUInt(&ok, 16) : 0;
      if (ok) QColorDialog::setCustomColor(slot, ToQColor(color));
    }
  }
}

QStringList SavedCustomColors() {
  QStringList lines;
  for (int slot = 0; slot < QColorDialog::customCount(); ++slot) {
    const TColor color = ToTColor(QColorDialog::customColor(slot));
    // Six upper-case hex digits, padded with zeros: the value 0xFF gives "ColorA=0000FF".
    lines << CustomColorKey(slot) + u'=' + QString::number(color, 16).toUpper().rightJustified(6, u'0');
  }
  return lines;
}

bool ShowColorDialog(TColor& color, TColorDialogOptions, QStringList& customColors) {
  LoadCustomColors(customColors);
  const QColor chosen = QColorDialog::getColor(ToQColor(color), DialogOwner(), QString(), QColorDialog::DontUseNativeDialog);
  // Taken back even on Cancel, so changes the user made to the custom colours before cancelling
  // are kept.
  customColors = SavedCustomColors();
  if (!chosen.isValid()) return false;
  color = ToTColor(chosen);
  return true;
}

}  // namespace

void SetColorDialogService(ColorDialogService service) { Service() = std::move(service); }

bool TVcOfficeColorDialog::Execute() {
  return Service() ? Service()(Color, Options, CustomColors) : ShowColorDialog(Color, Options, CustomColors);
}
