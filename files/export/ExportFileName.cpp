/*
 * Builds the file name an export's save dialog proposes. FoldFileName walks the UTF-8 name one
 * character at a time, stepping with SequenceLength and replacing accented vowels through the
 * code-page conversion and Unaccented. ProposedExportName strips the folder, folds the name and
 * swaps the extension.
 */
#include "files/export/ExportFileName.h"

#include "platform/core/Cp1250.h"
#include "platform/core/Paths.h"

namespace {

// The accented vowels by their byte in the Central European code page; 0 for
// every other byte.
char Unaccented(unsigned char byte) {
  // A byte outside these cases gives 0, which tells FoldFileName to keep the character as it came.
  switch (byte) {
    case 0xE1: return 'a';
    case 0xE9: return 'e';
    case 0xED: return 'i';
    case 0xF3: case 0xF5: case 0xF6: return 'o';
    case 0xFA: case 0xFB: case 0xFC: return 'u';
    case 0xC1: return 'A';
    case 0xC9: return 'E';
    case 0xCD: return 'I';
    case 0xD3: case 0xD5: case 0xD6: return 'O';
    case 0xDA: case 0xDB: case 0xDC: return 'U';
    default: return 0;
  }
}

// The length of the UTF-8 sequence at `i`; a malformed byte stands alone.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte gives the length: below 0xC0 one byte (ASCII or a stray continuation byte), 0xE0
  // to 0xEF three, 0xF0 and up four.
  const std::size_t length = lead < 0xC0 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // A sequence cut off by the end of the text, or one with a following byte that is no
  // continuation byte, yields 1, so the lead byte is copied alone and the walk goes on.
  if (i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

std::string FoldFileName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = SequenceLength(name, i);
    const std::string_view character = name.substr(i, length);
    i += length;
    if (character == " ") {
      folded += '_';
      continue;
    }
    // Only a character that converts to exactly one code-page byte can be folded; any other
    // multi-byte character keeps its UTF-8 bytes.
    if (length > 1) {
      const std::string bytes = cp1250::FromUtf8(character);
      if (const char plain = bytes.size() == 1 ? Unaccented(static_cast<unsigned char>(bytes[0])) : 0) {
        folded += plain;
        continue;
      }
    }
    folded += character;
  }
  return folded;
}

std::string ProposedExportName(std::string_view projectFileName, std::string_view extension) {
  // The extension is replaced after folding, so `extension` itself is never folded.
  return ChangeFileExt(FoldFileName(ExtractFileName(projectFileName)), extension);
}
