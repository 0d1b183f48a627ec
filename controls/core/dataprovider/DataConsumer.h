#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/ConsumerInterfaces.h"
#include "controls/core/dataprovider/ContextInterfaces.h"
#include "controls/core/dataprovider/ExtensibleObject.h"
#include "controls/core/dataprovider/ProviderInterfaces.h"

class TVcDataConsumerAggregatedObject;
struct TVcDataClass;

// What a control embeds to use a provider: the provider and the selected
// context, the provider's notices relayed to the control and to the
// consumer's extensions, the services the control supports, and extensions
// made and dropped as providers and contexts change. The owner destroys its
// consumer while it is still whole.
class TVcDataConsumer : public TExtensibleInterfacedPersistent,
                        public IVcDataConsumer,
                        public IVcDataConsumerService,
                        public IVcDataProviderAccess,
                        public IVcDataProviderNotify {
 public:
  static constexpr std::string_view kClassName = "TVcDataConsumer";

  TVcDataConsumer(IVcDataConsumerOwner* owner, std::initializer_list<int> services);
  ~TVcDataConsumer() override;
  std::string_view ClassName() const override { return kClassName; }

  // Events; the extension-creating one may change the class.
  std::function<void(TVcDataConsumerAggregatedObject&)> OnExtensionCreated;
  std::function<void(const TVcDataClass*&)> OnExtensionCreating;
  std::function<void(int reason)> OnChanging;
  std::function<void(int reason)> OnChanged;
  std::function<void(IVcDataProvider*, int reason, IVcUnknown* source)> OnProviderChanging;
  std::function<void(IVcDataProvider*, int reason, IVcUnknown* source)> OnProviderChanged;

  IVcDataConsumerOwner* OwnerComponent() override { return owner_; }
  bool SupportsService(int service) const override;

  void ExtensionChanged() override { ViewChanged(nullptr); }
  void RegisterChangeListener(IVcDataConsumerChangeListener& listener) override;
  void UnregisterChangeListener(IVcDataConsumerChangeListener& listener) override;

  IVcDataProvider* GetProvider() override { return GetCurrentProvider(); }

  // Relays a provider notice to the events and the extensions; a provider
  // going away leaves the consumer without one.
  void ProviderChanging(IVcDataProvider* provider, int reason, IVcUnknown* source) override;
  void ProviderChanged(IVcDataProvider* provider, int reason, IVcUnknown* source) override;
  IVcDataConsumer* GetConsumer() override { return this; }

  // The selected context's name, or empty.
  std::string Context() const;
  // By name (any case); empty selects none. Raises EVcLibDataConsumer without
  // a provider (outside loading; while the owner loads, the name waits for
  // the provider), for a provider without contexts, and for an unknown name.
  void SetContext(const std::string& name);
  // Written only when a provider with contexts is set and a context other
  // than its first is selected.
  bool IsContextStored() const;

  virtual void Changing(int reason);
  // Repaints the owner, then fires OnChanged.
  virtual void Changed(int reason);
  // OnExtensionCreated; a view list is then rebuilt.
  virtual void ExtensionAdded(TVcDataConsumerAggregatedObject& extension);
  // With a provider, adds the extensions it wants that are missing, and a
  // view list when the flat-view service is announced; without one, frees
  // every extension.
  virtual void UpdateExtensions();
  virtual void BroadcastExtensionChange(int code, IVcUnknown* data);
  virtual IVcDataProvider* GetCurrentProvider() const { return provider_.get(); }
  virtual void SetCurrentProvider(IVcDataProvider* provider);
  virtual IVcDataContext* GetCurrentContext() const { return context_.get(); }
  // EVcLibDataConsumer "The specified context is not part of the same
  // provider" for a context of another provider.
  virtual void SetCurrentContext(IVcDataContext* context);
  // After the owner finished loading: the waiting context name, then the
  // extensions' fix-ups.
  virtual void Loaded();

  // Every extension but the source hears of a view change; then Changed(2).
  void ViewChanged(TVcDataConsumerAggregatedObject* source);
  void MarkFixUpPending() { fixUpPending_ = true; }
  bool IsLoading() const { return owner_ && owner_->IsLoading(); }

  // The bracket in which the consumer and its extensions read the provider.
  ProviderSelection SelectOnProvider() { return ProviderSelection(provider_.get(), this, context_.get()); }

 protected:
  void WritePublished(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  template <class F>
  void ForEachExtension(F visit);
  template <class F>
  void RemoveExtensionsWhere(F condition);
  void CreateWantedExtension(const TVcDataClass* cls);
  IVcDataContext* FirstContext() const;
  bool AnyExtensionFixed();

  IVcDataConsumerOwner* owner_;
  std::vector<int> services_;
  Ref<IVcDataProvider> provider_;
  Ref<IVcDataContext> context_;
  bool fixUpPending_ = false;
  std::string pendingContext_;
  std::vector<Ref<IVcDataConsumerChangeListener>> listeners_;
};

// The base of consumer extensions. An extension is "fixed" when it was
// configured while the consumer had no provider; fixed extensions survive
// provider and context changes and get a fix-up once a provider is there.
class TVcDataConsumerAggregatedObject : public TAggregatedPersistentEx {
 public:
  using Controller = TVcDataConsumer;

  explicit TVcDataConsumerAggregatedObject(TVcDataConsumer& consumer)
      : TAggregatedPersistentEx(consumer), consumer_(consumer) {}

  TVcDataConsumer& Consumer() const { return consumer_; }
  bool IsFixed() const { return fixed_; }

  // The provider's notices, relayed by the consumer.
  virtual void ProviderChanging(IVcDataProvider*, int /*reason*/, IVcUnknown* /*source*/) {}
  virtual void ProviderChanged(IVcDataProvider*, int /*reason*/, IVcUnknown* /*source*/) {}
  virtual void FixUp() {}
  virtual bool KeepOnProviderChange() const { return false; }
  virtual bool KeepOnContextChange() const { return true; }
  // Another extension (or none) announced a view change.
  virtual void ViewChanged(TVcDataConsumerAggregatedObject* /*source*/) {}
  // Receives TVcDataConsumer::BroadcastExtensionChange.
  virtual void ExtensionChange(int /*code*/, IVcUnknown* /*data*/) {}
  // The consumer's provider or context is being replaced.
  virtual void ProviderChangingNotice() {}
  virtual void ProviderChangedNotice() {}
  virtual void ContextChangingNotice() {}
  virtual void ContextChangedNotice() {}

  // A property of the extension changed: fixed when the consumer has no
  // provider, then the consumer's Changed.
  void Changed(int reason);
  void NotifyViewChange() { consumer_.ViewChanged(this); }
  void MarkFixed();

 private:
  TVcDataConsumer& consumer_;
  bool fixed_ = false;
};
