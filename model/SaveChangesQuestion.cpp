/*
 * Asks whether to save before the project is left: Yes returns the save's result, No lets the
 * caller go on, and Cancel stops it.
 */
#include "model/SaveChangesQuestion.h"

#include "platform/core/ModalResults.h"

bool SaveChangesMayGo(Host& host, const char* caption, MsgDlgType icon, const std::function<bool()>& save) {
  const int answer = host.UzenetAblak("Save Changes to Project?", caption, icon, mbYes | mbNo | mbCancel,
                                      {"&Yes", "&No", "&Cancel"});
  if (answer == mrYes) return save();
  return answer != mrCancel;
}
