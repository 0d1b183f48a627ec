/*
 * A QObject child of the main window, found again by its object name, answers message boxes and
 * closes modal tips from the moment it is installed. Once armed, it grabs the window after the
 * next GL frame, writes the JSON state beside the picture and exits. Install has to come before
 * the settings load, or the boxes and tips that load shows would not be caught.
 */
#include "main/startup/SnapshotHook.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include "controls/flat/TipOfTheDayForm.h"
#include "main/window/MainWindow.h"
#include "main/window/MessageDialog.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

constexpr const char* kSnapshotVariable = "VEXOR3D_TEST_SNAPSHOT";
constexpr const char* kHookName = "SnapshotHook";
constexpr int kTipPollMs = 20;

class SnapshotHook : public QObject {
 public:
  SnapshotHook(Tf_Main& window, QString picture) : QObject(&window), window_(window), picture_(std::move(picture)) {
    setObjectName(kHookName);
    // Each box is logged and answered with the Esc result for its buttons, so none of them blocks
    // the run.
    SetMessageDialogService([this](const MessageRequest& request) {
      messages_.append(QJsonObject{{"caption", QString::fromStdString(request.Caption)},
                                   {"text", QString::fromStdString(request.Text)}});
      return MessageEscapeResult(request.Buttons);
    });
    // The tips run modally inside the settings loader.
    auto* poll = new QTimer(this);
    // The timer keeps firing inside the tips' own modal loop; each tip found there is counted and
    // closed.
    connect(poll, &QTimer::timeout, this, [this] {
      if (auto* tips = dynamic_cast<Tfrm_TipOfTheDay*>(QApplication::activeModalWidget())) {
        ++tips_;
        tips->close();
      }
    });
    poll->start(kTipPollMs);
  }

  void Arm() {
    // Single-shot, so only the first frame swapped after arming is taken; update() requests that
    // frame.
    connect(&window_.GLViewer(), &QOpenGLWidget::frameSwapped, this, [this] { Take(); }, Qt::SingleShotConnection);
    window_.GLViewer().update();
  }

 private:
  void Take() {
    window_.grab().save(picture_);
    const QFileInfo info(picture_);
    // A picture named shot.png gives shot.json in the same folder; QSaveFile replaces the file
    // only on commit.
    QSaveFile out(info.dir().filePath(info.completeBaseName() + ".json"));
    if (out.open(QIODevice::WriteOnly)) {
      out.write(QJsonDocument(State()).toJson(QJsonDocument::Indented));
      out.commit();
    }
    // Straight out: quit() would offer the main window its close first,
    // with the settings writer and the quit question.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  }

  QJsonObject State() const {
    const ProjectState& state = window_.State();
    QJsonArray solids;
    // Capped by both the count and the vector's size, so a count above the stored solids lists
    // only the solids actually present.
    for (int i = 0; i < state.AlakzatSzam && i < static_cast<int>(state.Alakzatok.size()); ++i)
      solids.append(QString::fromStdString(state.Alakzatok[static_cast<std::size_t>(i)].Nev));
    return {{"caption", window_.windowTitle()},
            {"solids", solids},
            {"AlakzatSzam", state.AlakzatSzam},
            {"messages", messages_},
            {"tips", tips_}};
  }

  Tf_Main& window_;
  QString picture_;
  QJsonArray messages_;
  int tips_ = 0;
};

}  // namespace

void InstallSnapshotHook(Tf_Main& window) {
  const QString picture = qEnvironmentVariable(kSnapshotVariable);
  if (!picture.isEmpty()) new SnapshotHook(window, picture);
}

void ArmSnapshotHook(Tf_Main& window) {
  if (auto* hook = window.findChild<SnapshotHook*>(kHookName, Qt::FindDirectChildrenOnly)) hook->Arm();
}
