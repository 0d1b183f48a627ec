#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "files/dialogs/ImportDialog.h"
#include "files/import/ImportText.h"
#include "platform/HelpContext.h"
#include "platform/core/Cp1250.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/dialogs/DialogTestSupport.h"

namespace {

const ImportDefaults kDefaults{.CsucsMeret = 7.5, .ElVastagsag = 3.25, .CsucsSzin = 0x00112233,
                               .ElSzin = 0x00445566, .LapSzin = 0x00778899};

// A warped quadrilateral: its face is not plane.
const char* const kWarped = "Vexor Text Solid [ V:=[ [0,0,0] [2,0,0] [2,2,1] [0,2,0] ] F:=[ [1,2,3,4] ] ]";
const char* const kTriangle =
    "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
    "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n";

class ImportDialogTest : public ::testing::Test {
 protected:
  ~ImportDialogTest() override { delete dialog; }

  Tf_Import& Open(ImportMode mode) {
    dialog = new Tf_Import(state, host, mode, kDefaults);
    host.Dialog = dialog;
    ShowDialog(*dialog);
    return *dialog;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir.Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The user chooses the file through the edit's button.
  void Choose(const std::string& path) {
    files.Answers.push_back(QString::fromStdString(path));
    ClickEditButton(dialog->fe_File);
  }
  void ClickProcessing() { QTest::mouseClick(dialog->b_Feldolgoz, Qt::LeftButton); }
  QString Preview() const { return QString::fromUtf8(dialog->re_Forras->Text()); }

  ProjectState state;
  DialogHost host;
  ScriptedFileDialogs files;
  FileTestDir dir;
  QPointer<Tf_Import> dialog;
};

TEST_F(ImportDialogTest, EachModeItsTextsControlsAndHelp) {
  const struct {
    ImportMode mode;
    const char *caption, *label, *filter, *title;
    bool background, colours;
    int help;
  } modes[] = {
      {ImportMode::Vrml1, "Import from VRML 1.0 File", "VRML 1.0 File:", "VRML 1.0 File (*.wrl)|*.wrl",
       "Open VRML 1.0 File", true, false, 60},
      {ImportMode::VexorText, "Import from Vexor Text File", "Vexor Text File:", "Vexor Text File (*.vxt)|*.vxt",
       "Open Vexor Text File", false, true, 61},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.caption);
    Tf_Import& d = Open(m.mode);
    EXPECT_EQ(d.objectName(), "f_Import");
    EXPECT_EQ(d.windowTitle(), m.caption);
    EXPECT_EQ(HelpContext(&d), m.help);
    EXPECT_EQ(d.l_Fajl->Caption(), m.label);
    EXPECT_EQ(d.fe_File->Filter(), m.filter);
    EXPECT_EQ(d.fe_File->DialogTitle(), m.title);
    EXPECT_EQ(d.fe_File->ButtonHint(), "Open Source File");
    EXPECT_EQ(d.cb_HatterSzin->isVisibleTo(&d), m.background);
    for (QWidget* colour : std::initializer_list<QWidget*>{d.l_CsucsSzin, d.cb_CsucsSzin, d.l_ElSzin, d.cb_ElSzin,
                                                           d.l_LapSzin, d.cb_LapSzin})
      EXPECT_EQ(colour->isVisibleTo(&d), m.colours) << colour->objectName().toStdString();
    EXPECT_EQ(d.cb_CsucsSzin->SelectedColor(), kDefaults.CsucsSzin);
    EXPECT_EQ(d.cb_ElSzin->SelectedColor(), kDefaults.ElSzin);
    EXPECT_EQ(d.cb_LapSzin->SelectedColor(), kDefaults.LapSzin);
    EXPECT_DOUBLE_EQ(d.se_CsucsMeret->Value(), 7.5);
    EXPECT_DOUBLE_EQ(d.se_ElVastagsag->Value(), 3.25);
    EXPECT_DOUBLE_EQ(d.se_Nyujtas->Value(), 1.0);
    EXPECT_EQ(std::pair(d.se_Nyujtas->MinValue(), d.se_Nyujtas->MaxValue()), std::pair(0.01, 100.0));
    EXPECT_EQ(d.cb_Siktores->Caption(), "Check for \"Plane-Breaking\"");
    EXPECT_TRUE(d.cb_Siktores->Checked());
    EXPECT_FALSE(d.cb_KoordRendszer->Checked());
    EXPECT_TRUE(d.cb_HatterSzin->Checked());
    EXPECT_EQ(d.re_Forras->font().families().value(0), "Courier New");
    EXPECT_EQ(d.re_Forras->SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), QsciScintillaBase::SC_WRAP_NONE);
    EXPECT_EQ(d.re_Forras->SendScintilla(QsciScintillaBase::SCI_GETREADONLY), 0);
    EXPECT_EQ(d.re_Forras->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(d.re_Forras->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(d.g_Szazalek->value(), 0);
    delete dialog;
  }
}

// The open dialog starts in the mode's last folder when it exists, else in
// the program's; a chosen file fills the preview (Windows-1250 read as such,
// its line ends kept), which Undo does not empty again, stores its folder
// and hands on to Processing.
TEST_F(ImportDialogTest, AChosenFileIsPreviewedAndItsFolderKept) {
  for (const ImportMode mode : {ImportMode::Vrml1, ImportMode::VexorText}) {
    const bool vrml = mode == ImportMode::Vrml1;
    SCOPED_TRACE(vrml ? "VRML" : "Vexor Text");
    std::string& folder = vrml ? state.VrmlImportDir : state.SzovegImportDir;
    folder = dir.Path("gone") + "/";
    const std::string path = Write(vrml ? "a.wrl" : "a.vxt", std::string("# K\xF6r\r\nline 2\r\n"));
    files.Seen.clear();
    Tf_Import& d = Open(mode);
    d.g_Szazalek->setValue(50);
    d.b_Feldolgoz->setEnabled(false);
    Choose(path);
    ASSERT_EQ(files.Seen.size(), 1u);
    EXPECT_EQ(files.Seen[0].InitialDir.toStdString(), UserFilesDir());
    EXPECT_EQ(files.Seen[0].Title, d.fe_File->DialogTitle());
    EXPECT_EQ(files.Seen[0].Filter, d.fe_File->Filter());
    EXPECT_EQ(Preview(), QString::fromUtf8("# K\u00F6r\r\nline 2\r\n"));
    QTest::keyClick(d.re_Forras, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Preview(), QString::fromUtf8("# K\u00F6r\r\nline 2\r\n"));
    EXPECT_EQ(folder, dir.Dir().string() + "/");
    EXPECT_TRUE(d.b_Feldolgoz->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), d.b_Feldolgoz);
    EXPECT_EQ(d.g_Szazalek->value(), 0);

    d.fe_File->setText("");
    Choose(path);
    EXPECT_EQ(files.Seen.back().InitialDir.toStdString(), folder);
    delete dialog;
  }
}

// The file's bytes are Windows-1250: the preview shows each as its
// character and gives every byte back unchanged, and the VRML reader reads
// the characters as the preview shows them.
TEST_F(ImportDialogTest, Windows1250BytesShowAsTheirCharactersAndImport) {
  std::string high;
  for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
  const std::string bytes = "#VRML V1.0 ascii\r\n# " + high + "\r\nDEF " + high.substr(0x40, 16) +
                            " Separator {\r\nCoordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } # " + high +
                            "\r\nIndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\r\n";
  Tf_Import& d = Open(ImportMode::Vrml1);
  Choose(Write("cp1250.wrl", bytes));
  EXPECT_EQ(d.re_Forras->Text(), cp1250::ToUtf8(bytes));
  EXPECT_EQ(Preview().mid(Preview().indexOf(QChar(0x20AC)), 3), QString::fromUtf8("\u20AC\u0081\u201A"));
  EXPECT_EQ(cp1250::FromUtf8(d.re_Forras->Text()), bytes);
  ClickProcessing();
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.Alakzatok[0].Csucsok.size(), 3u);
  EXPECT_EQ(state.Alakzatok[0].Lapok.size(), 1u);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, "Successful Import");
}

