/*
 * Binds an XP button to an action, passing the action's click and image index on to the button.
 */
#include "controls/xp/XPButtonActionLink.h"

#include "controls/xp/XPButton.h"

TVcXPCustomButtonActionLink::TVcXPCustomButtonActionLink(TVcXPCustomButton& client)
    : TControlActionLink(client, &client.OnClick), client_(client) {}

void TVcXPCustomButtonActionLink::SetImageIndex(int value) { client_.SetImageIndex(value); }
