/*
 * Writes property lists as indented text, parses that text back, and gives typed access to
 * property values. Writing recurses through AppendList and the ValueWriter visitor. Reading is the
 * recursive-descent TreeParser, in which ParseList and ParseCollection call each other for nested
 * entries while it tracks its position and line. Malformed text, and values of the wrong kind or
 * range, raise EPropertyReadError.
 */
#include "controls/core/dataprovider/PropertyTree.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "controls/core/dataprovider/DataErrors.h"

namespace {

// Folds only A–Z, so IsNamed ignores case for ASCII letters and compares every other byte exactly,
// whatever the locale.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// Hands back a reference into the property's variant, valid while the property lives and keeps
// that kind; a different kind throws instead.
template <class T>
const T& ValueAs(const Property& property) {
  const T* value = std::get_if<T>(&property.value);
  if (!value) throw EPropertyReadError(data_messages::InvalidPropertyValue(property.name));
  return *value;
}

// ---- writing ----

void AppendQuoted(std::string& out, const std::string& text) {
  // Quotes and escapes so that ParseString reads the same bytes back: control bytes without a
  // short escape, and DEL, become two hex digits (0x1B gives \x1B), while bytes from 0x80 up pass
  // through unchanged.
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendList(std::string& out, const PropertyList& properties, int depth);

struct ValueWriter {
  std::string& out;
  int depth;

  void operator()(const std::string& text) const { AppendQuoted(out, text); }
  void operator()(std::int64_t number) const { out += std::to_string(number); }
  void operator()(const PropertyIdentifier& identifier) const { out += identifier.name; }
  // An empty collection stays on one line as []. Otherwise, at depth 0, Items holding one entry
  // with Caption "A" becomes "[", "  {", "    Caption = "A"", "  }", "]": braces at 2(d+1) spaces,
  // the entry's properties at depth d+2.
  void operator()(const PropertyCollection& entries) const {
    if (entries.empty()) {
      out += "[]";
      return;
    }
    const std::string indent(2 * (depth + 1), ' ');
    out += "[\n";
    for (const PropertyList& entry : entries) {
      out += indent + "{\n";
      AppendList(out, entry, depth + 2);
      out += indent + "}\n";
    }
    out += std::string(2 * depth, ' ') + "]";
  }
};

void AppendList(std::string& out, const PropertyList& properties, int depth) {
  for (const Property& property : properties) {
    out += std::string(2 * depth, ' ') + property.name + " = ";
    std::visit(ValueWriter{out, depth}, property.value);
    out += '\n';
  }
}

// ---- reading ----

class TreeParser {
 public:
  explicit TreeParser(std::string_view text) : text_(text) {}

  // An empty or all-blank text gives an empty list. ParseList also stops at a '}', so a stray
  // top-level '}' reaches the check below as unexpected.
  PropertyList ParseDocument() {
    PropertyList properties = ParseList();
    if (!AtEnd()) Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    return properties;
  }

 private:
  static bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EPropertyReadError("Line " + std::to_string(line_) + ": " + what);
  }

  // Only here are newlines consumed outside strings, and strings reject raw newlines, so line_ is
  // always the line of the current token.
  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  bool Peek(char c) { return !AtEnd() && text_[pos_] == c; }
  void Expect(char c) {
    if (!Peek(c)) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  std::string ParseName() {
    SkipBlanks();
    if (pos_ >= text_.size() || !IsNameStart(text_[pos_])) Fail("expected a name");
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Properties up to the end of the text or the '}' closing an entry.
  PropertyList ParseList() {
    PropertyList properties;
    while (!AtEnd() && !Peek('}')) {
      Property property;
      property.name = ParseName();
      Expect('=');
      property.value = ParseValue();
      properties.push_back(std::move(property));
    }
    return properties;
  }

  PropertyValue ParseValue() {
    if (AtEnd()) Fail("expected a value");
    const char c = text_[pos_];
    if (c == '"') return ParseString();
    // A leading '-' commits to a number, so a bare '-' fails as an invalid number rather than as a
    // missing value.
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return ParseInteger();
    if (c == '[') return ParseCollection();
    if (IsNameStart(c)) return PropertyIdentifier{ParseName()};
    Fail("expected a value");
  }

  std::string ParseString() {
    ++pos_;  // the opening quote
    std::string text;
    while (true) {
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') return text;
      if (c == '\n') Fail("unterminated string");
      if (c != '\\') {
        text += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char escaped = text_[pos_++];
      switch (escaped) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        // Exactly two hex digits follow \x: "\x41" gives the single byte 0x41, and "\x4" followed
        // by a quote fails.
        case 'x': text += static_cast<char>(ParseHexByte()); break;
        default: Fail(std::string("unknown escape '\\") + escaped + "'");
      }
    }
  }

  unsigned ParseHexByte() {
    unsigned value = 0;
    // At most two characters are offered to from_chars, so parsing that stops short of two fails;
    // an unsigned target takes no sign.
    const auto result = std::from_chars(text_.data() + pos_, text_.data() + std::min(pos_ + 2, text_.size()), value, 16);
    if (result.ptr != text_.data() + pos_ + 2) Fail("expected two hexadecimal digits");
    pos_ += 2;
    return value;
  }

  std::int64_t ParseInteger() {
    std::int64_t value = 0;
    // from_chars accepts a leading '-' but no '+', and it reports values outside int64 as out of
    // range, which fails here.
    const auto result = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
    if (result.ec != std::errc()) Fail("invalid number");
    pos_ = static_cast<std::size_t>(result.ptr - text_.data());
    // Rejects a number run into a name, such as 12px, which would otherwise parse as 12 and leave
    // px as the next property's name.
    if (pos_ < text_.size() && IsNameChar(text_[pos_])) Fail("invalid number");
    return value;
  }

  PropertyCollection ParseCollection() {
    // Bounds the recursion, so that no text can exhaust the stack.
    if (++depth_ > kMaxDepth) Fail("collections nested too deep");
    ++pos_;  // '['
    PropertyCollection entries;
    // Each entry must be a braced list; "[]" gives an empty collection, matching what ValueWriter
    // writes for one.
    while (!Peek(']')) {
      Expect('{');
      entries.push_back(ParseList());
      Expect('}');
    }
    ++pos_;  // ']'
    --depth_;
    return entries;
  }

  static constexpr int kMaxDepth = 200;

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

}  // namespace

bool IsNamed(const Property& property, std::string_view name) {
  if (property.name.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (AsciiLower(property.name[i]) != AsciiLower(name[i])) return false;
  return true;
}

const std::string& StringValue(const Property& property) { return ValueAs<std::string>(property); }

int IntegerValue(const Property& property) {
  const std::int64_t value = ValueAs<std::int64_t>(property);
  // Integers are stored as int64, so 3000000000 parses but fails here where int is 32 bits.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw EPropertyReadError(data_messages::InvalidPropertyValue(property.name));
  return static_cast<int>(value);
}

const std::string& IdentifierValue(const Property& property) { return ValueAs<PropertyIdentifier>(property).name; }

const PropertyCollection& CollectionValue(const Property& property) {
  const auto* entries = std::get_if<PropertyCollection>(&property.value);
  if (!entries) throw EPropertyReadError(data_messages::kExpectedCollection);
  return *entries;
}

std::string PropertyListToText(const PropertyList& properties) {
  std::string out;
  AppendList(out, properties, 0);
  return out;
}

PropertyList PropertyListFromText(std::string_view text) { return TreeParser(text).ParseDocument(); }
