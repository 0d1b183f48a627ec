/*
 * Turns a Vexor Text file into one flat list of tokens. ImportForrasElokeszites reads the whole
 * file and hands its bytes to TokensOfVexorText, which makes three passes: it cuts each line at
 * '#', joins the lines again with "\r\n", splits the result as comma text, and splits each comma
 * token at its brackets. Progress is reported only during the bracket pass.
 */
#include "files/import/VexorTextTokens.h"

#include "files/import/ImportProgress.h"
#include "files/import/ImportText.h"
#include "files/project/FileAccess.h"
#include "model/ControlNames.h"
#include "model/Host.h"

namespace {

// The cast makes bytes 128..255 count as ordinary characters, where a signed char would be
// negative and fall below ' '.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsBracket(char c) { return c == '[' || c == ']' || c == '{' || c == '}'; }

// The quoted token starting at text[i] == '"'; i ends past its closing quote.
std::string QuotedToken(std::string_view text, std::size_t& i) {
  std::string token;
  ++i;
  while (i < text.size()) {
    if (text[i] == '"') {
      // A doubled quote stands for one quote and does not end the token, so "a""b" gives a"b.
      if (i + 1 < text.size() && text[i + 1] == '"') {
        token += '"';
        i += 2;
        continue;
      }
      ++i;
      return token;
    }
    token += text[i++];
  }
  // There is no closing quote, so the token holds the rest of the text and i ends at its size.
  return token;
}

}  // namespace

std::vector<std::string> SplitCommaSeparated(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < text.size() && IsSeparator(text[i])) ++i;
  while (i < text.size()) {
    if (text[i] == '"') {
      tokens.push_back(QuotedToken(text, i));
    } else {
      const std::size_t start = i;
      while (i < text.size() && !IsSeparator(text[i]) && text[i] != ',') ++i;
      // When i already stands on a second comma this run is empty, which gives the empty token
      // between two commas.
      tokens.emplace_back(text.substr(start, i - start));
    }
    while (i < text.size() && IsSeparator(text[i])) ++i;
    if (i < text.size() && text[i] == ',') {
      if (i + 1 == text.size()) tokens.emplace_back();
      ++i;
      while (i < text.size() && IsSeparator(text[i])) ++i;
    }
  }
  return tokens;
}

void SplitOffBrackets(std::string_view token, std::vector<std::string>& out) {
  const std::string_view trimmed = TrimBlanks(token);
  // A single character, bracket or not, is kept whole once trimmed, so " [ " gives just "[".
  if (trimmed.size() == 1) {
    out.emplace_back(trimmed);
    return;
  }
  std::size_t start = 0;
  // The loop runs one step past the end so that the run after the last bracket is emitted: "a[b"
  // gives "a", "[", "b".
  for (std::size_t i = 0; i <= token.size(); ++i) {
    if (i < token.size() && !IsBracket(token[i])) continue;
    if (i > start) out.emplace_back(token.substr(start, i - start));
    if (i < token.size()) out.emplace_back(1, token[i]);
    start = i + 1;
  }
}

std::vector<std::string> TokensOfVexorText(std::string_view text, ImportProgress* progress) {
  // Comments end at the line break; the lines are joined again so the comma
  // text splitting sees one text.
  std::string joined;
  joined.reserve(text.size() + 2);
  for (const std::string& line : SplitLines(text)) {
    // With no '#' in the line, find returns npos and append takes the whole line.
    joined.append(line, 0, line.find('#'));
    joined += "\r\n";
  }
  const std::vector<std::string> commaTokens = SplitCommaSeparated(joined);
  std::vector<std::string> tokens;
  tokens.reserve(commaTokens.size());
  const std::size_t n = commaTokens.size();
  for (std::size_t i = 0; i < n; ++i) {
    // With n = 5 this reports at 0, 2 and 4.
    if (progress && (i % 2 == 0 || i + 1 == n)) progress->ShowRatio(i, n);
    SplitOffBrackets(commaTokens[i], tokens);
  }
  return tokens;
}

std::vector<std::string> ImportForrasElokeszites(const std::string& fileName, Host& host,
                                                 ImportProgress& progress) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
  host.SetText(f_Import::sb_Info, "Prepare Data...");
  return TokensOfVexorText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &progress);
}
