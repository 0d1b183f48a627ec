// The closed test torus of a million faces opened in the real window as the
// command line opens it: Ctrl+End on the vertex table brings the last
// vertex into view, a face deleted near the end leaves the row below in its
// place, and the window holds little more memory than the project itself.
#include <QTemporaryDir>

#include <cstddef>
#include <memory>
#include <string>

#include "controls/tabs/PageControl.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/TextlessHost.h"
#include "fixtures/UserProject.h"
#include "fixtures/model/GeneratedSolids.h"
#include "gridview/view/GridView.h"
#include "main/startup/core/StartupFile.h"
#include "model/editing/DeleteCommands.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/NumberText.h"
#include "tests/main/MainWindowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its header does not come with every
// compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr int kFaces = 1'000'000;

// The bytes the program's heap hands out now (what the sanitizer's
// allocator counts under it, not its shadow and quarantine).
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

class MillionFaces : public MainWindowTest {
 protected:
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir;
    UserProject torus;
    torus.Add(fixtures::BandedTorus(kFaces));
    NormalisokSzamitasa(torus.State, 0);
    ProjectMentes(torus.State, torus.Host, File());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::string File() { return folder_->filePath("torus.vxr").toStdString(); }

  // The file opened as the program opens the one named on its command line.
  void OpenFromCommandLine() {
    FormShow(window->State(), window->GetHost(), {File()});
    ASSERT_EQ(window->State().AlakzatSzam, 1);
    ASSERT_EQ(window->State().Current().Lapok.size(), std::size_t{kFaces});
  }

  TGridView& Grid(const TableLayout& layout) const {
    return *window->findChild<TGridView*>(QString::fromUtf8(layout.Control.data(), layout.Control.size()));
  }

  static QTemporaryDir* folder_;
};

QTemporaryDir* MillionFaces::folder_ = nullptr;

TEST_F(MillionFaces, CtrlEndOnTheVertexTableShowsTheLastVertex) {
  OpenFromCommandLine();
  TGridView& vertices = Grid(VerticesTable);
  const int last = static_cast<int>(window->State().Current().Csucsok.size()) - 1;
  ASSERT_EQ(vertices.RowCount(), last + 2) << "a row per vertex and the new-entry row";

  vertices.setFocus();
  QTest::keyClick(&vertices, Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return vertices.TopRow() + vertices.VisibleRowCount() > last; }));
  EXPECT_LE(vertices.TopRow(), last);
  EXPECT_GT(vertices.TopRow() + vertices.VisibleRowCount(), last) << "the last vertex's row is in view";
  EXPECT_GE(vertices.TopRow(), last - vertices.VisibleRowCount()) << "the page at the end";

  const tCsucs& vertex = window->State().Current().Csucsok.back();
  const char point = DecimalSeparator();
  for (const auto& [column, value] : {std::pair{1, vertex.X}, std::pair{2, vertex.Y}, std::pair{3, vertex.Z}}) {
    std::string text = vertices.GetCellText(column, last);
    for (char& c : text)
      if (c == point) c = '.';
    EXPECT_NEAR(std::stod(text), value, 1e-3) << "column " << column << ": " << text;
  }
}

TEST_F(MillionFaces, AFaceDeletedNearTheEndLeavesTheRowBelowInItsPlace) {
  OpenFromCommandLine();
  window->findChild<TVcPageControl*>("pc_AlakzatAdatai")->SetActivePageIndex(2);
  TGridView& faces = Grid(FacesTable);
  constexpr int row = 999'990;
  const std::string below = faces.GetCellText(FaceVerticesColumn, row + 1);
  ASSERT_NE(below, faces.GetCellText(FaceVerticesColumn, row));

  SetMessageDialogService([](const MessageRequest& request) {
    EXPECT_EQ(request.Caption, "Delete Face");
    return mrOk;
  });
  Host& host = window->GetHost();
  host.Table(FacesTable.Control).SetCurrentRow(row);
  ASSERT_TRUE(DeleteFacesCommand(window->State(), host, DeleteScope::CurrentRow));

  EXPECT_EQ(window->State().Current().Lapok.size(), std::size_t{kFaces - 1});
  EXPECT_EQ(faces.RowCount(), kFaces) << "the faces and the new-entry row";
  EXPECT_EQ(faces.GetCellText(FaceVerticesColumn, row), below);
  EXPECT_EQ(host.Table(FacesTable.Control).CurrentRow(), row);
}

TEST_F(MillionFaces, TheWindowHoldsLittleMoreThanTheProject) {
  // The same open into a host whose tables store nothing: what the project
  // itself holds.
  std::size_t project = 0;
  {
    TextlessHost textless;
    textless.UseDefaultSettings();
    ProjectState state;
    const std::size_t before = HeapInUse();
    FormShow(state, textless, {File()});
    ASSERT_EQ(state.AlakzatSzam, 1);
    project = HeapInUse() - before;
  }
  const std::size_t before = HeapInUse();
  OpenFromCommandLine();
  const std::size_t window = HeapInUse() - before;
  RecordProperty("project_MiB", static_cast<int>(project >> 20));
  RecordProperty("window_MiB", static_cast<int>(window >> 20));
  EXPECT_LE(static_cast<double>(window), 1.3 * static_cast<double>(project))
      << "window " << window / 1048576 << " MiB, project " << project / 1048576 << " MiB";
}

}  // namespace
