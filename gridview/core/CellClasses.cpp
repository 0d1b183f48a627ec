/*
 * Implements reads and writes for each cell class. A text cell keeps only text and parses it on
 * every typed read. Boolean, integer, float and date-time cells each keep one native value and
 * turn writes of other types into it, often 0 or false. A virtual cell sends all text through
 * OnGetText and OnSetText. Each setter first updates the stored value or fires the event, then
 * calls the matching TCell setter. Float and date-time cells share TRealValueCell's double, so
 * their date-time, float and integer writes live there.
 */
#include "gridview/core/CellClasses.h"

#include "platform/core/BooleanText.h"
#include "platform/core/NumberText.h"

// Text cells

bool TStringCell::GetAsBoolean() const { return ParseBoolean(value_.View()); }
// Typed reads convert the stored text on every call and cache nothing, so a read right after
// SetAsText sees exactly the new text.
TDateTime TStringCell::GetAsDateTime() const { return ParseDateTime(value_.View()); }
double TStringCell::GetAsFloat() const { return ParseNumber(value_.View()); }
std::int32_t TStringCell::GetAsInteger() const { return ParseInteger(value_.View()); }
// Copies out of the view, because the view points into storage that the next Assign releases or
// overwrites.
std::string TStringCell::GetAsText() const { return std::string(value_.View()); }

void TStringCell::SetAsBoolean(bool value) {
  // Only the text form is kept, so a later GetAsBoolean parses BoolToText's output back.
  value_.Assign(BoolToText(value));
  TCell::SetAsBoolean(value);
}

void TStringCell::SetAsDateTime(TDateTime value) {
  value_.Assign(DateTimeToText(value));
  TCell::SetAsDateTime(value);
}

void TStringCell::SetAsFloat(double value) {
  // FormatGeneralLocal also formats TFloatCell's text, so a float written here reads back as a
  // float cell would show it.
  value_.Assign(FormatGeneralLocal(value));
  TCell::SetAsFloat(value);
}

void TStringCell::SetAsInteger(std::int32_t value) {
  value_.Assign(std::to_string(value));
  TCell::SetAsInteger(value);
}

void TStringCell::SetAsText(const std::string& value) {
  value_.Assign(value);
  TCell::SetAsText(value);
}

// Boolean cells

std::string TBooleanCell::GetAsText() const { return BoolToText(value_); }

void TBooleanCell::SetAsBoolean(bool value) {
  value_ = value;
  TCell::SetAsBoolean(value);
}

void TBooleanCell::SetAsDateTime(TDateTime value) {
  // A date-time has no Boolean meaning here: any such write clears the check.
  value_ = false;
  TCell::SetAsDateTime(value);
}

void TBooleanCell::SetAsFloat(double value) {
  // Only strictly positive values check the box: 0.5 gives true, 0 and -1 give false.
  value_ = value > 0;  // false for NaN
  TCell::SetAsFloat(value);
}

void TBooleanCell::SetAsInteger(std::int32_t value) {
  // The rule for floats applies here too: 1 checks the box, 0 and any negative number clear it.
  value_ = value > 0;
  TCell::SetAsInteger(value);
}

void TBooleanCell::SetAsText(const std::string& value) {
  // IsTrueText decides, and any text it does not accept clears the check.
  value_ = IsTrueText(value);
  TCell::SetAsText(value);
}

// Integer cells

std::string TIntegerCell::GetAsText() const { return std::to_string(value_); }

void TIntegerCell::SetAsBoolean(bool value) {
  // Booleans and date-times are not carried over: both reset the number to 0, matching the reads
  // that always give false and 0.
  value_ = 0;
  TCell::SetAsBoolean(value);
}

void TIntegerCell::SetAsDateTime(TDateTime value) {
  value_ = 0;
  TCell::SetAsDateTime(value);
}

void TIntegerCell::SetAsFloat(double value) {
  // Rounded through RoundToInteger, so for example 2.4 stores 2.
  value_ = RoundToInteger(value);
  TCell::SetAsFloat(value);
}

