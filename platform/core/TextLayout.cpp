#include "platform/core/TextLayout.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kEllipsis = u"...";
constexpr int kTabStopChars = 8;

// The text with its prefixes resolved, and where the accelerator ended up.
struct ShownText {
  std::u16string text;
  int underline = -1;
};

ShownText ResolvePrefixes(std::u16string_view source, unsigned flags) {
  if (flags & DT_NOPREFIX) return {std::u16string(source), -1};
  ShownText shown;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] != u'&') {
      shown.text += source[i];
      continue;
    }
    if (i + 1 == source.size()) break;  // a lone '&' at the end shows nothing
    ++i;
    if (source[i] != u'&' && shown.underline < 0) shown.underline = static_cast<int>(shown.text.size());
    shown.text += source[i];
  }
  if (flags & DT_HIDEPREFIX) shown.underline = -1;
  return shown;
}

class Layouter {
 public:
  Layouter(const TRect& rect, unsigned flags, const TextMetrics& metrics)
      : rect_(rect), flags_(flags), metrics_(metrics) {}

  int Measure(std::u16string_view text) const {
    if (!(flags_ & DT_EXPANDTABS)) return metrics_.Width(text);
    int x = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != u'\t') continue;
      x += metrics_.Width(text.substr(start, i - start));
      if (i < text.size()) x = NextTabStop(x);
      start = i + 1;
    }
    return x;
  }

  bool Fits(std::u16string_view text) const { return Measure(text) <= rect_.Width(); }

  // Lines as [begin, end) ranges of the shown text.
  std::vector<std::pair<std::size_t, std::size_t>> BreakLines(std::u16string_view text) const {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    if (flags_ & DT_SINGLELINE) {
      lines.emplace_back(0, text.size());
      return lines;
    }
    std::size_t begin = 0;
    while (begin <= text.size()) {
      std::size_t end = begin;
      while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
      if (end == text.size() && begin == end && !lines.empty()) break;  // after a final line break
      if (flags_ & DT_WORDBREAK) {
        WrapParagraph(text, begin, end, lines);
      } else {
        lines.emplace_back(begin, end);
      }
      if (end == text.size()) break;
      begin = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
  }

  // Cuts a line that is too wide with the requested ellipsis; the
  // underline index moves with the characters it marks. Gives the line's
  // width afterwards.
  int Shorten(std::u16string& line, int& underline, bool& shortened) const {
    const int width = Measure(line);
    if (width <= rect_.Width() || !(flags_ & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))) return width;
    shortened = true;
    if (flags_ & DT_PATH_ELLIPSIS) {
      const std::size_t slash = line.find_last_of(u"/\\");
      if (slash != std::u16string::npos) {
        ShortenPath(line, slash, underline);
        return Measure(line);
      }
    }
    if (flags_ & DT_WORD_ELLIPSIS) {
      for (std::size_t end = line.size(); end-- > 1;) {
        if (line[end] != u' ' || line[end - 1] == u' ') continue;
        if (KeepHead(line, end, underline)) return Measure(line);
      }
    }
    return CutEnd(line, underline);
  }

  std::vector<TextRun> Runs(std::u16string_view line, int underline, int x) const {
    std::vector<TextRun> runs;
    if (!(flags_ & DT_EXPANDTABS)) {
      runs.push_back({std::u16string(line), x, underline});
      return runs;
    }
    int offset = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
      if (i < line.size() && line[i] != u'\t') continue;
      const std::u16string_view piece = line.substr(start, i - start);
      const int at = underline - static_cast<int>(start);
      runs.push_back({std::u16string(piece), x + offset, at >= 0 && at < static_cast<int>(piece.size()) ? at : -1});
      offset += metrics_.Width(piece);
      if (i < line.size()) offset = NextTabStop(offset);
      start = i + 1;
    }
    return runs;
  }

  int LineX(int width) const {
    if (flags_ & DT_CENTER) return rect_.Left + (rect_.Width() - width) / 2;
    if (flags_ & DT_RIGHT) return rect_.Right - width;
    return rect_.Left;
  }

  int FirstLineY() const {
    if (!(flags_ & DT_SINGLELINE)) return rect_.Top;
    if (flags_ & DT_VCENTER) return rect_.Top + (rect_.Height() - metrics_.LineHeight) / 2;
    if (flags_ & DT_BOTTOM) return rect_.Bottom - metrics_.LineHeight;
    return rect_.Top;
  }

 private:
  int NextTabStop(int x) const {
    const int stop = kTabStopChars * metrics_.AverageCharWidth;
    return stop > 0 ? (x / stop + 1) * stop : x;
  }

  // Breaks after the last word that still fits; a word wider than the
  // rectangle stands alone on its line, uncut. Blanks at a break vanish.
  void WrapParagraph(std::u16string_view text, std::size_t begin, std::size_t end,
                     std::vector<std::pair<std::size_t, std::size_t>>& lines) const {
    std::size_t start = begin;
    do {
      std::size_t best = 0;
      for (std::size_t e = start + 1; e <= end; ++e) {
        const bool wordEnd = e == end || (text[e] == u' ' && text[e - 1] != u' ');
        if (!wordEnd) continue;
        const bool fits = Fits(text.substr(start, e - start));
        if (!fits && best != 0) break;
        best = e;
        if (!fits) break;
      }
      if (best == 0) best = end;
      lines.emplace_back(start, best);
      start = best;
      while (start < end && text[start] == u' ') ++start;
    } while (start < end);
  }

  bool KeepHead(std::u16string& line, std::size_t keep, int& underline) const {
    std::u16string candidate = line.substr(0, keep);
    candidate += kEllipsis;
    if (!Fits(candidate)) return false;
    line = candidate;
    if (underline >= static_cast<int>(keep)) underline = -1;
    return true;
  }

  // Keeps the longest head of the line that fits with the ellipsis after
  // it, "..." alone when none does; gives the width of what is kept. The
  // width grows with the head, so the search starts where the characters'
  // own advances say and gallops from there: a few measures however long
  // the line is.
  int CutEnd(std::u16string& line, int& underline) const {
    const auto withEllipsis = [&line](std::size_t keep) { return line.substr(0, keep).append(kEllipsis); };
    // Heads in [0, longest]; fitting one known at `fits`, a wider one at `wide`.
    const std::size_t longest = line.empty() ? 0 : line.size() - 1;  // at least one character goes
    std::ptrdiff_t fits = -1;
    auto wide = static_cast<std::ptrdiff_t>(longest) + 1;
    int fitsWidth = 0;
    const auto tryHead = [&](std::ptrdiff_t keep) {
      const int width = Measure(withEllipsis(static_cast<std::size_t>(keep)));
      if (width > rect_.Width()) {
        wide = keep;
        return false;
      }
      fits = keep;
      fitsWidth = width;
      return true;
    };
    const auto start = static_cast<std::ptrdiff_t>(std::min(EstimatedHead(line), longest));
    if (tryHead(start)) {
      for (std::ptrdiff_t step = 1; fits + step < wide && tryHead(fits + step); step *= 2) {
      }
    } else {
      for (std::ptrdiff_t step = 1; wide - step > fits && !tryHead(wide - step); step *= 2) {
      }
    }
    while (wide - fits > 1) tryHead(fits + (wide - fits) / 2);
    const std::size_t keep = fits < 0 ? 0 : static_cast<std::size_t>(fits);
    line = withEllipsis(keep);
    if (underline >= static_cast<int>(keep)) underline = -1;
    return fits < 0 ? Measure(line) : fitsWidth;
  }

  // How many characters fit before the ellipsis, summing single advances.
  std::size_t EstimatedHead(std::u16string_view line) const {
    const auto advance = [this](char16_t c) {
      return metrics_.CharAdvance ? metrics_.CharAdvance(c) : metrics_.Width(std::u16string_view(&c, 1));
    };
    double room = rect_.Width() - 3 * advance(u'.');
    std::size_t keep = 0;
    while (keep < line.size() && (room -= advance(line[keep])) >= 0) ++keep;
    return keep;
  }

  // Keeps as much of the folder part as fits before the ellipsis and the
  // last name whole; when even that is too wide, the end of the last name.
  void ShortenPath(std::u16string& line, std::size_t slash, int& underline) const {
    const std::u16string tail = line.substr(slash);
    for (std::size_t keep = slash + 1; keep-- > 0;) {
      std::u16string candidate = line.substr(0, keep);
      candidate += kEllipsis;
      candidate += tail;
      if (!Fits(candidate)) continue;
      if (underline >= static_cast<int>(slash)) {
        underline += static_cast<int>(keep + kEllipsis.size()) - static_cast<int>(slash);
      } else if (underline >= static_cast<int>(keep)) {
        underline = -1;
      }
      line = candidate;
      return;
    }
    for (std::size_t skip = 1; skip <= tail.size(); ++skip) {
      std::u16string candidate(kEllipsis);
      candidate += tail.substr(skip);
      if (!Fits(candidate) && skip < tail.size()) continue;
      const int at = underline - static_cast<int>(slash + skip);
      underline = at >= 0 ? at + static_cast<int>(kEllipsis.size()) : -1;
      line = candidate;
      return;
    }
  }

  TRect rect_;
  unsigned flags_;
  const TextMetrics& metrics_;
};

}  // namespace

