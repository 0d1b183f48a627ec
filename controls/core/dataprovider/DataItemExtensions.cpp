/*
 * Reads and writes the published properties of the text and image extensions. Writing leaves out
 * values equal to the defaults. Reading goes through the setters, so a value read in sends the
 * item-changed notices like any other change.
 */
#include "controls/core/dataprovider/DataItemExtensions.h"

#include <array>

namespace {

// A name's position is its enumerator value in both directions: "taCenter" reads as value 2, and
// value 2 writes as "taCenter".
constexpr std::array<std::string_view, 3> kAlignmentNames{"taLeftJustify", "taRightJustify", "taCenter"};

// Any identifier not in the table throws, with the property's name in the message.
TVcDataAlignment AlignmentValue(const Property& property) {
  const std::string& name = IdentifierValue(property);
  for (std::size_t i = 0; i < kAlignmentNames.size(); ++i)
    if (name == kAlignmentNames[i]) return static_cast<TVcDataAlignment>(i);
  throw EPropertyReadError(data_messages::InvalidPropertyValue(property.name));
}

}  // namespace

void TVcDataItemTextImpl::WritePublished(PropertyList& out) const {
  if (!caption_.empty()) out.push_back({"Caption", caption_});
}

// A false result leaves every property other than "Caption" unhandled by this extension.
bool TVcDataItemTextImpl::ReadProperty(const Property& property) {
  if (!IsNamed(property, "Caption")) return false;
  SetText(StringValue(property));
  return true;
}

void TVcDataItemImageImpl::WritePublished(PropertyList& out) const {
  if (alignment_ != TVcDataAlignment::taLeftJustify)
    out.push_back({"Alignment", PropertyIdentifier{std::string(kAlignmentNames[static_cast<std::size_t>(alignment_)])}});
  if (imageIndex_ != 0) out.push_back({"ImageIndex", std::int64_t{imageIndex_}});
  if (selectedIndex_ != 0) out.push_back({"SelectedIndex", std::int64_t{selectedIndex_}});
}

bool TVcDataItemImageImpl::ReadProperty(const Property& property) {
  if (IsNamed(property, "Alignment"))
    SetAlignment(AlignmentValue(property));
  else if (IsNamed(property, "ImageIndex"))
    SetImageIndex(IntegerValue(property));
  else if (IsNamed(property, "SelectedIndex"))
    SetSelectedIndex(IntegerValue(property));
  else
    return false;
  return true;
}
