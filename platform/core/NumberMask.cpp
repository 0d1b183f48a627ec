/*
 * Formats a double through a mask of digit placeholders in three steps. Sections splits the mask
 * at up to two unquoted semicolons. ShapeOf counts the chosen section's placeholders, and Plain or
 * Scientific rounds the magnitude to that many digits through NumberText. Layout then walks the
 * section again, putting those digits into the placeholders, grouping and padding integers and
 * writing the exponent. FormatMasked picks the section by sign and by whether the rounded value is
 * zero.
 */
#include "platform/core/NumberMask.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/NumberText.h"

namespace {

constexpr int kMaxExponentDigits = 4;

// Semicolons inside quotes do not split. After the second split, later semicolons stay in the
// third section. A mask without any gives one section, so the result always holds at least one.
std::vector<std::string_view> Sections(std::string_view mask) {
  std::vector<std::string_view> sections;
  char quote = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

bool IsExponentAt(std::string_view mask, std::size_t i) {
  return (mask[i] == 'E' || mask[i] == 'e') && i + 1 < mask.size() && (mask[i + 1] == '+' || mask[i + 1] == '-');
}

// What a mask asks for, read before any digit is written.
struct MaskShape {
  int integerPlaces = 0;    // 0 and # before the point
  int integerZeros = 0;     // places from the first 0 before the point on
  int decimalPlaces = 0;    // 0 and # after the point
  int decimalZeros = 0;     // places up to the last 0 after the point
  bool thousands = false;
  bool exponent = false;
  bool exponentSign = false;  // E+: a plus too
  int exponentDigits = 0;
};

MaskShape ShapeOf(std::string_view mask) {
  MaskShape shape;
  bool afterPoint = false;
  bool zeroSeen = false;
  char quote = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (IsExponentAt(mask, i)) {
      // Only the first exponent counts; a later E+ is skipped here and written as text by Layout.
      if (shape.exponent) continue;
      shape.exponent = true;
      shape.exponentSign = mask[i + 1] == '+';
      i += 2;
      // Up to four zeros after E+ or E- set the least exponent digits. The loop stops one past
      // them, and the decrement below makes up for the for-loop's own step.
      while (i < mask.size() && mask[i] == '0' && shape.exponentDigits < kMaxExponentDigits) {
        ++shape.exponentDigits;
        ++i;
      }
      --i;
    } else if (shape.exponent) {
      // Placeholders after the exponent are written as they are.
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      shape.thousands = true;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++shape.decimalPlaces;
        // decimalZeros is the place of the last 0, so in 0.0#0# it ends at 3, and only the final #
        // may lose its digit.
        if (c == '0') shape.decimalZeros = shape.decimalPlaces;
      } else {
        ++shape.integerPlaces;
        if (c == '0') zeroSeen = true;
        // Every place from the first 0 on counts, so #,#00 gives four places and two zeros.
        if (zeroSeen) ++shape.integerZeros;
      }
    }
  }
  return shape;
}

// The digits to lay out: the integer digits without leading zeros, the
// decimals without the trailing zeros the mask lets go, and the exponent.
struct Digits {
  std::string integer;
  std::string fraction;
  int exponent = 0;
  bool zero = true;
};

Digits Plain(double magnitude, const MaskShape& shape) {
  Digits d;
  const std::string text = FormatFixed(magnitude, shape.decimalPlaces, '.');
  const std::size_t point = text.find('.');
  d.integer = text.substr(0, point);
  if (point != std::string::npos) d.fraction = text.substr(point + 1);
  // A bare zero integer part is dropped so that # places write nothing: 0.5 with #.00 gives .50.
  if (d.integer == "0") d.integer.clear();
  d.zero = d.integer.empty() && d.fraction.find_first_not_of('0') == std::string::npos;
  return d;
}

Digits Scientific(double magnitude, const MaskShape& shape) {
  Digits d;
  // Keeps at least one integer digit. For example, 12345 with 00.0E+0 asks for 3 significant
  // digits, giving 1.23E+4. That splits as 12 and 3 with exponent 4 - 1 = 3 and is written
  // 12.3E+3.
  const int integerPlaces = std::max(shape.integerPlaces, 1);
  const std::string text = FormatExponent(magnitude, integerPlaces + shape.decimalPlaces, 1, '.');
  const std::size_t e = text.find('E');
  std::string mantissa;
  for (char c : text.substr(0, e)) {
    if (c != '.') mantissa += c;
  }
  d.zero = mantissa.find_first_not_of('0') == std::string::npos;
  d.exponent = d.zero ? 0 : std::atoi(text.c_str() + e + 1) - (integerPlaces - 1);
  d.integer = mantissa.substr(0, static_cast<std::size_t>(integerPlaces));
  d.fraction = mantissa.substr(static_cast<std::size_t>(integerPlaces));
  const std::size_t first = d.integer.find_first_not_of('0');
  d.integer.erase(0, first == std::string::npos ? d.integer.size() : first);
  return d;
}

