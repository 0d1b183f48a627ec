#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/dialogs/WebExportDialog.h"
#include "model/ProjectLifecycle.h"
#include "platform/HelpContext.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/dialogs/DialogTestSupport.h"

namespace {

std::vector<std::string> Items(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WebExportDialogTest : public ::testing::Test {
 protected:
  WebExportDialogTest() {
    // The settings dialog's guide style, which the display file reads.
    host.ControlNamed("f_Beallitas.se_SegedElVastagsag").Text = "2";
    host.ControlNamed("f_Beallitas.se_SegedLapVastagsag").Text = "2";
    UjAlakzatFelvetel(state, host, "Solid #1");
    for (int i = 0; i < 3; ++i) {
      tCsucs c;
      c.X = static_cast<float>(i);
      state.Current().Csucsok.push_back(c);
    }
  }
  ~WebExportDialogTest() override { delete dialog; }

  Tf_HtmlExport& Open() {
    dialog = new Tf_HtmlExport(state, host);
    ShowDialog(*dialog);
    return *dialog;
  }
  // The user picks a viewer from the list.
  void PickViewer(int index) {
    dialog->cb_Megjelenito->setCurrentIndex(index);
    emit dialog->cb_Megjelenito->activated(index);
  }
  // Save into `page`, declining to open it.
  void Save(const std::string& page) {
    host.FileDialogAnswers.push_back(page);
    host.Answers.push_back(mrNo);
    QTest::mouseClick(dialog->b_Mentes, Qt::LeftButton);
  }

  ProjectState state;
  FakeHost host;
  FileTestDir dir;
  QPointer<Tf_HtmlExport> dialog;
};

TEST_F(WebExportDialogTest, StartsWithItsDefaults) {
  Tf_HtmlExport& d = Open();
  EXPECT_EQ(d.objectName(), "f_HtmlExport");
  EXPECT_EQ(d.windowTitle(), "Save to Web");
  EXPECT_EQ(HelpContext(&d), 73);
  EXPECT_EQ(d.gb_Beallitas->Caption(), " Saving Options ");
  EXPECT_EQ(Items(d.cb_Megjelenito),
            (std::vector<std::string>{"VRML", "JavaView", "JavaView (jvLite)", "LiveGraphics3D"}));
  EXPECT_EQ(d.cb_Megjelenito->currentIndex(), 0);
  EXPECT_EQ(Items(d.cb_Formatum), std::vector<std::string>{"VRML 1.0 (*.wrl)"});
  EXPECT_EQ(d.cb_Formatum->currentIndex(), 0);
  for (const TflFlatSpinEdit* size : {d.se_Width, d.se_Height})
    EXPECT_EQ(std::pair(size->MinValue(), size->MaxValue()), std::pair(50.0, 2000.0));
  EXPECT_EQ(std::pair(d.se_Width->AsInteger(), d.se_Height->AsInteger()), std::pair(500, 400));
  EXPECT_EQ(d.cb_BetuSzin->SelectedColor(), clDefault);
  EXPECT_EQ(d.cb_HatterSzin->SelectedColor(), clWhite);
  EXPECT_FALSE(d.cb_Keret->isEnabled());
  EXPECT_FALSE(d.cb_Keret->Checked());
  EXPECT_EQ(d.cb_Keret->Caption(), "Border");
  EXPECT_EQ(std::pair(d.b_Mentes->Caption(), d.b_Mentes->Hint()), std::pair(QString("Save"), QString("Save")));
  EXPECT_EQ(std::pair(d.b_Megse->Caption(), d.b_Megse->Hint()),
            std::pair(QString("Close"), QString("Close Window")));
}

// The format list follows the viewer; between the two JavaView viewers the
// chosen format stays while the new list has it.
TEST_F(WebExportDialogTest, TheFormatListFollowsTheViewer) {
  Tf_HtmlExport& d = Open();
  const struct {
    int viewer;    // picked by the user
    int format;    // then the format picked, or -1
    std::size_t items;
    int shown;     // the format shown after the viewer changed
    bool border;
  } steps[] = {
      {1, 5, 6, 0, true},   // JavaView, then "Stereo Lithography (*.stl)"
      {2, 3, 5, 0, true},   // jvLite has no STL: back to the first item; then OBJ
      {1, -1, 6, 3, true},  // JavaView keeps OBJ
      {3, -1, 1, 0, false},
      {0, -1, 1, 0, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.viewer);
    PickViewer(step.viewer);
    EXPECT_EQ(static_cast<std::size_t>(d.cb_Formatum->count()), step.items);
    EXPECT_EQ(d.cb_Formatum->currentIndex(), step.shown);
    EXPECT_EQ(d.cb_Keret->isEnabled(), step.border);
    if (step.format >= 0) d.cb_Formatum->setCurrentIndex(step.format);
  }
  EXPECT_EQ(Items(d.cb_Formatum), std::vector<std::string>{"VRML 1.0 (*.wrl)"});
  EXPECT_FALSE(state.JavaViewLista);
  PickViewer(3);
  EXPECT_EQ(Items(d.cb_Formatum), std::vector<std::string>{"Mathematica graphics (*.mgs)"});
}

// Save writes the page with the dialog's size and colours, the model beside
// it and, for the JavaView viewers, the display file; the border attribute
// only while Border is unticked.
TEST_F(WebExportDialogTest, SaveWritesThePageWithItsModelBeside) {
  Tf_HtmlExport& d = Open();
  d.se_Width->SetValue(640);
  d.se_Height->SetValue(480);
  d.cb_HatterSzin->SetSelectedColor(0x00FF8000);
  const std::string page = dir.Path("page.html");
  Save(page);
  const std::string html = ReadText(page);
  EXPECT_NE(html.find("bgcolor=\"#0080FF\""), std::string::npos) << html;
  EXPECT_NE(html.find("text=\"#000000\""), std::string::npos) << html;
  EXPECT_NE(html.find("width=\"640\" height=\"480\""), std::string::npos) << html;
  EXPECT_EQ(html.find("border"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.Path("page.wrl")));
  EXPECT_FALSE(std::filesystem::exists(dir.Path("page.jvd")));
  EXPECT_EQ(state.WebExportDir, dir.Dir().string() + "/");
  EXPECT_EQ(host.FileDialog("SaveHTMLDialog").Title, "Mentés webre");

  PickViewer(1);
  d.cb_Formatum->setCurrentIndex(3);
  const struct {
    bool ticked;
    bool borderAttribute;
  } borders[] = {{false, true}, {true, false}};
  for (const auto& b : borders) {
    d.cb_Keret->SetChecked(b.ticked);
    const std::string javaPage = dir.Path(b.ticked ? "framed.html" : "plain.html");
    Save(javaPage);
    EXPECT_EQ(ReadText(javaPage).find("border=\"0\"") != std::string::npos, b.borderAttribute);
    EXPECT_TRUE(std::filesystem::exists(dir.Path(b.ticked ? "framed.obj" : "plain.obj")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path(b.ticked ? "framed.jvd" : "plain.jvd")));
  }
}

// Cancel in the triangulation question or in the save dialog ends the
// command quietly: no file, no folder, no error.
TEST_F(WebExportDialogTest, CancelWritesNothing) {
  tLap concave;
  concave.Csucsok = {1, 2, 3};
  state.Current().Lapok.push_back(concave);  // Konvex 0: the question is asked
  Open();
  state.WebExportDir = "kept/";
  host.Answers.push_back(mrCancel);
  QTest::mouseClick(dialog->b_Mentes, Qt::LeftButton);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, "Export Settings");
  EXPECT_EQ(host.CountCalls("ExecuteFileDialog SaveHTMLDialog"), 0);

  host.Answers.push_back(mrNo);
  host.FileDialogAnswers.push_back(std::nullopt);
  QTest::mouseClick(dialog->b_Mentes, Qt::LeftButton);
  EXPECT_EQ(host.CountCalls("ExecuteFileDialog SaveHTMLDialog"), 1);
  EXPECT_EQ(host.Messages.size(), 2u) << "no question to open a page";
  EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
  EXPECT_EQ(state.WebExportDir, "kept/");
}

TEST_F(WebExportDialogTest, TheCommandShowsItModallyAndItIsFreedOnClose) {
  QPointer<QDialog> shown;
  WhileModal([&] { RunHtmlExportDialog(state, host, nullptr); },
             [&](QDialog& d) {
               shown = &d;
               EXPECT_EQ(d.objectName(), "f_HtmlExport");
               QTest::mouseClick(d.findChild<QWidget*>("b_Megse"), Qt::LeftButton);
             });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
}

}  // namespace
