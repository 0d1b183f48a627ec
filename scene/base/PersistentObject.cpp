/*
 * Gives persistent objects one save and load path: the file, string and stream entry points all
 * end in SaveToStream or LoadFromStream. Those two make a writer or reader over the stream, handle
 * the class's signature, then call the virtual WriteContents or ReadContents. Descendants override
 * those two and, optionally, StreamSignature and the default filer classes. Assign and Clone reuse
 * the same path to copy contents through an in-memory stream, so a class that streams all its
 * state also copies all of it.
 */
#include "scene/base/PersistentObject.h"

#include <typeinfo>

#include "scene/base/ApplicationFileIO.h"
#include "scene/base/FileStrings.h"

const TPersistentObjectClass& TPersistentObject::Class() {
  static const TConcreteClass<TPersistentObject, TPersistentObject> c("TPersistentObject", &TPersistent::Class());
  return c;
}

const TVirtualWriterClass& TPersistentObject::DefaultWriterClass() const { return TBinaryWriter::Class(); }
const TVirtualReaderClass& TPersistentObject::DefaultReaderClass() const { return TBinaryReader::Class(); }

void TPersistentObject::WriteContents(TVirtualWriter&) const {}
void TPersistentObject::ReadContents(TVirtualReader&) {}

void TPersistentObject::SaveToStream(TStream& stream, const TVirtualWriterClass* writerClass) const {
  const auto writer = (writerClass ? *writerClass : DefaultWriterClass()).Create(stream);
  const std::string signature = StreamSignature();
  writer->Write(signature.data(), signature.size());
  WriteContents(*writer);
}

void TPersistentObject::LoadFromStream(TStream& stream, const TVirtualReaderClass* readerClass) {
  const auto reader = (readerClass ? *readerClass : DefaultReaderClass()).Create(stream);
  const std::string signature = StreamSignature();
  // An empty signature reads nothing, so streams of classes without one start straight at the
  // contents.
  if (!signature.empty()) {
    std::string found(signature.size(), '\0');
    reader->Read(found.data(), found.size());
    if (found != signature) throw EInvalidFileSignature("Invalid file signature");
  }
  ReadContents(*reader);
}

void TPersistentObject::SaveToFile(const std::string& fileName, const TVirtualWriterClass* writerClass) const {
  // The whole stream is made before the file is touched.
  SaveStringToFile(fileName, SaveToString(writerClass));
}

void TPersistentObject::LoadFromFile(const std::string& fileName, const TVirtualReaderClass* readerClass) {
  const auto stream = CreateFileStream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(*stream, readerClass);
}

std::string TPersistentObject::SaveToString(const TVirtualWriterClass* writerClass) const {
  TStringStream stream;
  SaveToStream(stream, writerClass);
  return stream.DataString();
}

void TPersistentObject::LoadFromString(const std::string& data, const TVirtualReaderClass* readerClass) {
  TStringStream stream(data);
  LoadFromStream(stream, readerClass);
}

void TPersistentObject::Assign(const TPersistent* source) {
  // Only an exact type match goes through the stream, so the contents written are the ones this
  // class's ReadContents expects; a descendant or ancestor falls through to TPersistent::Assign.
  if (source && typeid(*source) == typeid(*this)) {
    TStringStream stream;
    static_cast<const TPersistentObject*>(source)->SaveToStream(stream);
    // Writing left the position at the end; without the rewind the reader would find no data.
    stream.SetPosition(0);
    LoadFromStream(stream);
    return;
  }
  TPersistent::Assign(source);
}

std::unique_ptr<TPersistentObject> TPersistentObject::Clone() const {
  auto clone = ClassType().Create();
  const TPersistentObject& made = *clone;
  // Create must make an object of exactly this class, or the Assign below would fall back to
  // TPersistent::Assign instead of copying the contents.
  Assert(typeid(made) == typeid(*this), ClassName() + " does not name its own class");
  clone->Assign(this);
  return clone;
}

void TPersistentObject::RaiseVersionError(int archiveVersion) const {
  throw EFilerError(ClassName() + " : unknown archive version " + std::to_string(archiveVersion));
}