// A file larger than the pieces it is read in (4 MiB), a line end and two
// Windows-1250 letters falling across the seams, is previewed whole: every
// byte as its character, every line a line.
TEST_F(ImportDialogTest, ALargeFileIsPreviewedWhole) {
  constexpr std::size_t kSeam = std::size_t{1} << 22;
  std::string bytes = "#VRML V1.0 ascii\r\n";
  const auto fillTo = [&bytes](std::size_t end) {
    while (bytes.size() + 100 <= end) bytes += std::string(99, 'a') + "\n";
    bytes += std::string(end - bytes.size(), 'a');
  };
  fillTo(kSeam - 1);
  bytes += "\r\n";
  fillTo(2 * kSeam - 1);
  bytes += "\xF5\xFB\r";
  while (bytes.size() < 9'000'000) bytes += "\xF5" + std::string(98, 'b') + "\r\n";
  Tf_Import& d = Open(ImportMode::Vrml1);
  Choose(Write("large.wrl", bytes));
  EXPECT_EQ(d.re_Forras->Text(), cp1250::ToUtf8(bytes));
  int lines = 0;
  LineCutter cutter(bytes);
  for (std::string_view line; cutter.Next(line);) ++lines;
  // The editor counts the empty line after the last line end too.
  EXPECT_EQ(d.re_Forras->LineCount(), lines + 1);
}

