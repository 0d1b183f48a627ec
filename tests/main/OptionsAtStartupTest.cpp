// The Options dialog as the start-up makes it with the main window: its
// settings loaded into it and taken over by the window, its controls
// reached through the window's Host, and what it writes read back by the
// next start.
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "controls/panels/ControlBar.h"
#include "fixtures/main/TestSettings.h"
#include "fixtures/settings/WindowPartSettings.h"
#include "gridview/view/GridView.h"
#include "main/app/BuildMainWindow.h"
#include "main/settings/OptionsDialog.h"
#include "main/settings/core/SettingsLayout.h"
#include "main/window/MainWindow.h"
#include "main/window/MessageDialog.h"
#include "platform/Hints.h"
#include "platform/core/RegistryStore.h"
#include "scene/GLCamera.h"

namespace {

class OptionsAtStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every message is recorded and answered OK, so a test can check that none was shown.
    SetMessageDialogService([this](const MessageRequest& request) {
      messages.push_back(request.Text);
      return mrOk;
    });
  }
  void TearDown() override {
    SetMessageDialogService(nullptr);
    // The settings in one test turn hints off for the whole process, so the flag is set back here.
    SetApplicationShowHint(true);
  }

  // The tests' settings with one value replaced ("\"KameraX\"=...").
  void WriteSettings(const std::vector<std::pair<QByteArray, QByteArray>>& replacements = {}) {
    // The base settings: tips at start-up off and no solid in a new project.
    QByteArray text = TestSettingsText({.TipsAtStartup = false, .SolidInNewProject = false});
    for (const auto& [from, to] : replacements) {
      // Each `from` must occur verbatim, so a changed base text fails here instead of leaving the
      // value untouched.
      ASSERT_TRUE(text.contains(from)) << from.toStdString();
      text.replace(from, to);
    }
    // The QFile closes when the function ends, so the file is complete before a start reads it.
    QFile out(settings);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }

  StartupOptions Startup() const {
    StartupOptions options;
    options.SettingsFile = settings.toStdString();
    return options;
  }

  QTemporaryDir dir;
  // The settings file lives in the fixture's temporary folder, which is removed with the fixture.
  QString settings = dir.filePath("registry.ini");
  std::vector<std::string> messages;
};

TEST_F(OptionsAtStartup, TheLoadedSettingsReachTheDialogTheHostAndTheWindow) {
  // Focus distance goes from 0x64 (100) to 0x32 (50), which reappears below as the spin value and
  // as both cameras' focal length.
  WriteSettings({{"\"CsucsSzin\"=dword:0080ffff", "\"CsucsSzin\"=dword:00112233"},
                 {"\"FokuszTavolsag\"=dword:00000064", "\"FokuszTavolsag\"=dword:00000032"},
                 {"\"FuggoTengely\"=dword:00000001", "\"FuggoTengely\"=dword:00000002"},
                 {"\"ShowHint\"=dword:00000001", "\"ShowHint\"=dword:00000000"},
                 {"\"NavigatorLeft\"=dword:00000268", "\"NavigatorLeft\"=dword:00000300"},
                 {"\"Csucsok[1]\"=dword:00000039", "\"Csucsok[1]\"=dword:00000050"}});
  const auto window = BuildMainWindow(Startup());
  EXPECT_TRUE(messages.empty());

  // The start builds the Options dialog together with the window.
  Tf_Beallitas* options = window->f_Beallitas();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->objectName(), "f_Beallitas");
  EXPECT_FALSE(options->isVisible()) << "hidden until Tools > Options";
  EXPECT_EQ(options->SettingsFile(), settings.toStdString());

  Host& host = window->GetHost();
  EXPECT_EQ(host.Color("f_Beallitas.cb_CsucsSzin"), 0x00112233u);
  EXPECT_EQ(host.IntValue("f_Beallitas.se_Fokusz"), 50);
  EXPECT_EQ(host.ItemIndex("f_Beallitas.cb_FuggolegesTengely"), 2);
  // se_CsucsMeret was not replaced, so 6.0 comes from the base text.
  EXPECT_EQ(host.Value("f_Beallitas.se_CsucsMeret"), 6.0);
  // The font list's index goes through the dialog's own setter.
  host.SetItemIndex("f_Beallitas.se_CsucsSzamBetu", 1);
  EXPECT_EQ(host.ItemIndex("f_Beallitas.se_CsucsSzamBetu"), 1);
  EXPECT_GT(window->FontFamilyCount(), 1);

  // The window took the settings over.
  EXPECT_EQ(window->State().CsucsSzin, 0x00112233u);
  EXPECT_EQ(window->GLC_Koruljar().FocalLength(), 50.0f);
  EXPECT_EQ(window->GLC_Szabad().FocalLength(), 50.0f);
  EXPECT_EQ(window->GLC_Koruljar().DepthOfView(), 10000.0f);
  // With FuggoTengely at 2, the free camera's up vector has Z 1 and Y 0.
  EXPECT_EQ(window->GLC_Szabad().Up().Z(), 1.0f);
  EXPECT_EQ(window->GLC_Szabad().Up().Y(), 0.0f);
  EXPECT_FALSE(ApplicationShowHint());
  // Left 0x300 and column width 0x50 are the replaced values, read back in the window.
  EXPECT_EQ(window->ToolBar("tb_Navigator").Left, 0x300);
  EXPECT_EQ(window->ColumnWidth("sg_Csucsok", 1), 0x50);
  EXPECT_TRUE(host.Checked("mi_Navigator"));
}

