/*
 * Keeps one help window for the program. HelpWindowViewer makes the window at the first request,
 * with delete-on-close, and hands every request to Show. Show refills the keyword index only for a
 * new help folder or an empty index, then opens a page or searches the index. Each keyword item
 * stores the full path of its page, which Enter and item activation open. The window attaches
 * itself to the active modal widget and watches that owner through an event filter; when the owner
 * hides, the window moves to the next modal widget or becomes a window of its own.
 */
#include "main/help/HelpWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A function-local static, so it is made on first use. QPointer turns null once the window is
// deleted on close, and that is how the viewer knows it must make a new window.
QPointer<HelpWindow>& Window() {
  static QPointer<HelpWindow> window;
  return window;
}

// The object name lets the button be found by name, as with findChild.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  return button;
}

}  // namespace

// The Qt::Window flag makes this a top-level window even when it has a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle("Vexor 3D Help");
  resize(760, 540);

  contents_ = ToolButton(this, "b_Contents", "Contents");
  back_ = ToolButton(this, "b_Back", "Back");
  forward_ = ToolButton(this, "b_Forward", "Forward");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();

  auto* indexPanel = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPanel);
  indexLayout->setContentsMargins(0, 0, 0, 0);
  indexLayout->addWidget(new QLabel("Type the first letters of a keyword:"));
  search_ = new QLineEdit;
  search_->setObjectName("le_Kereses");
  indexLayout->addWidget(search_);
  noMatch_ = new QLabel;
  noMatch_->setObjectName("l_NincsTalalat");
  noMatch_->setWordWrap(true);
  // The message takes the panel's width and never asks for more: a long
  // key pasted into the line must not widen the window.
  noMatch_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  noMatch_->hide();
  indexLayout->addWidget(noMatch_);
  index_ = new QListWidget;
  index_->setObjectName("lb_Kulcsszavak");
  indexLayout->addWidget(index_);

  browser_ = new QTextBrowser;
  browser_->setObjectName("tb_Oldal");
  browser_->setOpenExternalLinks(true);

  auto* splitter = new QSplitter;
  splitter->addWidget(indexPanel);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 540});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter);

  // Both buttons start disabled. The browser's backwardAvailable and forwardAvailable signals then
  // keep them in step with its history.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  // Uses set_ at click time, so Contents follows whichever set Show last loaded.
  connect(contents_, &QToolButton::clicked, this,
          [this] { browser_->setSource(QUrl::fromLocalFile(set_.ContentsPage())); });
  // textEdited fires only for typing, not for setText, which is why Show calls SelectFirstMatch
  // itself.
  connect(search_, &QLineEdit::textEdited, this, &HelpWindow::SelectFirstMatch);
  connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::OpenSelectedKeyword);
  connect(index_, &QListWidget::itemActivated, this, &HelpWindow::OpenSelectedKeyword);
}

void HelpWindow::Show(const HelpSet& set, const QString& page, const QString& searchKey) {
  // A set from the same folder keeps the present index and set_. The empty-index test forces a
  // fill on the first call, when set_ is still default.
  if (set.Folder() != set_.Folder() || index_->count() == 0) {
    set_ = set;
    FillIndex();
  }
  if (page.isEmpty()) {
    search_->setText(searchKey);
    SelectFirstMatch(searchKey);
    // A browser already showing a page keeps that page; only an empty browser gets the contents
    // page.
    if (browser_->source().isEmpty()) browser_->setSource(QUrl::fromLocalFile(set_.ContentsPage()));
  } else {
    browser_->setSource(QUrl::fromLocalFile(page));
  }
  // The owner is settled before show, so the window appears above the modal dialog that asked for
  // it.
  BelongTo(QApplication::activeModalWidget());
  // Clears only the minimized bit, so a maximized help window stays maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  if (page.isEmpty()) search_->setFocus();
}

void HelpWindow::BelongTo(QWidget* owner) {
  // The same owner needs nothing, which also avoids installing the filter twice.
  if (parentWidget() == owner) return;
  // The old owner's hides must no longer move the help window.
  if (parentWidget()) parentWidget()->removeEventFilter(this);
  const bool shown = isVisible();
  // A window given another owner is a new window to the window manager,
  // which would place it afresh: a help window in view keeps its place.
  const QRect place = geometry();
  // setParent hides the widget, which is why it is shown again below when it was visible.
  setParent(owner, Qt::Window);
  if (owner) owner->installEventFilter(this);
  if (shown) {
    setGeometry(place);
    show();
  }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // The owner answered: it may be deleted next and take the help along, so
  // the help goes on, page and history kept, with the modal window still
  // waiting or on its own.
  if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
    QWidget* waiting = QApplication::activeModalWidget();
    // While it hides, the owner may still be the active modal widget; in that case the help
    // becomes top-level rather than staying with the owner.
    BelongTo(waiting == watched ? nullptr : waiting);
  }
  // Returning false lets the owner handle its own hide as usual.
  return false;
}

void HelpWindow::FillIndex() {
  index_->clear();
  for (const auto& [keyword, page] : set_.Keywords()) {
    auto* item = new QListWidgetItem(keyword, index_);
    // The full path is stored, e.g. folder "h" and page "a.htm" give "h/a.htm", so opening a
    // keyword needs no lookup in set_.
    item->setData(Qt::UserRole, set_.Folder() + "/" + page);
  }
}

void HelpWindow::SelectFirstMatch(const QString& key) {
  // Hidden first, so a key that now matches leaves no stale message.
  noMatch_->hide();
  for (int row = 0; row < index_->count(); ++row) {
    // An empty key matches every item, so clearing the line selects row 0.
    if (index_->item(row)->text().startsWith(key, Qt::CaseInsensitive)) {
      index_->setCurrentRow(row);
      index_->scrollToItem(index_->item(row), QAbstractItemView::PositionAtTop);
      return;
    }
  }
  // No keyword left selected: Enter must not open a page the key does not name.
  index_->setCurrentRow(-1);
  const QFontMetrics metrics(noMatch_->font());
  // Leaves room for the quotes and full stop around the key, e.g. a 200 px line with 12 px of
  // quotes gives the key 188 px before it is cut off with an ellipsis.
  const int room = search_->width() - metrics.horizontalAdvance("\"\".");
  noMatch_->setText(QString("No keyword starts with \"%1\".").arg(metrics.elidedText(key, Qt::ElideRight, room)));
  noMatch_->show();
}

void HelpWindow::OpenSelectedKeyword() {
  // With nothing current, as after a failed search, nothing is opened.
  if (QListWidgetItem* item = index_->currentItem())
    browser_->setSource(QUrl::fromLocalFile(item->data(Qt::UserRole).toString()));
}

HelpService::Viewer HelpWindowViewer() {
  // The lambda captures nothing; all of its state lives in Window().
  return [](const HelpSet& set, const QString& page, const QString& searchKey) {
    if (!Window()) {
      Window() = new HelpWindow;
      Window()->setAttribute(Qt::WA_DeleteOnClose);
    }
    Window()->Show(set, page, searchKey);
  };
}

// Null before the first request and after the window has been closed.
HelpWindow* TheHelpWindow() { return Window(); }
