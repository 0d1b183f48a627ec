/*
 * Builds the about dialog and the start-up splash from one class, and opens the product's
 * addresses through the desktop shell. The constructor paints the picture into a label and lays
 * the mail and home-page links and OK over and below it. Each click is routed through RunCommand.
 * Splash mode hides the row below the picture. Each box is made with new and frees itself when
 * closed, or, as a splash, once the event loop runs.
 */
#include "main/help/AboutBox.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "controls/label/Label.h"
#include "controls/system/Shell.h"
#include "controls/xp/XPButton.h"
#include "platform/CommandWrapper.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/ScreenCursor.h"

namespace {

constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 230;

// The program's picture: its name and version on a deep blue ground with a
// wire cube.
QPixmap AboutPicture() {
  // The pixmap starts uninitialised; the gradient over its whole rectangle paints every pixel
  // before anything else is drawn.
  QPixmap picture(kPictureWidth, kPictureHeight);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, kPictureHeight);
  ground.setColorAt(0, QColor(20, 40, 110));
  ground.setColorAt(1, QColor(5, 10, 40));
  painter.fillRect(picture.rect(), ground);
  painter.setPen(QPen(QColor(120, 200, 255), 2));
  // A wire cube. The back square is the front one shifted 22 right and 20 up. Each pass draws a
  // front edge, a back edge and the edge joining matching corners, giving 12 lines in four passes.
  const QPointF front[4] = {{210, 35}, {265, 35}, {265, 90}, {210, 90}};
  const QPointF back[4] = {{232, 15}, {287, 15}, {287, 70}, {232, 70}};
  for (int i = 0; i < 4; ++i) {
    // (i + 1) % 4 wraps corner 3 back to 0, which closes each square.
    painter.drawLine(front[i], front[(i + 1) % 4]);
    painter.drawLine(back[i], back[(i + 1) % 4]);
    painter.drawLine(front[i], back[i]);
  }
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPixelSize(34);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(16, 60, 200, 44), Qt::AlignLeft | Qt::AlignVCenter, "Vexor 3D");
  QFont small = painter.font();
  small.setPixelSize(12);
  small.setBold(false);
  painter.setFont(small);
  painter.drawText(QRect(18, 104, 200, 20), Qt::AlignLeft, "Version 2.1.2");
  painter.drawText(QRect(18, 124, 260, 20), Qt::AlignLeft, "An editor and viewer of polyhedral solids");
  return picture;
}

// A clickable label with its hint and hand cursor set; the caller wires its click.
TVcLabel* Link(QWidget* parent, const char* name, const QString& text, const QString& hint, const QRect& geometry) {
  auto* label = new TVcLabel(parent);
  label->setObjectName(name);
  label->SetCaption(text);
  label->SetHint(hint);
  label->setGeometry(geometry);
  label->setCursor(Cursors(crHandPoint));
  return label;
}

}  // namespace

// Splash mode is frameless. The dialog keeps a title bar with only its system menu and close
// button.
Tf_About::Tf_About(QWidget* parent, bool splash)
    : QDialog(parent, splash ? Qt::SplashScreen | Qt::FramelessWindowHint
                             : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("f_About");
  setWindowTitle("About");
  // Freed when closed, so callers create a new box for each showing and keep no pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  ::SetShowHint(this, true);
  ::SetHelpContext(this, 1);

  i_About = new QLabel(this);
  i_About->setObjectName("i_About");
  i_About->setPixmap(AboutPicture());
  i_About->setGeometry(0, 0, kPictureWidth, kPictureHeight);
  l_EmailCim = Link(this, "l_EmailCim", kAuthorMailbox, QString("mailto: ") + kAuthorMailbox,
                    QRect(18, 190, 200, 16));
  // Transparent and white, the mail link sits over the picture's lower part, at row 190 of its
  // 230.
  l_EmailCim->SetTransparent(true);
  l_EmailCim->SetFontColor(0x00FFFFFF);
  // The home-page link and OK share the 37-pixel row under the picture.
  l_Honlap = Link(this, "l_Honlap", kHomePageAddress, kHomePageAddress, QRect(8, kPictureHeight + 10, 200, 16));
  b_OK = new TVcXPButton(this);
  b_OK->setObjectName("b_OK");
  b_OK->SetCaption("OK");
  // Placed 217 from the left, so the 75-wide button ends 8 pixels short of the picture's 300-pixel
  // width.
  b_OK->setGeometry(kPictureWidth - 83, kPictureHeight + 6, 75, 25);
  b_OK->SetDefault(true);
  // Default and cancel at once: Enter and Esc both press OK.
  b_OK->SetCancel(true);
  l_EmailCim->OnClick = [this](QObject*) { RunCommand([this] { l_emailcimClick(); }); };
  l_Honlap->OnClick = [this](QObject*) { RunCommand([this] { l_honlapClick(); }); };
  b_OK->OnClick = [this](QObject*) { RunCommand([this] { b_OKClick(); }); };

  // The splash shows only the picture, so the row below it is cut off.
  if (splash) {
    b_OK->hide();
    l_Honlap->hide();
    setFixedSize(kPictureWidth, kPictureHeight);
  } else {
    setFixedSize(kPictureWidth, kPictureHeight + 37);
  }
  // Centred on the primary screen's free area; without a primary screen, the box stays where Qt
  // places it.
  if (QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Tf_About::b_OKClick() { close(); }

void Tf_About::l_emailcimClick() { ShellOpenFile(QString("mailto:") + kAuthorMailbox); }

void Tf_About::l_honlapClick() { ShellOpenFile(kHomePageAddress); }

void Tf_About::keyPressEvent(QKeyEvent* event) {
  // Any printable character closes the box. Keys without printable text, such as arrows or Esc, go
  // to QDialog's own handling.
  if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowAboutBox(QWidget* owner) {
  auto* about = new Tf_About(owner);
  // Modal; the box deletes itself when closed, so the pointer is not used after exec returns.
  about->exec();
}

void ShowSplash() {
  auto* splash = new Tf_About(nullptr, true);
  splash->show();
  // Painted at once, since no event loop is running yet to paint it.
  splash->repaint();
  // Deleted once control reaches an event loop, because deleteLater waits for one.
  splash->deleteLater();
}

// The desktop takes a bare host name for a web address, as the system's
// shell does; a local file of that name must not win.
void OpenHomePage() { ShellOpenFile(QUrl::fromUserInput(kHomePageHost).toString()); }
