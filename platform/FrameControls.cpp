/*
 * Draws the classic frame controls onto a Canvas with DrawEdge borders, solid fills and
 * pixel-by-pixel shapes. DrawFrameControl splits the state into a shape in the low byte and state
 * bits above it, then dispatches by kind and shape to one helper per control. Push buttons and
 * scroll arrows hand back their inner rectangle when DFCS_ADJUSTRECT is set; check boxes, radio
 * buttons and menu marks leave `rect` as it is. Only radio buttons draw through the underlying
 * QPainter, saving and restoring it around their arcs.
 */
#include "platform/FrameControls.h"

#include <algorithm>

#include "platform/Edges.h"
#include "platform/QtColors.h"

namespace {

constexpr int kCheckMarkSize = 7;

// The checked look of toggled buttons and three-state boxes.
void FillChecked(Canvas& canvas, const TRect& r) {
  // The whole brush is saved and put back, so the caller's brush survives the pattern fill.
  const TBrush brush = canvas.Brush;
  canvas.Brush = TBrush{};
  canvas.Brush.Bitmap = TwoColorPattern(clBtnFace, clBtnHighlight);
  canvas.FillRect(r);
  canvas.Brush = brush;
}

TRect CenteredSquare(const TRect& r, int side) {
  // Integer halving puts an odd leftover pixel on the right or bottom: width 13 and side 10 give a
  // left offset of 1.
  return Bounds(r.Left + (r.Width() - side) / 2, r.Top + (r.Height() - side) / 2, side, side);
}

// The tick: three pixels high, down to the right for three columns, then up.
void DrawCheckMark(Canvas& canvas, int x, int y, TColor c) {
  for (int column = 0; column < kCheckMarkSize; ++column) {
    // Column tops run 2,3,4,3,2,1,0 and each segment is 3 pixels tall, so the tick fills exactly a
    // 7 by 7 box.
    const int top = column <= 2 ? 2 + column : 4 - (column - 2);
    canvas.FillRect(Bounds(x + column, y + top, 1, 3), c);
  }
}

// A small disc as pixels: the square with its four corner pixels cut.
void FillDot(Canvas& canvas, const TRect& r, TColor c) {
  // One fill is a pixel narrower on each side and the other a pixel shorter at each end; only the
  // four corner pixels stay unpainted.
  canvas.FillRect(Rect(r.Left + 1, r.Top, r.Right - 1, r.Bottom), c);
  canvas.FillRect(Rect(r.Left, r.Top + 1, r.Right, r.Bottom - 1), c);
}

enum class ArrowDirection { Up, Down, Left, Right };

// A filled triangle of `depth` rows pointing in the direction, centred in r.
void DrawArrow(Canvas& canvas, const TRect& r, ArrowDirection direction, int depth, TColor c) {
  // base is the widest row: depth 4 gives rows of 7, 5, 3 and 1 pixels.
  const int base = 2 * depth - 1;
  const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
  // The bounding box is base wide and depth high for vertical arrows, and the other way round for
  // horizontal ones.
  const int left = r.Left + (r.Width() - (vertical ? base : depth)) / 2;
  const int top = r.Top + (r.Height() - (vertical ? depth : base)) / 2;
  for (int i = 0; i < depth; ++i) {
    switch (direction) {
      case ArrowDirection::Down:
        canvas.FillRect(Bounds(left + i, top + i, base - 2 * i, 1), c);
        break;
      case ArrowDirection::Up:
        canvas.FillRect(Bounds(left + i, top + depth - 1 - i, base - 2 * i, 1), c);
        break;
      case ArrowDirection::Right:
        canvas.FillRect(Bounds(left + i, top + i, 1, base - 2 * i), c);
        break;
      case ArrowDirection::Left:
        canvas.FillRect(Bounds(left + depth - 1 - i, top + i, 1, base - 2 * i), c);
        break;
    }
  }
}

unsigned EdgeFlags(unsigned state) {
  // BF_ADJUST is always set so that callers get the inside; a transparent control leaves out
  // BF_MIDDLE and keeps its background.
  unsigned flags = BF_RECT | BF_ADJUST;
  if (!(state & DFCS_TRANSPARENT)) flags |= BF_MIDDLE;
  if (state & DFCS_FLAT) flags |= BF_FLAT;
  if (state & DFCS_MONO) flags |= BF_MONO;
  return flags;
}

void DrawPushButton(Canvas& canvas, TRect& rect, unsigned state) {
  TRect inside = rect;
  // A pushed button and a checked (toggled) button both sink.
  const bool down = state & (DFCS_PUSHED | DFCS_CHECKED);
  DrawEdge(canvas, inside, down ? EDGE_SUNKEN : EDGE_RAISED, EdgeFlags(state));
  // A button held down as a toggle shows the checked pattern.
  if ((state & DFCS_CHECKED) && !(state & (DFCS_PUSHED | DFCS_TRANSPARENT))) FillChecked(canvas, inside);
  // Only with DFCS_ADJUSTRECT does the caller's rectangle shrink to the inside.
  if (state & DFCS_ADJUSTRECT) rect = inside;
}

void DrawCheckBox(Canvas& canvas, const TRect& rect, unsigned state) {
  // The largest square that fits, centred, so a wide rectangle still gives a square box.
  TRect box = CenteredSquare(rect, std::min(rect.Width(), rect.Height()));
  if (state & (DFCS_MONO | DFCS_FLAT)) {
    canvas.FillRect(box, (state & DFCS_MONO) ? clWindowFrame : clBtnShadow);
    box = InflateRect(box, -1, -1);
  } else {
    DrawEdge(canvas, box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  }
  // The low five bits hold the shape, and a three-state box is the one whose shape is
  // DFCS_BUTTON3STATE (0x8); a plain check box has shape 0.
  const bool threeState = (state & 0x1F) == DFCS_BUTTON3STATE;
  const bool checked = state & DFCS_CHECKED;
  // A checked three-state box gets the checked pattern behind a grey tick; a checked plain box
  // gets a plain field with a tick in clWindowText.
  if (threeState && checked) {
    FillChecked(canvas, box);
  } else {
    canvas.FillRect(box, (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? clBtnFace : clWindow);
  }
  if (!checked) return;
  const bool grey = threeState || (state & DFCS_INACTIVE);
  DrawCheckMark(canvas, box.Left + (box.Width() - kCheckMarkSize) / 2,
                box.Top + (box.Height() - kCheckMarkSize) / 2, grey ? clGrayText : clWindowText);
}

void DrawRadioButton(Canvas& canvas, const TRect& rect, unsigned state) {
  const int side = std::min(rect.Width(), rect.Height());
  const TRect box = CenteredSquare(rect, side);
  QPainter& painter = canvas.Painter();
  painter.save();
  // Antialiasing is off so that the arcs land on whole pixels like the rest of the drawing.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto ring = [&painter](const TRect& r, TColor upperLeft, TColor lowerRight) {
    // One pixel less each way, because Qt's outline of a QRect covers one pixel past its width and
    // height.
    const QRect q(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
    painter.setPen(QPen(ToQColor(upperLeft), 0));
    // Qt angles count in sixteenths of a degree anticlockwise from three o'clock, so 45 to 225
    // degrees is the upper-left half and 225 onward is the lower-right half.
    painter.drawArc(q, 45 * 16, 180 * 16);
    painter.setPen(QPen(ToQColor(lowerRight), 0));
    painter.drawArc(q, 225 * 16, 180 * 16);
  };
  const auto disc = [&painter](const TRect& r, TColor c) {
    painter.setPen(QPen(ToQColor(c), 0));
    painter.setBrush(ToQColor(c));
    painter.drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
  };
  // The field is filled first so that the rings are drawn over its edge.
  disc(InflateRect(box, -1, -1), (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? clBtnFace : clWindow);
  if (state & (DFCS_MONO | DFCS_FLAT)) {
    const TColor frame = (state & DFCS_MONO) ? clWindowFrame : clBtnShadow;
    ring(box, frame, frame);
  } else {
    ring(box, clBtnShadow, clBtnHighlight);
    // The inner ring uses the darker shadow and the lighter highlight, giving two shades on each
    // side.
    ring(InflateRect(box, -1, -1), cl3DDkShadow, cl3DLight);
  }
  painter.restore();
  if (state & DFCS_CHECKED) {
    // The dot is a third of the box and at least 2 pixels: side 13 gives 4.
    FillDot(canvas, CenteredSquare(box, std::max(2, side / 3)), (state & DFCS_INACTIVE) ? clGrayText : clWindowText);
  }
}

void DrawScrollArrow(Canvas& canvas, TRect& rect, unsigned state, ArrowDirection direction) {
  TRect face = rect;
  const bool pushed = state & DFCS_PUSHED;
  // A pressed arrow button flattens to a one-pixel shadow frame.
  DrawEdge(canvas, face, pushed ? EDGE_SUNKEN : EDGE_RAISED, EdgeFlags(state) | (pushed ? BF_FLAT : 0u));
  // Four pixels go to the border and a third of the rest becomes the arrow depth: a 16-pixel
  // button gives depth 4 and a 7-pixel base.
  const int depth = std::max(1, (std::min(rect.Width(), rect.Height()) - 4) / 3);
  // A pressed arrow moves one pixel down and right.
  const TRect area = pushed ? OffsetRect(rect, 1, 1) : rect;
  if (state & DFCS_INACTIVE) {
    // A highlight copy one pixel lower right, with the shadow arrow on top, gives the embossed
    // look of a disabled arrow.
    DrawArrow(canvas, OffsetRect(area, 1, 1), direction, depth, clBtnHighlight);
    DrawArrow(canvas, area, direction, depth, clBtnShadow);
  } else {
    DrawArrow(canvas, area, direction, depth, clBtnText);
  }
  if (state & DFCS_ADJUSTRECT) rect = face;
}

// Menu marks use only the shape; all state bits are ignored.
bool DrawMenuMark(Canvas& canvas, const TRect& rect, unsigned shape) {
  const int side = std::min(rect.Width(), rect.Height());
  switch (shape) {
    case DFCS_MENUCHECK:
      canvas.FillRect(rect, clWhite);
      DrawCheckMark(canvas, rect.Left + (rect.Width() - kCheckMarkSize) / 2,
                    rect.Top + (rect.Height() - kCheckMarkSize) / 2, clBlack);
      return true;
    case DFCS_MENUBULLET:
      canvas.FillRect(rect, clWhite);
      FillDot(canvas, CenteredSquare(rect, std::max(2, side / 3)), clBlack);
      return true;
    case DFCS_MENUARROW:
      canvas.FillRect(rect, clWhite);
      DrawArrow(canvas, rect, ArrowDirection::Right, std::max(1, side / 3), clBlack);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool DrawFrameControl(Canvas& canvas, TRect& rect, unsigned kind, unsigned state) {
  // The low byte picks the shape; only the DFCS_ state bits lie above it.
  const unsigned shape = state & 0xFF;
  switch (kind) {
    case DFC_BUTTON:
      switch (shape) {
        case DFCS_BUTTONPUSH:
          DrawPushButton(canvas, rect, state);
          return true;
        case DFCS_BUTTONCHECK:
        case DFCS_BUTTON3STATE:
          DrawCheckBox(canvas, rect, state);
          return true;
        case DFCS_BUTTONRADIO:
          DrawRadioButton(canvas, rect, state);
          return true;
        default:
          return false;
      }
    case DFC_SCROLL:
      switch (shape) {
        case DFCS_SCROLLUP:
          DrawScrollArrow(canvas, rect, state, ArrowDirection::Up);
          return true;
        case DFCS_SCROLLDOWN:
        // The combo-box button draws the same arrow as scroll-down.
        case DFCS_SCROLLCOMBOBOX:
          DrawScrollArrow(canvas, rect, state, ArrowDirection::Down);
          return true;
        case DFCS_SCROLLLEFT:
          DrawScrollArrow(canvas, rect, state, ArrowDirection::Left);
          return true;
        case DFCS_SCROLLRIGHT:
          DrawScrollArrow(canvas, rect, state, ArrowDirection::Right);
          return true;
        default:
          return false;
      }
    case DFC_MENU:
      return DrawMenuMark(canvas, rect, shape);
    default:
      return false;
  }
}
