#pragma once
#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QDynamicPropertyChangeEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QShowEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

#include <utility>
#include <vector>

#include "controls/extension/DialogCodes.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Hints.h"
#include "platform/NotifyEvent.h"

// The extension layer every decorated control derives from: one set of
// overridable hooks for what happens to a control (shown, enabled, font,
// text, hint, mouse enter and leave, focus, size, children, dialog keys,
// background), each defaulting to the Qt class's own handling, plus a hint
// colour of its own and mouse enter and leave events.

// A hint about to be shown; HintShow may change it.
struct THintInfo {
  QWidget* HintControl = nullptr;
  QPoint HintPos;     // on the screen
  QString HintStr;
  QRect CursorRect;   // in HintControl; the hint goes when the pointer leaves it
};

// The state and hooks shared by every extended control, whatever its Qt class.
class ExControlBase {
 public:
  virtual ~ExControlBase();
  ExControlBase(const ExControlBase&) = delete;
  ExControlBase& operator=(const ExControlBase&) = delete;

  // The application's hint colour while the pointer is inside the control;
  // clNone leaves it as it is. A new control starts with the application's
  // hint colour of the moment.
  TColor HintColor() const { return hintColor_; }
  void SetHintColor(TColor color) { hintColor_ = color; }
  bool MouseInControl() const { return mouseInside_; }

  TNotifyEvent OnParentColorChange;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Tells every extended control of the window where the focus now is
  // (FocusChanged). Runs by itself on every focus change of the application.
  static void BroadcastFocusChanged(QWidget* window, QWidget* focused);

 protected:
  explicit ExControlBase(QWidget& self);

  virtual void VisibleChanged() = 0;   // shown or hidden by its own setting
  virtual void EnabledChanged() = 0;
  virtual void TextChanged() = 0;      // the caption
  virtual void FontChanged() = 0;
  // Only for a control that follows its parent's font; by default the
  // control's font changed with it.
  virtual void ParentFontChanged() { FontChanged(); }
  virtual void ParentShowHintChanged() {}
  // A character offered as an accelerator; true takes it.
  virtual bool WantDialogChar(int key, TShiftState shift, const QString& keyText) = 0;
  // True keeps the hint from showing.
  virtual bool HintShow(THintInfo& info);
  // The pointer came into the control itself (nullptr) or, passed on by
  // the platform, into one of its children.
  virtual void MouseEnter(QWidget* control) = 0;
  virtual void MouseLeave(QWidget* control) = 0;
  // The focus moved to `focused`, somewhere in the control's window.
  virtual void FocusChanged(QWidget* focused);
  virtual void CursorChanged() = 0;
  virtual void ShowingChanged() = 0;   // became visible on the screen or stopped being
  virtual void ShowHintChanged() = 0;
  // A child widget comes or goes. Qt tells only afterwards, so both run
  // then, Changing first; Changed hands the event to the Qt class. A child
  // that goes may be half destroyed: only its address counts.
  virtual void ControlsListChanging(QWidget* control, bool inserting);
  virtual void ControlsListChanged(QWidget* control, bool inserting) = 0;
  // The keys the control keeps while it has the focus; starts as those of
  // its Qt class with dlgKeepNative.
  virtual void GetDialogCodes(TDialogCodes& codes) const;
  // Focus came from `previous` or went to `next` (either may be nullptr);
  // not called when the control did not survive its focus handling.
  virtual void FocusSet(QWidget* previous);
  virtual void FocusKilled(QWidget* next);
  // Painted first on every paint, with the clip of the paint.
  virtual void EraseBackground(Canvas& canvas);
  virtual void SizeChanged();

  // The default of MouseEnter and MouseLeave: only the control's own enter
  // sets MouseInControl, gives the application the control's hint colour
  // (keeping the previous one) and fires OnMouseEnter; only the matching
  // leave gives the previous colour back, even with HintColor clNone, and
  // fires OnMouseLeave.
  void HandleMouseEnter(QWidget* entered);
  void HandleMouseLeave(QWidget* left);
  // The hover state taken again from the pointer, after a press or a
  // release: the control counts as hovered while it is enabled, is the
  // control under the pointer and the application is in the foreground
  // (IsForegroundTask); a change runs MouseEnter or MouseLeave.
  void CheckHover();
  // Passes the control's own enter or leave, or one passed to it, on to
  // the parent when that is an extended control.
  void ForwardMouseEnter(QWidget* control);
  void ForwardMouseLeave(QWidget* control);
  // Runs ParentShowHintChanged of every direct child extended control.
  void NotifyChildrenShowHintChanged();
  // The focus widget before the change being delivered.
  static QWidget* PreviousFocus();
  // The widget a child that comes or goes is; nullptr for other objects.
  // A widget being destroyed is no longer one to Qt, so the widget
  // children are remembered as they come.
  QWidget* TrackWidgetChild(QObject* child, bool added);

 private:
  QWidget& self_;
  std::vector<QWidget*> widgetChildren_;
  TColor hintColor_;
  TColor savedHintColor_ = clNone;
  bool mouseInside_ = false;
};

// The layer over one Qt widget class (through ControlMixin); event() turns
// the Qt events into the hooks.
template <class QtBase>
class ExControl : public ControlMixin<QtBase>, public ExControlBase {
  using Inherited = ControlMixin<QtBase>;

 public:
  template <class... Args>
  explicit ExControl(Args&&... args)
      : Inherited(std::forward<Args>(args)...), ExControlBase(static_cast<QWidget&>(*this)) {}

