#pragma once
#include <QAction>
#include <QPointer>
#include <QString>

#include "platform/ImageList.h"
#include "platform/NotifyEvent.h"
#include "platform/core/VirtualKeys.h"

// A command that controls can be tied to (ActionLink.h). Its caption,
// enabled state, visibility, check state and trigger are QAction's, so
// menus and tool bars show it as Qt does; beside them it has a hint, a
// picture of an image list, a shortcut word, a help topic and a group
// number. Every change is announced by QAction::changed() (the image list
// and index also by ImageChanged()), which the links of the action follow.
class TAction : public QAction {
  Q_OBJECT

 public:
  explicit TAction(QObject* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  // Also the tool tip of the menus and tool bars that show the action.
  QString Hint() const { return hint_; }
  void SetHint(const QString& hint);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }
  bool Visible() const { return isVisible(); }
  void SetVisible(bool visible) { setVisible(visible); }
  bool Checked() const { return isChecked(); }
  // A checked action is a checkable one from then on.
  void SetChecked(bool checked);
  // The image list the action's pictures come from.
  ImageList* Images() const { return images_; }
  void SetImages(ImageList* images);
  // -1 for none.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // 0 for none; kept as the QAction's shortcut.
  TShortCut ShortCut() const;
  void SetShortCut(TShortCut shortcut);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context);
  // 0: in no group.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int group);

  // What the action does; also run when Qt triggers it (a menu item, a
  // tool button). Its sender is the action, or the control that runs it
  // through TActionExecute.
  TNotifyEvent OnExecute;

 signals:
  // The image list or the index changed.
  void ImageChanged();

 private:
  void Changed() { emit changed(); }

  QString hint_;
  QPointer<ImageList> images_;
  int imageIndex_ = -1;
  int helpContext_ = 0;
  int groupIndex_ = 0;
};

// The event a control takes from its action: it runs the action's
// OnExecute of the moment, so a control keeps following the action when
// the action's handler is replaced. Tells itself apart from events of the
// control's own (IsActionExecute).
struct TActionExecute {
  QPointer<TAction> Action;
  void operator()(QObject* sender) const;
};
bool IsActionExecute(const TNotifyEvent& event, const TAction* action);
