#pragma once
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "files/export/ExportFile.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/interop/InteropProjects.h"

// A folder for the files one test exports and hands to a reader.
class InteropTest : public ::testing::Test {
 protected:
  // Writes an export the way the program does and returns its path.
  std::string Write(const std::string& name, const std::function<void(ExportText&)>& body) const {
    const std::string path = files_.Path(name);
    WriteExportFile(path, body);
    return path;
  }

  // Writes bytes as they are and returns the path.
  std::string WriteBytes(const std::string& name, const std::string& bytes) const {
    const std::string path = files_.Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A name for one export of a project.
  static std::string FileName(const interop::Project& project, bool triangulate, const std::string& extension) {
    return project.Name + (triangulate ? "_triangles" : "") + extension;
  }

  FileTestDir files_;
};
