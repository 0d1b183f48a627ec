#include "controls/core/dataprovider/ItemSelect.h"

#include <utility>

void TVcDataConsumerItemSelect::SetItem(IVcDataItem* item) {
  if (item == item_.get()) return;
  item_ = item;
  NotifyViewChange();
}

std::string TVcDataConsumerItemSelect::Item() const { return item_ ? item_->GetID() : std::string(); }

void TVcDataConsumerItemSelect::SetItemID(const std::string& id) {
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
    const ProviderSelection selection = Consumer().SelectOnProvider();
    if (auto* search = provider->query<IVcDataIDSearch>()) found = search->Find(id, true);
  }
  if (!found) throw EVcLibDataConsumer(data_messages::kItemNotFound);
  SetItem(found);
}

void TVcDataConsumerItemSelect::FixUp() {
  if (!pendingID_.empty()) SetItemID(std::exchange(pendingID_, {}));
}

void TVcDataConsumerItemSelect::ProviderChanging(IVcDataProvider*, int reason, IVcUnknown* source) {
  if (reason != dcrItemDeleted || !item_ || !source) return;
  const ProviderSelection selection = Consumer().SelectOnProvider();
  auto* deleted = source->query<IVcDataItem>();
  if (deleted && (deleted == item_.get() || deleted->IsAncestorOf(item_.get(), false))) item_.reset();
}

void TVcDataConsumerItemSelect::WritePublished(PropertyList& out) const {
  if (item_) out.push_back({"Item", Item()});
}

bool TVcDataConsumerItemSelect::ReadProperty(const Property& property) {
  if (!IsNamed(property, "Item")) return false;
  SetItemID(StringValue(property));
  return true;
}
