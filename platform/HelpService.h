#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/HelpContext.h"

// The program's help: a folder of HTML pages with
//   index.html     the contents,
//   contexts.txt   one "<number> <page>" a line: the page of a help context;
//                  "<number> file-dialog <page>": the page a file dialog of
//                  that number shows instead,
//   keywords.txt   one "<keyword>|<page>" a line, in the order the index lists them.
// Lines starting with '#' are comments.
class HelpSet {
 public:
  // The set in `folder`; empty (Valid() false) when it has no contents page.
  static HelpSet Load(const QString& folder);

  bool Valid() const { return valid_; }
  const QString& Folder() const { return folder_; }
  QString ContentsPage() const { return folder_ + "/index.html"; }
  // The page of a context number; empty when it has none. A file dialog's
  // own page comes first for a file dialog.
  QString PageOf(int context, HelpAsker asker = HelpAsker::Control) const;
  // Keyword and page, in index order.
  const std::vector<std::pair<QString, QString>>& Keywords() const { return keywords_; }
  const std::map<int, QString>& Contexts() const { return contexts_; }

 private:
  QString folder_;
  bool valid_ = false;
  std::map<int, QString> contexts_;
  std::map<int, QString> fileDialogPages_;
  std::vector<std::pair<QString, QString>> keywords_;
};

// Shows the help set: its contents, a keyword search, or the page of a
// context number (the contents for a number without a page). Without a
// help set each request gives one notice, "Help file not found: <path>".
class HelpService {
 public:
  // Shows a page of the set, or (with an empty page) the keyword search
  // with a key typed in.
  using Viewer = std::function<void(const HelpSet& set, const QString& page, const QString& searchKey)>;
  // The program's message box.
  using Notice = std::function<void(const QString& text)>;

  HelpService(QString folder, Viewer viewer, Notice notice);

  // The folder "Help" beside the program.
  static QString DefaultFolder();

  void Contents();
  void Search(const QString& key);
  void Context(int number, HelpAsker asker = HelpAsker::Control);
  // F1 (the focused control's or highlighted menu item's context) comes here.
  void InstallAsF1Handler();

 private:
  // The set as it is now, loaded anew for each request so that a set
  // installed while the program runs is found.
  bool Available();

  QString folder_;
  Viewer viewer_;
  Notice notice_;
  HelpSet set_;
};
