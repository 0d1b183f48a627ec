/*
 * Builds the tip-of-the-day dialog in code at fixed pixel positions and picks tips through a
 * replaceable TipRandomSource. Each time the dialog is shown, showEvent centres it, reseeds the
 * source, enables Next only when there are at least two tips, and shows a tip. Next and showEvent
 * share ShowRandomTip. Because Tips and RandomSource are public, the owner sets them before
 * showing the dialog.
 */
#include "controls/flat/TipOfTheDayForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <memory>
#include <random>

#include "platform/Canvas.h"
#include "platform/Edges.h"
#include "platform/QtColors.h"

namespace {

// A panel with a one-pixel lowered bevel.
class LoweredPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Canvas canvas(painter);
    TRect r = Rect(0, 0, width(), height());
    canvas.FillRect(r, clBtnFace);
    // The face is filled first and the one-pixel sunken edge is drawn over it, so the child panels
    // placed at (1, 1) leave that edge visible.
    DrawEdge(canvas, r, BDR_SUNKENOUTER, BF_RECT);
  }
};

// A child widget with its name and place.
template <class W>
W* Placed(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

QWidget* Plain(QWidget* parent, const char* name, const QRect& geometry, TColor color) {
  auto* panel = Placed(new QWidget(parent), name, geometry);
  // Without auto-fill, Qt would not paint the Window colour set below, and the panel would show
  // its parent instead.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  panel->setPalette(palette);
  return panel;
}

// A light bulb on the dark strip.
QPixmap LightBulb() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(160, 120, 0), 1));
  painter.setBrush(QColor(255, 230, 80));
  // Half-pixel coordinates put the one-pixel outline on pixel centres, so antialiasing keeps it
  // sharp.
  painter.drawEllipse(QRectF(7.5, 2.5, 17, 17));
  painter.drawRect(QRectF(12.5, 17.5, 7, 4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 250, 210));
  painter.drawEllipse(QRectF(11, 5, 5, 5));
  painter.setBrush(QColor(170, 170, 170));
  // Three base rings at y 22, 24.5 and 27, then the tip at 29.5, all inside the 32-pixel image.
  for (int ring = 0; ring < 3; ++ring) painter.drawRect(QRectF(12, 22 + 2.5 * ring, 8, 2));
  painter.drawRect(QRectF(14, 29.5, 4, 2));
  return QPixmap::fromImage(image);
}

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& caption) {
  auto* label = Placed(new QLabel(caption, parent), name, geometry);
  label->setTextFormat(Qt::PlainText);  // a tip is shown as written, never as markup
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TipRandomSource ClockSeededRandomSource() {
  // Both lambdas share this one engine, so Reseed affects later Random calls, and copies of the
  // source share it too.
  auto engine = std::make_shared<std::mt19937>();
  return {[engine] {
            engine->seed(static_cast<std::mt19937::result_type>(
                std::chrono::high_resolution_clock::now().time_since_epoch().count()));
          },
          [engine](int range) { return std::uniform_int_distribution<int>(0, range - 1)(*engine); }};
}

Tfrm_TipOfTheDay::Tfrm_TipOfTheDay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frm_TipOfTheDay");
  setWindowTitle("Tip of the Day");
  setFixedSize(432, 220);

  btn_Next = Placed(new QPushButton("&Next", this), "btn_Next", QRect(272, 190, 75, 25));
  btn_Close = Placed(new QPushButton("&Close", this), "btn_Close", QRect(352, 190, 75, 25));

  Panel = Placed(new LoweredPanel(this), "Panel", QRect(8, 8, 417, 177));
  // The strip starts at (1, 1) inside the bevel, and Panel_Back begins where it ends at x 73.
  // Since 73 + 343 = 416, the back panel also stops one pixel short of Panel's 417-pixel width.
  Panel_Image = Plain(Panel, "Panel_Image", QRect(1, 1, 72, 175), clBtnText);
  Image = Placed(new QLabel(Panel_Image), "Image", QRect(20, 16, 32, 32));
  Image->setPixmap(LightBulb());
  Panel_Back = Plain(Panel, "Panel_Back", QRect(73, 1, 343, 175), clWhite);
  Panel_DidYouKnow = Placed(new QWidget(Panel_Back), "Panel_DidYouKnow", QRect(0, 0, 343, 41));
  lbl_DidYouKnow = Label(Panel_DidYouKnow, "lbl_DidYouKnow", QRect(8, 8, 329, 24), "Did you know...");
  QFont header;
  // Later families are fallbacks for systems that lack the first one.
  header.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
  header.setPixelSize(21);
  header.setBold(true);
  lbl_DidYouKnow->setFont(header);
  // The separator sits at y 41, directly under the 41-pixel header, and the tip label starts below
  // it at y 48.
  Panel_Separator = Plain(Panel_Back, "Panel_Separator", QRect(0, 41, 343, 2), clBtnText);
  lbl_Tip = Label(Panel_Back, "lbl_Tip", QRect(8, 48, 329, 121), QString());
  lbl_Tip->setWordWrap(true);

  chk_ShowNextTime =
      Placed(new QCheckBox("&Show tips at startup", this), "chk_ShowNextTime", QRect(8, 195, 257, 17));
  // Tab order runs Next, then Close, then the check box.
  setTabOrder(btn_Next, btn_Close);
  setTabOrder(btn_Close, chk_ShowNextTime);

  connect(btn_Next, &QPushButton::clicked, this, [this] { ShowRandomTip(); });
  connect(btn_Close, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfrm_TipOfTheDay::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  SetFormBorderStyle(*this, style);
}

void Tfrm_TipOfTheDay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is centred on the full geometry of the screen it is on; with no screen, it stays
  // where it was put.
  if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  RandomSource.Reseed();
  // With one tip, Next could only show the same tip again, so it is disabled.
  btn_Next->setEnabled(Tips.size() > 1);
  ShowRandomTip();
}

void Tfrm_TipOfTheDay::ShowRandomTip() {
  lbl_Tip->setText(Tips.isEmpty() ? QString("Sorry, the list of tips is empty...")
                                  : Tips[RandomSource.Random(static_cast<int>(Tips.size()))]);
}