TEST_F(OptionsAtStartup, ToolBarsAndColumnWidthsComeBackAtTheNextStart) {
  WriteSettings();
  {
    const auto window = BuildMainWindow(Startup());
    // The braces are {Visible, Left, Top}, matching the ToolBarPlace fields read below.
    window->SetToolBar("tb_Animacio", {false, 40, 30});
    window->SetToolBar("tb_Navigator", {true, 200, 30});
    window->SetColumnWidth("sg_Konstansok", 1, 120);
    // Saving writes to the file named in StartupOptions; the scope then destroys this window
    // before the second start reads the file.
    window->f_Beallitas()->BeallitasokMentese();
  }
  const auto window = BuildMainWindow(Startup());
  const MainWindowSettings::ToolBarPlace animation = window->ToolBar("tb_Animacio");
  EXPECT_FALSE(animation.Visible);
  EXPECT_EQ(animation.Left, 40);
  EXPECT_EQ(animation.Top, 30);
  // The hidden animation bar leaves its menu item unchecked.
  EXPECT_FALSE(window->GetHost().Checked("mi_AnimVezerles"));
  const MainWindowSettings::ToolBarPlace navigator = window->ToolBar("tb_Navigator");
  EXPECT_TRUE(navigator.Visible);
  EXPECT_EQ(navigator.Left, 200);
  EXPECT_EQ(navigator.Top, 30);
  EXPECT_EQ(window->ColumnWidth("sg_Konstansok", 1), 120);
  EXPECT_TRUE(messages.empty());
}