// Writes the mask with the digits in its places.
class Layout {
 public:
  Layout(const MaskShape& shape, Digits digits, char decimalSeparator, char thousandSeparator)
      : shape_(shape), d_(std::move(digits)), decimalSeparator_(decimalSeparator),
        thousandSeparator_(thousandSeparator) {
    // Trailing zeros beyond the last 0 placeholder go, so 1.50 with 0.0# writes 1.5.
    while (static_cast<int>(d_.fraction.size()) > shape_.decimalZeros && !d_.fraction.empty() &&
           d_.fraction.back() == '0') {
      d_.fraction.pop_back();
    }
    // At least as many integer digits as there are 0 places, padded with zeros at the left.
    integerCount_ = std::max(static_cast<int>(d_.integer.size()), shape_.integerZeros);
  }

  std::string Write(std::string_view mask) {
    char quote = 0;
    bool afterPoint = false;
    bool exponentDone = false;
    int integerSeen = 0;
    int decimalSeen = 0;
    for (std::size_t i = 0; i < mask.size(); ++i) {
      const char c = mask[i];
      if (quote != 0) {
        if (c == quote) {
          quote = 0;
        } else {
          out_ += c;
        }
        continue;
      }
      if (c == '\'' || c == '"') {
        quote = c;
      } else if (!exponentDone && IsExponentAt(mask, i)) {
        exponentDone = true;
        WriteExponent(c);
        i += 1;
        while (i + 1 < mask.size() && mask[i + 1] == '0') ++i;
      } else if (exponentDone) {
        out_ += c;
      } else if (c == '.') {
        // The separator appears only when decimals are left to write, so 3 with #.## gives 3.
        if (!afterPoint && !d_.fraction.empty()) out_ += decimalSeparator_;
        afterPoint = true;
      } else if (c == ',') {
        // The groups are split where the digits are written.
      } else if (c == '0' || c == '#') {
        if (afterPoint) {
          if (decimalSeen < static_cast<int>(d_.fraction.size())) out_ += d_.fraction[decimalSeen];
          ++decimalSeen;
        } else {
          // The first place takes every digit left of those the places hold.
          const int place = shape_.integerPlaces - 1 - integerSeen;
          // For example, 12345 with #0 has two places and five digits: the first place writes 1234
          // and the second writes 5.
          const int from = integerSeen == 0 ? integerCount_ - 1 : place;
          for (int k = from; k >= place; --k) WriteIntegerDigit(k);
          ++integerSeen;
        }
      } else {
        out_ += c;
      }
    }
    return out_;
  }

  bool Zero() const { return d_.zero; }

 private:
  // The integer digit k places left of the point, with the group
  // separator after it where one is due.
  void WriteIntegerDigit(int k) {
    if (k >= integerCount_) return;
    const int size = static_cast<int>(d_.integer.size());
    out_ += k < size ? d_.integer[static_cast<std::size_t>(size - 1 - k)] : '0';
    // A separator follows each integer digit whose position left of the point is a nonzero
    // multiple of three: 1234 with #,##0 gives 1,234.
    if (shape_.thousands && k > 0 && k % 3 == 0) out_ += thousandSeparator_;
  }

  void WriteExponent(char letter) {
    out_ += letter;
    if (d_.exponent < 0) {
      out_ += '-';
    } else if (shape_.exponentSign) {
      out_ += '+';
    }
    std::string digits = std::to_string(std::abs(d_.exponent));
    if (static_cast<int>(digits.size()) < shape_.exponentDigits)
      digits.insert(0, static_cast<std::size_t>(shape_.exponentDigits) - digits.size(), '0');
    out_ += digits;
  }

  // Held by reference, so the shape must outlive the Layout, as FormatMasked's locals do.
  const MaskShape& shape_;
  Digits d_;
  char decimalSeparator_;
  char thousandSeparator_;
  int integerCount_ = 0;
  std::string out_;
};

}  // namespace

std::string FormatMasked(double value, std::string_view mask, char decimalSeparator, char thousandSeparator) {
  const std::vector<std::string_view> sections = Sections(mask);
  if (sections[0].empty() || !std::isfinite(value)) return FormatGeneral(value, decimalSeparator);
  std::string_view section = sections[0];
  const bool negative = value < 0;
  // A negative value uses the second section only when it is present and non-empty; that section's
  // text then goes out without an added minus.
  const bool ownNegative = negative && sections.size() > 1 && !sections[1].empty();
  if (ownNegative) section = sections[1];
  const MaskShape shape = ShapeOf(section);
  const double magnitude = std::fabs(value);
  Layout layout(shape, shape.exponent ? Scientific(magnitude, shape) : Plain(magnitude, shape), decimalSeparator,
                thousandSeparator);
  // A value that rounds to zero is written by the zero mask, unsigned.
  if (layout.Zero() && sections.size() > 2 && !sections[2].empty()) {
    const MaskShape zeroShape = ShapeOf(sections[2]);
    // The zero section's own placeholders decide how many zeros and decimals are written.
    return Layout(zeroShape, Plain(0, zeroShape), decimalSeparator, thousandSeparator).Write(sections[2]);
  }
  const std::string text = layout.Write(section);
  // The minus depends on the rounded digits, so -0.004 with 0.00 gives 0.00.
  return negative && !ownNegative && !layout.Zero() ? '-' + text : text;
}

std::string FormatMaskedLocal(double value, std::string_view mask) {
  return FormatMasked(value, mask, DecimalSeparator(), ThousandSeparator());
}
