/*
 * Draws lightly tagged text by passing it through MarkupWriter one character at a time. Plain
 * characters collect into a pending run, which is drawn and stepped past whenever a tag opens or
 * the text ends. Characters inside a tag build its name and attribute. At each blank and at '>',
 * the tag gathered so far is applied, which changes a depth counter shared with the caller and the
 * canvas font. Each run moves the position right, and <br> drops it by the tallest run on the
 * line.
 */
#include "gridview/core/TagMarkup.h"

#include <algorithm>
#include <cctype>

#include "gridview/core/HtmlColors.h"
#include "platform/core/NumberText.h"

namespace {

constexpr TColor kLinkColor = 0xFF0000;

enum class Attribute : std::uint8_t { Unknown, Color, Name, Href, Size };

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

MarkupTag TagOf(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "a") return MarkupTag::A;
  if (lower == "b") return MarkupTag::B;
  if (lower == "br") return MarkupTag::Br;
  if (lower == "font") return MarkupTag::Font;
  if (lower == "i") return MarkupTag::I;
  if (lower == "u") return MarkupTag::U;
  return MarkupTag::Unknown;
}

Attribute AttributeOf(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "color") return Attribute::Color;
  if (lower == "name") return Attribute::Name;
  if (lower == "href") return Attribute::Href;
  if (lower == "size") return Attribute::Size;
  return Attribute::Unknown;
}

std::string WithoutQuotes(std::string value) {
  if (!value.empty() && value.front() == '"') value.erase(0, 1);
  if (!value.empty() && value.back() == '"') value.pop_back();
  return value;
}

class MarkupWriter {
 public:
  // left_ is kept so that <br> can return the position to the starting column.
  MarkupWriter(MarkupCanvas& canvas, const TRect& rect, MarkupCounters& counters, const FixedTextColor& fixedColor)
      : canvas_(canvas), left_(rect.Left + 2), x_(left_), y_(rect.Top + 1), counters_(counters),
        fixedColor_(fixedColor) {}

  void Write(std::string_view text) {
    for (char c : text) {
      if (inTag_) {
        TagCharacter(c);
      } else if (c == '<') {
        FlushText();
        tagName_.clear();
        inTag_ = true;
      } else {
        pending_ += c;
      }
    }
    // Draws any text after the last tag.
    if (!pending_.empty()) FlushText();
  }

 private:
  // The attribute buffers live on past the tag's end: only the next blank
  // or '=' empties them.
  void TagCharacter(char c) {
    switch (c) {
      case '>':
        // In <font color=red>, the blank applies Font once with whatever the buffers held, and '>'
        // applies it again with color and red, so the Font depth rises by 2.
        Apply();
        readingName_ = false;
        readingValue_ = false;
        closing_ = false;
        inTag_ = false;
        break;
      case ' ':
        Apply();
        attributeName_.clear();
        attributeValue_.clear();
        readingName_ = true;
        readingValue_ = false;
        break;
      case '=':
        attributeValue_.clear();
        readingName_ = false;
        readingValue_ = true;
        break;
      case '/':
        // A '/' anywhere inside the tag marks it as closing, so the tag's depth goes down when it
        // is applied.
        closing_ = true;
        break;
      default:
        if (readingValue_) {
          attributeValue_ += c;
        } else if (readingName_) {
          attributeName_ += c;
        } else {
          // Characters before the first blank make up the tag name; TagOf matches it in any letter
          // case.
          tagName_ += c;
        }
        break;
    }
  }

  void FlushText() {
    // Width and height are measured even for empty text, so a tag at the start of a line still
    // gives that line the height of no text.
    if (!pending_.empty()) canvas_.TextOut(x_, y_, pending_);
    x_ += canvas_.TextWidth(pending_);
    lineHeight_ = std::max(lineHeight_, canvas_.TextHeight(pending_));
    pending_.clear();
  }

  void Apply() {
    const MarkupTag tag = TagOf(tagName_);
    // The depth changes in place in the caller's counters. A closing tag with no opening takes it
    // below 0, and the style stays off until enough openings bring it back above 0.
    std::int32_t& depth = counters_[tag];
    depth += closing_ ? -1 : 1;
    const std::string value = WithoutQuotes(attributeValue_);
    switch (tag) {
      case MarkupTag::A:
        canvas_.SetUnderline(depth > 0);
        // Closing the last link goes back to the window text colour, not to a colour that an
        // earlier <font> had set.
        canvas_.SetFontColor(depth > 0 ? kLinkColor : clWindowText);
        break;
      case MarkupTag::B:
        canvas_.SetBold(depth >= 1);
        break;
      case MarkupTag::Br:
        // The next line starts below the tallest run on this line; lineHeight_ then restarts at 0
        // for the new line.
        y_ += lineHeight_;
        lineHeight_ = 0;
        x_ = left_;
        break;
      case MarkupTag::Font:
        // A closing </font> changes nothing, so the colour, name and size that <font> set stay in
        // effect after it.
        if (!closing_) ApplyFont(AttributeOf(attributeName_), value);
        break;
      case MarkupTag::I:
        canvas_.SetItalic(depth >= 1);
        break;
      case MarkupTag::U:
        canvas_.SetUnderline(depth > 0);
        break;
      case MarkupTag::Unknown:
        break;
    }
  }

  void ApplyFont(Attribute attribute, const std::string& value) {
    switch (attribute) {
      case Attribute::Color:
        // A selected cell keeps its fixed colour whatever colour the tag asks for.
        canvas_.SetFontColor(fixedColor_.On ? fixedColor_.Color : HtmlToColor(value));
        break;
      case Attribute::Name:
        canvas_.SetFontName(value);
        break;
      case Attribute::Size:
        canvas_.SetFontSize(ParseInteger(value));
        break;
      case Attribute::Href:
      case Attribute::Unknown:
        break;
    }
  }

  MarkupCanvas& canvas_;
  const int left_;
  int x_;
  int y_;
  int lineHeight_ = 0;
  MarkupCounters& counters_;
  const FixedTextColor& fixedColor_;
  std::string pending_;
  std::string tagName_;
  std::string attributeName_;
  std::string attributeValue_;
  bool inTag_ = false;
  bool readingName_ = false;
  bool readingValue_ = false;
  bool closing_ = false;
};

}  // namespace

void DrawMarkup(MarkupCanvas& canvas, std::string_view text, const TRect& rect, MarkupCounters& counters,
                const FixedTextColor& fixedColor) {
  // A fresh writer is made for each call, so position and parsing state start over; only the
  // counters carry on to the next call.
  MarkupWriter(canvas, rect, counters, fixedColor).Write(text);
}
