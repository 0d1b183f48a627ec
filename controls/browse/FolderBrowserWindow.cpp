/*
 * Builds the folder dialog's window on a QFileSystemModel seen through FolderFilter, which hides
 * everything outside the chosen root except the chain of folders leading down to it. The
 * constructor lays out only the widgets the options ask for. It also wires the model's background
 * loading to RetrySelection, so a selection asked for before its folder has been read waits in
 * pendingSelection_ and is applied once the row appears. Selection changes flow through
 * CurrentChanged to the edit box, the new-folder button and OnSelectionChanged. accept resolves a
 * typed name against the selection before storing chosen_.
 */
#include "controls/browse/FolderBrowserWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <QScrollBar>

#include <utility>

#include "platform/HelpContext.h"

namespace {

// These bits have the same values as ocFolders, ocNonFolders and ocIncludeHidden, so flags
// returned by the enumeration callback are tested directly.
constexpr std::uint8_t kFolders = 0x01;
constexpr std::uint8_t kNonFolders = 0x02;
constexpr std::uint8_t kHidden = 0x04;
// Both the Help button's x position and the extra room its spacer takes to the left of the other
// buttons.
constexpr int kHelpLeft = 12;

// The name shown for a folder; the root has none of its own.
QString NameOf(const QString& path) {
  // fileName is empty for "/", so the root shows its full path; "/home/a" shows "a".
  const QString name = QFileInfo(path).fileName();
  return name.isEmpty() ? path : name;
}

}  // namespace

// What the tree lists: the root alone at the top, and below it what each
// folder's flags and the item filter let through.
class FolderFilter : public QSortFilterProxyModel {
 public:
  FolderFilter(QFileSystemModel& files, const FolderBrowserSetup& setup, QObject* parent)
      : QSortFilterProxyModel(parent),
        files_(files),
        root_(setup.RootPath),
        defaultFlags_(Has(setup.Options, odIncludeFiles) ? kFolders | kNonFolders : kFolders),
        enumFlags_(setup.EnumFlags),
        shouldShow_(setup.ShouldShow) {
    setSourceModel(&files);
  }

 protected:
  // Tests run in order. With root "/home/a", both "/" and "/home" pass as the way down. "/homer"
  // fails the below-root test. Items under the root are then judged by their parent folder's flags
  // (folder or file, hidden), and last by the ShouldShow callback.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QModelIndex index = files_.index(row, 0, parent);
    const QString path = files_.filePath(index);
    // The way down to the root, and the root itself.
    if (path == root_ || root_.startsWith(path.endsWith(u'/') ? path : path + u'/')) return true;
    if (!IsBelowRoot(path)) return false;
    // Flags belong to the folder being listed, not to the item, so one folder's callback result
    // covers all its children.
    const std::uint8_t flags = FlagsOf(files_.filePath(parent));
    // isDir asks the file system itself while the model has not read the
    // item yet.
    if (!(flags & (files_.isDir(index) ? kFolders : kNonFolders))) return false;
    if (QFileInfo(path).isHidden() && !(flags & kHidden)) return false;
    return !shouldShow_ || shouldShow_(path);
  }

 private:
  bool IsBelowRoot(const QString& path) const {
    // The trailing slash keeps "/home/ab" from counting as below "/home/a".
    return path.startsWith(root_.endsWith(u'/') ? root_ : root_ + u'/');
  }

  // Each folder's flags are asked from the callback once and kept in flags_ for the window's life;
  // flags_ is mutable because filterAcceptsRow is const.
  std::uint8_t FlagsOf(const QString& folder) const {
    if (!enumFlags_) return defaultFlags_;
    auto found = flags_.find(folder);
    if (found == flags_.end()) found = flags_.insert(folder, enumFlags_(folder, defaultFlags_));
    return *found;
  }

  QFileSystemModel& files_;
  QString root_;
  std::uint8_t defaultFlags_;
  std::function<std::uint8_t(const QString&, std::uint8_t)> enumFlags_;
  std::function<bool(const QString&)> shouldShow_;
  mutable QHash<QString, std::uint8_t> flags_;
};

