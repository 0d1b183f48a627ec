/*
 * Writes the HTML page that embeds the exported model. It writes a head with meta fields, a body
 * coloured from the options, a heading that names the viewer, and the embedding element that
 * WriteEmbedding picks by viewer number. WriteWebPage turns the context and the file names into
 * XML text before anything is written, and the helpers insert those texts as they stand.
 * SzinHtmlKod makes the hexadecimal colour codes for the body attributes and for the
 * LiveGraphics3D background parameter.
 */
#include "files/web/WebPage.h"

#include "files/export/XmlText.h"
#include "files/web/WebFormats.h"

namespace {

// The attribute notation: a blank, the name, '=' and the quoted value.
std::string Attribute(const char* name, const std::string& value) {
  // The value is inserted as it stands. Callers pass either converted text or their own constants.
  return std::string(" ") + name + "=\"" + value + "\"";
}

// Every number other than Vrml and LiveGraphics3D gets the JavaView heading, including JvLite and
// numbers that name no viewer.
const char* Heading(int viewer) {
  switch (static_cast<WebViewer>(viewer)) {
    case WebViewer::Vrml: return "    <h3>..:: Vexor 3D - VRML export ::..<h3>";
    case WebViewer::LiveGraphics3D: return "    <h3>..:: Vexor 3D - Live Graphics 3D export ::..<h3>";
    default: return "    <h3>..:: Vexor 3D - JavaView export ::..<h3>";
  }
}

void WriteEmbedding(ExportText& out, const WebExportOptions& o, const ExportContext& context,
                    const std::string& model, const std::string& display) {
  // Each Attribute starts with a blank, so size begins with one. For example, it reads `
  // width="500" height="400"` for the default options.
  const std::string size = Attribute("width", std::to_string(o.Width)) + Attribute("height", std::to_string(o.Height));
  // border="0" is written only for the two JavaView viewers, and only when Border is off. With the
  // box checked, or for the other viewers, nothing is added.
  const std::string border = UsesDisplayFile(o.Viewer) && !o.Border ? Attribute("border", "0") : "";
  switch (static_cast<WebViewer>(o.Viewer)) {
    case WebViewer::Vrml:
      out.Put("      <embed").Put(Attribute("src", model)).Put(Attribute("type", "x-world/x-vrml")).Put(size);
      out.Put(border).Put(">").EndLine();
      return;
    case WebViewer::LiveGraphics3D:
      out.Put("      <applet").Put(Attribute("archive", "live.jar")).Put(Attribute("code", "Live.class")).Put(size);
      out.Put(border).Put(">").EndLine();
      // The background comes from the context's view state, not from options.BackgroundColor,
      // which colours only the page body.
      out.Put("        <param name=bgcolor value=#").Put(SzinHtmlKod(context.Background)).Put(">").EndLine();
      out.Line("        <param name=magnification value=1.>");
      out.Put("        <param name=input_file value=\"").Put(model).Put("\">").EndLine();
      out.Line("      </applet>");
      return;
    // This branch covers JavaView, JvLite and every other viewer number. Only JvLite selects the
    // lite archive and class.
    default: {
      const bool lite = o.Viewer == static_cast<int>(WebViewer::JvLite);
      out.Put("      <applet").Put(Attribute("archive", lite ? "jvLite.jar" : "javaview.jar,jvx.jar"));
      out.Put(Attribute("code", lite ? "jvLite.class" : "javaview.class")).EndLine();
      // substr(1) drops the leading blank of size, because the indentation already separates it
      // from the tag.
      out.Put("              ").Put(size.substr(1)).Put(border).Put(">").EndLine();
      out.Put("        <param").Put(Attribute("name", "model")).Put(Attribute("value", model)).Put(">").EndLine();
      // The display file is referenced only here. The VRML and LiveGraphics3D embeddings never
      // name it.
      out.Put("        <param").Put(Attribute("name", "displayFile")).Put(Attribute("value", display)).Put(">");
      out.EndLine().Line("      </applet>");
    }
  }
}

}  // namespace

std::string SzinHtmlKod(TColor color) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string code;
  for (int byte : {ColorRedByte(color), ColorGreenByte(color), ColorBlueByte(color)}) {
    // The high four bits pick the first digit and the low four bits the second. For a byte of 200,
    // 200 >> 4 is 12 and 200 & 0xF is 8, giving "C8".
    code += kDigits[byte >> 4];
    code += kDigits[byte & 0xF];
  }
  return code;
}

void WriteWebPage(ExportText& out, const WebExportOptions& options, const ExportContext& rawContext,
                  const std::string& rawModelFileName, const std::string& rawDisplayFileName) {
  // A quote in a file name would end its attribute, and the page declares a
  // code page that differs from the bytes written for some letters: every
  // text that is not our own goes in as references.
  const ExportContext context = XmlSafeContext(rawContext);
  // Both the h1 heading and the embedding use the converted model name, so the name shown and the
  // name referenced are the same text.
  const std::string modelFileName = XmlText(rawModelFileName);
  const std::string displayFileName = XmlText(rawDisplayFileName);
  out.Line("<html>").Line("<head>");
  out.Line("  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">");
  out.Line("  <meta name=\"generator\" content=\"Vexor 3D v2.0\">");
  // Only the first maker line becomes the author.
  out.Put("  <meta name=\"author\" content=\"").Put(context.MakerLines[0]).Put("\">").EndLine();
  out.Put("  <meta name=\"date\" content=\"").Put(context.DateText).Put("\">").EndLine();
  out.Line("  <title>Vexor 3D - JavaView export</title>").Line("</head>");
  // Both body colours come from the options, written with a leading '#'.
  out.Put("<body").Put(Attribute("text", "#" + SzinHtmlKod(options.FontColor)));
  out.Put(Attribute("bgcolor", "#" + SzinHtmlKod(options.BackgroundColor)));
  out.Put(Attribute("style", "font-family:Arial, Helvetica, sans-serif")).Put(">").EndLine();
  out.Line("  <div align=\"center\">").Line(Heading(options.Viewer));
  out.Put("    <h4>[").Put(context.DateText).Put("]<h4>").EndLine();
  out.Put("    <h1>").Put(modelFileName).Put("<h1>").EndLine();
  out.Line("    <p>");
  WriteEmbedding(out, options, context, modelFileName, displayFileName);
  out.Line("    </p>").Line("  </div>").Line("</body>").Line("</html>");
}
