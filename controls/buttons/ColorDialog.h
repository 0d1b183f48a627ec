#pragma once
#include <QStringList>

#include <cstdint>
#include <functional>

#include "platform/core/Colors.h"

// The colour dialog behind a colour panel's "Other Colors..." button.

using TColorDialogOptions = std::uint8_t;
inline constexpr TColorDialogOptions cdFullOpen = 0x01;
inline constexpr TColorDialogOptions cdPreventFullOpen = 0x02;
inline constexpr TColorDialogOptions cdShowHelp = 0x04;
inline constexpr TColorDialogOptions cdSolidColor = 0x08;
inline constexpr TColorDialogOptions cdAnyColor = 0x10;

class TVcOfficeColorDialog {
 public:
  TColor Color = clBlack;
  // The dialog's own choices offered beside the basic colours, kept from
  // one showing to the next: lines "ColorA=BBGGRR" to "ColorP=...".
  QStringList CustomColors;
  // Passed to the service; Qt's own dialog is always fully open and has no
  // help button, so it has no use for them.
  TColorDialogOptions Options = 0;

  // Shows the dialog with Color; true when the user confirmed a colour,
  // which is then in Color (and CustomColors holds the user's choices).
  bool Execute();
};

// Who answers in place of the user; tests answer from a script. Returns
// true for OK, having set the colour. An empty service shows the dialog.
using ColorDialogService = std::function<bool(TColor& color, TColorDialogOptions options, QStringList& customColors)>;
void SetColorDialogService(ColorDialogService service);
