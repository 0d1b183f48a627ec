/*
 * Runs list management and image-list changes through the base extension's notices, so the
 * provider hears of each change before and after it. Deletions check IsDeletable first and raise
 * without notifying.
 */
#include "controls/core/dataprovider/DataItemsExtensions.h"

#include "controls/core/dataprovider/ProviderInterfaces.h"

IVcDataItem* TVcBaseDataItemsListManagement::Add(std::unique_ptr<TVcBaseDataItem> item) {
  NotifyChanging(dcrItemAdded, nullptr);
  // The raw pointer is taken before the move: after AppendItemObject the unique_ptr is empty.
  IVcDataItem* added = item.get();
  list_.AppendItemObject(std::move(item));
  NotifyChanged(dcrItemAdded, added);
  return added;
}

IVcDataItem* TVcBaseDataItemsListManagement::New() { return Add(MakeOwned<TVcBaseDataItem>(list_)); }

void TVcBaseDataItemsListManagement::Clear() {
  NotifyChanging(dcrItemsChanged, nullptr);
  list_.ClearItemObjects();
  NotifyChanged(dcrItemsChanged, nullptr);
}

void TVcBaseDataItemsListManagement::Delete(int index) {
  IVcDataItem* item = list_.GetItem(index);
  if (!item) return;
  if (!item->IsDeletable()) throw EVcLibDataItems(data_messages::kItemCannotBeDeleted);
  NotifyChanging(dcrItemDeleted, item);
  list_.DeleteItemObject(index);
  // The changed notice gets nullptr because DeleteItemObject has already freed the item.
  NotifyChanged(dcrItemDeleted, nullptr);
}

void TVcBaseDataItemsListManagement::Remove(IVcDataItem*& item) {
  // Matches by pointer identity; an item not in this list leaves the caller's pointer as it was.
  // Example: if Delete raises for an undeletable item, `item` is not cleared.
  for (int i = list_.GetCount() - 1; i >= 0; --i) {
    if (list_.GetItem(i) != item) continue;
    Delete(i);
    item = nullptr;
    return;
  }
}

void TVcCustomDataItemsImages::ChangeImages(TCustomImageList*& field, TCustomImageList* images) {
  // Setting the same image list again sends no notices.
  if (field == images) return;
  NotifyChanging(dcrItemsChanged, nullptr);
  field = images;
  NotifyChanged(dcrItemsChanged, nullptr);
}
