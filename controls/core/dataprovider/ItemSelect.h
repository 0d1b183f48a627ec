#pragma once
#include <string>
#include <string_view>

#include "controls/core/dataprovider/ConsumerInterfaces.h"
#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/dataprovider/ItemInterfaces.h"

// The consumer extension that selects one item; published "Item", its
// identifier.
class TVcDataConsumerItemSelect : public TVcDataConsumerAggregatedObject, public IVcDataItemSelect {
 public:
  static constexpr std::string_view kClassName = "TVcDataConsumerItemSelect";

  using TVcDataConsumerAggregatedObject::TVcDataConsumerAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  IVcDataItem* GetItem() override { return item_.get(); }
  void SetItem(IVcDataItem* item) override;

  // The selected item's identifier, or empty.
  std::string Item() const;
  // Selects the item of that identifier, searched through the whole tree;
  // empty selects none. Raises EVcLibDataConsumer for an identifier the tree
  // lacks and, outside loading, without a provider; while the owner loads
  // without a provider the identifier waits for the fix-up.
  void SetItemID(const std::string& id);

  void FixUp() override;
  // Deleting the selected item or one of its ancestors drops the selection
  // without announcing a view change. A list changed as a whole may have
  // freed the item: it is looked up again by its identifier afterwards.
  void ProviderChanging(IVcDataProvider* provider, int reason, IVcUnknown* source) override;
  void ProviderChanged(IVcDataProvider* provider, int reason, IVcUnknown* source) override;
  // The selected item belongs to the provider that is being replaced.
  void ProviderChangingNotice() override { item_.reset(); }

 protected:
  void WritePublished(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  std::string pendingID_;
  std::string reselectID_;  // the selected item's, while its list changes as a whole
  Ref<IVcDataItem> item_;
};
