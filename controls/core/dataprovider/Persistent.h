#pragma once
#include <cstddef>
#include <string_view>

#include "controls/core/dataprovider/PropertyTree.h"

// The streamable base of the framework's objects: a class name, and the
// properties the object writes to and reads from a property tree.
class TVcPersistent {
 public:
  TVcPersistent() = default;
  TVcPersistent(const TVcPersistent&) = delete;
  TVcPersistent& operator=(const TVcPersistent&) = delete;
  virtual ~TVcPersistent() = default;

  virtual std::string_view ClassName() const = 0;

  // The published properties (those not at their default), then the ones the
  // object defines itself ("Extensions", "Items", "SubItems").
  void WriteProperties(PropertyList& out) const;
  // Reads properties[first…]; a property the object does not know raises
  // EPropertyReadError "Property <name> does not exist".
  void ReadProperties(const PropertyList& properties, std::size_t first = 0);

 protected:
  virtual void WritePublished(PropertyList&) const {}
  virtual void WriteDefined(PropertyList&) const {}
  // True when the property is one of the object's.
  virtual bool ReadProperty(const Property&) { return false; }
};
