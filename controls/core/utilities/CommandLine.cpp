/*
 * Parses a command line one parameter at a time. NextCommandLineParam returns the position behind
 * each parameter, and the counting, indexing and splitting functions pass it back in on the next
 * call. Each of them stops at the first empty parameter, so a lone quote at the end of the line
 * also ends the list.
 */
#include "controls/core/utilities/CommandLine.h"

namespace {

// The character at i, NUL past the end, as an unsigned code: bytes of
// non-ASCII characters count as text, not as blanks.
unsigned char At(std::string_view line, std::size_t i) {
  return i < line.size() ? static_cast<unsigned char>(line[i]) : 0;
}

// Codes 1 to 32 count as blanks; 0 is the end marker, so the skipping loop stops on it.
bool IsBlank(unsigned char c) { return c >= 1 && c <= ' '; }

}  // namespace

std::size_t NextCommandLineParam(std::string_view line, std::size_t from, std::string& param) {
  std::size_t i = from;
  for (;;) {
    if (IsBlank(At(line, i))) {
      ++i;
    } else if (At(line, i) == '"' && At(line, i + 1) == '"') {
      i += 2;
    } else {
      break;
    }
  }
  param.clear();
  // Because bytes are read unsigned, non-ASCII bytes are above ' ' and stay part of the text.
  while (At(line, i) > ' ') {
    if (At(line, i) != '"') {
      param += line[i++];
      continue;
    }
    ++i;
    while (At(line, i) != 0 && At(line, i) != '"') param += line[i++];
    // A missing closing quote lets the quoted run go on to the end of the line.
    if (At(line, i) == '"') ++i;
  }
  return i;
}

int CountCommandLineParams(std::string_view line) {
  int count = 0;
  std::string param;
  for (std::size_t at = NextCommandLineParam(line, 0, param); !param.empty();
       at = NextCommandLineParam(line, at, param)) {
    ++count;
  }
  return count;
}

std::string CommandLineParam(std::string_view line, int index) {
  std::string param;
  std::size_t at = NextCommandLineParam(line, 0, param);
  // A negative index gives the first parameter.
  for (int i = 0; i < index && !param.empty(); ++i) at = NextCommandLineParam(line, at, param);
  return param;
}

TCommandLine SplitCommandLine(std::string_view line) {
  TCommandLine result;
  std::string param;
  std::size_t at = NextCommandLineParam(line, 0, result.Program);
  for (at = NextCommandLineParam(line, at, param); !param.empty(); at = NextCommandLineParam(line, at, param)) {
    if (!result.Params.empty()) result.Params += ' ';
    // Only a space triggers the quotes. Example: parameters a and b c give a "b c".
    result.Params += param.find(' ') == std::string::npos ? param : '"' + param + '"';
  }
  return result;
}
