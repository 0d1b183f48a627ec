#pragma once
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "controls/core/dataprovider/PropertyTree.h"
#include "controls/core/dataprovider/Unknown.h"

class TVcPersistent;
class TExtensibleInterfacedPersistent;
class TAggregatedPersistentEx;
class TVcBaseDataItem;
class TVcBaseDataItems;

// A class as streams name it: its name and, by kind, how an object of it is
// found or made where a stream names it. DataClassOf<T>() (DataClassOf.h)
// makes the record of a class.
struct TVcDataClass {
  std::string_view name;
  const std::type_info* type = nullptr;
  // Extension classes: the extension of this class (or of a descendant) on a
  // controller, and a new one there ("Implementation of that class already
  // exists" for a second one; "Invalid class type" for a controller of
  // another kind).
  TAggregatedPersistentEx* (*findExtension)(TExtensibleInterfacedPersistent& controller) = nullptr;
  TAggregatedPersistentEx& (*createExtension)(TExtensibleInterfacedPersistent& controller) = nullptr;
  // Item classes: a new item of a list, not yet in it.
  std::unique_ptr<TVcBaseDataItem> (*createItem)(TVcBaseDataItems& list) = nullptr;
  // Item-list classes: a new sub-item list of an item.
  Ref<TVcBaseDataItems> (*createItemList)(TVcBaseDataItem& parent) = nullptr;

  // The object is of exactly this class.
  bool IsClassOf(const TVcPersistent& object) const;
};

// The classes that streams may name, by exact name. A class registered again
// under a name replaces the earlier one.
class TVcDataClassRegistry {
 public:
  void Register(const TVcDataClass& cls);
  const TVcDataClass* Find(std::string_view name) const;
  // EDataClassNotFound "Class <name> not found" for an unknown name.
  const TVcDataClass& Get(std::string_view name) const;
  // The object's class is registered under its name.
  bool IsRegistered(const TVcPersistent& object) const;

 private:
  std::vector<const TVcDataClass*> classes_;
};

// The registry, with the framework's streamable classes registered.
TVcDataClassRegistry& DataClasses();

// The registered class that a stream entry names in its first property,
// "ClassName" (any case): EPropertyReadError "Missing ClassName property"
// when the entry starts otherwise, EDataClassNotFound for an unknown name.
const TVcDataClass& EntryClass(const PropertyList& entry);
