#pragma once
#include <QFile>
#include <QString>

// The settings a first run writes, with two of them chosen by the test:
// whether the tips show at start-up and whether a new project starts with
// "Solid #1.". The main-window tests start without either, from the empty
// project the window was built for.
struct TestSettingsChoice {
  bool TipsAtStartup = false;
  bool SolidInNewProject = true;
};

inline QByteArray TestSettingsText(const TestSettingsChoice& choice) {
  QFile golden(VEXOR_FIRST_RUN_SETTINGS);
  if (!golden.open(QIODevice::ReadOnly)) return {};
  QByteArray text = golden.readAll();
  if (!choice.TipsAtStartup)
    text.replace("\"ShowTippsAtStartup\"=dword:00000001", "\"ShowTippsAtStartup\"=dword:00000000");
  if (!choice.SolidInNewProject)
    text.replace("\"UjAlakzatUjProjectnel\"=dword:00000001", "\"UjAlakzatUjProjectnel\"=dword:00000000");
  return text;
}

inline bool WriteTestSettings(const QString& path, const TestSettingsChoice& choice) {
  const QByteArray text = TestSettingsText(choice);
  QFile out(path);
  return !text.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}
