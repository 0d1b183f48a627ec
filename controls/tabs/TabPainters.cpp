/*
 * Keeps the list of page controls each tab painter serves, repaints them when the painter changes
 * or is destroyed, and draws single tabs for the default painter. Registering connects to the
 * control's destroyed signal, so the list drops a deleted control without an unregister call. The
 * default DrawTab fills the tab with the gradient for its state. It then asks LayOutTabParts where
 * the divider, image and caption go, and draws only the parts that are present.
 */
#include "controls/tabs/TabPainters.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "controls/drawing/GradientFill.h"
#include "controls/tabs/PageControl.h"

TVcTabControlPainter::TVcTabControlPainter(QObject* owner) : QObject(owner) {}

// The controls lose their painter with it and draw their own tabs again.
TVcTabControlPainter::~TVcTabControlPainter() {
  for (const QPointer<QWidget>& control : controls_) {
    if (control) control->update();
  }
}

void TVcTabControlPainter::RegisterControl(TVcPageControl* control) {
  // Null or already registered controls are ignored, so a control appears at most once and holds a
  // single destroyed connection.
  if (!control || IsRegistered(control)) return;
  QWidget* widget = control;
  controls_ << widget;
  // The filter compares against the captured raw pointer and also drops any entry whose QPointer
  // has already gone null.
  connect(widget, &QObject::destroyed, this, [this, widget] {
    controls_.removeIf([widget](const QPointer<QWidget>& c) { return c.data() == widget || !c; });
  });
  widget->update();
}

void TVcTabControlPainter::UnregisterControl(TVcPageControl* control) {
  QWidget* widget = control;
  // removeIf returns the number removed; zero means the control was never registered, and then
  // nothing is disconnected or repainted.
  if (controls_.removeIf([widget](const QPointer<QWidget>& c) { return c.data() == widget; }) == 0) return;
  // Drops the destroyed connection made in RegisterControl, so a later deletion of this control no
  // longer touches the list.
  disconnect(widget, &QObject::destroyed, this, nullptr);
  widget->update();
}

bool TVcTabControlPainter::IsRegistered(const TVcPageControl* control) const {
  const QWidget* widget = control;
  return std::any_of(controls_.begin(), controls_.end(), [widget](const QPointer<QWidget>& c) { return c == widget; });
}

void TVcTabControlPainter::Changed() {
  for (const QPointer<QWidget>& control : controls_) {
    if (control) control->update();
  }
}

namespace {

// Falls back to the application font when the owner is not a widget, which includes a null owner.
TFont OwnerFont(const QObject* owner) {
  const auto* widget = qobject_cast<const QWidget*>(owner);
  return TFont(widget ? widget->window()->font() : QApplication::font(), clWindowText);
}

}  // namespace

TVcTabDefaultPainter::TVcTabDefaultPainter(QObject* owner)
    : TVcTabControlPainter(owner),
      activeFont_(OwnerFont(owner)),
      disabledFont_(OwnerFont(owner)),
      inactiveFont_(OwnerFont(owner)) {
  // The three fonts start alike and differ only in colour: highlight for the active tab, grey text
  // for disabled tabs, window text for inactive ones.
  activeFont_.Color = clHighlight;
  disabledFont_.Color = clGrayText;
}

void TVcTabDefaultPainter::DrawTab(TVcPageControl&, Canvas& canvas, const ImageList* images, int imageIndex,
                                   const QString& caption, const TRect& rect, bool active, bool enabled) {
  // Disabled is tested first, so a disabled page's tab gets the disabled gradient and font even
  // when it is active.
  if (!enabled) {
    GradientFillRect(canvas, rect, disabledColorFrom_, disabledColorTo_, disabledDirection_, 255);
    canvas.Font = disabledFont_;
  } else if (active) {
    GradientFillRect(canvas, rect, activeColorFrom_, activeColorTo_, activeDirection_, 255);
    canvas.Font = activeFont_;
  } else {
    GradientFillRect(canvas, rect, inactiveColorFrom_, inactiveColorTo_, inactiveDirection_, 255);
    canvas.Font = inactiveFont_;
  }
  // An image index outside the list counts as no image, and the layout then reserves no width for
  // one.
  const bool hasImage = images && imageIndex >= 0 && imageIndex < images->Count();
  const TabParts parts = LayOutTabParts(rect, glyphLayout_, hasImage, hasImage ? images->Width() : 0, divider_,
                                        !caption.isEmpty(), active);
  if (parts.Divider) {
    const TabDivider& line = *parts.Divider;
    // A shadow line, then a highlight line one pixel right and down, give the divider an etched
    // look.
    canvas.FillRect(Rect(line.Left, line.Y, line.Right, line.Y + 1), clBtnShadow);
    canvas.FillRect(Rect(line.Left + 1, line.Y + 1, line.Right + 1, line.Y + 2), clBtnHighlight);
  }
  if (parts.Image) {
    const TRect& cell = *parts.Image;
    // Saving and restoring the painter keeps whatever images->Draw changes from carrying over to
    // the caption.
    canvas.Painter().save();
    images->Draw(canvas, cell.Left + (cell.Width() - images->Width()) / 2,
                 cell.Top + (cell.Height() - images->Height()) / 2, imageIndex, enabled);
    canvas.Painter().restore();
  }
  if (!caption.isEmpty()) {
    canvas.Brush.Style = bsClear;
    TRect text = parts.Text;
    canvas.DrawText(caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // The focus rectangle sits 3 pixels inside the tab on every side.
  if (active && showFocus_) canvas.DrawFocusRect(InflateRect(rect, -3, -3));
}
