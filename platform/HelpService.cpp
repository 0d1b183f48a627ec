/*
 * Loads a help set from a folder of pages and small text index files, and passes contents, search
 * and context requests to a viewer callback. HelpService reloads the set through Available on
 * every request and reports a missing contents page through the notice callback.
 * InstallAsF1Handler routes the F1 context numbers from HelpContext.h into Context.
 */
#include "platform/HelpService.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "platform/HelpContext.h"
#include "platform/core/Paths.h"

namespace {

// The lines of a small text file of the set, without comments and blanks.
QStringList Lines(const QString& path) {
  QFile file(path);
  QStringList lines;
  // An unreadable or missing file gives no lines, just like an empty one.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (!line.isEmpty() && !line.startsWith('#')) lines << line;
  }
  return lines;
}

}  // namespace

HelpSet HelpSet::Load(const QString& folder) {
  HelpSet set;
  set.folder_ = folder;
  // Only the contents page decides validity; without contexts.txt or keywords.txt the maps stay
  // empty.
  set.valid_ = QFileInfo(set.ContentsPage()).isFile();
  if (!set.valid_) return set;
  for (const QString& line : Lines(folder + "/contexts.txt")) {
    const qsizetype space = line.indexOf(' ');
    bool number = false;
    // A line without a space fails the space check and is skipped. "12 page.html" maps 12 to
    // "page.html", and a later line with the same number replaces it.
    const int context = line.left(space).toInt(&number);
    if (!number || space <= 0) continue;
    const QString page = line.mid(space + 1).trimmed();
    const QString fileDialog = "file-dialog ";
    // "7 file-dialog open.html" fills the file-dialog map only, so a number can have both pages.
    if (page.startsWith(fileDialog))
      set.fileDialogPages_[context] = page.mid(fileDialog.size()).trimmed();
    else
      set.contexts_[context] = page;
  }
  for (const QString& line : Lines(folder + "/keywords.txt")) {
    // The last bar splits the line, so a keyword may itself contain '|': "a|b|p.html" gives the
    // keyword "a|b".
    const qsizetype bar = line.lastIndexOf('|');
    if (bar > 0) set.keywords_.emplace_back(line.left(bar).trimmed(), line.mid(bar + 1).trimmed());
  }
  return set;
}

QString HelpSet::PageOf(int context, HelpAsker asker) const {
  if (asker == HelpAsker::FileDialog) {
    // With no file-dialog page the lookup falls through to the ordinary context page.
    if (const auto own = fileDialogPages_.find(context); own != fileDialogPages_.end()) return folder_ + "/" + own->second;
  }
  const auto found = contexts_.find(context);
  return found == contexts_.end() ? QString() : folder_ + "/" + found->second;
}

HelpService::HelpService(QString folder, Viewer viewer, Notice notice)
    : folder_(std::move(folder)), viewer_(std::move(viewer)), notice_(std::move(notice)) {}

QString HelpService::DefaultFolder() { return QString::fromStdString(ApplicationDir()) + "Help"; }

bool HelpService::Available() {
  set_ = HelpSet::Load(folder_);
  // The notice comes once per failing request, since every request reloads the set.
  if (!set_.Valid() && notice_) notice_("Help file not found: " + set_.ContentsPage());
  return set_.Valid();
}

void HelpService::Contents() {
  if (Available()) viewer_(set_, set_.ContentsPage(), QString());
}

void HelpService::Search(const QString& key) {
  if (Available()) viewer_(set_, QString(), key);
}

void HelpService::Context(int number, HelpAsker asker) {
  if (!Available()) return;
  const QString page = set_.PageOf(number, asker);
  // A page that is listed but missing on disk also falls back to the contents.
  viewer_(set_, page.isEmpty() || !QFileInfo(page).isFile() ? set_.ContentsPage() : page, QString());
}

void HelpService::InstallAsF1Handler() {
  // The handler keeps `this`, so the service must stay alive while it is installed.
  SetHelpContextHandler([this](int context, HelpAsker asker) { Context(context, asker); });
}
