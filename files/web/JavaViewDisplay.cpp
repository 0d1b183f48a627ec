/*
 * Writes a JavaView display description in XML: a bounding box, one perspective camera aimed at
 * the origin, a sky and a head light, background and foreground colours and the viewer window
 * size. Text goes out line by line through ExportText, every colour as an rgb element. Every value
 * apart from fixed defaults comes from the ExportContext.
 */
#include "files/web/JavaViewDisplay.h"

#include <algorithm>

#include "files/export/CommentBlock.h"
#include "files/export/ExportNumbers.h"
#include "files/export/XmlText.h"
#include "platform/core/NumberText.h"

namespace {

// Wraps a colour's byte text in an rgb colour element, used for every colour written.
std::string Rgb(TColor color) { return "<color type=\"rgb\">" + ColorBytesText(color) + "</color>"; }

// The camera stands at the context's position looking at the origin; an orthogonal projection is
// written as a field of view of 0.0, any other as 0.7.
void WriteCamera(ExportText& out, const ExportContext& context) {
  const auto& p = context.CameraPosition;
  out.Line("        <cameras select=\"Perspective\">");
  out.Line("          <camera projection=\"Perspective\" name=\"Perspective\">");
  out.Put("            <position>").Put(FormatFixed(p[0], 4)).Put(" ").Put(FormatFixed(p[1], 4)).Put(" ");
  out.Put(FormatFixed(p[2], 4)).Put("</position>").EndLine();
  out.Line("            <interest>0.0 0.0 0.0</interest>");
  out.Line(context.Projection == CameraStyle::Orthogonal ? "            <fieldOfView>0.0</fieldOfView>"
                                                         : "            <fieldOfView>0.7</fieldOfView>");
  out.Line("               <roll>0.0</roll>");
  out.Line("               <clipping enable=\"hide\">");
  out.Line("                 <near>10.0</near>").Line("                 <far>-10.0</far>");
  out.Line("               </clipping>");
  out.Line("          </camera>").Line("        </cameras>");
}

// Both lights stand on the z axis at twice the camera's greatest coordinate.
void WriteLights(ExportText& out, const ExportContext& context) {
  const auto& p = context.CameraPosition;
  // Takes the largest coordinate, not the largest magnitude: a camera at (3, 5, -2) puts the
  // lights at 10, one at (-8, 1, 2) at 4.
  const std::string z = FormatFixed(2.0 * std::max({p[0], p[1], p[2]}), 4);
  out.Line("        <lights select=\"1\" lightingModel=\"Light\">");
  // The sky light is tied to the scene, the head light to the camera.
  out.Line("          <light name=\"Sky\" reference=\"scene\" type=\"sky\" visible=\"hide\" switch=\"on\" "
           "shading=\"fullSphere\" highlight=\"off\">");
  out.Put("            <position>0.0 0.0 ").Put(z).Put("</position>").EndLine();
  out.Line("            <interest>0.0 0.0 0.0</interest>");
  out.Put("            ").Put(Rgb(clWhite)).EndLine();
  out.Line("            <intensity>0.3</intensity>").Line("            <exponent>10.0</exponent>");
  out.Line("            <angle>20.0</angle> ").Line("            <corona>15.0</corona>");
  out.Line("            <falloff>10.0</falloff>").Line("          </light>");
  out.Line("          <light name=\"Head\" reference=\"camera\" type=\"head\" visible=\"hide\" switch=\"on\" "
           "shading=\"halfSphere\" highlight=\"off\">");
  out.Put("             <position>0.0 0.0 ").Put(z).Put("</position>").EndLine();
  out.Line("             <interest>0.0 0.0 0.0</interest>");
  out.Put("          \t ").Put(Rgb(clWhite)).EndLine();
  // The head light's remaining properties, each on its own line.
  for (const char* line : {"<intensity>0.8</intensity>", "<exponent>10.0</exponent>", "<angle>20.0</angle>",
                           "<corona>15.0</corona>", "<falloff>10.0</falloff>"})
    out.Put("        \t   ").Put(line).EndLine();
  out.Line("          </light>").Line("        </lights>");
  out.Line("        <transform majorMode=\"rotate\" mode=\"camera\"/>");
}

}  // namespace

// Header, meta data and title come first, then the description holding the comment box, then the
// one display.
void WriteJavaViewDisplay(ExportText& out, const ExportContext& context) {
  out.Line("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>");
  out.Line("<!DOCTYPE jv-disp SYSTEM \"http://www.javaview.de/rsrc/jv-disp.dtd\">");
  out.Line("<jv-disp>");
  out.Line("  <meta generator=\"Vexor 3D v2.0\"/>").Line("  <meta dtd=\"1.10.001\"/>");
  out.Line("  <version type=\"dump\">0.99</version>").Line("  <title>Vexor 3D JavaView Display</title>");
  out.Line("    <description>").Line("      <detail>");
  // The comment box gets the XML-safe form of the context, not the context itself.
  WriteCommentBox(out, comment_boxes::JavaViewDisplay, XmlSafeContext(context));
  out.Line("      </detail>").Line("    </description>");
  out.Line("    <displays>").Line("      <display border=\"hide\" antiAlias=\"show\">");
  // The bounding box takes the guide face colour.
  out.Line("        <bndbox>").Put("          ").Put(Rgb(context.GuideFaceColor)).EndLine();
  out.Line("          <thickness>1.0</thickness>").Line("        </bndbox>");
  WriteCamera(out, context);
  WriteLights(out, context);
  out.Line("        <background>").Put("          ").Put(Rgb(context.Background)).EndLine();
  out.Line("        </background>").Line("        <foreground>");
  // The foreground is always black.
  out.Put("          ").Put(Rgb(clBlack)).EndLine().Line("        </foreground>");
  out.Line("        <window>");
  // Window size is the viewer's, taken from the context.
  out.Put("          <width>").Put(context.ViewerWidth).Put("</width>").EndLine();
  out.Put("          <height>").Put(context.ViewerHeight).Put("</height>").EndLine();
  out.Line("        </window>");
  out.Line("      </display>").Line("    </displays>").Line("</jv-disp>");
}