// A value that would put a tool bar out of sight, size a column past any
// screen or choose an item its list does not hold takes the layout's
// default (a column's fitted to its header and text), in the window and in
// the file written back.
TEST_F(OptionsAtStartup, ValuesThatWouldHideTheWindowsPartsTakeTheLayoutsDefaults) {
  using enum WindowPartKind;
  struct Case {
    std::vector<WindowPartKind> kinds;
    std::uint32_t stored;
  };
  // Each row writes one value into every setting of the listed kinds: values around the int32 sign
  // boundary for all three kinds, then one out-of-range value per kind; every row must fall back
  // to the defaults.
  const Case cases[] = {
      {{Position, Width, ItemIndex}, 0x7ffffff0}, {{Position, Width, ItemIndex}, 0x7fffffff},
      {{Position, Width, ItemIndex}, 0x80000000}, {{Position, Width, ItemIndex}, 0xffffffff},
      {{Position}, 100000},                       {{Width}, 0},
      {{Width}, 7},                               {{Width}, 4097},
      {{ItemIndex}, 3},
  };
  // virtualGeometry spans every screen, so a bar on any screen counts as in sight.
  const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
  // The layout's widths as a start fits them to their headers and texts,
  // the last column of each table stretched.
  std::map<std::string, std::vector<int>> fitted;
  WriteSettings();
  {
    // A window started from the untouched base file gives the fitted widths, measured once it is
    // shown and exposed, as the cases are checked below.
    const auto reference = BuildMainWindow(Startup());
    reference->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reference.get()));
    for (const GridSetting& grid : GridSettings())
      for (std::size_t column = 0; column < grid.DefaultWidths.size(); ++column)
        fitted[grid.Grid].push_back(reference->ColumnWidth(grid.Grid, static_cast<int>(column)));
  }
  const auto fittedWidth = [&](const GridSetting& grid, std::size_t column) { return fitted[grid.Grid][column]; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored 0x" << std::hex << c.stored);
    // A fresh base file for each row, so an earlier row's values never carry over.
    WriteSettings();
    RegistryStore store = RegistryStore::Load(settings.toStdString());
    for (const WindowPartKind kind : c.kinds) {
      for (const WindowPartSetting& part : WindowPartSettings(kind)) {
        store.OpenKey(part.Key, false);
        // The cast makes 0x80000000 and 0xffffffff negative (INT32_MIN and -1).
        store.WriteInteger(part.Value, static_cast<std::int32_t>(c.stored));
      }
    }
    store.Save();

    const auto window = BuildMainWindow(Startup());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(messages.empty());
    for (const WindowPartKind kind : c.kinds) {
      switch (kind) {
        case Position:
          for (const ToolBarSetting& bar : ToolBarSettings()) {
            const MainWindowSettings::ToolBarPlace place = window->ToolBar(bar.ToolBar);
            // Each bar has its own default left, and every bar shares kToolBarDefaultTop.
            EXPECT_EQ(std::pair(place.Left, place.Top), std::pair(bar.DefaultLeft, kToolBarDefaultTop)) << bar.ToolBar;
            const auto* shown = window->findChild<QWidget*>(bar.ToolBar);
            EXPECT_TRUE(shown->isVisible()) << bar.ToolBar;
            // The bar's top-left corner, mapped to global coordinates, must lie on a screen.
            EXPECT_TRUE(screen.contains(shown->mapToGlobal(QPoint(0, 0)))) << bar.ToolBar;
          }
          break;
        case Width:
          for (const GridSetting& grid : GridSettings()) {
            for (std::size_t column = 0; column < grid.DefaultWidths.size(); ++column)
              EXPECT_EQ(window->ColumnWidth(grid.Grid, static_cast<int>(column)), fittedWidth(grid, column))
                  << grid.Grid << " " << column;
          }
          break;
        case ItemIndex:
          for (const Setting& setting : OptionSettings()) {
            if (setting.Kind != SettingKind::Choice) continue;
            EXPECT_EQ(window->GetHost().ItemIndex(OptionsControl(setting.Control)), setting.Default)
                << setting.Control;
          }
          break;
      }
    }

    // Saving after the start must write the fallbacks, not the bad values, back to the file.
    window->f_Beallitas()->BeallitasokMentese();
    RegistryStore saved = RegistryStore::Load(settings.toStdString());
    for (const WindowPartKind kind : c.kinds) {
      // Widths are checked against the fitted widths rather than part.Default; `continue` skips
      // the generic check.
      if (kind == Width) {
        for (const GridSetting& grid : GridSettings()) {
          ASSERT_TRUE(saved.OpenKey(GridKey(grid), false)) << grid.Grid;
          for (std::size_t column = 0; column < grid.DefaultWidths.size(); ++column)
            EXPECT_EQ(saved.ReadInteger(ColumnWidthName(grid, column)), fittedWidth(grid, column))
                << grid.Grid << " " << column << " written back";
        }
        continue;
      }
      for (const WindowPartSetting& part : WindowPartSettings(kind)) {
        ASSERT_TRUE(saved.OpenKey(part.Key, false)) << part.Key;
        EXPECT_EQ(saved.ReadInteger(part.Value), part.Default) << part.Value << " written back";
      }
    }
  }
}

TEST_F(OptionsAtStartup, AFailedLoadShowsOneErrorAndTheWindowStillStarts) {
  // KameraX turns from its stored hex form into a dword, which makes the load fail.
  WriteSettings({{"\"KameraX\"=hex:00,00,00,00,00,00,14,40", "\"KameraX\"=dword:00000005"}});
  const auto window = BuildMainWindow(Startup());
  // Exactly one error, with the text checked.
  EXPECT_EQ(messages, std::vector<std::string>{"Error when Loading Display Options!"});
  EXPECT_NE(window->f_Beallitas(), nullptr);
  // The window still starts: the dialog exists, and the solid count is 0 as these settings
  // (SolidInNewProject false) give.
  EXPECT_EQ(window->State().AlakzatSzam, 0);
}

}  // namespace
