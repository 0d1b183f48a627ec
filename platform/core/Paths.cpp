/*
 * Splits Linux paths at the last '/' and at the last '.' after it, and asks the filesystem about
 * files, folders and the running executable. The extract and change helpers share NameStart and
 * ExtensionStart, so they agree on where the name and extension begin. The filesystem queries use
 * error_code overloads, so they answer false or empty rather than throwing.
 */
#include "platform/core/Paths.h"

#include <filesystem>
#include <system_error>

namespace {

std::size_t NameStart(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// A dot in the folder part does not count. For example, "a.b/c" has no extension, so the result is
// the path's end, and "x/f.tar.gz" gives ".gz".
std::size_t ExtensionStart(std::string_view path) {
  const auto dot = path.rfind('.');
  return dot == std::string_view::npos || dot < NameStart(path) ? path.size() : dot;
}

}  // namespace

std::string ExtractFilePath(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExtractFileExt(std::string_view path) { return std::string(path.substr(ExtensionStart(path))); }

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  return std::string(path.substr(0, ExtensionStart(path))) + std::string(ext);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string ApplicationFilePath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string ApplicationDir() {
  const std::string exe = ApplicationFilePath();
  return exe.empty() ? "./" : ExtractFilePath(exe);
}
