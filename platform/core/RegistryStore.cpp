/*
 * Keeps settings in memory as text of bracketed key paths and quoted name=value lines, each value
 * typed as dword:, hex: or a quoted string. Load reads the file, Parse and ParseLine build the
 * sections, and Text and Save write them back in the order first seen. Keys and value names match
 * case-insensitively through Folded copies held in sectionIndex_ and in each section's Index,
 * which map to positions in sections_ and Values. Reads and writes act on the key chosen by
 * OpenKey until CloseKey.
 */
#include "platform/core/RegistryStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"

namespace {

// Lowers only ASCII A-Z, so lookups ignore case for those letters and compare all other bytes as
// they are; every index key is made through this.
std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// Also strips a trailing '\r', so files with CRLF line ends parse like LF ones.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Escapes backslash, quote, LF and CR; TakeQuoted undoes exactly these four, so any string written
// reads back unchanged.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  out += '"';
}

// A quoted text at the start of `s`; `s` is left after the closing quote.
// Empty optional when it is not one.
std::optional<std::string> TakeQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return text;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\': text += '\\'; break;
      case '"': text += '"'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      default: return std::nullopt;
    }
  }
  // No closing quote, a trailing backslash or an unknown escape all reject the text, and `s` is
  // only moved on success.
  return std::nullopt;
}

const char* TypeName(RegistryDataType type) {
  switch (type) {
    case RegistryDataType::DWord: return "a DWORD";
    case RegistryDataType::Binary: return "binary data";
    case RegistryDataType::String: return "a string";
  }
  return "";
}

// Drops backslashes at both ends and puts the key under kRoot, so "\Options\" and "Options" name
// the same section; an empty key gives kRoot itself.
std::string FullPath(std::string_view key) {
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  std::string full(RegistryStore::kRoot);
  if (!key.empty()) full += '\\' + std::string(key);
  return full;
}

}  // namespace

// VEXOR3D_SETTINGS when set and not empty, else XDG_CONFIG_HOME, else $HOME/.config; with HOME
// unset as well, the path starts at "/.config".
std::string RegistryStore::DefaultFileName() {
  if (const char* own = std::getenv("VEXOR3D_SETTINGS"); own && *own) return own;
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else {
    const char* home = std::getenv("HOME");
    config = std::string(home ? home : "") + "/.config";
  }
  return config + "/vexor3d/registry.ini";
}

RegistryStore::RegistryStore(std::string fileName) : fileName_(std::move(fileName)) {}

RegistryStore RegistryStore::Load(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    const int error = errno;
    // A file that does not exist yet is no error: the store starts empty and the first Save
    // creates the file.
    if (error == ENOENT) return RegistryStore(fileName);
    throw RegistryError("Cannot read the settings file \"" + fileName + "\": " + std::strerror(error));
  }
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception& e) {
    // A folder opens like a file and fails only when read.
    throw RegistryError("Cannot read the settings file \"" + fileName + "\": " + e.what());
  }
  if (in.bad()) throw RegistryError("Cannot read the settings file \"" + fileName + "\"");
  return Parse(text, fileName);
}

RegistryStore RegistryStore::Parse(std::string_view text, std::string fileName) {
  RegistryStore store(std::move(fileName));
  Section* section = nullptr;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    try {
      store.ParseLine(Trimmed(line), section);
    } catch (const RegistryError& e) {
      throw RegistryError("Settings file \"" + store.fileName_ + "\", line " + std::to_string(lineNumber) + ": " +
                          e.what());
    }
  }
  return store;
}