// The preview keeps the keys a multi-line edit keeps: arrows move its caret,
// Enter and Tab go into its text, none of them moves the focus or presses a
// button. Esc is the dialog's, as from any multi-line edit: it closes it.
TEST_F(ImportDialogTest, ThePreviewKeepsItsKeys) {
  Tf_Import& d = Open(ImportMode::Vrml1);
  Choose(Write("triangle.wrl", kTriangle));
  d.re_Forras->setFocus();
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down})
    QTest::keyClick(d.re_Forras, key);
  EXPECT_EQ(QApplication::focusWidget(), d.re_Forras);
  EXPECT_EQ(d.re_Forras->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 17) << "the start of the second line";
  QTest::keyClick(d.re_Forras, Qt::Key_Return);
  QTest::keyClick(d.re_Forras, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), d.re_Forras);
  EXPECT_TRUE(Preview().startsWith("#VRML V1.0 ascii\n\n\tSeparator")) << Preview().left(40).toStdString();
  EXPECT_EQ(state.AlakzatSzam, 0) << "Enter pressed no button";
  QTest::keyClick(d.re_Forras, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
}

namespace {
int warnings = 0;
void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString&) { warnings += type != QtDebugMsg; }
}  // namespace

// The editing commands of any text edit, working, and no warning from
// the editor's own menu.
TEST_F(ImportDialogTest, ThePreviewsMenuHoldsTheEditingCommands) {
  Tf_Import& d = Open(ImportMode::Vrml1);
  Choose(Write("triangle.wrl", kTriangle));
  QStringList captions;
  QTimer::singleShot(0, [&captions] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      captions << action->text();
      if (action->text() == "Select All") action->trigger();
    }
    menu->close();
  });
  warnings = 0;
  const QtMessageHandler previous = qInstallMessageHandler(CountWarnings);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), d.re_Forras->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(d.re_Forras, &event);
  qInstallMessageHandler(previous);
  EXPECT_EQ(captions, QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
  EXPECT_EQ(d.re_Forras->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND),
            d.re_Forras->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  EXPECT_EQ(warnings, 0);
}

// The edit's text changes with every key: a text that names no file (yet)
// reads nothing, and Processing on it does nothing.
TEST_F(ImportDialogTest, ATextNamingNoFileReadsNothing) {
  Tf_Import& d = Open(ImportMode::VexorText);
  QTest::keyClicks(d.re_Forras, "kept");
  d.b_Feldolgoz->setEnabled(false);
  for (const std::string& text : {dir.Path("a.vx"), dir.Dir().string(), std::string("/")}) {
    d.fe_File->setText(QString::fromStdString(text));
    EXPECT_EQ(Preview(), "kept") << text;
    EXPECT_FALSE(d.b_Feldolgoz->isEnabled()) << text;
  }
  EXPECT_TRUE(state.SzovegImportDir.empty());
  d.b_Feldolgoz->setEnabled(true);
  ClickProcessing();
  EXPECT_EQ(state.AlakzatSzam, 0);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 0);
}

