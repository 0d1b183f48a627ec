/*
 * Implements the consumer a control embeds. It relays provider notices to the events, the
 * extensions and the owner's repaint. SetCurrentProvider and SetCurrentContext follow a fixed
 * order: announce the change, tell the extensions, swap the reference, drop the extensions that
 * are not kept, add wanted ones, then report the change. Extensions configured without a provider
 * are fixed up later, either when a provider arrives or in Loaded. A context name set while
 * loading waits in pendingContext_.
 */
#include "controls/core/dataprovider/DataConsumer.h"

#include <algorithm>
#include <utility>

#include "controls/core/dataprovider/DataClass.h"
#include "controls/core/dataprovider/DataClassOf.h"
#include "controls/core/dataprovider/DataNames.h"
#include "controls/core/dataprovider/ViewList.h"

// A service listed twice is kept once.
TVcDataConsumer::TVcDataConsumer(IVcDataConsumerOwner* owner, std::initializer_list<int> services) : owner_(owner) {
  for (const int service : services)
    if (!SupportsService(service)) services_.push_back(service);
}

// These events are cleared before the provider is released, so the notices sent by
// SetCurrentProvider(nullptr) don't reach them.
TVcDataConsumer::~TVcDataConsumer() {
  OnChanged = nullptr;
  OnProviderChanging = nullptr;
  OnProviderChanged = nullptr;
  OnExtensionCreated = nullptr;
  OnExtensionCreating = nullptr;
  SetCurrentProvider(nullptr);
  listeners_.clear();
}

bool TVcDataConsumer::SupportsService(int service) const {
  return std::find(services_.rbegin(), services_.rend(), service) != services_.rend();
}

void TVcDataConsumer::RegisterChangeListener(IVcDataConsumerChangeListener& listener) {
  const auto same = [&](const Ref<IVcDataConsumerChangeListener>& l) { return l.get() == &listener; };
  // A listener is added once; a second registration does nothing.
  if (std::none_of(listeners_.begin(), listeners_.end(), same)) listeners_.emplace_back(&listener);
}

void TVcDataConsumer::UnregisterChangeListener(IVcDataConsumerChangeListener& listener) {
  std::erase_if(listeners_, [&](const Ref<IVcDataConsumerChangeListener>& l) { return l.get() == &listener; });
}

template <class F>
void TVcDataConsumer::ForEachExtension(F visit) {
  // By index: an extension may add others while it is told.
  for (int i = 0; i < ExtensionCount(); ++i)
    if (auto* extension = dynamic_cast<TVcDataConsumerAggregatedObject*>(&ExtensionAt(i))) visit(*extension);
}

template <class F>
void TVcDataConsumer::RemoveExtensionsWhere(F condition) {
  // Walks backwards so that removing an extension does not shift those still to be checked.
  for (int i = ExtensionCount() - 1; i >= 0; --i)
    if (auto* extension = dynamic_cast<TVcDataConsumerAggregatedObject*>(&ExtensionAt(i)); extension && condition(*extension))
      RemoveExtension(*extension);
}

void TVcDataConsumer::ProviderChanging(IVcDataProvider* provider, int reason, IVcUnknown* source) {
  if (OnProviderChanging) OnProviderChanging(provider, reason, source);
  ForEachExtension([&](TVcDataConsumerAggregatedObject& e) { e.ProviderChanging(provider, reason, source); });
  // The extensions hear of the provider going away before it is released.
  if (reason == dcrProviderGone) SetCurrentProvider(nullptr);
}

void TVcDataConsumer::ProviderChanged(IVcDataProvider* provider, int reason, IVcUnknown* source) {
  if (OnProviderChanged) OnProviderChanged(provider, reason, source);
  ForEachExtension([&](TVcDataConsumerAggregatedObject& e) { e.ProviderChanged(provider, reason, source); });
  // View changes go through ViewChanged, which ends in Changed(ccrView); every other reason ends
  // in Changed(ccrData).
  if (reason == dcrViewChanged)
    ViewChanged(nullptr);
  else
    Changed(ccrData);
}

std::string TVcDataConsumer::Context() const { return context_ ? context_->GetName() : std::string(); }

