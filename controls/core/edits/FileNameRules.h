#pragma once
#include <string>
#include <string_view>

// How the file-name and folder edits turn their text into names and back.

// A name holding a blank, unless it begins with a double quote, in double
// quotes; any other name as it is.
std::string QuotedFileName(std::string_view name);

// The name a text stands for: an existing file as it is; an existing
// folder with a trailing '/'; else the first word of the text read as a
// command line (quotes hold blanks and are dropped, the other words go),
// so an unquoted path to nothing is cut at its first blank.
std::string ClipFileName(std::string_view text);

// The text after choosing `folder`: with several folders allowed it is
// added behind a ';', else it takes the text's place.
std::string AddFolder(std::string_view text, std::string_view folder, bool multipleDirs);

// The long form of a folder list (';' between folders with several
// allowed): each folder's long form, the empty ones left out.
std::string LongFolderList(std::string_view text, bool multipleDirs);
std::string ShortFolderList(std::string_view text, bool multipleDirs);

// The text an edit keeps of a text with several lines: up to the first
// line feed, or else up to the first carriage return.
std::string_view FirstLine(std::string_view text);
