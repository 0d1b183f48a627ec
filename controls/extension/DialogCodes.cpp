#include "controls/extension/DialogCodes.h"

#include <utility>

#include "platform/DialogKeys.h"

namespace {

constexpr std::pair<TDialogCodes, unsigned> kCodes[] = {
    {dlgWantAllKeys, DLGC_WANTALLKEYS}, {dlgWantArrows, DLGC_WANTARROWS}, {dlgWantTab, DLGC_WANTTAB},
    {dlgWantChars, DLGC_WANTCHARS},     {dlgButton, DLGC_BUTTON},
};

}  // namespace

TDialogCodes DialogCodesOfNative(unsigned native) {
  TDialogCodes codes = dlgKeepNative;
  for (const auto& [element, code] : kCodes) {
    if (native & code) codes |= element;
  }
  return codes;
}

unsigned NativeOfDialogCodes(TDialogCodes codes, unsigned native) {
  if (codes & dlgKeepNative) return native;
  unsigned result = 0;
  for (const auto& [element, code] : kCodes) {
    if (codes & element) result |= code;
  }
  return result;
}
