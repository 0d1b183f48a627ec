/*
 * Checks XML well-formedness in one forward pass with a single cursor p_. Run first rejects
 * forbidden control bytes anywhere in the text. It then steps over an optional declaration,
 * comments and a DOCTYPE, the root Element, and any trailing comments. Element walks nested tags
 * with an explicit stack of open names rather than recursion, calling Attributes for each start
 * tag and Reference for each '&'. Error keeps only the first message, so calls after a failure
 * change nothing, and each step checks error_ before going on.
 */
#pragma once
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

// A small well-formedness check for the XML files the exports write: one
// optional declaration, an optional DOCTYPE without an internal subset,
// comments, one root element with properly nested and matching tags,
// unique quoted attributes, no raw '<' in text or values, every '&' a
// predefined entity or a character reference to an allowed character, and
// no control character XML forbids. The bytes are read as single-byte
// characters, as the declared ISO-8859-1 says. Returns "" when well formed,
// else what is wrong and where.
namespace xml_check {

class Checker {
 public:
  explicit Checker(const std::string& text) : s_(text) {}

  std::string Run() {
    for (std::size_t i = 0; i < s_.size(); ++i) {
      const auto c = static_cast<unsigned char>(s_[i]);
      // Checked over all bytes first, so a control character is reported even inside a comment or
      // an attribute value. Bytes from 0x80 up pass, since they are read as single-byte
      // characters.
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return Error(i, "forbidden control character");
    }
    if (At("<?xml")) {
      const std::size_t end = s_.find("?>", p_);
      if (end == std::string::npos) return Error(p_, "unclosed declaration");
      p_ = end + 2;
    }
    Misc();
    if (At("<!DOCTYPE")) {
      const std::size_t end = s_.find('>', p_);
      // A '[' before the first '>' means the DOCTYPE has an internal subset, which is rejected.
      if (end == std::string::npos || s_.find('[', p_) < end) return Error(p_, "unsupported DOCTYPE");
      p_ = end + 1;
    }
    Misc();
    // Misc may have set an unclosed-comment error without returning it.
    if (!error_.empty()) return error_;
    if (p_ >= s_.size() || s_[p_] != '<') return Error(p_, "no root element");
    Element();
    if (!error_.empty()) return error_;
    Misc();
    if (error_.empty() && p_ != s_.size()) return Error(p_, "content after the root element");
    return error_;
  }

