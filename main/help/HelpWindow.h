#pragma once
#include <QWidget>

#include "platform/HelpService.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

// The help window: the pages of the help set in a browser with Contents,
// Back and Forward, beside the keyword index with a search line that
// selects the first keyword starting with what is typed (in any case), or
// says under the line that none does.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a page of the set; with an empty page, the index searched for
  // `searchKey` with the focus on the search line.
  void Show(const HelpSet& set, const QString& page, const QString& searchKey);

  QTextBrowser* Browser() const { return browser_; }
  QLineEdit* SearchLine() const { return search_; }
  QListWidget* Index() const { return index_; }
  QLabel* NoMatch() const { return noMatch_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Asked from a modal window, the help is that window's own: above it and
  // taking input while any other window waits behind it. Without one it is
  // a window of its own.
  void BelongTo(QWidget* owner);
  void FillIndex();
  void SelectFirstMatch(const QString& key);
  void OpenSelectedKeyword();

  HelpSet set_;
  QToolButton* contents_;
  QToolButton* back_;
  QToolButton* forward_;
  QLineEdit* search_;
  QLabel* noMatch_;
  QListWidget* index_;
  QTextBrowser* browser_;
};

// The help service's viewer: one help window for the program, made at the
// first request and brought forward at each.
HelpService::Viewer HelpWindowViewer();
// That window, when it has been made.
HelpWindow* TheHelpWindow();