// Names are compared ignoring case, so "Main" and "main" count as the same context and nothing
// changes.
void TVcDataConsumer::SetContext(const std::string& name) {
  if (SameNameIgnoringCase(name, Context())) return;
  if (!provider_) {
    if (!IsLoading()) throw EVcLibDataConsumer(data_messages::kProviderBeforeContext);
    pendingContext_ = name;
    return;
  }
  if (name.empty()) {
    SetCurrentContext(nullptr);
    return;
  }
  auto* contexts = provider_->query<IVcDataContexts>();
  if (!contexts) throw EVcLibDataConsumer(data_messages::kNoContexts);
  IVcDataContext* found = contexts->FindContextByPath(name);
  if (!found) throw EVcLibDataConsumer(data_messages::NoContextNamed(name));
  SetCurrentContext(found);
}

bool TVcDataConsumer::IsContextStored() const {
  if (!provider_) return false;
  auto* contexts = provider_->query<IVcDataContexts>();
  // This is also true when no context is selected but the provider has some; in that case an empty
  // name is written.
  return contexts && contexts->GetCount() > 0 && context_.get() != contexts->ContextAt(0);
}

IVcDataContext* TVcDataConsumer::FirstContext() const {
  auto* contexts = provider_ ? provider_->query<IVcDataContexts>() : nullptr;
  return contexts ? contexts->ContextAt(0) : nullptr;
}

void TVcDataConsumer::Changing(int reason) {
  if (OnChanging) OnChanging(reason);
}

void TVcDataConsumer::Changed(int reason) {
  if (owner_) owner_->RepaintOwner();
  if (OnChanged) OnChanged(reason);
}

void TVcDataConsumer::ExtensionAdded(TVcDataConsumerAggregatedObject& extension) {
  if (OnExtensionCreated) OnExtensionCreated(extension);
  if (auto* viewList = dynamic_cast<TVcDataConsumerViewList*>(&extension)) viewList->Rebuild();
}

void TVcDataConsumer::CreateWantedExtension(const TVcDataClass* cls) {
  if (OnExtensionCreating) OnExtensionCreating(cls);
  // The handler gets cls by reference and may change the class that gets made, so the check
  // happens after it runs.
  if (!cls || !cls->createExtension) throw EVcLibException(data_messages::kInvalidClassType);
  auto* extension = dynamic_cast<TVcDataConsumerAggregatedObject*>(&cls->createExtension(*this));
  if (!extension) throw EVcLibException(data_messages::kInvalidClassType);
  ExtensionAdded(*extension);
}

void TVcDataConsumer::UpdateExtensions() {
  if (!provider_) {
    ClearExtensions();
    return;
  }
  // The selection is held while missing extensions are looked for and created.
  const ProviderSelection selection = SelectOnProvider();
  for (const TVcDataClass* cls : provider_->ExtensionClasses(*this))
    if (!cls->findExtension(*this)) CreateWantedExtension(cls);
  if (SupportsService(kFlatViewService) && !FindExtension<TVcDataConsumerViewList>())
    CreateWantedExtension(&DataClassOf<TVcDataConsumerViewList>());
}

void TVcDataConsumer::BroadcastExtensionChange(int code, IVcUnknown* data) {
  ForEachExtension([&](TVcDataConsumerAggregatedObject& e) { e.ExtensionChange(code, data); });
}

bool TVcDataConsumer::AnyExtensionFixed() {
  bool fixed = false;
  ForEachExtension([&](TVcDataConsumerAggregatedObject& e) { fixed = fixed || e.IsFixed(); });
  return fixed;
}

