/*
 * Implements the counted object that owns a list of extensions. QueryInterface asks the object,
 * then each extension from newest to oldest. Extensions share the controller's count through
 * TAggregatedPersistent. Streaming writes registered extensions under "Extensions", each with its
 * class name; reading reuses or creates the extension of that class.
 */
#include "controls/core/dataprovider/ExtensibleObject.h"

#include <cstdio>
#include <cstdlib>

#include "controls/core/dataprovider/DataClass.h"

TExtensibleInterfacedPersistent::~TExtensibleInterfacedPersistent() {
  // Some counted reference still points here and would be left dangling.
  // A failed construction (count still at its initial 1) is no such case.
  if (constructed_ && refCount_ != 0) {
    std::fprintf(stderr, "Invalid pointer operation: data object destroyed with %d references left\n",
                 refCount_.load());
    std::abort();
  }
  // Runs only after the count check, so extensions are freed while the object is otherwise still
  // whole.
  ClearExtensions();
}

int TExtensibleInterfacedPersistent::AddRef() { return ++refCount_; }

int TExtensibleInterfacedPersistent::Release() {
  const int count = --refCount_;
  // The returned count is read before deletion; the object must not be touched after it reaches 0.
  if (count == 0) delete this;
  return count;
}

IVcUnknown* TExtensibleInterfacedPersistent::QueryInterface(const InterfaceKey& key) { return FindInterface(key); }

void TExtensibleInterfacedPersistent::AfterConstruction() {
  Initialize();
  constructed_ = true;
  // The count stays at 1 during Initialize, so a reference taken and dropped there goes 2→1 and
  // cannot free the half-made object. constructed_ is set first so the destructor checks the count
  // from here on.
  --refCount_;
}

void TExtensibleInterfacedPersistent::RemoveExtension(TAggregatedPersistentEx& extension) {
  for (auto it = extensions_.begin(); it != extensions_.end(); ++it) {
    if (it->get() != &extension) continue;
    // The extension is freed when `removed` goes out of scope, after the erase, so during its
    // destructor the controller's lookups no longer reach it.
    const std::unique_ptr<TAggregatedPersistentEx> removed = std::move(*it);
    extensions_.erase(it);
    return;
  }
}

void TExtensibleInterfacedPersistent::ClearExtensions() {
  // Each extension leaves the list before it is freed, the last first.
  while (!extensions_.empty()) {
    const std::unique_ptr<TAggregatedPersistentEx> removed = std::move(extensions_.back());
    extensions_.pop_back();
  }
}

bool TExtensibleInterfacedPersistent::IsStreamableExtension(const TAggregatedPersistentEx& extension) const {
  return DataClasses().IsRegistered(extension);
}

IVcUnknown* TExtensibleInterfacedPersistent::FindInterface(const InterfaceKey& key) {
  // Extensions are searched newest first, so a later extension answering the same interface hides
  // an earlier one.
  if (key.implementedBy(*this)) return this;
  for (auto it = extensions_.rbegin(); it != extensions_.rend(); ++it)
    if (IVcUnknown* answer = (*it)->GetInterface(key)) return answer;
  return nullptr;
}

void TExtensibleInterfacedPersistent::WriteDefined(PropertyList& out) const {
  PropertyCollection entries;
  for (const auto& extension : extensions_) {
    if (!IsStreamableExtension(*extension)) continue;
    // ClassName leads each entry so that ReadProperty can pick the class before reading the rest.
    PropertyList entry{{"ClassName", std::string(extension->ClassName())}};
    extension->WriteProperties(entry);
    entries.push_back(std::move(entry));
  }
  // With no streamable extension, no empty "Extensions" property is written.
  if (!entries.empty()) out.push_back({"Extensions", std::move(entries)});
}

bool TExtensibleInterfacedPersistent::ReadProperty(const Property& property) {
  if (!IsNamed(property, "Extensions")) return false;
  const Ref<IVcUnknown> hold(this);  // extensions made while reading may take and drop references
  for (const PropertyList& entry : CollectionValue(property)) {
    const TVcDataClass& cls = EntryClass(entry);
    // A class that cannot make extensions is not accepted in this collection.
    if (!cls.createExtension) throw EPropertyReadError(data_messages::kInvalidClassType);
    // An extension of the class that is already present is read into rather than made a second
    // time.
    TAggregatedPersistentEx* extension = cls.findExtension(*this);
    if (!extension) extension = &cls.createExtension(*this);
    extension->ReadProperties(entry, 1);
  }
  return true;
}

IVcUnknown* TAggregatedPersistent::GetInterface(const InterfaceKey& key) {
  return key.implementedBy(*this) ? this : nullptr;
}