void TIntegerCell::SetAsInteger(std::int32_t value) {
  value_ = value;
  TCell::SetAsInteger(value);
}

void TIntegerCell::SetAsText(const std::string& value) {
  // The empty text is caught before ParseInteger, so clearing the text stores 0.
  value_ = value.empty() ? 0 : ParseInteger(value);
  TCell::SetAsText(value);
}

// Float and date-time cells

std::int32_t TRealValueCell::GetAsInteger() const { return RoundToInteger(value_); }

// A date-time is already a double and is stored as it is, so float and date-time cells hold the
// same number for the same write.
void TRealValueCell::SetAsDateTime(TDateTime value) {
  value_ = value;
  TCell::SetAsDateTime(value);
}

void TRealValueCell::SetAsFloat(double value) {
  value_ = value;
  TCell::SetAsFloat(value);
}

void TRealValueCell::SetAsInteger(std::int32_t value) {
  // Widened without loss, since every int32 fits in a double's mantissa.
  value_ = value;
  TCell::SetAsInteger(value);
}

std::string TFloatCell::GetAsText() const { return FormatGeneralLocal(value_); }

void TFloatCell::SetAsBoolean(bool value) {
  // A float cell drops Booleans: true and false both store 0.
  value_ = 0;
  TCell::SetAsBoolean(value);
}

void TFloatCell::SetAsText(const std::string& value) {
  // Every text, the empty one included, goes to ParseNumber.
  value_ = ParseNumber(value);
  TCell::SetAsText(value);
}

// Uses DateTimeToText, the same format TStringCell stores when a date-time is written into it.
std::string TDateTimeCell::GetAsText() const { return DateTimeToText(value_); }

void TDateTimeCell::SetAsBoolean(bool value) {
  value_ = Today();
  TCell::SetAsBoolean(value);
}

void TDateTimeCell::SetAsText(const std::string& value) {
  // The empty text skips parsing; a failed parse returns an empty optional, which value_or turns
  // into 0.
  value_ = value.empty() ? 0 : TryParseDateTime(value).value_or(0);
  TCell::SetAsText(value);
}

// Running numbers

std::string TIncrementCell::GetAsText() const { return std::to_string(Row() + 1); }

// Virtual cells

bool TVirtualCell::GetAsBoolean() const { return ParseBoolean(GetAsText()); }
// Each typed read is a text read underneath: it fires OnGetText once and parses what comes back.
TDateTime TVirtualCell::GetAsDateTime() const { return ParseDateTime(GetAsText()); }
double TVirtualCell::GetAsFloat() const { return ParseNumber(GetAsText()); }
std::int32_t TVirtualCell::GetAsInteger() const { return ParseInteger(GetAsText()); }

std::string TVirtualCell::GetAsText() const {
  std::string text;
  // The handler fills text by reference; a handler that leaves it alone yields the empty text.
  if (OnGetText) OnGetText(*this, UserValue1, text, UserValue2);
  return text;
}

void TVirtualCell::SetAsBoolean(bool value) {
  // Converted to text and sent through this class's SetAsText, which fires OnSetText and calls
  // TCell::SetAsText before the typed base call below.
  SetAsText(BoolToText(value));
  TCell::SetAsBoolean(value);
}

void TVirtualCell::SetAsDateTime(TDateTime value) {
  SetAsText(DateTimeToText(value));
  TCell::SetAsDateTime(value);
}

void TVirtualCell::SetAsFloat(double value) {
  SetAsText(FormatGeneralLocal(value));
  TCell::SetAsFloat(value);
}

void TVirtualCell::SetAsInteger(std::int32_t value) {
  // OnSetText sees text only: SetAsInteger(7) hands it "7".
  SetAsText(std::to_string(value));
  TCell::SetAsInteger(value);
}

void TVirtualCell::SetAsText(const std::string& value) {
  // With no OnSetText the text goes nowhere, yet TCell::SetAsText is still called.
  if (OnSetText) OnSetText(*this, UserValue1, value, UserValue2);
  TCell::SetAsText(value);
}
