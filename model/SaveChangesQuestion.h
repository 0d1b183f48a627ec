#pragma once
#include <functional>

#include "model/Host.h"

// "Save Changes to Project?" with Yes, No and Cancel, under `caption` and
// with `icon`, before the project is left. Yes runs `save`, which returns
// false when the user cancelled its save dialog. True when the caller may
// go on: after No, or a save that was made; false after Cancel or a
// cancelled save, so no work is lost unasked. A failed save raises.
bool SaveChangesMayGo(Host& host, const char* caption, MsgDlgType icon, const std::function<bool()>& save);
