/*
 * Converts UTF-8 text to the CP1250 code page, then rebuilds it byte by byte as XML text: reserved
 * characters become named entities and every byte from 0x80 up a numeric reference. XmlSafeContext
 * applies the same conversion to a copy of an export context.
 */
#include "files/export/XmlText.h"

#include <cstdint>

#include "platform/core/Cp1250.h"

namespace {

// Tab, line feed and carriage return are the only control characters XML allows.
bool ForbiddenControl(unsigned char byte) { return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r'; }

}  // namespace

std::string XmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : cp1250::FromUtf8(utf8)) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // The reference carries the Unicode code point that ToUnicode gives for the code-page
        // byte, not the byte itself, so a reader needs no knowledge of CP1250.
        if (byte >= 0x80)
          out += "&#" + std::to_string(static_cast<std::uint32_t>(cp1250::ToUnicode(byte))) + ";";
        else
          out += ForbiddenControl(byte) ? '?' : c;
    }
  }
  return out;
}

ExportContext XmlSafeContext(const ExportContext& context) {
  ExportContext safe = context;
  safe.DateText = XmlText(context.DateText);
  for (std::string& line : safe.MakerLines) line = XmlText(line);
  return safe;
}