TEST_F(ImportDialogTest, AClickOnAColourButtonsFaceBringsBackTheSettingsColour) {
  Tf_Import& d = Open(ImportMode::VexorText);
  const struct {
    TVcOfficeColorButton* button;
    TColor settings;
  } buttons[] = {{d.cb_CsucsSzin, kDefaults.CsucsSzin}, {d.cb_ElSzin, kDefaults.ElSzin},
                 {d.cb_LapSzin, kDefaults.LapSzin}};
  for (const auto& b : buttons) {
    b.button->SetSelectedColor(0x00ABCDEF);
    QTest::mouseClick(&b.button->MainButton(), Qt::LeftButton);
    EXPECT_EQ(b.button->SelectedColor(), b.settings) << b.button->objectName().toStdString();
  }
}

// Processing reads the file with the dialog's options into new solids; the
// import reaches the gauge, the status bar and the plane check of the dialog
// itself by their "f_Import." names.
TEST_F(ImportDialogTest, ProcessingImportsWithTheDialogsOptions) {
  Tf_Import& d = Open(ImportMode::VexorText);
  Choose(Write("warped.vxt", kWarped));
  d.se_Nyujtas->SetValue(2);
  d.cb_CsucsSzin->SetSelectedColor(0x000000FF);
  d.cb_Siktores->SetChecked(false);
  ClickProcessing();
  ASSERT_EQ(state.AlakzatSzam, 1);
  const tAlakzat& first = state.Alakzatok[0];
  EXPECT_EQ(first.Nev, "Solid #1");
  EXPECT_FLOAT_EQ(first.Csucsok[2].Z, 2.0f);
  EXPECT_EQ(first.Csucsok[0].Szin, 0x000000FFu);
  EXPECT_FLOAT_EQ(first.CsucsMeretAlak, 7.5f);
  EXPECT_EQ(first.Eredet, "Imported from Vexor Text File\rSource: warped.vxt");
  EXPECT_EQ(first.Lapok[0].NemSik, 0);
  EXPECT_EQ(d.sb_Info->currentMessage(), "Ready");
  EXPECT_FALSE(d.g_Szazalek->isVisibleTo(&d));
  EXPECT_TRUE(d.b_Feldolgoz->isEnabled()) << "the Vexor Text reader leaves Processing on";
  EXPECT_FALSE(state.ImportFolyamatban);
  EXPECT_TRUE(state.Modositott);

  const std::string firstNote = first.Eredet;
  d.cb_Siktores->SetChecked(true);
  ClickProcessing();
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok[1].Lapok[0].NemSik, 1);
  EXPECT_EQ(state.Alakzatok[0].Eredet, firstNote);
}

// The VRML reader reads the preview as the user left it, and Processing
// stays off until a file is chosen again.
TEST_F(ImportDialogTest, VrmlReadsTheEditedPreview) {
  Tf_Import& d = Open(ImportMode::Vrml1);
  Choose(Write("triangle.wrl", kTriangle));
  // The user selects the 1 of "0 1 0" and types 5 over it.
  const auto one = static_cast<unsigned long>(d.re_Forras->Text().find("0 1 0") + 2);
  d.re_Forras->SendScintilla(QsciScintillaBase::SCI_SETSEL, one, static_cast<long>(one + 1));
  QTest::keyClick(d.re_Forras, Qt::Key_5);
  ClickProcessing();
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_FLOAT_EQ(state.Alakzatok[0].Csucsok[2].Y, 5.0f);
  EXPECT_EQ(state.Alakzatok[0].Eredet, "Imported from VRML 1.0 File\rSource: triangle.wrl");
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, "Successful Import");
  EXPECT_FALSE(d.b_Feldolgoz->isEnabled());
  Choose(Write("again.wrl", kTriangle));
  EXPECT_TRUE(d.b_Feldolgoz->isEnabled());
}

TEST_F(ImportDialogTest, TheCommandShowsItModallyAndItIsFreedOnClose) {
  QPointer<QDialog> shown;
  WhileModal([&] { RunImportDialog(state, host, ImportMode::Vrml1, kDefaults, nullptr); },
             [&](QDialog& d) {
               shown = &d;
               EXPECT_EQ(d.objectName(), "f_Import");
               EXPECT_EQ(d.windowTitle(), "Import from VRML 1.0 File");
               QTest::mouseClick(d.findChild<QWidget*>("b_Bezar"), Qt::LeftButton);
             });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
}

}  // namespace
