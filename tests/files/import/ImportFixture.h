#pragma once
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "files/import/ImportJob.h"
#include "files/import/ImportProgress.h"
#include "files/import/ImportSetup.h"
#include "fixtures/FakeHost.h"
#include "model/ProjectState.h"
#include "tests/files/FileTestDir.h"

// A project and a recording window for the reader tests.
class ImportFixture : public ::testing::Test {
 protected:
  ImportFixture();

  // Runs the Vexor Text reader on the text (written to a temporary file).
  void ImportText(const std::string& text);
  // Runs the VRML reader on the lines of the text.
  void VrmlImport(const std::string& text);
  // Writes a file into the test's own folder and returns its path.
  std::string TempFile(const std::string& name, const std::string& bytes);
  // Appends a solid as a new project would have it.
  void AddSolid(const std::string& name, int vertices);

  // The project was marked modified (once: the caption carries one mark).
  void ExpectModified() const;
  // Every edge and face of every solid names existing vertices; every face
  // has at least three.
  void ExpectConsistent() const;

  ProjectState state;
  FakeHost host;
  ImportOptions options;
  ImportResult result;
  std::chrono::steady_clock::time_point now{};
  FileTestDir files;
};