// `section` carries the key of the last bracket line across calls, so value lines attach to it; it
// stays null until the first bracket line, and "[]" is rejected.
void RegistryStore::ParseLine(std::string_view line, Section*& section) {
  if (line.empty() || line.front() == ';') return;
  if (line.front() == '[') {
    if (line.back() != ']' || line.size() < 3) throw RegistryError("a key name in brackets expected");
    const std::string_view path = line.substr(1, line.size() - 2);
    // A path met twice continues the first section, matched without case, so later values join it
    // or replace its values.
    if (Section* known = FindSection(path)) {
      section = known;
      return;
    }
    sectionIndex_.emplace(Folded(path), sections_.size());
    section = &sections_.emplace_back(Section{std::string(path), {}, {}});
    return;
  }
  if (!section) throw RegistryError("a value before the first key");
  std::string_view rest = line;
  const std::optional<std::string> name = TakeQuoted(rest);
  if (!name) throw RegistryError("a value name in quotes expected");
  rest = Trimmed(rest);
  if (rest.empty() || rest.front() != '=') throw RegistryError("'=' expected after the value name");
  rest = Trimmed(rest.substr(1));

  Value value;
  value.Name = *name;
  if (rest.starts_with("dword:")) {
    const std::string_view digits = rest.substr(6);
    // One to eight digits, each shifted in as four bits, so the value fits 32 bits; "dword:ff"
    // gives 255.
    if (digits.empty() || digits.size() > 8) throw RegistryError("a DWORD of 1 to 8 hexadecimal digits expected");
    for (const char c : digits) {
      const int d = HexDigit(c);
      if (d < 0) throw RegistryError("a DWORD of 1 to 8 hexadecimal digits expected");
      value.DWord = (value.DWord << 4) | static_cast<std::uint32_t>(d);
    }
    value.Type = RegistryDataType::DWord;
  } else if (rest.starts_with("hex:")) {
    // Two-digit pairs separated by single commas, e.g. "hex:0a,ff" gives {10, 255}; "hex:" alone
    // gives no bytes, and a single digit or a trailing comma is rejected.
    std::string_view bytes = rest.substr(4);
    value.Type = RegistryDataType::Binary;
    value.Bytes.reserve(bytes.size() / 3 + 1);
    while (!bytes.empty()) {
      const int high = bytes.size() >= 2 ? HexDigit(bytes[0]) : -1;
      const int low = bytes.size() >= 2 ? HexDigit(bytes[1]) : -1;
      if (high < 0 || low < 0) throw RegistryError("bytes of two hexadecimal digits separated by ',' expected");
      value.Bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
      bytes.remove_prefix(2);
      if (bytes.empty()) break;
      if (bytes.front() != ',' || bytes.size() == 1)
        throw RegistryError("bytes of two hexadecimal digits separated by ',' expected");
      bytes.remove_prefix(1);
    }
  } else {
    const std::optional<std::string> text = TakeQuoted(rest);
    // The string must fill the rest of the line; anything after its closing quote is rejected.
    if (!text || !rest.empty()) throw RegistryError("dword:, hex: or a string in quotes expected");
    value.Type = RegistryDataType::String;
    value.String = *text;
  }
  const std::string folded = Folded(value.Name);
  if (const auto known = section->Index.find(folded); known != section->Index.end()) {
    // A repeated value replaces the first, which keeps its spelling and place.
    value.Name = section->Values[known->second].Name;
    section->Values[known->second] = std::move(value);
  } else {
    section->Index.emplace(folded, section->Values.size());
    section->Values.push_back(std::move(value));
  }
}

// Each section is followed by a blank line. DWords always get eight digits, so "dword:ff" is
// written back as "dword:000000ff".
std::string RegistryStore::Text() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const Section& section : sections_) {
    out += '[' + section.Path + "]\n";
    for (const Value& value : section.Values) {
      AppendQuoted(out, value.Name);
      out += '=';
      switch (value.Type) {
        case RegistryDataType::DWord:
          out += "dword:";
          for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(value.DWord >> shift) & 0xF];
          break;
        case RegistryDataType::Binary:
          out += "hex:";
          for (std::size_t i = 0; i < value.Bytes.size(); ++i) {
            if (i > 0) out += ',';
            out += kHex[value.Bytes[i] >> 4];
            out += kHex[value.Bytes[i] & 0xF];
          }
          break;
        case RegistryDataType::String:
          AppendQuoted(out, value.String);
          break;
      }
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

// The file's folder is created first, so the first save into a new configuration folder can
// succeed.
void RegistryStore::Save() const {
  const std::string folder = ExtractFilePath(fileName_);
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileWriteError("Cannot create the folder \"" + folder + "\": " + error.message());
  }
  WriteWholeFile(fileName_, Text());
}

