#include "gridview/core/SortKeys.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gridview/core/Cell.h"
#include "platform/core/Cp1250.h"
#include "platform/core/NumberText.h"

namespace {

template <class T>
int ThreeWay(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// NaN would answer "neither smaller nor greater" to everything and let the
// partition run off the rows; it is put before every number instead.
int CompareValues(double a, double b) {
  const bool nanA = std::isnan(a), nanB = std::isnan(b);
  if (nanA || nanB) return ThreeWay(!nanA, !nanB);
  return ThreeWay(a, b);
}

bool IsFourByteLead(unsigned char c) { return c >= 0xF0; }

// UTF-8 bytes compare in code point order; UTF-16 code units differ from it
// only in putting characters beyond U+FFFF (surrogate pairs, D800-DFFF)
// before U+E000-U+FFFF.
int CompareAsUtf16(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i == n) return ThreeWay(a.size(), b.size());
  // The differing characters start at the last lead byte before i.
  std::size_t start = i;
  while (start > 0 && (static_cast<unsigned char>(a[start]) & 0xC0) == 0x80) --start;
  const auto leadA = static_cast<unsigned char>(a[start]);
  const auto leadB = static_cast<unsigned char>(b[start]);
  const bool supplementaryA = IsFourByteLead(leadA), supplementaryB = IsFourByteLead(leadB);
  if (supplementaryA != supplementaryB) {
    // The other one is a BMP character; it sorts after the pair only from U+E000 on.
    const unsigned char bmpLead = supplementaryA ? leadB : leadA;
    const bool highBmp = bmpLead == 0xEE || bmpLead == 0xEF;
    const int pairFirst = supplementaryA ? -1 : 1;
    return highBmp ? pairFirst : -pairFirst;
  }
  return ThreeWay(static_cast<unsigned char>(a[i]), static_cast<unsigned char>(b[i]));
}

std::string CaseFoldedBytes(const std::string& text) {
  std::string bytes = cp1250::FromUtf8(text);
  for (char& c : bytes)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return bytes;
}

int CompareBytes(const std::string& a, const std::string& b) {
  const int c = a.compare(b);  // char_traits<char> compares as unsigned char
  return ThreeWay(c, 0);
}

int CompareDottedKeys(const DottedKey& a, const DottedKey& b) {
  for (int i = 3; i >= 0; --i)
    if (a[i] != b[i]) return ThreeWay(a[i], b[i]);
  return 0;
}

}  // namespace

DottedKey ParseDottedKey(std::string_view text) {
  DottedKey key{};
  std::size_t stored = 0;
  std::string group;
  auto store = [&] {
    key[stored++] = ParseInteger(group);
    group.clear();
  };
  for (std::size_t i = 0; i < text.size() && stored < key.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') group += c;
    if (c == '.') store();
    if (i + 1 == text.size() && stored < key.size()) store();
  }
  return key;
}

int CompareSortKeys(TSortType type, const TCell& a, const TCell& b) {
  switch (type) {
    case stAlphabetic: return CompareAsUtf16(a.GetAsText(), b.GetAsText());
    case stBoolean: return ThreeWay(a.GetAsBoolean(), b.GetAsBoolean());
    case stCaseInsensitive: return CompareBytes(CaseFoldedBytes(a.GetAsText()), CaseFoldedBytes(b.GetAsText()));
    case stNumeric: return CompareValues(a.GetAsFloat(), b.GetAsFloat());
    case stDate: return CompareValues(a.GetAsDateTime(), b.GetAsDateTime());
    case stIP: return CompareDottedKeys(ParseDottedKey(a.GetAsText()), ParseDottedKey(b.GetAsText()));
  }
  return 0;
}
