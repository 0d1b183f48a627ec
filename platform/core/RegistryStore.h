#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The user's settings as a tree of keys holding typed values, kept in one
// text file in the style of a registry export:
//
//   [HKEY_CURRENT_USER\SOFTWARE\Vexor3D\v2.1\Options\Meretek]
//   "CsucsMeret"=hex:00,00,00,00,00,00,18,40
//   "ShowHint"=dword:00000001
//   "ProjectDir"="/home/u/models"
//
// Strings escape '\' and '"' with a backslash, line feed and carriage return
// as \n and \r. Key paths and value names compare without regard to the case
// of ASCII letters, as the registry does. Sections and values keep the order
// in which they were first read or written, and sections nobody asks for
// (another dialog's) are written back unchanged.

// A read of a missing value, of a value of another type or size, a read or
// write with no key open, and text that cannot be parsed (naming its line).
struct RegistryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class RegistryDataType { DWord, Binary, String };

class RegistryStore {
 public:
  // Every key path lies under this root.
  static constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

  // $VEXOR3D_SETTINGS when set, else $XDG_CONFIG_HOME/vexor3d/registry.ini,
  // with ~/.config in place of an unset XDG_CONFIG_HOME.
  static std::string DefaultFileName();

  // An empty store that Save() writes to `fileName`.
  explicit RegistryStore(std::string fileName);
  // The store held by the file; a missing file gives an empty store; text
  // that cannot be parsed and a file that cannot be read raise.
  static RegistryStore Load(const std::string& fileName);
  // The store the text describes; raises RegistryError when it cannot be
  // parsed. It is never allocated beyond the size of the text.
  static RegistryStore Parse(std::string_view text, std::string fileName = {});

  // The file's text; Parse(Text()) gives the same store.
  std::string Text() const;
  // Writes the text beside the file and renames it over the file, making
  // the file's folder when missing; raises FileWriteError.
  void Save() const;
  const std::string& FileName() const { return fileName_; }

  // A key exists when a section names it or a key below it. Paths are
  // relative to the root, with '\' between their parts.
  bool KeyExists(std::string_view key) const;
  // Makes the key current; a missing one is created when `canCreate`, else
  // false is returned and no key is current.
  bool OpenKey(std::string_view key, bool canCreate);
  void CloseKey();
  // The current key's path; empty when none is open.
  const std::string& CurrentPath() const { return currentPath_; }

  // Values of the current key.
  bool ValueExists(std::string_view name) const;
  std::optional<RegistryDataType> DataType(std::string_view name) const;
  // A DWORD, as a signed number.
  std::int32_t ReadInteger(std::string_view name) const;
  // A DWORD; any value but 0 is true.
  bool ReadBool(std::string_view name) const;
  // Binary data of exactly eight bytes: a little-endian IEEE double.
  double ReadFloat(std::string_view name) const;
  std::string ReadString(std::string_view name) const;
  std::vector<std::uint8_t> ReadBinary(std::string_view name) const;

  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBool(std::string_view name, bool value);
  void WriteFloat(std::string_view name, double value);
  void WriteString(std::string_view name, std::string_view value);
  void WriteBinary(std::string_view name, std::vector<std::uint8_t> bytes);

  bool operator==(const RegistryStore& other) const { return sections_ == other.sections_; }

 private:
  struct Value {
    std::string Name;
    RegistryDataType Type = RegistryDataType::DWord;
    std::uint32_t DWord = 0;
    std::vector<std::uint8_t> Bytes;
    std::string String;
    bool operator==(const Value&) const = default;
  };
  struct Section {
    std::string Path;  // the full key, the root included
    std::vector<Value> Values;
    // Value positions by folded name, so that a long file parses in
    // linear time.
    std::map<std::string, std::size_t, std::less<>> Index;
    bool operator==(const Section&) const = default;
  };

  Section* FindSection(std::string_view fullPath);
  const Section* FindSection(std::string_view fullPath) const;
  Section& CurrentSection(std::string_view forValue);
  const Value& Existing(std::string_view name, RegistryDataType type) const;
  Value& Writable(std::string_view name, RegistryDataType type);
  void ParseLine(std::string_view line, Section*& section);

  std::string fileName_;
  std::vector<Section> sections_;
  std::map<std::string, std::size_t, std::less<>> sectionIndex_;
  std::string currentPath_;
};
