/*
 * Maps the class names found in streams to class records. Register adds or replaces a record by
 * name, and Find and Get look names up. IsRegistered also checks the object's exact type.
 * DataClasses builds the shared registry once, with the framework's classes, and EntryClass
 * resolves a stream entry through it.
 */
#include "controls/core/dataprovider/DataClass.h"

#include <algorithm>
#include <string>

#include "controls/core/dataprovider/DataClassOf.h"
#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/dataprovider/DataContexts.h"
#include "controls/core/dataprovider/DataErrors.h"
#include "controls/core/dataprovider/DataItemExtensions.h"
#include "controls/core/dataprovider/DataItemsExtensions.h"
#include "controls/core/dataprovider/DataItemsRenderer.h"
#include "controls/core/dataprovider/ItemSelect.h"

// The comparison uses typeid, so an object of a derived class does not count as this class.
bool TVcDataClass::IsClassOf(const TVcPersistent& object) const { return *type == typeid(object); }

void TVcDataClassRegistry::Register(const TVcDataClass& cls) {
  // A record under the same name is replaced where it stands, so the registry's order is kept.
  const auto same = std::find_if(classes_.begin(), classes_.end(), [&](const TVcDataClass* c) { return c->name == cls.name; });
  if (same != classes_.end())
    *same = &cls;
  else
    classes_.push_back(&cls);
}

// A linear search that compares names exactly.
const TVcDataClass* TVcDataClassRegistry::Find(std::string_view name) const {
  const auto it = std::find_if(classes_.begin(), classes_.end(), [&](const TVcDataClass* c) { return c->name == name; });
  return it == classes_.end() ? nullptr : *it;
}

const TVcDataClass& TVcDataClassRegistry::Get(std::string_view name) const {
  const TVcDataClass* cls = Find(name);
  if (!cls) throw EDataClassNotFound(data_messages::ClassNotFound(std::string(name)));
  return *cls;
}

// The name is looked up and then the exact type is checked, so a different class that reuses a
// registered name fails.
bool TVcDataClassRegistry::IsRegistered(const TVcPersistent& object) const {
  const TVcDataClass* cls = Find(object.ClassName());
  return cls && cls->IsClassOf(object);
}

TVcDataClassRegistry& DataClasses() {
  // A function-local static is built once, on the first call, from the listed classes.
  static TVcDataClassRegistry registry = [] {
    TVcDataClassRegistry classes;
    for (const TVcDataClass* cls :
         {&DataClassOf<TVcDataItemsList>(), &DataClassOf<TVcCustomDataItemsImages>(),
          &DataClassOf<TVcCustomDataItemsTextRenderer>(), &DataClassOf<TVcBaseDataItemsListManagement>(),
          &DataClassOf<TVcBaseDataItem>(), &DataClassOf<TVcDataItemTextImpl>(), &DataClassOf<TVcDataItemImageImpl>(),
          &DataClassOf<TVcDataConsumer>(), &DataClassOf<TVcDataConsumerItemSelect>(), &DataClassOf<TVcDataContexts>(),
          &DataClassOf<TVcDataContext>(), &DataClassOf<TVcManagedDataContext>(), &DataClassOf<TVcFixedDataContext>()})
      classes.Register(*cls);
    return classes;
  }();
  return registry;
}

// The class name comes from the entry's first property only; Get raises for a name that is not
// registered.
const TVcDataClass& EntryClass(const PropertyList& entry) {
  if (entry.empty() || !IsNamed(entry.front(), "ClassName"))
    throw EPropertyReadError(data_messages::kMissingClassName);
  return DataClasses().Get(StringValue(entry.front()));
}
