#pragma once
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

#include "platform/AlignLayout.h"
#include "platform/DialogKeys.h"
#include "platform/core/Colors.h"

// What every control of the class library has beside its Qt class: a
// colour that can follow the parent's, a font that can follow the parent's,
// a hint, tab order and stop, alignment and anchors, a popup menu (a
// control without one uses its nearest parent's), a help context, and the
// loading bracket during which a control is being set up. Made for a Qt
// widget class by ControlMixin.
class Control : public DialogKeyTarget {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  ~Control() override = default;

  QWidget& Widget() { return self_; }
  const QWidget& Widget() const { return self_; }

  TColor Color() const { return color_; }
  // Setting a colour stops following the parent.
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  // Following the parent takes its colour at once.
  void SetParentColor(bool follow);

  bool ParentFont() const;
  void SetParentFont(bool follow);

  QString Hint() const { return hint_; }
  void SetHint(const QString& hint) { hint_ = hint; }
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool ParentShowHint() const;
  void SetParentShowHint(bool follow);

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const;
  void SetTabStop(bool stop);

  TAlign Align() const;
  void SetAlign(TAlign align);
  TAnchors Anchors() const;
  void SetAnchors(TAnchors anchors);

  QMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  int HelpContext() const;
  void SetHelpContext(int context);

  // Between BeginLoad and Loaded the control is being set up: setters that
  // depend on other settings wait for Loaded. Overrides of Loaded call this
  // one first.
  void BeginLoad() { loading_ = true; }
  virtual void Loaded() { loading_ = false; }
  bool IsLoading() const { return loading_; }

 protected:
  // `colorRole` is the palette role that shows Color: the face of most
  // controls, the background of edits and lists.
  Control(QWidget& self, QPalette::ColorRole colorRole, TColor defaultColor);

  // After Color changed, by a setter or by following the parent.
  virtual void ColorChanged() {}
  // The parent's colour changed. By default a control that follows its
  // parent takes the new colour.
  virtual void ParentColorChanged();

  // The control's share of its widget's events (popup menu, hint, a new
  // parent); true when the event was handled.
  bool HandleControlEvent(QEvent* event);

 private:
  void ApplyColor(TColor color);

  QWidget& self_;
  QPalette::ColorRole colorRole_;
  TColor color_;
  bool parentColor_ = false;
  QString hint_;
  QPointer<QMenu> popupMenu_;
  bool loading_ = false;
};

// The popup menu of a widget: its own, or that of its nearest parent
// control that has one; nullptr when none has.
QMenu* FindPopupMenu(const QWidget* widget);

// A Qt widget class with the Control members. Edits and lists show Color
// as their background (clWindow by default), other controls as their face
// (clBtnFace).
template <class QtBase>
class ControlMixin : public QtBase, public Control {
  static constexpr bool kShowsBase =
      std::is_base_of_v<QLineEdit, QtBase> || std::is_base_of_v<QAbstractScrollArea, QtBase>;

 public:
  template <class... Args>
  explicit ControlMixin(Args&&... args)
      : QtBase(std::forward<Args>(args)...),
        Control(*this, kShowsBase ? QPalette::Base : QPalette::Window, kShowsBase ? clWindow : clBtnFace) {}

 protected:
  bool event(QEvent* event) override { return HandleControlEvent(event) || QtBase::event(event); }
};
