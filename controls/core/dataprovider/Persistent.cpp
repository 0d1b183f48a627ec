/*
 * Writes published then self-defined properties, and reads a list back property by property
 * through the ReadProperty hook.
 */
#include "controls/core/dataprovider/Persistent.h"

#include "controls/core/dataprovider/DataErrors.h"

void TVcPersistent::WriteProperties(PropertyList& out) const {
  WritePublished(out);
  WriteDefined(out);
}

void TVcPersistent::ReadProperties(const PropertyList& properties, std::size_t first) {
  // The first unknown name throws; properties read before it stay applied.
  for (std::size_t i = first; i < properties.size(); ++i)
    if (!ReadProperty(properties[i])) throw EPropertyReadError(data_messages::NoSuchProperty(properties[i].name));
}
