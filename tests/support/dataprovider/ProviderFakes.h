#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/DataContexts.h"
#include "controls/core/dataprovider/DataItems.h"
#include "controls/core/dataprovider/ExtensibleObject.h"
#include "controls/core/dataprovider/ProviderInterfaces.h"

// A data provider and item trees for the tests and benchmarks of the
// data-provider framework (the program itself has no provider).

// A provider with a root item list (and, on request, a root contexts list)
// that records every notice it gets, as "changing <reason> <subject>" with
// the subject's identifier or context name ("-" for none), and relays the
// notices to its registered consumers.
class RecordingProvider : public TExtensibleInterfacedPersistent, public IVcDataProvider {
 public:
  static constexpr std::string_view kClassName = "RecordingProvider";

  RecordingProvider();
  std::string_view ClassName() const override { return kClassName; }

  TVcDataItemsList& Items() const { return *items_; }
  // Makes the root contexts list (answered through IVcDataContexts) and
  // contexts of these names in it.
  TVcDataContexts& AddContexts(std::initializer_list<const char*> names);
  TVcDataContexts* Contexts() const { return contexts_.get(); }

  void RegisterNotify(IVcDataProviderNotify& consumer) override;
  void UnregisterNotify(IVcDataProviderNotify& consumer) override;
  void SelectConsumer(IVcDataConsumer* consumer, IVcDataContext* context) override;
  void ReleaseConsumer() override;
  std::vector<const TVcDataClass*> ExtensionClasses(IVcDataConsumer&) override { return wantedExtensions; }
  void Changing(int reason, IVcUnknown* subject) override;
  void Changed(int reason, IVcUnknown* subject) override;

  std::vector<std::string> notices;
  std::vector<const TVcDataClass*> wantedExtensions;
  int selectionDepth = 0;
  int selections = 0;
  int consumerCount() const { return static_cast<int>(consumers_.size()); }

 protected:
  IVcUnknown* FindInterface(const InterfaceKey& key) override;

 private:
  Ref<TVcDataItemsList> items_;
  Ref<TVcDataContexts> contexts_;
  std::vector<IVcDataProviderNotify*> consumers_;
};

// The identifier of an item or the name of a context; "-" for none.
std::string Describe(IVcUnknown* subject);

// An item with that identifier appended to the list without notices.
TVcBaseDataItem& AppendItem(TVcBaseDataItems& list, const std::string& id);
// The item's sub-item list, made when it has none.
TVcBaseDataItems& SubItemsOf(TVcBaseDataItem& item);
// Fills a list from text like "A(A1(A1a,A1b),A2),B": identifiers, with
// their sub-items in brackets; "X()" gives X an empty sub-item list.
void BuildTree(TVcBaseDataItems& list, std::string_view tree);
// The item at an identifier path from the list.
TVcBaseDataItem& ItemAt(TVcBaseDataItems& list, std::string_view path);
