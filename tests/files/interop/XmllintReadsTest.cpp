/*
 * Exports the JavaView model and display files and the web page with texts that need escaping,
 * runs xmllint on each, and expects exit status 0 and an empty standard error. ExpectLintFree
 * bundles that check, and RunReader runs the program.
 */
#include "files/export/JvxExport.h"
#include "files/web/JavaViewDisplay.h"
#include "files/web/WebFormats.h"
#include "files/web/WebPage.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/interop/ExternalReader.h"
#include "tests/files/interop/InteropTest.h"

// xmllint parses the JavaView model and display files as XML and the web
// page as HTML without a complaint.
namespace {

using namespace interop;

// Names and texts with characters that XML must escape or that lie outside
// ASCII.
ExportContext Context() {
  ExportContext context = export_fixtures::Context();
  // These lines carry ampersands, angle brackets, quotes and non-ASCII letters into every file
  // written with this context.
  context.MakerLines = {"Kovács & Társa <2025>", "E-mail: \"x\"@példa.hu", "Web: példa.hu"};
  return context;
}

void ExpectLintFree(const std::vector<std::string>& arguments) {
  const ReaderRun run = RunReader("xmllint", arguments);
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_EQ(run.Errors, "");
}

using XmllintReads = InteropTest;

TEST_F(XmllintReads, JvxOfEveryProjectIsWellFormed) {
  for (const Project& project : Projects()) {
    for (bool triangulate : {false, true}) {
      SCOPED_TRACE(FileName(project, triangulate, ".jvx"));
      ProjectState state = project.State;
      // The project is const, so the name is changed on a copy.
      state.Alakzatok[0].Nev += " <&> \"ő\"";
      const std::string path = Write(FileName(project, triangulate, ".jvx"),
                                     [&](ExportText& out) { WriteJvx(out, state, Context(), triangulate); });
      // --noout keeps xmllint from printing the parsed document, and --nonet stops it fetching
      // anything from the network.
      ExpectLintFree({"--noout", "--nonet", path});
    }
  }
}

TEST_F(XmllintReads, DisplayFileIsWellFormedAndEveryPageIsCleanHtml) {
  ExpectLintFree({"--noout", "--nonet",
                  Write("display.jvd", [&](ExportText& out) { WriteJavaViewDisplay(out, Context()); })});
  for (WebViewer viewer : {WebViewer::Vrml, WebViewer::JavaView, WebViewer::JvLite, WebViewer::LiveGraphics3D}) {
    for (bool border : {false, true}) {
      // Tells the eight runs apart: the viewer's int value times two, plus the border flag.
      SCOPED_TRACE(static_cast<int>(viewer) * 2 + border);
      WebExportOptions options;
      options.Viewer = static_cast<int>(viewer);
      options.Border = border;
      const std::string page = Write("page.html", [&](ExportText& out) {
        WriteWebPage(out, options, Context(), "Résés lap.jvx", "Résés lap.jvd");
      });
      // --html makes xmllint parse the page as HTML rather than XML.
      ExpectLintFree({"--html", "--noout", "--nonet", page});
    }
  }
}

}  // namespace