  // The caption is kept as the widget's window title, which is a form's title.
  QString Caption() const { return this->windowTitle(); }
  void SetCaption(const QString& caption) { this->setWindowTitle(caption); }

  unsigned DialogCodes(unsigned native) const override {
    const unsigned own = Inherited::DialogCodes(native);
    TDialogCodes codes = DialogCodesOfNative(own);
    GetDialogCodes(codes);
    return NativeOfDialogCodes(codes, own);
  }
  bool DialogChar(char16_t ch, TShiftState shift) override { return WantDialogChar(ch, shift, QString(QChar(ch))); }

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        VisibleChanged();
        return true;
      case QEvent::EnabledChange:
        EnabledChanged();
        return true;
      case QEvent::WindowTitleChange:
        TextChanged();
        return true;
      case QEvent::FontChange:
        if (this->ParentFont()) {
          ParentFontChanged();
        } else {
          FontChanged();
        }
        return true;
      case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() != kShowHintProperty) break;
        ShowHintChanged();
        return true;
      case QEvent::ToolTip:
        return ShowHintFor(static_cast<QHelpEvent*>(e));
      case QEvent::Enter:
        MouseEnter(nullptr);
        return true;
      case QEvent::Leave:
        MouseLeave(nullptr);
        return true;
      case QEvent::CursorChange:
        CursorChanged();
        return true;
      case QEvent::Show:
      case QEvent::Hide:
        ShowingChanged();
        return true;
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved: {
        const bool inserting = e->type() == QEvent::ChildAdded;
        QWidget* child = TrackWidgetChild(static_cast<QChildEvent*>(e)->child(), inserting);
        if (!child) break;
        ControlsListChanging(child, inserting);
        ControlsListChanged(child, inserting);
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        return DeliverFocus(e);
      case QEvent::Resize:
        SizeChanged();
        break;
      case QEvent::Paint:
        PaintBackground(static_cast<QPaintEvent*>(e)->region());
        break;
      default:
        break;
    }
    return Inherited::event(e);
  }

  // Defaults: the Qt class's handling of the event, made afresh.
  void VisibleChanged() override { Inherit(this->isHidden() ? QEvent::HideToParent : QEvent::ShowToParent); }
  void EnabledChanged() override { Inherit(QEvent::EnabledChange); }
  void TextChanged() override { Inherit(QEvent::WindowTitleChange); }
  void FontChanged() override { Inherit(QEvent::FontChange); }
  void CursorChanged() override { Inherit(QEvent::CursorChange); }
  void ShowingChanged() override { Inherit(this->isVisible() ? QEvent::Show : QEvent::Hide); }
  void ShowHintChanged() override {
    QDynamicPropertyChangeEvent fresh(kShowHintProperty);
    Inherited::event(&fresh);
    NotifyChildrenShowHintChanged();
  }
  void ParentColorChanged() override {
    Inherited::ParentColorChanged();
    if (OnParentColorChange) OnParentColorChange(this);
  }
  // Qt has no accelerator handling of its own here; the class below sees
  // Alt and no other key state, as the platform passes it on.
  bool WantDialogChar(int key, TShiftState shift, const QString& keyText) override {
    (void)keyText;
    return Inherited::DialogChar(static_cast<char16_t>(key), shift & ssAlt);
  }
  void MouseEnter(QWidget* control) override {
    HandleMouseEnter(control);
    if (!control) Inherit(QEvent::Enter);
    ForwardMouseEnter(control);
  }
  void MouseLeave(QWidget* control) override {
    HandleMouseLeave(control);
    if (!control) Inherit(QEvent::Leave);
    ForwardMouseLeave(control);
  }
  void ControlsListChanged(QWidget* control, bool inserting) override {
    QChildEvent fresh(inserting ? QEvent::ChildAdded : QEvent::ChildRemoved, control);
    Inherited::event(&fresh);
  }

 private:
  void Inherit(QEvent::Type type) {
    switch (type) {
      case QEvent::Show: {
        QShowEvent fresh;
        Inherited::event(&fresh);
        return;
      }
      case QEvent::Hide: {
        QHideEvent fresh;
        Inherited::event(&fresh);
        return;
      }
      case QEvent::Enter: {
        const QPointF global = QCursor::pos();
        const QPointF local = this->mapFromGlobal(global);
        QEnterEvent fresh(local, local, global);
        Inherited::event(&fresh);
        return;
      }
      default: {
        QEvent fresh(type);
        Inherited::event(&fresh);
        return;
      }
    }
  }

  bool ShowHintFor(QHelpEvent* e) {
    if (!this->ShowHint() || this->Hint().isEmpty()) return Inherited::event(e);
    THintInfo info{this, e->globalPos(), this->Hint(), this->rect()};
    if (HintShow(info) || info.HintStr.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(info.HintPos, info.HintStr, info.HintControl, info.CursorRect);
    }
    return true;
  }

  // The control's own focus handling may delete it; the hook then stays away.
  bool DeliverFocus(QEvent* e) {
    const bool in = e->type() == QEvent::FocusIn;
    const QPointer<QWidget> other = in ? PreviousFocus() : QApplication::focusWidget();
    const QPointer<QWidget> alive = this;
    const bool result = Inherited::event(e);
    if (!alive) return result;
    if (in) {
      FocusSet(other);
    } else {
      FocusKilled(other);
    }
    return result;
  }

  void PaintBackground(const QRegion& region) {
    QPainter painter(this);
    painter.setClipRegion(region);
    Canvas canvas(painter);
    EraseBackground(canvas);
  }
};
