/*
 * Holds a counted reference to the selected item and resolves identifiers through the provider's
 * IVcDataIDSearch. An identifier read while loading without a provider waits in pendingID_ until
 * FixUp. Provider notices drop the selection on deletion, or look it up again by identifier after
 * a whole-list change.
 */
#include "controls/core/dataprovider/ItemSelect.h"

#include <utility>

void TVcDataConsumerItemSelect::SetItem(IVcDataItem* item) {
  // Reselecting the same item announces no view change.
  if (item == item_.get()) return;
  item_ = item;
  NotifyViewChange();
}

std::string TVcDataConsumerItemSelect::Item() const { return item_ ? item_->GetID() : std::string(); }

void TVcDataConsumerItemSelect::SetItemID(const std::string& id) {
  // Compared with the current item's identifier, so setting the selected identifier again does
  // nothing.
  if (id == Item()) return;
  if (id.empty()) {
    SetItem(nullptr);
    return;
  }
  IVcDataProvider* provider = Consumer().GetCurrentProvider();
  if (!provider) {
    if (!Consumer().IsLoading()) throw EVcLibDataConsumer(data_messages::kProviderBeforeItem);
    pendingID_ = id;
    MarkFixed();
    return;
  }
  IVcDataItem* found = nullptr;
  {
    // The block ends the selection on the provider before SetItem announces the view change.
    const ProviderSelection selection = Consumer().SelectOnProvider();
    if (auto* search = provider->query<IVcDataIDSearch>()) found = search->Find(id, true);
  }
  if (!found) throw EVcLibDataConsumer(data_messages::kItemNotFound);
  SetItem(found);
}

void TVcDataConsumerItemSelect::FixUp() {
  // The identifier is cleared before SetItemID, so a failing lookup is not retried by a later
  // FixUp.
  if (!pendingID_.empty()) SetItemID(std::exchange(pendingID_, {}));
}

void TVcDataConsumerItemSelect::ProviderChanging(IVcDataProvider*, int reason, IVcUnknown* source) {
  if (!item_) return;
  const ProviderSelection selection = Consumer().SelectOnProvider();
  if (reason == dcrItemsChanged) {
    // The item may be freed by the whole-list change, so only its identifier is kept. Example:
    // after Clear the identifier is not found and the selection stays empty.
    reselectID_ = item_->GetID();
    item_.reset();
    return;
  }
  auto* deleted = reason == dcrItemDeleted && source ? source->query<IVcDataItem>() : nullptr;
  // Example: deleting parent P of the selected item S drops S, since P->IsAncestorOf(S, false) is
  // true.
  if (deleted && (deleted == item_.get() || deleted->IsAncestorOf(item_.get(), false))) item_.reset();
}

void TVcDataConsumerItemSelect::ProviderChanged(IVcDataProvider* provider, int reason, IVcUnknown*) {
  if (reason != dcrItemsChanged || reselectID_.empty()) return;
  const ProviderSelection selection = Consumer().SelectOnProvider();
  // An identifier the changed list lacks leaves no selection, and no view change is announced.
  if (auto* search = provider ? provider->query<IVcDataIDSearch>() : nullptr) item_ = search->Find(reselectID_, true);
  reselectID_.clear();
}

void TVcDataConsumerItemSelect::WritePublished(PropertyList& out) const {
  // Nothing is written when no item is selected.
  if (item_) out.push_back({"Item", Item()});
}

bool TVcDataConsumerItemSelect::ReadProperty(const Property& property) {
  if (!IsNamed(property, "Item")) return false;
  // An unknown identifier raises while reading, as it does when set in code.
  SetItemID(StringValue(property));
  return true;
}