void TVcDataConsumer::SetCurrentProvider(IVcDataProvider* provider) {
  if (provider == provider_.get()) return;
  // The old provider's tree stays alive until every extension has let go of it.
  const Ref<IVcDataProvider> previous = provider_;
  Changing(ccrProvider);
  if (provider_) provider_->UnregisterNotify(*this);
  const bool contextPending = !pendingContext_.empty();
  // While a fix-up or a context name is waiting, the extensions are neither told nor removed, so
  // what was configured while loading survives.
  const bool deferred = fixUpPending_ || contextPending;
  if (!deferred) ForEachExtension([](TVcDataConsumerAggregatedObject& e) { e.ProviderChangingNotice(); });
  provider_ = provider;
  // The old context belongs to the old provider, so it is always dropped here.
  context_.reset();  // a context belongs to the provider it came from
  if (provider_) provider_->RegisterNotify(*this);
  // A waiting context name applies now unless the owner is still loading; otherwise the provider's
  // first context is selected.
  const bool contextApplies = contextPending && !IsLoading();
  if (contextApplies && provider_)
    SetContext(std::exchange(pendingContext_, {}));
  else
    context_ = FirstContext();
  if (!deferred) {
    RemoveExtensionsWhere([](const TVcDataConsumerAggregatedObject& e) { return !e.IsFixed() && !e.KeepOnProviderChange(); });
    ForEachExtension([](TVcDataConsumerAggregatedObject& e) { e.ProviderChangedNotice(); });
  }
  UpdateExtensions();
  // Listeners are told only when no fix-up is due and no waiting context was applied. They are
  // iterated over a copy, so a listener may unregister while it is told.
  const bool fixUpDue = (fixUpPending_ && !IsLoading()) || AnyExtensionFixed();
  if (!fixUpDue && !contextApplies)
    for (const Ref<IVcDataConsumerChangeListener>& listener : std::vector(listeners_)) listener->ConsumerChanged(*this);
  if (fixUpDue) {
    ForEachExtension([](TVcDataConsumerAggregatedObject& e) { e.FixUp(); });
    fixUpPending_ = false;
  }
  ViewChanged(nullptr);
  Changed(ccrProvider);
}

void TVcDataConsumer::SetCurrentContext(IVcDataContext* context) {
  if (context == context_.get()) return;
  // The context must sit in a context list whose provider is the current one; a context with no
  // list is refused too.
  if (context && (!context->GetContexts() || context->GetContexts()->GetProvider() != provider_.get()))
    throw EVcLibDataConsumer(data_messages::kContextOfOtherProvider);
  Changing(ccrContext);
  ForEachExtension([](TVcDataConsumerAggregatedObject& e) { e.ContextChangingNotice(); });
  context_ = context;
  // By default extensions keep themselves on a context change, so only those that opt out are
  // removed.
  RemoveExtensionsWhere([](const TVcDataConsumerAggregatedObject& e) { return !e.IsFixed() && !e.KeepOnContextChange(); });
  ForEachExtension([](TVcDataConsumerAggregatedObject& e) { e.ContextChangedNotice(); });
  UpdateExtensions();
  Changed(ccrContext);
}

void TVcDataConsumer::Loaded() {
  // The waiting context is applied first, so the fix-ups run against it.
  if (!pendingContext_.empty()) SetContext(std::exchange(pendingContext_, {}));
  if (fixUpPending_) {
    ForEachExtension([](TVcDataConsumerAggregatedObject& e) { e.FixUp(); });
    fixUpPending_ = false;
  }
}

void TVcDataConsumer::ViewChanged(TVcDataConsumerAggregatedObject* source) {
  ForEachExtension([&](TVcDataConsumerAggregatedObject& e) {
    if (&e != source) e.ViewChanged(source);
  });
  Changed(ccrView);
}

void TVcDataConsumer::WritePublished(PropertyList& out) const {
  // Written only under the same condition IsContextStored checks.
  if (IsContextStored()) out.push_back({"Context", Context()});
}

bool TVcDataConsumer::ReadProperty(const Property& property) {
  // Every property except "Context" goes to the base class reader.
  if (!IsNamed(property, "Context")) return TExtensibleInterfacedPersistent::ReadProperty(property);
  SetContext(StringValue(property));
  return true;
}

void TVcDataConsumerAggregatedObject::Changed(int reason) {
  // An extension counts as fixed only when it is changed while the consumer has no provider; a
  // change made with a provider present clears the mark.
  fixed_ = !consumer_.GetCurrentProvider();
  consumer_.Changed(reason);
}

void TVcDataConsumerAggregatedObject::MarkFixed() {
  fixed_ = true;
  // The consumer then runs FixUp on the next provider set or in Loaded.
  consumer_.MarkFixUpPending();
}