FolderBrowserWindow::FolderBrowserWindow(QWidget* owner, const FolderBrowserSetup& setup)
    : QDialog(owner), options_(setup.Options), files_(new QFileSystemModel(this)) {
  setWindowTitle(QStringLiteral("Select Folder"));
  const bool newStyle = Has(options_, odNewDialogStyle);

  // The model lists files and hidden entries too; FolderFilter alone decides what the tree shows.
  files_->setFilter(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  // Items must be editable so that MakeNewFolder can open the new folder's name for renaming.
  files_->setReadOnly(false);
  // The model watches the whole file system from "/"; the root chosen in the setup only narrows
  // what the filter passes.
  files_->setRootPath(QStringLiteral("/"));
  filter_ = new FolderFilter(*files_, setup, this);

  auto* heading = new QLabel(setup.Heading, this);
  heading->setObjectName(QStringLiteral("heading"));
  heading->setWordWrap(true);
  tree_ = new QTreeView(this);
  tree_->setObjectName(QStringLiteral("tree"));
  tree_->setModel(filter_);
  tree_->setHeaderHidden(true);
  for (int column = 1; column < files_->columnCount(); ++column) tree_->hideColumn(column);
  // The view's root is the parent of the chosen root, so the chosen root is the single top item.
  // For "/" the parent is invalid, which shows the top level, where "/" alone passes.
  tree_->setRootIndex(filter_->mapFromSource(files_->index(setup.RootPath).parent()));
  // Clicks never start a rename; only the explicit edit call in MakeNewFolder does.
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  if (!newStyle && Has(options_, odStatusAvailable)) {
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    layout->addWidget(status_);
  }
  layout->addWidget(tree_, 1);
  if (Has(options_, odEditBox)) {
    editBox_ = new QLineEdit(this);
    editBox_->setObjectName(QStringLiteral("editBox"));
    layout->addWidget(editBox_);
  }
  auto* buttons = new QHBoxLayout;
  // A zero-size spacer ahead of the buttons, widened by AddHelpButton to make room for the Help
  // button.
  helpRoom_ = new QSpacerItem(0, 0);
  buttons->addSpacerItem(helpRoom_);
  if (newStyle && !Has(options_, odNoNewButtonFolder)) {
    newFolder_ = new QPushButton(QStringLiteral("&New Folder"), this);
    newFolder_->setObjectName(QStringLiteral("newFolder"));
    connect(newFolder_, &QPushButton::clicked, this, [this] { MakeNewFolder(); });
    buttons->addWidget(newFolder_);
  }
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("ok"));
  ok_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The file system is read in the background: a folder is selected once
  // the tree has it, and stays in view while the tree fills, until the user
  // scrolls.
  connect(files_, &QFileSystemModel::directoryLoaded, this, [this] { RetrySelection(); });
  connect(filter_, &QAbstractItemModel::rowsInserted, this, [this] {
    RetrySelection();
    KeepSelectionInView();
  });
  connect(filter_, &QAbstractItemModel::layoutChanged, this, [this] { KeepSelectionInView(); });
  // Any scroll-bar action by the user stops KeepSelectionInView from pulling the view back.
  connect(tree_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { followSelection_ = false; });
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { CurrentChanged(current); });

  resize(320, 380);
  // Activating the layout before the first selection gives the tree a geometry to scroll in.
  layout->activate();
  SetSelectionPath(setup.RootPath);
}

QModelIndex FolderBrowserWindow::SourceIndex(const QModelIndex& viewIndex) const {
  return filter_->mapToSource(viewIndex);
}

void FolderBrowserWindow::SetSelectionPath(const QString& path) {
  // cleanPath makes "/home/a/../b/" into "/home/b", matching the model's own paths, so the pending
  // path compares equal on retry.
  const QString clean = QDir::cleanPath(path);
  const QModelIndex index = filter_->mapFromSource(files_->index(clean));
  // Not yet read, or filtered out: the path is remembered and retried on every directoryLoaded and
  // rowsInserted. A path the filter rejects stays pending.
  if (!index.isValid()) {
    pendingSelection_ = clean;
    return;
  }
  pendingSelection_.clear();
  tree_->setCurrentIndex(index);
  tree_->scrollTo(index);
}

void FolderBrowserWindow::RetrySelection() {
  if (!pendingSelection_.isEmpty()) SetSelectionPath(pendingSelection_);
}

void FolderBrowserWindow::KeepSelectionInView() {
  // Only while the user has not scrolled, and only once the tree is visible.
  if (followSelection_ && tree_->isVisible()) tree_->scrollTo(tree_->currentIndex());
}