RegistryStore::Section* RegistryStore::FindSection(std::string_view fullPath) {
  const auto found = sectionIndex_.find(Folded(fullPath));
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const RegistryStore::Section* RegistryStore::FindSection(std::string_view fullPath) const {
  const auto found = sectionIndex_.find(Folded(fullPath));
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

// A key also exists when only keys below it have sections. The index is ordered, so paths
// beginning with `below` sit together, and the first entry not less than `below` shows whether
// there is any. For example, with only a section for "a\b", key "a" exists.
bool RegistryStore::KeyExists(std::string_view key) const {
  const std::string full = Folded(FullPath(key));
  if (sectionIndex_.contains(full)) return true;
  const std::string below = full + '\\';
  const auto next = sectionIndex_.lower_bound(below);
  return next != sectionIndex_.end() && next->first.starts_with(below);
}

// Any open key is closed first, so a failed open leaves none open. A key known only through keys
// below it opens without a section of its own; CurrentSection adds one at the first write.
bool RegistryStore::OpenKey(std::string_view key, bool canCreate) {
  const std::string full = FullPath(key);
  currentPath_.clear();
  if (!KeyExists(key)) {
    if (!canCreate) return false;
    sectionIndex_.emplace(Folded(full), sections_.size());
    sections_.push_back(Section{full, {}, {}});
  }
  currentPath_ = full;
  return true;
}

void RegistryStore::CloseKey() { currentPath_.clear(); }

bool RegistryStore::ValueExists(std::string_view name) const { return DataType(name).has_value(); }

std::optional<RegistryDataType> RegistryStore::DataType(std::string_view name) const {
  const Section* section = currentPath_.empty() ? nullptr : FindSection(currentPath_);
  if (!section) return std::nullopt;
  const auto found = section->Index.find(Folded(name));
  if (found == section->Index.end()) return std::nullopt;
  return section->Values[found->second].Type;
}

// A key that has no section of its own reads as missing the value.
const RegistryStore::Value& RegistryStore::Existing(std::string_view name, RegistryDataType type) const {
  if (currentPath_.empty()) throw RegistryError("No key is open to read \"" + std::string(name) + "\"");
  if (const Section* section = FindSection(currentPath_)) {
    if (const auto found = section->Index.find(Folded(name)); found != section->Index.end()) {
      const Value& value = section->Values[found->second];
      if (value.Type != type)
        throw RegistryError("The value \"" + std::string(name) + "\" is not " + TypeName(type));
      return value;
    }
  }
  throw RegistryError("The value \"" + std::string(name) + "\" is missing from " + currentPath_);
}

RegistryStore::Section& RegistryStore::CurrentSection(std::string_view forValue) {
  if (currentPath_.empty()) throw RegistryError("No key is open to write \"" + std::string(forValue) + "\"");
  if (Section* section = FindSection(currentPath_)) return *section;
  // A key that existed only through the keys below it.
  sectionIndex_.emplace(Folded(currentPath_), sections_.size());
  return sections_.emplace_back(Section{currentPath_, {}, {}});
}

// Resets the found or added value, so a write may change its type; a found value keeps its stored
// spelling and place.
RegistryStore::Value& RegistryStore::Writable(std::string_view name, RegistryDataType type) {
  Section& section = CurrentSection(name);
  const std::string folded = Folded(name);
  auto found = section.Index.find(folded);
  if (found == section.Index.end()) {
    found = section.Index.emplace(folded, section.Values.size()).first;
    section.Values.push_back(Value{std::string(name), type, 0, {}, {}});
  }
  Value& value = section.Values[found->second];
  value = Value{value.Name, type, 0, {}, {}};
  return value;
}

// The 32 stored bits are taken as signed, so dword:ffffffff reads as -1.
std::int32_t RegistryStore::ReadInteger(std::string_view name) const {
  return static_cast<std::int32_t>(Existing(name, RegistryDataType::DWord).DWord);
}

bool RegistryStore::ReadBool(std::string_view name) const { return ReadInteger(name) != 0; }

// Reassembles eight bytes, least significant first as WriteFloat stores them, into the bits of a
// double; any other length is an error.
double RegistryStore::ReadFloat(std::string_view name) const {
  const std::vector<std::uint8_t>& bytes = Existing(name, RegistryDataType::Binary).Bytes;
  if (bytes.size() != sizeof(double))
    throw RegistryError("The value \"" + std::string(name) + "\" is not eight bytes long");
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string RegistryStore::ReadString(std::string_view name) const {
  return Existing(name, RegistryDataType::String).String;
}

std::vector<std::uint8_t> RegistryStore::ReadBinary(std::string_view name) const {
  return Existing(name, RegistryDataType::Binary).Bytes;
}

void RegistryStore::WriteInteger(std::string_view name, std::int32_t value) {
  Writable(name, RegistryDataType::DWord).DWord = static_cast<std::uint32_t>(value);
}

void RegistryStore::WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }

void RegistryStore::WriteFloat(std::string_view name, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::vector<std::uint8_t> bytes(8);
  for (std::uint8_t& byte : bytes) {
    byte = static_cast<std::uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
  WriteBinary(name, std::move(bytes));
}

void RegistryStore::WriteString(std::string_view name, std::string_view value) {
  Writable(name, RegistryDataType::String).String = value;
}

void RegistryStore::WriteBinary(std::string_view name, std::vector<std::uint8_t> bytes) {
  Writable(name, RegistryDataType::Binary).Bytes = std::move(bytes);
}
