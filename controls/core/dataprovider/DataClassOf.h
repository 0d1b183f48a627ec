/*
 * Builds, once for each T, the record of its stream name, type and maker functions, as a
 * function-local static. The if constexpr branches fill in only the makers that fit a concrete T
 * of the matching base class. All other makers stay null, and CreateWantedExtension in
 * TVcDataConsumer checks for that.
 */
#pragma once
#include <type_traits>
#include <typeinfo>

#include "controls/core/dataprovider/DataClass.h"
#include "controls/core/dataprovider/DataItems.h"
#include "controls/core/dataprovider/ExtensibleObject.h"

// The record of class T, made once: its name (T::kClassName) and, by kind,
// how streams find and make its objects.
template <class T>
const TVcDataClass& DataClassOf() {
  static const TVcDataClass cls = [] {
    TVcDataClass c;
    c.name = T::kClassName;
    c.type = &typeid(T);
    // Both extension functions are set together, so a record has either both or neither.
    if constexpr (!std::is_abstract_v<T> && std::is_base_of_v<TAggregatedPersistentEx, T>) {
      c.findExtension = [](TExtensibleInterfacedPersistent& controller) -> TAggregatedPersistentEx* {
        return controller.FindExtension<T>();
      };
      c.createExtension = [](TExtensibleInterfacedPersistent& controller) -> TAggregatedPersistentEx& {
        // A dynamic_cast to a reference throws bad_cast when the controller is not T::Controller;
        // this is reported as EPropertyReadError before anything is created.
        try {
          (void)dynamic_cast<typename T::Controller&>(controller);
        } catch (const std::bad_cast&) {
          throw EPropertyReadError(data_messages::kInvalidClassType);
        }
        return controller.CreateExtension<T>();
      };
    }
    // Concrete items get an item maker and concrete item lists get a list maker; abstract classes
    // get neither.
    if constexpr (!std::is_abstract_v<T> && std::is_base_of_v<TVcBaseDataItem, T>)
      c.createItem = [](TVcBaseDataItems& list) -> std::unique_ptr<TVcBaseDataItem> { return MakeOwned<T>(list); };
    if constexpr (!std::is_abstract_v<T> && std::is_base_of_v<TVcBaseDataItems, T>)
      c.createItemList = [](TVcBaseDataItem& parent) -> Ref<TVcBaseDataItems> { return MakeRef<T>(parent); };
    return c;
  }();
  return cls;
}
