/*
 * An action link that binds an action to a TVcXPCustomButton's OnClick and passes image index
 * changes on to the button.
 */
#include "controls/XPButtonActionLink.h"

#include "controls/XPButton.h"

TVcXPCustomButtonActionLink::TVcXPCustomButtonActionLink(TVcXPCustomButton& client)
    : TControlActionLink(client, &client.OnClick), client_(client) {}

void TVcXPCustomButtonActionLink::SetImageIndex(int value) { client_.SetImageIndex(value); }
