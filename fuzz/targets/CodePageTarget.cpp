// The Windows-1250 code page. Any byte string survives the way through UTF-8
// and back; the UTF-8 made is well formed; a well-formed UTF-8 text gives one
// byte per character, '?' exactly for the characters the code page lacks;
// a malformed one gives a '?' at least.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/FuzzCheck.h"
#include "platform/core/Cp1250.h"

namespace {

// The code points of well-formed UTF-8 (shortest forms, no surrogates, at
// most U+10FFFF), or false.
bool DecodeStrict(std::string_view s, std::vector<char32_t>& out) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const int n = b0 < 0x80 ? 1 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3
                                : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    char32_t cp = n == 1 ? b0 : b0 & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = cp1250::ToUtf8(input);
  std::vector<char32_t> decoded;
  FuzzCheck(DecodeStrict(utf8, decoded) && decoded.size() == size, "every byte becomes one well-formed character");
  FuzzCheck(cp1250::FromUtf8(utf8) == input, "every byte string survives the way through UTF-8");

  const std::string bytes = cp1250::FromUtf8(input);
  std::vector<char32_t> characters;
  if (!DecodeStrict(input, characters)) {
    FuzzCheck(bytes.find('?') != std::string::npos, "malformed UTF-8 gives '?'");
    return 0;
  }
  FuzzCheck(bytes.size() == characters.size(), "one byte per character");
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const int byte = cp1250::FromUnicode(characters[i]);
    FuzzCheck(bytes[i] == (byte < 0 ? '?' : static_cast<char>(byte)), "'?' exactly for what the code page lacks");
  }
  return 0;
}