 private:
  // compare clips the length to the bytes left, so a literal longer than the rest of the text
  // gives false.
  bool At(const char* literal) const { return s_.compare(p_, std::char_traits<char>::length(literal), literal) == 0; }
  std::string Error(std::size_t at, const std::string& what) {
    if (error_.empty()) error_ = what + " at byte " + std::to_string(at);
    return error_;
  }
  void Blanks() {
    while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
  }
  // Blanks and comments between the top-level parts.
  void Misc() {
    for (;;) {
      Blanks();
      if (!At("<!--")) return;
      // Searching from p_ + 4 keeps "<!-->" from counting as a closed comment.
      const std::size_t end = s_.find("-->", p_ + 4);
      if (end == std::string::npos) {
        Error(p_, "unclosed comment");
        return;
      }
      p_ = end + 3;
    }
  }
  static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }
  static bool NameChar(char c) {
    return NameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
  }
  std::string Name() {
    const std::size_t start = p_;
    if (p_ >= s_.size() || !NameStart(s_[p_])) {
      Error(p_, "name expected");
      return "";
    }
    while (p_ < s_.size() && NameChar(s_[p_])) ++p_;
    return s_.substr(start, p_ - start);
  }
  static bool AllowedChar(std::uint32_t cp) {
    // The XML character ranges; the surrogates 0xD800 to 0xDFFF and the values 0xFFFE and 0xFFFF
    // are left out.
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
  }
  // An '&' at p_: a predefined entity or a character reference.
  void Reference() {
    const std::size_t end = s_.find(';', p_);
    if (end == std::string::npos) {
      Error(p_, "unterminated reference");
      return;
    }
    const std::string ref = s_.substr(p_ + 1, end - p_ - 1);
    if (ref == "amp" || ref == "lt" || ref == "gt" || ref == "quot" || ref == "apos") {
      p_ = end + 1;
      return;
    }
    // For example, &#x41; gives the digits "41" and cp 65. Only a lowercase x marks hex, so &#X41;
    // fails on the digit X.
    const bool hex = ref.size() > 2 && ref[0] == '#' && ref[1] == 'x';
    const std::string digits = ref.size() > 1 && ref[0] == '#' ? ref.substr(hex ? 2 : 1) : "";
    std::uint32_t cp = 0;
    // At most eight digits keeps cp within 32 bits: eight hex digits reach at most 0xFFFFFFFF.
    bool ok = !digits.empty() && digits.size() <= 8;
    for (char d : digits) {
      const auto u = static_cast<unsigned char>(d);
      if (!(hex ? std::isxdigit(u) : std::isdigit(u))) ok = false;
      // digit is computed even for a bad character, but it is only added while ok holds.
      const int digit = std::isdigit(u) ? d - '0' : std::tolower(u) - 'a' + 10;
      if (ok) cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    if (!ok || !AllowedChar(cp)) {
      Error(p_, "bad reference &" + ref + ";");
      return;
    }
    p_ = end + 1;
  }
  void Attributes(std::vector<std::string>& names) {
    for (;;) {
      const std::size_t before = p_;
      Blanks();
      // A '>' or '/' ends the attribute list; Element then decides between '>' and '/>'.
      if (p_ >= s_.size() || s_[p_] == '>' || s_[p_] == '/') return;
      // An attribute needs a blank before it, so <a b='1'c='2'> is rejected at c.
      if (p_ == before) {
        Error(p_, "blank expected before an attribute");
        return;
      }
      const std::string name = Name();
      if (!error_.empty()) return;
      // names holds one element's attributes only, so the same name may appear on different
      // elements.
      for (const std::string& n : names)
        if (n == name) {
          Error(p_, "repeated attribute " + name);
          return;
        }
      names.push_back(name);
      Blanks();
      if (p_ >= s_.size() || s_[p_] != '=') {
        Error(p_, "'=' expected");
        return;
      }
      ++p_;
      Blanks();
      if (p_ >= s_.size() || (s_[p_] != '"' && s_[p_] != '\'')) {
        Error(p_, "quoted value expected");
        return;
      }
      const char quote = s_[p_++];
      // The loop stops at the matching quote only, so the other kind of quote may appear inside
      // the value.
      while (p_ < s_.size() && s_[p_] != quote && error_.empty()) {
        if (s_[p_] == '<') {
          Error(p_, "'<' in an attribute value");
          return;
        }
        if (s_[p_] == '&')
          Reference();
        else
          ++p_;
      }
      if (p_ >= s_.size()) {
        Error(p_, "unclosed attribute value");
        return;
      }
      ++p_;
    }
  }
  // An element at p_ ('<'), with its content, iteratively.
  void Element() {
    // The names of open start tags. The loop ends when the root's end tag pops the last one, or
    // after a single pass for a self-closing root, leaving anything after the root to Run.
    std::vector<std::string> open;
    do {
      if (!error_.empty()) return;
      if (p_ >= s_.size()) {
        Error(p_, "unclosed element " + (open.empty() ? std::string() : open.back()));
        return;
      }
      if (s_[p_] == '<') {
        if (At("<!--")) {
          // Misc also skips the blanks after the comment, which in content only moves past text.
          Misc();
          continue;
        }
        if (At("</")) {
          p_ += 2;
          const std::string name = Name();
          Blanks();
          // Only the innermost open tag is compared, so <a><b></a> fails at </a>.
          if (open.empty() || name != open.back()) {
            Error(p_, "end tag </" + name + "> does not match");
            return;
          }
          if (p_ >= s_.size() || s_[p_] != '>') {
            Error(p_, "'>' expected");
            return;
          }
          ++p_;
          open.pop_back();
          continue;
        }
        ++p_;
        const std::string name = Name();
        std::vector<std::string> names;
        Attributes(names);
        if (!error_.empty()) return;
        if (At("/>")) {
          p_ += 2;
        } else if (At(">")) {
          ++p_;
          open.push_back(name);
        } else {
          Error(p_, "'>' expected");
          return;
        }
        continue;
      }
      if (s_[p_] == '&')
        Reference();
      else if (s_[p_] == '>' && p_ >= 2 && s_.compare(p_ - 2, 2, "]]") == 0)
        Error(p_, "']]>' in text");
      else
        ++p_;
    } while (!open.empty());
  }

  // A reference, so the text must outlive the Checker. WellFormed keeps this by using a temporary
  // Checker within one call.
  const std::string& s_;
  std::size_t p_ = 0;
  std::string error_;
};

inline std::string WellFormed(const std::string& text) { return Checker(text).Run(); }

}  // namespace xml_check
