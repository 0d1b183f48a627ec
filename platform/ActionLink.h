#pragma once
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "platform/Action.h"
#include "platform/Control.h"
#include "platform/OwnSettings.h"

// What ties a client (a control) to an action. A value of the client is
// "linked" while it is the one the action gives it; when the action's value
// changes, a linked client value follows and one the client set for itself
// stays. After the values, OnChange tells the client that the action
// changed (its ActionChange, ActionClient.h).

// The action's values as a link last saw them.
struct TActionValues {
  QString Caption;
  QString Hint;
  int ImageIndex = -1;
  TShortCut ShortCut = 0;
  int HelpContext = 0;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  int GroupIndex = 0;
};
TActionValues ValuesOf(const TAction& action);

class TActionLink {
 public:
  TActionLink() = default;
  virtual ~TActionLink();
  TActionLink(const TActionLink&) = delete;
  TActionLink& operator=(const TActionLink&) = delete;

  TAction* Action() const { return action_; }
  // The link follows the action from now on; nullptr lets go of it. An
  // action that is destroyed lets go of its links.
  void SetAction(TAction* action);

  std::function<void(TAction& action)> OnChange;

  // Whether each client value is the action's. Here: while there is an
  // action; client links also compare the client's value.
  virtual bool IsCaptionLinked() const { return action_; }
  virtual bool IsCheckedLinked() const { return action_; }
  virtual bool IsEnabledLinked() const { return action_; }
  virtual bool IsGroupIndexLinked() const { return action_; }
  virtual bool IsHelpContextLinked() const { return action_; }
  virtual bool IsHintLinked() const { return action_; }
  virtual bool IsImageIndexLinked() const { return action_; }
  virtual bool IsShortCutLinked() const { return action_; }
  virtual bool IsVisibleLinked() const { return action_; }
  virtual bool IsOnExecuteLinked() const { return action_; }

 protected:
  // The action's values before the change being passed on, as the Is...
  // answers compare them.
  const TActionValues& Linked() const { return linked_; }

  // A value of the action changed to `value`; called while the answers
  // still compare with the previous value, so a client link writes its
  // client's value when linked. Here: nothing.
  virtual void SetCaption(const QString& value) { (void)value; }
  virtual void SetChecked(bool value) { (void)value; }
  virtual void SetEnabled(bool value) { (void)value; }
  virtual void SetGroupIndex(int value) { (void)value; }
  virtual void SetHelpContext(int value) { (void)value; }
  virtual void SetHint(const QString& value) { (void)value; }
  virtual void SetImageIndex(int value) { (void)value; }
  virtual void SetShortCut(TShortCut value) { (void)value; }
  virtual void SetVisible(bool value) { (void)value; }

 private:
  void ActionChanged();
  void Release();

  QPointer<TAction> action_;
  TActionValues linked_;
  QMetaObject::Connection changed_;
  QMetaObject::Connection destroyed_;
};

// The link of a control: its caption (window title), enabled state, hint,
// help topic and visibility, and the click event it was given, which the
// client passes (nullptr for none).
class TControlActionLink : public TActionLink {
 public:
  TControlActionLink(Control& client, TNotifyEvent* onClick);

  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHelpContextLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;
  bool IsOnExecuteLinked() const override;

 protected:
  void SetCaption(const QString& value) override;
  void SetEnabled(bool value) override;
  void SetHelpContext(int value) override;
  void SetHint(const QString& value) override;
  void SetVisible(bool value) override;

  Control& Client() const { return client_; }

 private:
  Control& client_;
  TNotifyEvent* onClick_;
};
