#pragma once
#include <string>
#include <string_view>

// File-name helpers with Linux rules: '/' separates folders.

// Everything up to and including the last '/'; empty when there is none.
std::string ExtractFilePath(std::string_view path);
// The text after the last '/'.
std::string ExtractFileName(std::string_view path);
// The extension of the name part with its leading '.', or empty.
std::string ExtractFileExt(std::string_view path);
// Replaces the name part's extension (appends when it has none); `ext`
// carries its leading '.'.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// The full path of the running executable; empty when the system does not
// tell it.
std::string ApplicationFilePath();
// The folder of the running executable, with its trailing '/'.
std::string ApplicationDir();
