#pragma once
#include <vector>

#include "controls/core/dataprovider/Unknown.h"

// The provider side of the framework: the object that publishes an item tree
// (answering IVcDataItems for its root list, and the contexts list when it
// offers contexts) and tells its consumers about changes. No provider exists
// in the program; the interface is what consumers and trees expect of one.

class IVcDataConsumer;
class IVcDataContext;
class IVcDataProviderNotify;
struct TVcDataClass;

// Why a provider's data changes; sent twice, as changing and as changed.
enum TVcDataChangeReason : int {
  dcrItemAdded = 0,     // changing: none; changed: the new item
  dcrItemDeleted = 1,   // changing: the item; changed: none
  dcrItemChanged = 2,   // text, alignment or image index; the item both times
  dcrItemsChanged = 3,  // a list as a whole (cleared, image lists replaced)
  dcrProviderGone = 4,
  dcrContextAdded = 5,    // changing: the ancestor context; changed: the new one
  dcrContextDeleted = 6,  // changing: the context; changed: the ancestor
  dcrViewChanged = 8,
};

class IVcDataProvider : public virtual IVcUnknown {
 public:
  // Consumers register their notification interface; the provider keeps it
  // without a count (the consumer unregisters before it ends).
  virtual void RegisterNotify(IVcDataProviderNotify& consumer) = 0;
  virtual void UnregisterNotify(IVcDataProviderNotify& consumer) = 0;
  // Brackets a read: until the matching ReleaseConsumer, items and contexts
  // answer for this consumer and context (none for both means no selection).
  // Brackets nest.
  virtual void SelectConsumer(IVcDataConsumer* consumer, IVcDataContext* context) = 0;
  virtual void ReleaseConsumer() = 0;
  // The extension classes the provider wants on the consumer.
  virtual std::vector<const TVcDataClass*> ExtensionClasses(IVcDataConsumer& consumer) = 0;
  // Notices from the provider's own tree, relayed to the consumers.
  virtual void Changing(int reason, IVcUnknown* subject) = 0;
  virtual void Changed(int reason, IVcUnknown* subject) = 0;
};

// A consumer as its provider sees it. A consumer may drop its reference to
// the provider while it is told (a provider going away), so a provider keeps
// itself alive while it tells its consumers.
class IVcDataProviderNotify : public virtual IVcUnknown {
 public:
  virtual void ProviderChanging(IVcDataProvider* provider, int reason, IVcUnknown* source) = 0;
  virtual void ProviderChanged(IVcDataProvider* provider, int reason, IVcUnknown* source) = 0;
  virtual IVcDataConsumer* GetConsumer() = 0;
};

// The bracket of IVcDataProvider::SelectConsumer as a scope; does nothing
// without a provider.
class ProviderSelection {
 public:
  ProviderSelection(IVcDataProvider* provider, IVcDataConsumer* consumer, IVcDataContext* context)
      : provider_(provider) {
    if (provider_) provider_->SelectConsumer(consumer, context);
  }
  ~ProviderSelection() {
    if (provider_) provider_->ReleaseConsumer();
  }
  ProviderSelection(const ProviderSelection&) = delete;
  ProviderSelection& operator=(const ProviderSelection&) = delete;

 private:
  IVcDataProvider* provider_;
};
