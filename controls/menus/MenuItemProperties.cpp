/*
 * Keeps an item's image index and help context as dynamic properties on its QAction, so any action
 * can carry them, and turns the action's icon into the item's image.
 */
#include "controls/menus/MenuItemProperties.h"

#include <QIcon>
#include <QVariant>

namespace {

constexpr const char* kImageIndexProperty = "vexorImageIndex";
constexpr const char* kHelpContextProperty = "vexorHelpContext";

}  // namespace

int ImageIndex(const QAction* item) {
  const QVariant index = item->property(kImageIndexProperty);
  // An action that never had the property set reads as -1, meaning no image.
  return index.isValid() ? index.toInt() : -1;
}

void SetImageIndex(QAction* item, int index) { item->setProperty(kImageIndexProperty, index); }

// An unset help context reads as 0, because an invalid QVariant converts to 0.
int ItemHelpContext(const QAction* item) { return item->property(kHelpContextProperty).toInt(); }

void SetItemHelpContext(QAction* item, int context) { item->setProperty(kHelpContextProperty, context); }

QImage ItemBitmap(const QAction* item) {
  const QIcon icon = item->icon();
  if (icon.isNull()) return {};
  const QList<QSize> sizes = icon.availableSizes();
  // An icon with no listed sizes is rendered at 16 by 16. Otherwise it is rendered at the first
  // size it lists.
  return icon.pixmap(sizes.isEmpty() ? QSize(16, 16) : sizes.first()).toImage();
}
