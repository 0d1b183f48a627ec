/*
 * Round-trips the display settings through a registry-style .ini file. BeallitasokBetoltese reads
 * the file into the options dialog's controls, the project state and the fake main window, and
 * BeallitasokMentese writes them back. Each test builds a Startup, which ties one ProjectState,
 * OptionsDialogHost and FakeMainWindowSettings to a registry.ini in a fresh test folder. Results
 * are compared against the first-run file kept beside the tests. The window's call log shows which
 * start-up steps ran, and Steps drops the Up-vector calls so that the order of the main window,
 * the tips and the applied settings can be compared alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "fixtures/settings/FakeMainWindowSettings.h"
#include "main/settings/core/SettingsLayout.h"
#include "main/settings/core/SettingsLoader.h"
#include "main/settings/core/SettingsWriter.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/RegistryStore.h"
#include "tests/files/FileTestDir.h"

namespace {

// Reads byte for byte so that line endings compare exactly; a missing file gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exact text a first run writes, holding every default.
std::string FirstRunFile() { return FileText(VEXOR_SETTINGS_TEST_DIR "/first-run.ini"); }

// The first-run file with one line replaced.
std::string FirstRunFileWith(const std::string& line, const std::string& replacement) {
  std::string text = FirstRunFile();
  // Only the first occurrence is replaced, and a miss fails the test and names the line that was
  // sought.
  const std::size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos) << line;
  return text.replace(at, line.size(), replacement);
}

// The window's calls without the Up vector's components; the hint switch
// marks where the settings were applied.
std::vector<std::string> Steps(const FakeMainWindowSettings& window) {
  std::vector<std::string> steps;
  for (const std::string& call : window.Calls)
    if (!call.starts_with("SetUpComponent")) steps.push_back(call);
  return steps;
}
// Logged when the settings are applied, so its place in the log separates what ran before applying
// from what ran after.
constexpr const char* kApplied = "SetApplicationShowHint 1";

constexpr const char* kLoadError = "Error when Loading Display Options!";
constexpr const char* kSaveError = "Error when Saving Display Options!";

// One start-up per test: the file lives in the test's own folder, and host.Project must point at
// state before any load or save runs.
struct Startup {
  FileTestDir dir;
  std::string file = dir.Path("registry.ini");
  ProjectState state;
  OptionsDialogHost host;
  FakeMainWindowSettings window;

  Startup() { host.Project = &state; }
  // With atStartup false only the option values are read; tool bars, columns and the start-up
  // steps are left alone.
  void Load(bool atStartup = true) { BeallitasokBetoltese(state, host, window, atStartup, file); }
  void Save() { BeallitasokMentese(state, host, window, file); }
  int MessagesWithText(const std::string& text) const {
    int n = 0;
    // Counts exact text matches, so a test can require one particular error and still check the
    // total separately.
    for (const FakeHost::Message& m : host.Messages) n += m.Text == text;
    return n;
  }
};

TEST(SettingsLoader, FirstRunShowsTipsForcesTheNumbersAndWritesEveryDefault) {
  Startup s;
  // Whatever the form holds, a first run writes the forced values.
  s.host.ControlNamed("f_Beallitas.se_CsucsMeret").Text = "3";
  s.host.ControlNamed("f_Beallitas.cb_TengelyStilus").ItemIndex = 0;
  s.host.ControlNamed("f_Beallitas.cb_FuggolegesTengely").ItemIndex = -1;
  s.Load();
  // No file existed, so the load writes every default and the result equals first-run.ini byte for
  // byte.
  EXPECT_EQ(FileText(s.file), FirstRunFile());
  EXPECT_TRUE(s.host.Messages.empty());
  EXPECT_EQ(Steps(s.window), (std::vector<std::string>{"ShowMainWindow", "RunStartupTips 1", kApplied}));
  // Start-up ends in a new project from the settings.
  ASSERT_EQ(s.state.AlakzatSzam, 1);
  EXPECT_EQ(s.state.Alakzatok[0].Nev, "Solid #1.");
  EXPECT_FALSE(s.state.TippekMegjelentek);
  EXPECT_FALSE(s.state.Modositott);
  // Tool bars and columns keep what the window was built with.
  EXPECT_EQ(s.window.ToolBars["tb_Navigator"].Left, 616);
}

TEST(SettingsLoader, FirstRunWithTipsOffShowsNone) {
  Startup s;
  s.state.TippekIndulaskor = false;
  s.Load();
  // With tips off, the main window is neither shown nor asked to run tips, and only the apply step
  // is logged.
  EXPECT_EQ(Steps(s.window), std::vector<std::string>{kApplied});
  EXPECT_EQ(FileText(s.file), FirstRunFileWith("\"ShowTippsAtStartup\"=dword:00000001",
                                               "\"ShowTippsAtStartup\"=dword:00000000"));
}

TEST(SettingsLoader, LoadsEveryValueToolBarsColumnsFoldersAndTips) {
  Startup s;
  std::string text = FirstRunFile();
  // Each pair changes one stored value; every left-hand line must be present in the first-run
  // file, since text.find is used unchecked.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"\"CsucsSzin\"=dword:0080ffff", "\"CsucsSzin\"=dword:00123456"},
           {"\"TengelyVastagsag\"=hex:00,00,00,00,00,00,f0,3f", "\"TengelyVastagsag\"=hex:00,00,00,00,00,00,00,40"},
           {"\"SzamMeret\"=dword:00000010", "\"SzamMeret\"=dword:0000000c"},
           {"\"UseLapSzamSzin\"=dword:00000000", "\"UseLapSzamSzin\"=dword:00000001"},
           {"\"UseCsucsSzamSzin\"=dword:00000001", "\"UseCsucsSzamSzin\"=dword:00000000"},
           {"\"ProjectDir\"=\"\"", "\"ProjectDir\"=\"/home/u/models\""},
           {"\"FuggoTengely\"=dword:00000001", "\"FuggoTengely\"=dword:00000002"},
           {"\"NavigatorLathato\"=dword:00000001", "\"NavigatorLathato\"=dword:00000000"},
           {"\"NavigatorLeft\"=dword:00000268", "\"NavigatorLeft\"=dword:00000030"},
           {"\"Lapok[1]\"=dword:00000050", "\"Lapok[1]\"=dword:00000064"}}) {
    text.replace(text.find(from), from.size(), to);
  }
  WriteWholeFile(s.file, text);
  s.state.TippekIndulaskor = true;
  // Lets the test see that the tips ran after loading: the loaded ShowTippsAtStartup alone would
  // leave the flag true.
  s.window.OnTipsClosed = [&] { s.state.TippekIndulaskor = false; };  // unticked in the dialog
  s.Load();

  EXPECT_TRUE(s.host.Messages.empty());
  EXPECT_EQ(s.host.Color("f_Beallitas.cb_CsucsSzin"), 0x123456u);
  EXPECT_DOUBLE_EQ(s.host.Value("f_Beallitas.se_TengelyVastagsag"), 2.0);
  // SzamMeret stored as 0x0c shows as 12 in the vertex-label size control.
  EXPECT_EQ(s.host.IntValue("f_Beallitas.se_CsucsSzamMeret"), 12);
  // FuggoTengely stored as 2 is shown as item 2, which is inside the list.
  EXPECT_EQ(s.host.ItemIndex("f_Beallitas.cb_FuggolegesTengely"), 2);
  // Each label colour button is usable exactly while its box is clear.
  EXPECT_FALSE(s.host.Enabled("f_Beallitas.cb_LapSzamSzin"));
  EXPECT_TRUE(s.host.Enabled("f_Beallitas.cb_CsucsSzamSzin"));
  // This flag keeps its first-run value, so its button stays disabled.
  EXPECT_FALSE(s.host.Enabled("f_Beallitas.cb_ElSzamSzin"));
  EXPECT_EQ(s.host.Text("f_Beallitas.de_ProjectDir"), "/home/u/models");
  // One stored ProjectDir sets both the open and the save folder, while the solid folder, still
  // empty in the file, stays empty.
  EXPECT_EQ(s.state.ProjectMegnyitasDir, "/home/u/models");
  EXPECT_EQ(s.state.ProjectMentesDir, "/home/u/models");
  EXPECT_EQ(s.state.AlakzatMegnyitasDir, "");
  const MainWindowSettings::ToolBarPlace navigator = s.window.ToolBars["tb_Navigator"];
  EXPECT_FALSE(navigator.Visible);
  // NavigatorLeft stored as 0x30 reads back as 48, inside the screen, so it is kept.
  EXPECT_EQ(navigator.Left, 48);
  EXPECT_EQ(navigator.Top, 2);
  // Each menu item's check mark follows its tool bar's stored visibility.
  EXPECT_FALSE(s.host.Checked("mi_Navigator"));
  EXPECT_TRUE(s.host.Checked("mi_FajlMuveletek"));
  // The second width comes from the replaced Lapok[1] (0x64 = 100); the others are the first-run
  // widths.
  EXPECT_EQ(s.window.Columns["sg_Lapok"], (std::vector<int>{49, 100, 14, 19, 35}));
  // The tips were shown after everything was read, the main window first.
  const std::vector<std::string> steps = Steps(s.window);
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.back(), kApplied);
  EXPECT_EQ(steps[steps.size() - 3], "ShowMainWindow");
  EXPECT_EQ(steps[steps.size() - 2], "RunStartupTips 1");
  EXPECT_FALSE(s.state.TippekIndulaskor);
  // Loading writes nothing.
  EXPECT_EQ(FileText(s.file), text);
}

TEST(SettingsLoader, OutsideStartUpOnlyTheOptionValuesAreRead) {
  Startup s;
  // A moved Navigator in the file must not move the tool bar when loading outside start-up.
  WriteWholeFile(s.file, FirstRunFileWith("\"NavigatorLeft\"=dword:00000268", "\"NavigatorLeft\"=dword:00000030"));
  s.Load(false);
  // 616 is the place the window was built with, untouched because tool bars are read only at
  // start-up.
  EXPECT_EQ(s.window.ToolBars["tb_Navigator"].Left, 616);
  // Outside start-up neither the main window nor the tips are shown.
  EXPECT_EQ(Steps(s.window), std::vector<std::string>{kApplied});
}

TEST(SettingsLoader, FontFamilyIndexIsKeptWithinTheFontList) {
  // 0x63 (99) lies past the font list and shows as 9, a negative index shows as 0, and 4 is kept;
  // none of these counts as an error.
  for (const auto& [stored, shown] : {std::pair{"00000063", 9}, {"fffffffd", 0}, {"00000004", 4}}) {
    Startup s;
    WriteWholeFile(s.file, FirstRunFileWith("\"SzamBetu\"=dword:00000000", std::string("\"SzamBetu\"=dword:") + stored));
    s.Load();
    EXPECT_EQ(s.host.ItemIndex("f_Beallitas.se_CsucsSzamBetu"), shown) << stored;
    EXPECT_TRUE(s.host.Messages.empty());
  }
  // With no font families the index has nowhere to go, and the control shows -1.
  Startup none;
  none.window.FontFamilies = 0;
  WriteWholeFile(none.file, FirstRunFile());
  none.Load();
  EXPECT_EQ(none.host.ItemIndex("f_Beallitas.se_CsucsSzamBetu"), -1);
}

// Values that place or size the window's parts are kept up to their
// bounds (a 1280 x 1024 virtual screen here) and replaced by the layout's
// default just past them.
TEST(SettingsLoader, WindowPartsAreKeptWithinTheirBounds) {
  struct Case {
    const char* line;   // of the first-run file
    const char* stored;
    // Reads the loaded value back from the window or the dialog, wherever this case's setting ends
    // up.
    std::function<int(Startup&)> shown;
    int expected;
  };
  const auto navigatorLeft = [](Startup& s) { return s.window.ToolBars["tb_Navigator"].Left; };
  const auto navigatorTop = [](Startup& s) { return s.window.ToolBars["tb_Navigator"].Top; };
  const auto vertexLabelWidth = [](Startup& s) { return s.window.Columns["sg_Csucsok"][1]; };
  const auto panelWidth = [](Startup& s) { return s.window.PanelWidth; };
  const auto projection = [](Startup& s) { return s.host.ItemIndex("f_Beallitas.cb_AlapVetites"); };
  const auto verticalAxis = [](Startup& s) { return s.host.ItemIndex("f_Beallitas.cb_FuggolegesTengely"); };
  // Each bound is tried from both sides. A Navigator left of 0x4ff (1279) is kept, while 0x500
  // (1280) and ffffffff fall back to 616. A column width from 8 to 4096 is kept, while 7 and 4097
  // fall back to 57. A panel width from 290 to 1280 is kept, while 289, 1281 and ffffffff fall
  // back to 290. Projection 2 falls back to 0, and a vertical axis of 3 or ffffffff falls back to
  // 1.
  const Case cases[] = {
      {"\"NavigatorLeft\"=dword:00000268", "00000000", navigatorLeft, 0},
      {"\"NavigatorLeft\"=dword:00000268", "000004ff", navigatorLeft, 1279},
      {"\"NavigatorLeft\"=dword:00000268", "00000500", navigatorLeft, 616},
      {"\"NavigatorLeft\"=dword:00000268", "ffffffff", navigatorLeft, 616},
      {"\"NavigatorTop\"=dword:00000002", "000003ff", navigatorTop, 1023},
      {"\"NavigatorTop\"=dword:00000002", "00000400", navigatorTop, 2},
      {"\"Csucsok[1]\"=dword:00000039", "00000008", vertexLabelWidth, 8},
      {"\"Csucsok[1]\"=dword:00000039", "00000007", vertexLabelWidth, 57},
      {"\"Csucsok[1]\"=dword:00000039", "00001000", vertexLabelWidth, 4096},
      {"\"Csucsok[1]\"=dword:00000039", "00001001", vertexLabelWidth, 57},
      {"\"VezerlokWidth\"=dword:00000122", "000001f4", panelWidth, 500},
      {"\"VezerlokWidth\"=dword:00000122", "00000121", panelWidth, 290},
      {"\"VezerlokWidth\"=dword:00000122", "00000500", panelWidth, 1280},
      {"\"VezerlokWidth\"=dword:00000122", "00000501", panelWidth, 290},
      {"\"VezerlokWidth\"=dword:00000122", "ffffffff", panelWidth, 290},
      {"\"AlapVetites\"=dword:00000000", "00000001", projection, 1},
      {"\"AlapVetites\"=dword:00000000", "00000002", projection, 0},
      {"\"FuggoTengely\"=dword:00000001", "00000002", verticalAxis, 2},
      {"\"FuggoTengely\"=dword:00000001", "00000003", verticalAxis, 1},
      {"\"FuggoTengely\"=dword:00000001", "ffffffff", verticalAxis, 1},
  };
  for (const Case& c : cases) {
    Startup s;
    const std::string line = c.line;
    // Keeps the name and type up to the colon and puts the stored hex after it, giving for example
    // "NavigatorTop"=dword:000003ff.
    WriteWholeFile(s.file, FirstRunFileWith(line, line.substr(0, line.find(':') + 1) + c.stored));
    s.Load();
    EXPECT_EQ(c.shown(s), c.expected) << c.line << " stored as " << c.stored;
    // Out-of-range values are replaced without any message.
    EXPECT_TRUE(s.host.Messages.empty());
  }
}

// Each failure: one load error, the values before it read, the start-up-only
// steps skipped, nothing written, and start-up ending in a new project.
TEST(SettingsLoader, TheFirstFailureStopsTheLoad) {
  struct Case {
    const char* what;
    std::string file;
    bool directoryRead;  // the Dir values before the failure were read
  };
  // Only the presence key with nothing under it, so the Options key itself is missing.
  const std::string optionsGone = "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1]\n\n";
  // Every bad KameraX case sits after the Dir section, so the folder was already read. An
  // unparseable file, or one without Options, fails before any value is read.
  const Case cases[] = {
      {"presence key without Options", optionsGone, false},
      {"KameraX as a DWORD",
       FirstRunFileWith("\"KameraX\"=hex:00,00,00,00,00,00,14,40", "\"KameraX\"=dword:00000005"), true},
      {"KameraX of four bytes", FirstRunFileWith("\"KameraX\"=hex:00,00,00,00,00,00,14,40", "\"KameraX\"=hex:00,00,14,40"),
       true},
      {"KameraX not a number",
       FirstRunFileWith("\"KameraX\"=hex:00,00,00,00,00,00,14,40", "\"KameraX\"=hex:00,00,00,00,00,00,f8,7f"), true},
      {"KameraX missing", FirstRunFileWith("\"KameraX\"=hex:00,00,00,00,00,00,14,40\n", ""), true},
      {"Kamera sub-key missing",
       FirstRunFileWith("[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Kamera]", "[HKEY_CURRENT_USER\\Elsewhere]"),
       true},
      {"a file that does not parse", FirstRunFileWith("\"KameraX\"=hex:00,00,00,00,00,00,14,40", "\"KameraX\"=hex:0"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Startup s;
    const std::string text = c.file;
    std::string withFolder = text;
    // 15 is the length of "ProjectDir"="", which becomes "/p" so that the test can tell whether
    // the Dir section was read before the failure.
    if (const std::size_t at = withFolder.find("\"ProjectDir\"=\"\""); at != std::string::npos)
      withFolder.replace(at, 15, "\"ProjectDir\"=\"/p\"");
    WriteWholeFile(s.file, withFolder);
    // Set before loading; this value must survive, because the load stops before reaching it.
    s.host.ControlNamed("f_Beallitas.le_KameraAlapY").Text = "7";
    s.Load();

    // Exactly one error is shown, as a plain OK dialog captioned Error.
    EXPECT_EQ(s.MessagesWithText(kLoadError), 1);
    ASSERT_EQ(s.host.Messages.size(), 1u);
    EXPECT_EQ(s.host.Messages[0].Caption, "Error");
    EXPECT_EQ(s.host.Messages[0].Type, MsgDlgType::Error);
    EXPECT_EQ(s.host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbOK));
    EXPECT_EQ(s.host.Messages[0].Captions, std::vector<std::string>{"OK"});
    EXPECT_EQ(s.host.Text("f_Beallitas.de_ProjectDir"), c.directoryRead ? "/p" : "");
    EXPECT_EQ(s.host.Text("f_Beallitas.le_KameraAlapY"), "7");  // after the failure: kept
    EXPECT_EQ(s.state.ProjectMegnyitasDir, "");                  // start-up-only steps skipped
    // Start-up steps such as showing the main window and the tips are skipped, but the settings
    // are still applied.
    EXPECT_EQ(Steps(s.window), std::vector<std::string>{kApplied});
    // A failed load neither rewrites nor repairs the file.
    EXPECT_EQ(FileText(s.file), withFolder);
    // The new project still gets its first solid.
    EXPECT_EQ(s.state.AlakzatSzam, 1);
  }
}

// A file written before the panel's width was kept, or one holding it as
// another type, loads whole: the panel keeps the layout's width.
TEST(SettingsLoader, APanelWidthMissingOrOfAnotherTypeKeepsTheLayoutsWidth) {
  const std::string section = "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Vezerlok]\n";
  const std::string value = "\"VezerlokWidth\"=dword:00000122\n";
  // Replacing the section and its value yields three files: one without the section, one with an
  // empty section, and one holding the width as a string.
  for (const auto& [what, replacement] :
       {std::pair{"no section", std::string()}, std::pair{"no value", section},
        std::pair{"a string", section + "\"VezerlokWidth\"=\"400\"\n"}}) {
    SCOPED_TRACE(what);
    Startup s;
    std::string text = FirstRunFileWith(section + value, replacement);
    const std::size_t dir = text.find("\"ProjectDir\"=\"\"");
    text.replace(dir, 15, "\"ProjectDir\"=\"/p\"");
    WriteWholeFile(s.file, text);
    s.window.PanelWidth = 333;  // as the window had it before
    s.Load();
    // None of the three counts as a failure.
    EXPECT_TRUE(s.host.Messages.empty());
    EXPECT_EQ(s.window.PanelWidth, 333);
    EXPECT_EQ(s.state.ProjectMegnyitasDir, "/p") << "the start-up steps after it ran";
  }
}

TEST(SettingsWriter, FolderChangesResetTheirGlobalsOnce) {
  Startup s;
  s.Load();  // first run: every folder stored empty
  s.host.SetText("f_Beallitas.de_VRMLDir", "/vrml");
  s.host.SetText("f_Beallitas.de_KepDir", "/Pictures");
  // Set by hand; its folder setting stays empty, so saving must not touch it.
  s.state.AlakzatMegnyitasDir = "/last/solids";
  s.Save();
  // One VRML folder feeds both the import and the export folder.
  EXPECT_EQ(s.state.VrmlImportDir, "/vrml");
  EXPECT_EQ(s.state.VrmlExportDir, "/vrml");
  EXPECT_EQ(s.state.KepExportDir, "/Pictures");
  EXPECT_EQ(s.state.AlakzatMegnyitasDir, "/last/solids");  // its setting did not change

  // The dialogs remember other folders; saving again without a change keeps them.
  s.state.VrmlImportDir = "/elsewhere";
  s.Save();
  EXPECT_EQ(s.state.VrmlImportDir, "/elsewhere");
  // A change of letter case is a change.
  s.host.SetText("f_Beallitas.de_KepDir", "/pictures");
  s.Save();
  EXPECT_EQ(s.state.KepExportDir, "/pictures");

  const std::string text = FileText(s.file);
  // Keys are checked in order within the Dir section: each search starts at the section's header,
  // so a key written before the previous one fails the check.
  const std::size_t dir = text.find("\\Options\\Dir]");
  const std::vector<std::string> order = {"ProjectDir", "AlakzatDir", "VrmlDir", "SzovegDir", "JavaViewDir",
                                          "MapleDir",   "MgsDir",     "KepDir",  "OtherDir",   "WebDir"};
  std::size_t at = dir;
  for (const std::string& name : order) {
    const std::size_t next = text.find("\"" + name + "\"=", dir);
    EXPECT_GT(next, at) << name;
    at = next;
  }
  // The changed VRML folder reached the file as well.
  EXPECT_NE(text.find("\"VrmlDir\"=\"/vrml\""), std::string::npos);
}

TEST(SettingsWriter, ToolBarsAndColumnsRoundTrip) {
  Startup first;
  // A first-run load writes the defaults before the window is changed below.
  first.Load();
  first.window.ToolBars["tb_Animacio"] = {false, 12, 30};
  first.window.ToolBars["tb_FajlMuveletek"] = {true, 300, 2};
  first.window.Columns["sg_Csucsok"] = {40, 60, 61, 62, 20, 33};
  first.window.Columns["sg_Konstansok"] = {51, 107, 90};
  first.window.PanelWidth = 520;
  first.Save();
  const std::string saved = FileText(first.file);

  Startup second;  // the same test folder, made anew
  WriteWholeFile(second.file, saved);
  // Keeps the tips from running, since only the stored layout matters here.
  second.state.TippekIndulaskor = false;
  second.Load();
  EXPECT_TRUE(second.host.Messages.empty());
  // ToolBarSettings pairs each bar with its menu item. Every bar's visibility and place must
  // survive the round trip, and the menu check must follow the visibility.
  for (const ToolBarSetting& bar : ToolBarSettings()) {
    const auto& a = first.window.ToolBars[bar.ToolBar];
    const auto& b = second.window.ToolBars[bar.ToolBar];
    EXPECT_EQ(std::tie(a.Visible, a.Left, a.Top), std::tie(b.Visible, b.Left, b.Top)) << bar.ToolBar;
    EXPECT_EQ(second.host.Checked(bar.MenuItem), a.Visible) << bar.MenuItem;
  }
  EXPECT_EQ(second.window.Columns, first.window.Columns);
  EXPECT_EQ(second.window.PanelWidth, 520);
}

TEST(SettingsWriter, KeepsOtherDialogsSectionsAndReportsAFailedSave) {
  Startup s;
  // A section the options dialog does not own, placed first; saving must keep it where it was.
  const std::string animations =
      "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok]\n\"Animaciok[0]\"=dword:0000001e\n\n";
  WriteWholeFile(s.file, animations + FirstRunFile());
  s.Load();
  s.host.SetColor("f_Beallitas.cb_HatterSzin", 0x00FFFFFF);
  s.Save();
  // The only change is the background colour, now stored as 00ffffff.
  EXPECT_EQ(FileText(s.file),
            animations + FirstRunFileWith("\"HatterSzin\"=dword:20000000", "\"HatterSzin\"=dword:00ffffff"));
  EXPECT_TRUE(s.host.Messages.empty());

  // A folder where the file should be.
  Startup blocked;
  // A folder at the file's path makes the write fail, which must give one save error and no other
  // message.
  std::filesystem::create_directories(blocked.file + "/inside");
  blocked.Save();
  EXPECT_EQ(blocked.MessagesWithText(kSaveError), 1);
  EXPECT_EQ(blocked.host.Messages.size(), 1u);

  // A value that cannot be read from its control stops the writing there;
  // what came before is still saved.
  Startup partial;
  // A comma makes the number unreadable, so writing stops at FokuszTavolsag. KameraZ, written
  // earlier, is in the file, and the Fenyek section is not.
  partial.host.ControlNamed("f_Beallitas.se_Fokusz").Text = "12,5";
  partial.Save();
  EXPECT_EQ(partial.MessagesWithText(kSaveError), 1);
  const std::string text = FileText(partial.file);
  EXPECT_NE(text.find("\"KameraZ\""), std::string::npos);
  EXPECT_EQ(text.find("\"FokuszTavolsag\""), std::string::npos);
  EXPECT_EQ(text.find("Fenyek"), std::string::npos);
}

// With the tips shown, the file named on the command line is opened into a
// project reset from the settings, whether it opens or not.
TEST(SettingsLoader, AWaitingFileOpensIntoAFreshProjectAfterTheTips) {
  Startup s;
  // Marks a file from the command line as waiting to open after the tips.
  s.state.ParameterFajlVar = true;
  s.state.ParameterFajlNev = s.dir.Path("notes.txt");
  // A .txt file, which the opener refuses with one message.
  WriteWholeFile(s.state.ParameterFajlNev, "text");
  s.Load();
  ASSERT_EQ(s.host.Messages.size(), 1u);  // the opener refuses the extension
  // The project is the fresh one built from the settings, with its first solid and with Feny1 on.
  EXPECT_EQ(s.state.AlakzatSzam, 1);
  EXPECT_EQ(s.state.Alakzatok[0].Nev, "Solid #1.");
  EXPECT_TRUE(s.state.Feny1.Be);  // lights from the settings
  EXPECT_FALSE(s.state.TippekMegjelentek);
}

}  // namespace