TextLayout LayOutText(std::u16string_view text, const TRect& rect, unsigned flags,
                      const TextMetrics& metrics) {
  TextLayout layout;
  layout.Bounds = {rect.Left, rect.Top, rect.Left, rect.Top};
  const ShownText shown = ResolvePrefixes(text, flags);
  if (shown.text.empty()) return layout;

  const Layouter layouter(rect, flags, metrics);
  const auto ranges = layouter.BreakLines(shown.text);
  int y = layouter.FirstLineY();
  int widest = 0;
  bool shortened = false;
  for (const auto& [begin, end] : ranges) {
    TextLine line;
    line.Text = shown.text.substr(begin, end - begin);
    const int at = shown.underline - static_cast<int>(begin);
    int underline = at >= 0 && at < static_cast<int>(line.Text.size()) ? at : -1;
    line.Width = layouter.Shorten(line.Text, underline, shortened);
    line.Y = y;
    line.Runs = layouter.Runs(line.Text, underline, layouter.LineX(line.Width));
    widest = std::max(widest, line.Width);
    y += metrics.LineHeight;
    layout.Lines.push_back(std::move(line));
  }
  const int lineCount = static_cast<int>(layout.Lines.size());
  layout.Bounds.Right = rect.Left + widest;
  layout.Bounds.Bottom = rect.Top + lineCount * metrics.LineHeight;
  layout.Height = (flags & DT_CALCRECT) ? layout.Bounds.Height() : y - rect.Top;
  if ((flags & DT_MODIFYSTRING) && shortened && lineCount == 1) layout.ModifiedText = layout.Lines[0].Text;
  return layout;
}

std::optional<char16_t> AcceleratorChar(std::u16string_view caption) {
  const ShownText shown = ResolvePrefixes(caption, 0);
  if (shown.underline < 0) return std::nullopt;
  return shown.text[static_cast<std::size_t>(shown.underline)];
}
