/*
 * Turns the text of file and folder edits into names and back: it quotes names, resolves text
 * against the file system, adds folders to ';'-separated lists and converts those lists, and cuts
 * text to one line.
 */
#include "controls/core/edits/FileNameRules.h"

#include "controls/core/utilities/CommandLine.h"
#include "controls/core/utilities/FileNames.h"
#include "controls/core/utilities/StringParts.h"
#include "platform/core/Paths.h"

namespace {

// Without multipleDirs the whole text is treated as one folder and converted as it is; otherwise
// each ';' part is converted and kept only if the result is non-empty, with ';' placed only
// between kept parts.
std::string ConvertFolderList(std::string_view text, bool multipleDirs, std::string (*convert)(std::string_view)) {
  if (!multipleDirs) return convert(text);
  std::string result;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::string part = convert(ExtractDelimited(text, pos, ";"));
    if (part.empty()) continue;
    if (!result.empty()) result += ';';
    result += part;
  }
  return result;
}

}  // namespace

std::string QuotedFileName(std::string_view name) {
  if (name.find(' ') == std::string_view::npos || name.starts_with('"')) return std::string(name);
  return '"' + std::string(name) + '"';
}

std::string ClipFileName(std::string_view text) {
  const std::string name(text);
  if (FileExists(name)) return name;
  // A folder gets at most one trailing '/', since one is added only when it is missing.
  if (DirectoryExists(name)) return name.ends_with('/') ? name : name + '/';
  return SplitCommandLine(text).Program;
}

std::string AddFolder(std::string_view text, std::string_view folder, bool multipleDirs) {
  if (text.empty() || !multipleDirs) return std::string(folder);
  return std::string(text) + ';' + std::string(folder);
}

std::string LongFolderList(std::string_view text, bool multipleDirs) {
  return ConvertFolderList(text, multipleDirs, ExpandToLongPath);
}

std::string ShortFolderList(std::string_view text, bool multipleDirs) {
  return ConvertFolderList(text, multipleDirs, ShrinkToShortPath);
}

std::string_view FirstLine(std::string_view text) {
  std::size_t end = text.find('\n');
  // A carriage return only ends the line when the text has no line feed anywhere.
  if (end == std::string_view::npos) end = text.find('\r');
  return text.substr(0, end);
}
