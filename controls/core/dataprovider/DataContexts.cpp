/*
 * Keeps named data contexts in lists tied to a provider and an ancestor context, and resolves
 * slash-separated paths across those lists. TVcBaseDataContexts holds the path search, the index
 * lookup and the change notices; TVcDataContexts stores the contexts in order and checks names on
 * add. Each TVcBaseDataContext points back at its owning list, which checks renames for clashes
 * and is detached when the list is destroyed. Adding and deleting send a changing notice before
 * the list is altered and a changed notice after it.
 */
#include "controls/core/dataprovider/DataContexts.h"

#include "controls/core/dataprovider/DataClass.h"
#include "controls/core/dataprovider/DataNames.h"
#include "controls/core/dataprovider/ProviderInterfaces.h"

TVcBaseDataContexts::TVcBaseDataContexts(IVcDataProvider* provider, IVcDataContext* ancestor,
                                         const TVcDataClass* extensionClass)
    : provider_(provider), ancestor_(ancestor) {
  // The extension is created on the list after the provider and ancestor are stored.
  if (extensionClass) extensionClass->createExtension(*this);
}

// Each step either moves to another list or matches a name in this one, and the path's remainder
// is passed on to that list's own FindContextByPath.
IVcDataContext* TVcBaseDataContexts::FindContextByPath(std::string_view path) {
  const PathStep step = FirstPathElement(path);
  // If the provider's root list is this list, the result is nullptr, so the search does not start
  // over on itself. At the root, an empty element is matched as a name like any other.
  if (step.element.empty() && ancestor_) {
    IVcDataContexts* root = provider_ ? provider_->query<IVcDataContexts>() : nullptr;
    return root && root != this ? root->FindContextByPath(step.rest) : nullptr;
  }
  if (step.element == "..") {
    IVcDataContexts* holder = ancestor_ ? ancestor_->GetContexts() : nullptr;
    return holder ? holder->FindContextByPath(step.rest) : nullptr;
  }
  // The first match from the end decides the result. If that context reports no list and path
  // remains, the result is nullptr; earlier contexts with the same name are not tried.
  for (int i = GetCount() - 1; i >= 0; --i) {
    IVcDataContext* context = ContextAt(i);
    if (!SameNameIgnoringCase(context->GetName(), step.element)) continue;
    if (step.rest.empty()) return context;
    IVcDataContexts* next = context->GetContexts();
    return next ? next->FindContextByPath(step.rest) : nullptr;
  }
  return nullptr;
}

// Compares pointers, not names, and returns -1 when the context is absent, so RemoveContext then
// does nothing.
int TVcBaseDataContexts::IndexOfContext(const IVcDataContext* context) const {
  for (int i = GetCount() - 1; i >= 0; --i)
    if (ContextAt(i) == context) return i;
  return -1;
}

void TVcBaseDataContexts::RemoveContext(const IVcDataContext& context) {
  if (const int index = IndexOfContext(&context); index >= 0) DeleteContextAt(index);
}

void TVcBaseDataContexts::NotifyChanging(int reason, IVcUnknown* subject) const {
  if (provider_) provider_->Changing(reason, subject);
}

void TVcBaseDataContexts::NotifyChanged(int reason, IVcUnknown* subject) const {
  if (provider_) provider_->Changed(reason, subject);
}

// Clearing the back pointer makes the context's SetName skip the clash check instead of calling
// into this list once it is gone.
TVcDataContexts::~TVcDataContexts() {
  // Contexts held elsewhere must not reach this list afterwards.
  for (const Ref<IVcDataContext>& context : contexts_)
    if (auto* owned = dynamic_cast<TVcBaseDataContext*>(&context->GetImplementer());
        owned && owned->GetContexts() == this)
      owned->DetachFromContexts();
}

// Out-of-range indexes give nullptr, which makes DeleteContextAt ignore them.
IVcDataContext* TVcDataContexts::ContextAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return contexts_[index].get();
}

void TVcDataContexts::AddContext(IVcDataContext& context) {
  // The name goes through the same case-insensitive path search, so "Main" clashes with an
  // existing "MAIN".
  IVcDataContext* found = FindContextByPath(context.GetName());
  if (found == &context) return;
  if (found) throw EVcLibDataContexts(data_messages::kContextNameExists);
  NotifyChanging(dcrContextAdded, GetAncestor());
  contexts_.emplace_back(&context);
  NotifyChanged(dcrContextAdded, &context);
}

void TVcDataContexts::DeleteContextAt(int index) {
  IVcDataContext* context = ContextAt(index);
  // A context whose IsDeletable answers false keeps its place, and no notice is sent.
  if (!context || !context->IsDeletable()) return;
  NotifyChanging(dcrContextDeleted, context);
  contexts_.erase(contexts_.begin() + index);
  // The list no longer holds the context at this point, so the changed notice names the ancestor.
  NotifyChanged(dcrContextDeleted, GetAncestor());
}

TVcBaseDataContext::TVcBaseDataContext(TVcBaseDataContexts* contexts) : contexts_(contexts) {
  if (!contexts) throw EVcLibDataContexts(data_messages::kContextWithoutOwner);
}

// Renaming "abc" to "ABC" passes: the strings differ, and the search finds only this same context.
// Renaming it to "Xyz" while "XYZ" is held elsewhere in the list throws.
void TVcBaseDataContext::SetName(const std::string& name) {
  if (name == GetName()) return;
  if (contexts_) {
    IVcDataContext* found = contexts_->FindContextByPath(name);
    if (found && found != this) throw EVcLibDataContexts(data_messages::kContextNameExists);
  }
  StoreName(name);
}

// During construction the name starts empty, so an empty name returns early and stores nothing.
TVcDataContext::TVcDataContext(TVcBaseDataContexts* contexts, const std::string& name) : TVcBaseDataContext(contexts) {
  SetName(name);
}
