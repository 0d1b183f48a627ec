/*
 * Checks the web export: the HTML page written for each WebViewer, the JavaView display file, the
 * format list that follows the viewer choice, and the whole HtmlExport flow run against a
 * FakeHost. The free helpers render a page or display file for a fixed ExportContext into a
 * string, which is compared byte for byte with expectations written with \n line ends and passed
 * through Crlf. The WebExportTest fixture gives each test an empty folder, a project holding one
 * tetrahedron and the settings controls the display file reads. Each fixture test queues file
 * dialog answers and message box results on the host, calls HtmlExport, then inspects the files
 * written, the recorded messages and the project state.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/web/JavaViewDisplay.h"
#include "files/web/WebExport.h"
#include "files/web/WebFormats.h"
#include "fixtures/FakeHost.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/SilentAbort.h"
#include "platform/core/UserFolders.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/XmlWellFormed.h"

using namespace export_fixtures;
namespace fs = std::filesystem;

namespace {

// Starts from the shared Context() and sets the fields the page and display file read.
// GuideFaceColor 0x00408000 comes out in the display file as the bounding-box colour 0 128 64,
// read from the lowest byte up as red, green, blue. Background RGB(10, 20, 30) gives 10 20 30
// there and #0A141E in the LiveGraphics3D applet.
ExportContext ViewContext() {
  ExportContext c = Context();
  c.GuideFaceColor = 0x00408000;
  c.CameraPosition = {1, -5, 2};
  c.Background = RGB(10, 20, 30);
  c.ViewerWidth = 640;
  c.ViewerHeight = 480;
  return c;
}

// Renders into an ExportText and returns its raw bytes, so comparisons also see the \r\n line ends
// the writer emits.
std::string Display(const ExportContext& context) {
  ExportText out;
  WriteJavaViewDisplay(out, context);
  return out.Bytes();
}

// The display-file name is fixed at Kocka.jvd; only the JavaView and JvLite applets mention it.
std::string Page(const WebExportOptions& options, const std::string& model = "Kocka.jvx") {
  ExportText out;
  WriteWebPage(out, options, ViewContext(), model, "Kocka.jvd");
  return out.Bytes();
}

// Only the viewer and border are set; the default width, height and colours appear in the expected
// pages as 500 x 400 and #000000 text on #FFFFFF.
WebExportOptions Options(WebViewer viewer, bool border = false) {
  WebExportOptions o;
  o.Viewer = static_cast<int>(viewer);
  o.Border = border;
  return o;
}

// Every page has the same head and tail around its heading and embedding.
std::string WholePage(const std::string& heading, const std::string& model, const std::string& embedding) {
  // The head lines come from the shared context and the page defaults. Crlf gives the expected
  // text the same \r\n line ends ExportText writes, so a bare \n from the writer fails the
  // comparison.
  return Crlf("<html>\n"
              "<head>\n"
              "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">\n"
              "  <meta name=\"generator\" content=\"Vexor 3D v2.0\">\n"
              "  <meta name=\"author\" content=\"Maker\">\n"
              "  <meta name=\"date\" content=\"2024.05.06. 13:14:15\">\n"
              "  <title>Vexor 3D - JavaView export</title>\n"
              "</head>\n"
              "<body text=\"#000000\" bgcolor=\"#FFFFFF\" style=\"font-family:Arial, Helvetica, sans-serif\">\n"
              "  <div align=\"center\">\n"
              "    <h3>..:: Vexor 3D - " + heading + " export ::..<h3>\n"
              "    <h4>[2024.05.06. 13:14:15]<h4>\n"
              "    <h1>" + model + "<h1>\n"
              "    <p>\n" +
              embedding +
              "    </p>\n"
              "  </div>\n"
              "</body>\n"
              "</html>\n");
}

}  // namespace

// Bytes are written from the lowest up, with no reordering and no lookup: RGB(0x12, 0xAB, 0x0F)
// reads 12AB0F, and a system colour such as clBtnFace gives its own low bytes, 0F0000, not the
// colour it names.
TEST(WebPage, SzinHtmlKodTakesTheLowBytesAsTheyAre) {
  EXPECT_EQ(SzinHtmlKod(clDefault), "000000");
  EXPECT_EQ(SzinHtmlKod(clWhite), "FFFFFF");
  EXPECT_EQ(SzinHtmlKod(RGB(0x12, 0xAB, 0x0F)), "12AB0F");
  EXPECT_EQ(SzinHtmlKod(clBtnFace), "0F0000");
}

// Each case passes the model name with the extension its viewer loads, because the page writer
// uses the name exactly as given.
TEST(WebPage, OnePagePerViewer) {
  EXPECT_EQ(Page(Options(WebViewer::Vrml), "Kocka.wrl"),
            WholePage("VRML", "Kocka.wrl",
                      "      <embed src=\"Kocka.wrl\" type=\"x-world/x-vrml\" width=\"500\" height=\"400\">\n"));
  // With border off, the JavaView applet gets an explicit border="0".
  EXPECT_EQ(Page(Options(WebViewer::JavaView)),
            WholePage("JavaView", "Kocka.jvx",
                      "      <applet archive=\"javaview.jar,jvx.jar\" code=\"javaview.class\"\n"
                      "              width=\"500\" height=\"400\" border=\"0\">\n"
                      "        <param name=\"model\" value=\"Kocka.jvx\">\n"
                      "        <param name=\"displayFile\" value=\"Kocka.jvd\">\n"
                      "      </applet>\n"));
  // With border on, the JvLite applet has no border attribute at all.
  EXPECT_EQ(Page(Options(WebViewer::JvLite, true)),
            WholePage("JavaView", "Kocka.jvx",
                      "      <applet archive=\"jvLite.jar\" code=\"jvLite.class\"\n"
                      "              width=\"500\" height=\"400\">\n"
                      "        <param name=\"model\" value=\"Kocka.jvx\">\n"
                      "        <param name=\"displayFile\" value=\"Kocka.jvd\">\n"
                      "      </applet>\n"));
  // The bgcolor here comes from the context's Background rather than from the colours in the
  // options, and these parameters are written unquoted.
  EXPECT_EQ(Page(Options(WebViewer::LiveGraphics3D), "Kocka.mgs"),
            WholePage("Live Graphics 3D", "Kocka.mgs",
                      "      <applet archive=\"live.jar\" code=\"Live.class\" width=\"500\" height=\"400\">\n"
                      "        <param name=bgcolor value=#0A141E>\n"
                      "        <param name=magnification value=1.>\n"
                      "        <param name=input_file value=\"Kocka.mgs\">\n"
                      "      </applet>\n"));
}

// Width and height reach the embedding as given, with no clamping: 2000 x 50 is written unchanged.
// FontColor RGB(1, 2, 3) becomes #010203 in the body tag.
TEST(WebPage, SizeAndPageColoursComeFromTheDialog) {
  WebExportOptions o = Options(WebViewer::Vrml, true);
  o.Width = 2000;
  o.Height = 50;
  o.FontColor = RGB(1, 2, 3);
  o.BackgroundColor = RGB(0xFE, 0xDC, 0xBA);
  const std::string page = Page(o);
  EXPECT_NE(page.find("<body text=\"#010203\" bgcolor=\"#FEDCBA\" style="), std::string::npos);
  EXPECT_NE(page.find(" width=\"2000\" height=\"50\">\r\n"), std::string::npos);  // no border for VRML
}

// The camera position 1, -5, 2 is written with four decimals, and the window size is ViewerWidth
// by ViewerHeight. Both lights sit on the z axis at 4.0000, which is twice the greatest camera
// coordinate, 2.
TEST(JavaViewDisplay, WholeFile) {
  EXPECT_EQ(Display(ViewContext()),
            Crlf("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\n"
                 "<!DOCTYPE jv-disp SYSTEM \"http://www.javaview.de/rsrc/jv-disp.dtd\">\n"
                 "<jv-disp>\n"
                 "  <meta generator=\"Vexor 3D v2.0\"/>\n"
                 "  <meta dtd=\"1.10.001\"/>\n"
                 "  <version type=\"dump\">0.99</version>\n"
                 "  <title>Vexor 3D JavaView Display</title>\n"
                 "    <description>\n"
                 "      <detail>\n"
                 "        **********************************\n"
                 "        *  Vexor 3D - JavaView display   *\n"
                 "        *             Maker              *\n"
                 "        *        E-mail: m@x.org         *\n"
                 "        *           Web: x.org           *\n"
                 "        *  Date: 2024.05.06. 13:14:15    *\n"
                 "        **********************************\n"
                 "      </detail>\n"
                 "    </description>\n"
                 "    <displays>\n"
                 "      <display border=\"hide\" antiAlias=\"show\">\n"
                 "        <bndbox>\n"
                 "          <color type=\"rgb\">0 128 64</color>\n"
                 "          <thickness>1.0</thickness>\n"
                 "        </bndbox>\n"
                 "        <cameras select=\"Perspective\">\n"
                 "          <camera projection=\"Perspective\" name=\"Perspective\">\n"
                 "            <position>1.0000 -5.0000 2.0000</position>\n"
                 "            <interest>0.0 0.0 0.0</interest>\n"
                 "            <fieldOfView>0.7</fieldOfView>\n"
                 "               <roll>0.0</roll>\n"
                 "               <clipping enable=\"hide\">\n"
                 "                 <near>10.0</near>\n"
                 "                 <far>-10.0</far>\n"
                 "               </clipping>\n"
                 "          </camera>\n"
                 "        </cameras>\n"
                 "        <lights select=\"1\" lightingModel=\"Light\">\n"
                 "          <light name=\"Sky\" reference=\"scene\" type=\"sky\" visible=\"hide\" switch=\"on\" "
                 "shading=\"fullSphere\" highlight=\"off\">\n"
                 "            <position>0.0 0.0 4.0000</position>\n"
                 "            <interest>0.0 0.0 0.0</interest>\n"
                 "            <color type=\"rgb\">255 255 255</color>\n"
                 "            <intensity>0.3</intensity>\n"
                 "            <exponent>10.0</exponent>\n"
                 "            <angle>20.0</angle> \n"
                 "            <corona>15.0</corona>\n"
                 "            <falloff>10.0</falloff>\n"
                 "          </light>\n"
                 "          <light name=\"Head\" reference=\"camera\" type=\"head\" visible=\"hide\" switch=\"on\" "
                 "shading=\"halfSphere\" highlight=\"off\">\n"
                 "             <position>0.0 0.0 4.0000</position>\n"
                 "             <interest>0.0 0.0 0.0</interest>\n"
                 "          \t <color type=\"rgb\">255 255 255</color>\n"
                 "        \t   <intensity>0.8</intensity>\n"
                 "        \t   <exponent>10.0</exponent>\n"
                 "        \t   <angle>20.0</angle>\n"
                 "        \t   <corona>15.0</corona>\n"
                 "        \t   <falloff>10.0</falloff>\n"
                 "          </light>\n"
                 "        </lights>\n"
                 "        <transform majorMode=\"rotate\" mode=\"camera\"/>\n"
                 "        <background>\n"
                 "          <color type=\"rgb\">10 20 30</color>\n"
                 "        </background>\n"
                 "        <foreground>\n"
                 "          <color type=\"rgb\">0 0 0</color>\n"
                 "        </foreground>\n"
                 "        <window>\n"
                 "          <width>640</width>\n"
                 "          <height>480</height>\n"
                 "        </window>\n"
                 "      </display>\n"
                 "    </displays>\n"
                 "</jv-disp>\n"));
}

// An orthogonal camera writes a field of view of 0.0. The date and maker line carry <, & and
// non-ASCII text, which the writer has to escape for WellFormed to pass.
TEST(JavaViewDisplay, OrthogonalCameraAndNegativeHeightsAreWellFormed) {
  ExportContext c = ViewContext();
  c.Projection = CameraStyle::Orthogonal;
  c.CameraPosition = {-3, -7.5f, -1};  // the greatest coordinate, not the largest magnitude
  c.DateText = "2024. máj. 6. <de.> & 9:00";
  c.MakerLines[0] = "Kovács & Társa";
  const std::string text = Display(c);
  EXPECT_NE(text.find("\r\n            <fieldOfView>0.0</fieldOfView>\r\n"), std::string::npos);
  // The sky light's z is again twice the greatest coordinate: -1 gives -2.0000, as 2 gave 4.0000
  // in WholeFile.
  EXPECT_NE(text.find("\r\n            <position>0.0 0.0 -2.0000</position>\r\n"), std::string::npos);
  EXPECT_EQ(xml_check::WellFormed(text), "");
}

// ChangeViewer takes the viewer index, the item selected in the old list and a flag it updates in
// place. It returns the new items, the index to select and whether the border option is enabled.
// Indices 0 and 3 give one-item lists and clear the flag; 1 and 2 give the six- and five-item
// lists, set the flag and enable the border. The old selection survives only if the flag was
// already set and the index fits: 3 stays going from jvLite to the full list, while 5 falls back
// to 0 in jvLite's five items.
TEST(WebFormats, TheFormatListFollowsTheViewerAndRemembersTheJavaViewChoice) {
  struct Row {
    int viewer;
    int selected;  // the format selected before the change
    std::size_t items;
    int expected;
    bool border;
  };
  // Carried through the rows in order, as successive viewer changes would carry it, so each row's
  // result depends on the row before.
  bool javaViewList = false;
  for (const Row& row : std::vector<Row>{{1, 0, 6, 0, true},   // VRML list to JavaView: first item
                                         {2, 5, 5, 0, true},   // STL has no place in jvLite's list
                                         {1, 3, 6, 3, true},   // jvLite's fourth item stays
                                         {0, 3, 1, 0, false},  // VRML forgets the JavaView list
                                         {1, 3, 6, 0, true},   // ... so nothing is remembered
                                         {3, 2, 1, 0, false},
                                         {2, 0, 5, 0, true}}) {
    const FormatListChange change = ChangeViewer(row.viewer, row.selected, javaViewList);
    EXPECT_EQ(change.Items.size(), row.items) << row.viewer;
    EXPECT_EQ(change.ItemIndex, row.expected) << row.viewer << " " << row.selected;
    EXPECT_EQ(change.BorderEnabled, row.border);
    EXPECT_EQ(javaViewList, row.border);
  }
  // The list order is the Format index HtmlExport uses: the format loop below writes .jvx for 0
  // through .stl for 5.
  EXPECT_EQ(ChangeViewer(1, 0, javaViewList).Items,
            (std::vector<std::string>{"JavaView model (*.jvx)", "Maple Input (*.mpl)", "Mathematica Graphics (*.mgs)",
                                      "Wavefront/Alias object (*.obj)", "Movie.Byu (*.byu)",
                                      "Stereo Lithography (*.stl)"}));
  EXPECT_EQ(ChangeViewer(0, 0, javaViewList).Items, std::vector<std::string>{"VRML 1.0 (*.wrl)"});
  EXPECT_EQ(ChangeViewer(3, 0, javaViewList).Items, std::vector<std::string>{"Mathematica graphics (*.mgs)"});
}

// SetUp gives each test a project with one visible tetrahedron. It also sets, by control name, the
// two thickness fields and the colour the display file reads; that colour, 0x00408000, is checked
// as 0 128 64 in f0.jvd.
class WebExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = StateWith({Tetrahedron()});
    host_.ControlNamed("f_Beallitas.se_SegedElVastagsag").Text = "2";
    host_.ControlNamed("f_Beallitas.se_SegedLapVastagsag").Text = "2";
    host_.ControlNamed("f_Beallitas.cb_SegedLapSzin").Color = 0x00408000;
  }
  // The host keeps this dialog's state across HtmlExport calls, so a test can read what the export
  // set on it or preset a field before the next call.
  FileDialogState& Dialog() { return host_.FileDialog(kSaveHtmlDialog); }

  FileTestDir files_;
  // Declared after files_ because members initialise in declaration order and Folder needs files_
  // built. dir_ ends with a separator, since paths are made by appending file names to it.
  const std::string dir_ = Folder(files_);
  ProjectState state_;
  FakeHost host_;
};

// A VRML page gets its model beside it, named after the page with .wrl, and no display file. The
// single queued mrYes answers the open-in-browser question, so the page is handed to the host to
// open, and WebExportDir becomes the page's folder.
TEST_F(WebExportTest, VrmlPageBesideItsModelWithoutDisplayFile) {
  // A leftover name in the other export dialog: the model is not placed by it, but VrmlExportDir
  // is still taken from that dialog's folder.
  host_.FileDialog(kSaveExportDialog).FileName = "/stale/name.stl";
  host_.FileDialogAnswers.push_back(dir_ + "oldal.html");
  host_.Answers = {mrYes};
  HtmlExport(state_, host_, Options(WebViewer::Vrml));
  EXPECT_EQ(ReadFile(dir_ + "oldal.wrl").substr(0, 18), "#VRML V1.0 ascii\r\n");
  EXPECT_FALSE(fs::exists(dir_ + "oldal.jvd"));
  const std::string page = ReadFile(dir_ + "oldal.html");
  EXPECT_NE(page.find("\r\n      <embed src=\"oldal.wrl\" type=\"x-world/x-vrml\" width=\"500\" height=\"400\">\r\n"),
            std::string::npos);
  ASSERT_EQ(host_.Messages.size(), 1u);  // the model writer asks nothing
  EXPECT_EQ(host_.Messages[0].Text, "Successful Export!\r\rAre You Want to Open the Exported File in the Browser?");
  EXPECT_EQ(host_.Messages[0].Caption, "Open Export");
  EXPECT_EQ(host_.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(host_.OpenedFiles, std::vector<std::string>{dir_ + "oldal.html"});
  EXPECT_EQ(state_.WebExportDir, dir_);
  EXPECT_EQ(state_.VrmlExportDir, "/stale/");  // the writer keeps to the export dialog
}

TEST_F(WebExportTest, JavaViewWritesEachModelFormatAndAWellFormedDisplayFile) {
  // The solid's name mixes XML-special characters with a non-ASCII letter, so the .jvx model and
  // the display file have to escape them to stay well-formed.
  state_.Alakzatok[0].Nev = "A & B <ő>";
  const std::vector<std::pair<const char*, const char*>> formats{
      {".jvx", "<?xml"}, {".mpl", "# *"}, {".mgs", "(***"}, {".obj", "# *"}, {".byu", "     1"}, {".stl", "solid "}};
  for (int format = 0; format < static_cast<int>(formats.size()); ++format) {
    const auto& [ext, start] = formats[static_cast<std::size_t>(format)];
    const std::string name = dir_ + "f" + std::to_string(format);
    WebExportOptions o = Options(WebViewer::JavaView);
    o.Format = format;
    host_.FileDialogAnswers.push_back(name + ".html");
    // Every round answers No to the open question, so nothing is opened in the whole loop.
    host_.Answers = {mrNo};
    HtmlExport(state_, host_, o);
    const std::string model = ReadFile(name + ext);
    // rfind at position 0 can only match at the start, so this is a prefix check against each
    // format's opening bytes.
    EXPECT_EQ(model.rfind(start, 0), 0u) << ext;
    const std::string base = "f" + std::to_string(format);
    // The page refers to the model and the display file by bare name, relative to the page's own
    // folder.
    EXPECT_NE(ReadFile(name + ".html").find("<param name=\"model\" value=\"" + base + ext + "\">\r\n        <param "
                                        "name=\"displayFile\" value=\"" + base + ".jvd\">"),
              std::string::npos);
    EXPECT_EQ(xml_check::WellFormed(ReadFile(name + ".jvd")), "") << ext;
    if (std::string(ext) == ".jvx") {
      EXPECT_EQ(xml_check::WellFormed(model), "");
    }
  }
  EXPECT_TRUE(host_.OpenedFiles.empty());
  EXPECT_NE(ReadFile(dir_ + "f0.jvd").find("<bndbox>\r\n          <color type=\"rgb\">0 128 64</color>"),
            std::string::npos);
}

// jvLite's list has five items, so format 5 matches none. No model file is written, yet the
// display file is, and the page's model parameter holds the base name without an extension.
TEST_F(WebExportTest, AFormatOutsideTheListWritesNoModel) {
  WebExportOptions o = Options(WebViewer::JvLite);
  o.Format = 5;  // the STL item exists only for JavaView
  host_.FileDialogAnswers.push_back(dir_ + "lite.html");
  HtmlExport(state_, host_, o);
  EXPECT_FALSE(fs::exists(dir_ + "lite.stl"));
  EXPECT_TRUE(fs::exists(dir_ + "lite.jvd"));
  EXPECT_NE(ReadFile(dir_ + "lite.html").find("<param name=\"model\" value=\"lite\">"), std::string::npos);
}

// The tetrahedron alone raises no triangulation question, as the VRML test's single message shows.
// Adding a hidden dart therefore shows that hidden solids are searched too. Cancel throws
// SilentAbort before the save dialog opens.
TEST_F(WebExportTest, TheQuestionSearchesEverySolidWithHungarianButtons) {
  tAlakzat hidden = Dart();
  hidden.Lathato = 0;
  state_ = StateWith({Tetrahedron(), hidden});
  host_.Answers = {mrCancel};
  host_.FileDialogAnswers.push_back(dir_ + "x.html");
  EXPECT_THROW(HtmlExport(state_, host_, Options(WebViewer::Vrml)), SilentAbort);
  ASSERT_EQ(host_.Messages.size(), 1u);
  EXPECT_EQ(host_.Messages[0].Text, "Are You Want to Triangulate the Concave Faces?");
  EXPECT_EQ(host_.Messages[0].Caption, "Export Settings");
  EXPECT_EQ(host_.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo | mbCancel));
  EXPECT_EQ(host_.Messages[0].Captions, (std::vector<std::string>{"&Igen", "&Nem", "&Mégse"}));
  // The dialog never opened, so the queued x.html answer is still waiting for the next run.
  EXPECT_EQ(host_.CountCalls("ExecuteFileDialog SaveHTMLDialog"), 0);

  // Yes triangulates the model: the visible tetrahedron has nothing to split,
  // so its face set gains the index list that triangulation always writes.
  state_.Alakzatok[0].Lapok[3].Szin = clBlue;
  // Yes to triangulation and No to opening the page; the x.html answer queued earlier is used now.
  host_.Answers = {mrYes, mrNo};
  HtmlExport(state_, host_, Options(WebViewer::Vrml));
  // With face 3 coloured apart from the others, the fourth entry of the material index list is 1.
  EXPECT_NE(ReadFile(dir_ + "x.wrl").find("    materialIndex [\r\n                     0,  0,  0,  1,\r\n"),
            std::string::npos);
}

// With nothing queued, the dialog returns Cancel. The stored folder is used only if it exists,
// otherwise UserFilesDir. The file name comes from the project file with spaces turned into
// underscores and accents dropped: "Kocka próba.vxr" gives "Kocka_proba.html".
TEST_F(WebExportTest, TheDialogStartsInTheLastFolderAndCancelWritesNothing) {
  state_.WebExportDir = "/kept/";
  state_.ProjectFajlNev = "/home/k/Munka mappa/Kocka próba.vxr";
  HtmlExport(state_, host_, Options(WebViewer::Vrml));  // no answer scripted: Cancel
  EXPECT_EQ(Dialog().Title, "Mentés webre");
  EXPECT_EQ(Dialog().DefaultExt, "html");
  EXPECT_EQ(Dialog().Filter, "HTML dokumentum (*.html)|*.html");
  EXPECT_EQ(Dialog().InitialDir, UserFilesDir());  // "/kept/" does not exist
  EXPECT_EQ(Dialog().FileName, "Kocka_proba.html");
  // Cancel keeps the stored folder, writes nothing and asks nothing.
  EXPECT_EQ(state_.WebExportDir, "/kept/");
  EXPECT_TRUE(host_.Messages.empty());
  EXPECT_TRUE(fs::is_empty(dir_));

  // A second run from an existing folder with no project name; LiveGraphics3D writes its .mgs
  // model beside the page.
  state_.WebExportDir = dir_;
  state_.ProjectFajlNev.clear();
  Dialog().FileName = "previous.html";
  host_.FileDialogAnswers.push_back(dir_ + "uj.html");
  host_.Answers = {mrNo};
  HtmlExport(state_, host_, Options(WebViewer::LiveGraphics3D));
  EXPECT_EQ(Dialog().InitialDir, dir_);
  EXPECT_TRUE(fs::exists(dir_ + "uj.mgs"));
  EXPECT_TRUE(fs::exists(dir_ + "uj.html"));
  EXPECT_EQ(state_.WebExportDir, dir_);  // declining to open still stores the folder
}

// The overwrite question concerns the model file and uses the save dialog's title as caption,
// shown as a warning. No reopens the save dialog instead of ending the export, so the second name
// is used, and the second No answers the open question.
TEST_F(WebExportTest, AnExistingModelFileIsReplacedOnlyAfterYes) {
  WriteWholeFile(dir_ + "pyr.wrl", "exported before");
  WriteWholeFile(dir_ + "pyr.mgs", "exported before");
  // No takes the user back to the dialog, where another name is chosen.
  host_.FileDialogAnswers = {dir_ + "pyr.html", dir_ + "other.html"};
  host_.Answers = {mrNo, mrNo};
  HtmlExport(state_, host_, Options(WebViewer::Vrml));
  ASSERT_EQ(host_.Messages.size(), 2u);
  EXPECT_EQ(host_.Messages[0].Text, "pyr.wrl already exists.\rDo you want to replace it?");
  EXPECT_EQ(host_.Messages[0].Caption, "Mentés webre");
  EXPECT_EQ(host_.Messages[0].Type, MsgDlgType::Warning);
  EXPECT_EQ(host_.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(host_.CountCalls("ExecuteFileDialog SaveHTMLDialog"), 2);
  EXPECT_EQ(ReadFile(dir_ + "pyr.wrl"), "exported before");
  EXPECT_FALSE(fs::exists(dir_ + "pyr.html"));
  EXPECT_TRUE(fs::exists(dir_ + "other.wrl"));
  EXPECT_TRUE(fs::exists(dir_ + "other.html"));

  // Cancel in the dialog after No writes nothing.
  host_.Messages.clear();
  // A nullopt answer cancels the reopened dialog, so only the overwrite question is asked and the
  // old model stays.
  host_.FileDialogAnswers = {dir_ + "pyr.html", std::nullopt};
  host_.Answers = {mrNo};
  HtmlExport(state_, host_, Options(WebViewer::LiveGraphics3D));
  EXPECT_EQ(host_.Messages.size(), 1u);
  EXPECT_EQ(ReadFile(dir_ + "pyr.mgs"), "exported before");
  EXPECT_FALSE(fs::exists(dir_ + "pyr.html"));

  host_.Messages.clear();
  host_.FileDialogAnswers = {dir_ + "pyr.html"};
  // Yes replaces the old model, then No declines opening the page.
  host_.Answers = {mrYes, mrNo};
  HtmlExport(state_, host_, Options(WebViewer::Vrml));
  EXPECT_EQ(host_.Messages.size(), 2u);
  EXPECT_EQ(ReadFile(dir_ + "pyr.wrl").substr(0, 18), "#VRML V1.0 ascii\r\n");
  EXPECT_TRUE(fs::exists(dir_ + "pyr.html"));
}

// WriteWebPage escapes text it puts into the page: a quote becomes &quot;, & becomes &amp; and <
// becomes &lt;. A multi-byte UTF-8 character becomes one numeric reference, so the two bytes
// \xC5\xA1 turn into &#353;. The date is escaped the same way, in both the meta tag and the
// heading.
TEST(WebPage, NamesAndDateAreEscapedSoAQuoteCannotEndAnAttribute) {
  ExportContext context = ViewContext();
  context.DateText = "2024. máj. 6.";
  ExportText out;
  WriteWebPage(out, Options(WebViewer::JavaView), context, "Ma \"x\" & \xC5\xA1<.jvx", "Ma \"x\".jvd");
  const std::string page = out.Bytes();
  EXPECT_NE(page.find("\r\n    <h1>Ma &quot;x&quot; &amp; &#353;&lt;.jvx<h1>\r\n"), std::string::npos);
  EXPECT_NE(page.find("\r\n        <param name=\"model\" value=\"Ma &quot;x&quot; &amp; &#353;&lt;.jvx\">\r\n"
                      "        <param name=\"displayFile\" value=\"Ma &quot;x&quot;.jvd\">\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("<meta name=\"date\" content=\"2024. m&#225;j. 6.\">"), std::string::npos);
  EXPECT_NE(page.find("    <h4>[2024. m&#225;j. 6.]<h4>"), std::string::npos);
}
