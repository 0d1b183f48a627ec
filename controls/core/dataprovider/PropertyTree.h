#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The tree objects stream their properties into: named properties whose
// values are strings, integers, identifiers (enumeration names) or
// collections; each collection entry is the property list of one nested
// object. It has a plain text form for files and fixtures.

struct Property;
using PropertyList = std::vector<Property>;
using PropertyCollection = std::vector<PropertyList>;

struct PropertyIdentifier {
  std::string name;
  bool operator==(const PropertyIdentifier&) const = default;
};

using PropertyValue = std::variant<std::string, std::int64_t, PropertyIdentifier, PropertyCollection>;

struct Property {
  std::string name;
  PropertyValue value;
  bool operator==(const Property&) const = default;
};

// Property names match without regard to ASCII case.
bool IsNamed(const Property& property, std::string_view name);

// Typed access; a value of another kind raises EPropertyReadError, a
// non-collection "Expected collection".
const std::string& StringValue(const Property& property);
int IntegerValue(const Property& property);  // 32-bit signed range
const std::string& IdentifierValue(const Property& property);
const PropertyCollection& CollectionValue(const Property& property);

// The text form: one "Name = value" per line, strings in double quotes with
// backslash escapes, collections as "[", one "{ … }" block per entry, "]".
std::string PropertyListToText(const PropertyList& properties);
// EPropertyReadError "Line <n>: <what>" for text that is not a tree.
PropertyList PropertyListFromText(std::string_view text);
