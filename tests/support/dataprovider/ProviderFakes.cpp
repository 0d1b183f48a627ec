/*
 * Implements the recording provider and the helpers that build item trees for provider tests. The
 * provider owns a root item list from construction, but makes its contexts list only on the first
 * AddContexts. FindInterface hands out these two lists for the item, ID-search and contexts
 * interfaces. Changing and Changed append a text notice built with Describe, then relay the notice
 * to each registered consumer. BuildTree parses bracketed text recursively, adding each identifier
 * with AppendItem and making sub-item lists through SubItemsOf.
 */
#include "tests/support/dataprovider/ProviderFakes.h"

#include <algorithm>
#include <stdexcept>

RecordingProvider::RecordingProvider() : items_(MakeRef<TVcDataItemsList>(this)) {}

TVcDataContexts& RecordingProvider::AddContexts(std::initializer_list<const char*> names) {
  // Repeated calls add contexts to the same list rather than replacing it.
  if (!contexts_) contexts_ = MakeRef<TVcDataContexts>(this, nullptr);
  for (const char* name : names) contexts_->AddContext(*MakeRef<TVcDataContext>(contexts_.get(), name));
  return *contexts_;
}

void RecordingProvider::RegisterNotify(IVcDataProviderNotify& consumer) { consumers_.push_back(&consumer); }

void RecordingProvider::UnregisterNotify(IVcDataProviderNotify& consumer) { std::erase(consumers_, &consumer); }

void RecordingProvider::SelectConsumer(IVcDataConsumer*, IVcDataContext*) {
  ++selectionDepth;
  ++selections;
}

void RecordingProvider::ReleaseConsumer() {
  // The depth is decremented before the check, so an unmatched release leaves it at -1 when it
  // throws.
  if (--selectionDepth < 0) throw std::logic_error("provider released more often than selected");
}

void RecordingProvider::Changing(int reason, IVcUnknown* subject) {
  notices.push_back("changing " + std::to_string(reason) + " " + Describe(subject));
  // The consumer list is copied before the loop, so a consumer that unregisters itself, or
  // registers another, while being notified does not disturb the iteration.
  for (IVcDataProviderNotify* consumer : std::vector(consumers_)) consumer->ProviderChanging(this, reason, subject);
}

void RecordingProvider::Changed(int reason, IVcUnknown* subject) {
  notices.push_back("changed " + std::to_string(reason) + " " + Describe(subject));
  for (IVcDataProviderNotify* consumer : std::vector(consumers_)) consumer->ProviderChanged(this, reason, subject);
}

IVcUnknown* RecordingProvider::FindInterface(const InterfaceKey& key) {
  // Interfaces the base object answers come first; only then are the item list and contexts list
  // offered, and IVcDataContexts yields null until AddContexts has run.
  if (IVcUnknown* own = TExtensibleInterfacedPersistent::FindInterface(key)) return own;
  if (key.type == typeid(IVcDataItems) || key.type == typeid(IVcDataIDSearch)) return items_.get();
  if (key.type == typeid(IVcDataContexts)) return contexts_.get();
  return nullptr;
}

std::string Describe(IVcUnknown* subject) {
  if (!subject) return "-";
  // An item is tried before a context; a subject that is neither gives "?".
  if (auto* item = subject->query<IVcDataItem>()) return item->GetID();
  if (auto* context = subject->query<IVcDataContext>()) return context->GetName();
  return "?";
}

TVcBaseDataItem& AppendItem(TVcBaseDataItems& list, const std::string& id) {
  auto item = MakeOwned<TVcBaseDataItem>(list);
  item->SetID(id);
  // The reference is taken before the owning pointer is moved into the list, since the moved-from
  // pointer no longer reaches the item.
  TVcBaseDataItem& added = *item;
  list.AppendItemObject(std::move(item));
  return added;
}

TVcBaseDataItems& SubItemsOf(TVcBaseDataItem& item) {
  if (auto* subItems = item.FindExtension<TVcBaseDataItemSubItems>()) return *subItems->List();
  return *MakeRef<TVcDataItemsList>(item);  // the item's extension holds it
}

namespace {

// Parses one bracket level from pos and stops at its closing ')' or at the end, leaving pos on
// that ')'. For "A(A1,A2),B" it reads A, sees '(', and recurses to add A1 and A2 under A. The
// recursion stops at ')', which the caller steps over, and then skips the ',' and reads B.
void BuildLevel(TVcBaseDataItems& list, std::string_view tree, std::size_t& pos) {
  while (pos < tree.size() && tree[pos] != ')') {
    const std::size_t start = pos;
    while (pos < tree.size() && std::string_view("(),").find(tree[pos]) == std::string_view::npos) ++pos;
    // An identifier runs up to the next '(', ')' or ','; two separators in a row give an item with
    // an empty identifier.
    TVcBaseDataItem& item = AppendItem(list, std::string(tree.substr(start, pos - start)));
    if (pos < tree.size() && tree[pos] == '(') {
      ++pos;
      // SubItemsOf runs even for "X()", so the brackets alone give X an empty sub-item list.
      BuildLevel(SubItemsOf(item), tree, pos);
      ++pos;  // ')'
    }
    if (pos < tree.size() && tree[pos] == ',') ++pos;
  }
}

}  // namespace

void BuildTree(TVcBaseDataItems& list, std::string_view tree) {
  std::size_t pos = 0;
  BuildLevel(list, tree, pos);
}

TVcBaseDataItem& ItemAt(TVcBaseDataItems& list, std::string_view path) {
  IVcDataItem* item = list.FindByPath(path);
  if (!item) throw std::logic_error("no item at " + std::string(path));
  // FindByPath gives the interface, and the concrete item is reached through its object; the
  // reference dynamic_cast throws std::bad_cast if that object is not a TVcBaseDataItem.
  return dynamic_cast<TVcBaseDataItem&>(item->GetObject());
}