QString FolderBrowserWindow::SelectionPath() const {
  const QModelIndex current = tree_->currentIndex();
  return current.isValid() ? files_->filePath(SourceIndex(current)) : QString();
}

void FolderBrowserWindow::CurrentChanged(const QModelIndex& current) {
  const QString path = current.isValid() ? files_->filePath(SourceIndex(current)) : QString();
  if (editBox_) editBox_->setText(NameOf(path));
  // A new folder can be made only in a writable directory.
  if (newFolder_) newFolder_->setEnabled(QFileInfo(path).isDir() && QFileInfo(path).isWritable());
  if (OnSelectionChanged) OnSelectionChanged(path);
}

void FolderBrowserWindow::EnableOK(bool enable) { ok_->setEnabled(enable); }

void FolderBrowserWindow::SetStatusText(const QString& text) {
  if (status_) status_->setText(text);
}

// The window's width less the status line's left margin on both sides and 8 more; at width 320 and
// x 9 this gives 294.
int FolderBrowserWindow::StatusWidth() const { return status_ ? width() - 2 * status_->x() - 8 : 0; }

// Only one Help button is made. It is placed by hand over the widened spacer rather than in the
// layout. helpBottomGap_ records its distance to the bottom, which resizeEvent keeps.
void FolderBrowserWindow::AddHelpButton(int helpContext) {
  if (help_) return;
  help_ = new QPushButton(QStringLiteral("&Help"), this);
  help_->setObjectName(QStringLiteral("help"));
  SetHelpContext(help_, helpContext);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpContextFor(help_); });
  // The other buttons move right to make room.
  helpRoom_->changeSize(kHelpLeft + ok_->width(), 0);
  layout()->invalidate();
  layout()->activate();
  help_->setGeometry(kHelpLeft, ok_->y(), ok_->width(), ok_->height());
  helpBottomGap_ = height() - help_->y();
}

void FolderBrowserWindow::MakeNewFolder() {
  const QString parentPath = SelectionPath();
  QString name = QStringLiteral("New Folder");
  // Takes the first free name: "New Folder", then "New Folder (2)", "New Folder (3)" and so on.
  for (int n = 2; QFileInfo::exists(QDir(parentPath).filePath(name)); ++n) {
    name = QStringLiteral("New Folder (%1)").arg(n);
  }
  const QModelIndex made = files_->mkdir(files_->index(parentPath), name);
  // When mkdir fails, nothing is selected and nothing is edited.
  if (!made.isValid()) return;
  const QModelIndex shown = filter_->mapFromSource(made);
  tree_->setCurrentIndex(shown);
  tree_->edit(shown);
}

void FolderBrowserWindow::accept() {
  QString path = SelectionPath();
  const QString typed = editBox_ ? editBox_->text().trimmed() : QString();
  // A typed name equal to the selection's own name changes nothing. With selection "/home/a",
  // typing "b" gives "/home/b"; an absolute path is taken as it stands.
  if (!typed.isEmpty() && typed != NameOf(path)) {
    // A typed name is read beside the selected folder, where the selected
    // folder's own name stands.
    const QString parent = QFileInfo(path).path();
    const QString candidate = QDir::cleanPath(QDir::isAbsolutePath(typed) ? typed : QDir(parent).filePath(typed));
    if (QFileInfo(candidate).isDir()) {
      path = candidate;
    } else if (Has(options_, odValidate)) {
      // Without a handler, or when it returns true, the dialog closes as rejected; false keeps it
      // open. Without odValidate, the selection stands.
      if (!OnValidateFailed || OnValidateFailed(typed)) done(Rejected);
      return;
    }
  }
  // With nothing selected, OK keeps the dialog open.
  if (path.isEmpty()) return;
  chosen_ = path;
  QDialog::accept();
}

void FolderBrowserWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Everything below runs on the first show only.
  if (std::exchange(shown_, true)) return;
  // A tree scrolls only once it is laid out on the screen.
  QMetaObject::invokeMethod(this, [this] { KeepSelectionInView(); }, Qt::QueuedConnection);
  if (OnFirstShow) OnFirstShow();
}

void FolderBrowserWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (help_) help_->move(kHelpLeft, height() - helpBottomGap_);
}
