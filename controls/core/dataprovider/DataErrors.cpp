/*
 * Builds the texts that carry a value: the index goes in as a decimal number through
 * std::to_string, and each name is inserted exactly as given.
 */
#include "controls/core/dataprovider/DataErrors.h"

namespace data_messages {

std::string ListIndexOutOfBounds(int index) { return "List index out of bounds (" + std::to_string(index) + ")"; }
std::string NoContextNamed(const std::string& name) { return "Provider has no context named \"" + name + "\""; }
std::string ClassNotFound(const std::string& name) { return "Class " + name + " not found"; }
std::string NoSuchProperty(const std::string& name) { return "Property " + name + " does not exist"; }
std::string InvalidPropertyValue(const std::string& name) { return "Invalid value of property " + name; }

}  // namespace data_messages
