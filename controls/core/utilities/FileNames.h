#pragma once
#include <string>
#include <string_view>

// File names as the edits check and convert them, on a file system where
// '/' separates folders.

// Not empty, and none of < > " ? * | and no NUL (the system would cut the
// name there). Folders ('/') are allowed, so full paths pass; the file
// system is not asked.
bool IsValidFileName(std::string_view name);

// Every file has one name here, so the long and short forms of a path are
// the path itself.
inline std::string ExpandToLongPath(std::string_view path) { return std::string(path); }
inline std::string ShrinkToShortPath(std::string_view path) { return std::string(path); }
