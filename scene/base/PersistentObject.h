#pragma once
#include <memory>
#include <string>

#include "scene/base/BinaryFiler.h"
#include "scene/base/Classes.h"

class TPersistentObject;
using TPersistentObjectClass = TMetaClass<TPersistentObject>;

// An object that writes itself through a TVirtualWriter and reads itself
// back through a TVirtualReader. Every descendant overrides Class and
// ClassType with its own class reference: streams name it, Clone makes it.
class TPersistentObject : public TPersistent {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  // Written raw before the contents and checked when loading; none here.
  virtual std::string StreamSignature() const { return {}; }
  virtual const TVirtualWriterClass& DefaultWriterClass() const;
  virtual const TVirtualReaderClass& DefaultReaderClass() const;

  virtual void WriteContents(TVirtualWriter& writer) const;
  virtual void ReadContents(TVirtualReader& reader);

  // Writer or reader of the given class, or of the default class.
  virtual void SaveToStream(TStream& stream, const TVirtualWriterClass* writerClass = nullptr) const;
  // A different signature raises EInvalidFileSignature "Invalid file
  // signature".
  virtual void LoadFromStream(TStream& stream, const TVirtualReaderClass* readerClass = nullptr);
  // Creates or replaces the file. The contents go to a file beside it that
  // is renamed over it once written, so a failed save keeps the old file.
  void SaveToFile(const std::string& fileName, const TVirtualWriterClass* writerClass = nullptr) const;
  void LoadFromFile(const std::string& fileName, const TVirtualReaderClass* readerClass = nullptr);
  std::string SaveToString(const TVirtualWriterClass* writerClass = nullptr) const;
  void LoadFromString(const std::string& data, const TVirtualReaderClass* readerClass = nullptr);

  // From an object of exactly this class: through a stream; otherwise the
  // persistent default.
  void Assign(const TPersistent* source) override;
  // A new object of this class with this one's contents.
  std::unique_ptr<TPersistentObject> Clone() const;

  // EFilerError "<class name> : unknown archive version <n>".
  [[noreturn]] void RaiseVersionError(int archiveVersion) const;
};
