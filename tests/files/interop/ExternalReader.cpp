/*
 * Runs an external reader through the shell with its standard output and error redirected to
 * scratch files, then returns the exit status and both files' contents as a ReaderRun. Installed
 * checks beforehand that the program can be executed, and RunReader throws when it cannot.
 */
#include "tests/files/interop/ExternalReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace interop {

namespace {

bool Installed(const std::string& program) {
  // A name containing a slash is checked as a path as it stands; any other name is looked up in
  // each PATH folder.
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// A word for the shell, quoted so that nothing in it is interpreted.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // Each single quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
  // 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

ReaderRun RunReader(const std::string& program, const std::vector<std::string>& arguments) {
  if (!Installed(program))
    throw std::runtime_error(program + " is not installed; scripts/install-deps.sh installs the readers");
  // The scratch names depend only on the process id, so successive runs in one process reuse the
  // same two files.
  const auto scratch = std::filesystem::temp_directory_path() / ("vexor_reader_" + std::to_string(getpid()));
  const auto out = scratch.string() + ".out", err = scratch.string() + ".err";
  std::string command = Quoted(program);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  // Standard input comes from /dev/null, so a reader that waits for input gets end of file
  // instead.
  command += " </dev/null >" + Quoted(out) + " 2>" + Quoted(err);
  const int raw = std::system(command.c_str());
  ReaderRun run;
  // The status is -1 when the shell could not be started or the child did not exit normally.
  run.Status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.Output = Slurp(out);
  run.Errors = Slurp(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace interop
