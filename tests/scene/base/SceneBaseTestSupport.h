/*
 * Shared helpers for the scene base tests. Bytes and Hex build and print golden streams, and
 * TempFolderTest provides a per-test folder. Written captures what a binary writer emits. Two
 * small streamable classes serve as list and object contents: one plain, one behind a signature.
 * Tests must call RegisterTestClasses before reading streams that name these classes.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "scene/base/BinaryFiler.h"
#include "scene/base/PersistentClassRegistry.h"
#include "scene/base/PersistentObject.h"

// Bytes written as a list of numbers, for golden streams.
inline std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  // Each int is narrowed to one char, so values must be 0–255. Tests write -1 as -1 & 0xFF.
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// "02 7F ..." for readable failure messages.
inline std::string Hex(const std::string& bytes) {
  std::string out;
  // Two hex digits, a space and the terminating nul fill the four bytes.
  char buffer[4];
  for (unsigned char b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X ", b);
    out += buffer;
  }
  return out;
}

// A fresh folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance();
    // The random seed and the suite and test names make the folder name distinct per test and per
    // run.
    dir_ = std::filesystem::temp_directory_path() / ("vexor_scene_base_" + std::to_string(info->random_seed()) + "_" +
                                                     info->current_test_info()->test_suite_name() + "_" +
                                                     info->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  // Removes the folder and everything the test left in it.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// What a binary writer produces for the calls made on it.
inline std::string Written(const std::function<void(TBinaryWriter&)>& write) {
  // Each call gets a fresh stream, so the result holds only the bytes the callback wrote.
  TStringStream stream;
  TBinaryWriter writer(stream);
  write(writer);
  return stream.DataString();
}

// A small streamable object: a number and a label.
class TTestPoint : public TPersistentObject {
 public:
  static const TPersistentObjectClass& Class() {
    // A function-local static gives one class object per class, built on first use.
    // RegisterTestClasses hands out that same object.
    static const TConcreteClass<TTestPoint, TPersistentObject> c("TTestPoint", &TPersistentObject::Class());
    return c;
  }
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  TTestPoint() = default;
  TTestPoint(int value, std::string label) : value(value), label(std::move(label)) {}

  void WriteContents(TVirtualWriter& writer) const override {
    // The read order below must match this write order exactly.
    writer.WriteInteger(value);
    writer.WriteString(label);
  }
  void ReadContents(TVirtualReader& reader) override {
    value = reader.ReadInteger();
    label = reader.ReadString();
  }

  int value = 0;
  std::string label;
};

// A second streamable class: one float behind a signature.
class TTestWeight : public TPersistentObject {
 public:
  static const TPersistentObjectClass& Class() {
    static const TConcreteClass<TTestWeight, TPersistentObject> c("TTestWeight", &TPersistentObject::Class());
    return c;
  }
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  // Written raw before the contents and checked first on load.
  std::string StreamSignature() const override { return "WGT1"; }
  // The double is streamed through WriteFloat and read back with ReadFloat.
  void WriteContents(TVirtualWriter& writer) const override { writer.WriteFloat(weight); }
  void ReadContents(TVirtualReader& reader) override { weight = reader.ReadFloat(); }

  double weight = 0;
};

inline void RegisterTestClasses() {
  RegisterClass(TTestPoint::Class());
  RegisterClass(TTestWeight::Class());
}
