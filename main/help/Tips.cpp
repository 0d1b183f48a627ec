/*
 * Supplies the tip-of-the-day dialog with its content and wiring. TipTexts builds the fixed list
 * of tips once. TipPicture paints the bulb image at run time. SetUpTips gives the dialog its
 * captions, colour, picture and tips, and routes its close callback into the project state.
 * RunStartupTips sets the start-up box and runs the dialog modally; SetUpTips must run first, so
 * that the close handler is in place when that showing ends.
 */
#include "main/help/Tips.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include "platform/core/Colors.h"

namespace {

// A lit bulb on the picture strip.
QImage TipPicture() {
  // Premultiplied ARGB filled with transparency, so only the bulb's shapes are opaque on the
  // strip.
  QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The ellipse below is centred at (24,18) with radius 14. The glow is centred 2 px to its left
  // for an off-centre highlight, and its radius of 18 is larger than 14, so the outer gold stop is
  // only partly reached inside the glass.
  QRadialGradient glow(QPointF(22, 18), 18);
  glow.setColorAt(0, QColor(255, 255, 210));
  glow.setColorAt(1, QColor(240, 200, 40));
  painter.setBrush(glow);
  painter.setPen(QPen(QColor(150, 120, 20), 1.5));
  painter.drawEllipse(QRectF(10, 4, 28, 28));
  painter.setBrush(QColor(150, 150, 150));
  painter.setPen(Qt::NoPen);
  // The base starts at y 32, where the ellipse ends (4 + 28), and spans x 18 to 30, centred under
  // it.
  painter.drawRect(QRectF(18, 32, 12, 10));
  return image;
}

}  // namespace

const QStringList& TipTexts() {
  // A static built on the first call, so the returned reference stays valid for the rest of the
  // program.
  static const QStringList tips = {
      "The program allows for the editing as well as the viewing and exploration of three dimensional bodies.",
      "There are three types of camera movements which can be used to study the bodies.",
      "The program allows for the definition of constants which can be used when designating the coordinates of "
      "all bodies relevant to the current project. ",
      "The items on the menus can also be accessed by using the shortcuts shown next to menu items.",
      "There are 2 light sources in the program to allow for more realistic visualization of the bodies.",
      "Your project can become more spectacular by turning on the blended-colored vertices, faces and edges "
      "option.",
      "By clicking on the background colour button we can load the default background colour, by clicking with "
      "the right mouse button we can set the present background color as default.",
      "To make editing easier the labels of the vertices, edges and sheets can be turned on or off.",
      "The figures can be viewed from a perspective or orthogonal view.",
      "By right clicking on the default color button a pop up menu appears, in which you can set the present "
      "color as the default color. (So you can change the values given in settings.)",
      "You can turn the editing panel and the status menu (allapotsor angol nevet nem tudom) on and off in the "
      "view menu.",
      "The insert menu allows for importing objects from other files.",
      "The program can export your objects into VRML 1.0, Vexor Text and several other 3D formats.",
      "The program allows for importing VRML 1.0 and Vexor Text files. You can access the functions in the "
      "\"File \u00bb Import\" menu.",
      "You can rename solids by highlighting them (clicking on the name of the solid) and pressing ENTER key.",
      "You can delete solids by highlighting (clicking on the name of the solid) and pressing the DELETE key.",
      "You can add a new solid by pressing the INSERT key, in the list of solids.",
      "You can make a copy of a solid with the \"duplicate solid\" function in the \"tools\" menu.",
      "The Addition of edges menu point in the Tools menu will add the bordering edges of the faces "
      "automatically.",
  };
  return tips;
}

void SetUpTips(TflTipDialog& tips, ProjectState& state) {
  tips.setObjectName("tod_Tippek");
  tips.SetCaption("Tip of the Day");
  tips.SetHeader("Did you know");
  tips.SetNextButton("&Next");
  tips.SetCloseButton("&Close");
  tips.SetStartupCaption("&Show Tips at Startup");
  tips.SetBackColor(RGB(245, 245, 245));
  // The picture is painted anew on each call of SetUpTips.
  tips.SetImage(TipPicture());
  tips.SetTips(TipTexts());
  // Captures state by reference, so the state must outlive the dialog. Each close, however it
  // comes, writes the box's value into TippekIndulaskor.
  tips.OnClose = [&state](TflTipDialog&, bool startupState) { state.TippekIndulaskor = startupState; };
}

void RunStartupTips(TflTipDialog& tips, bool showAtStartup) {
  // The box is set before Execute, so the dialog opens showing the choice passed in.
  tips.SetStartupState(showAtStartup);
  tips.Execute();
}
