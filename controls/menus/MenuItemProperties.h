#pragma once
#include <QAction>
#include <QImage>

// What a menu item or tool button carries beside its QAction: the index of
// its image in the menu's or tool bar's image list, and a help topic. The
// item's own picture is the action's icon; its hint is the status tip.

// -1 when the item has no image.
int ImageIndex(const QAction* item);
void SetImageIndex(QAction* item, int index);

int ItemHelpContext(const QAction* item);
void SetItemHelpContext(QAction* item, int context);

// The action's icon at its own size; a null image without an icon.
QImage ItemBitmap(const QAction* item);
