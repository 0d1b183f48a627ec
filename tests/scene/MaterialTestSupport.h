#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/GLStateCache.h"
#include "scene/GLTexture.h"
#include "scene/TexCoordDispatch.h"
#include "scene/base/GLPicture.h"

// The recording call table that also keeps what pointer arguments point
// to: the pixels of the last 8-bit image upload, material colours and
// current colours. It can make the driver fail the memory-size query.
class TValueRecorder : public TGLFakeCalls {
 public:
  struct TMaterialValue {
    GLenum face, pname;
    TVector value;
    friend bool operator==(const TMaterialValue&, const TMaterialValue&) = default;
  };

  void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels) override {
    TGLFakeCalls::TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    if (!pixels || type != GL_UNSIGNED_BYTE) return;
    const auto* first = static_cast<const TGLPixel32*>(pixels);
    UploadedPixels.assign(first, first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
  void GetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) override {
    TGLFakeCalls::GetTexLevelParameteriv(target, level, pname, params);
    if (FailSizeQuery) PendingErrors.push_back(GL_INVALID_OPERATION);
  }
  void Materialfv(GLenum face, GLenum pname, const GLfloat* params) override {
    TGLFakeCalls::Materialfv(face, pname, params);
    MaterialValues.push_back({face, pname, {params[0], params[1], params[2], params[3]}});
  }
  void Color4fv(const GLfloat* v) override {
    TGLFakeCalls::Color4fv(v);
    Colors.push_back({v[0], v[1], v[2], v[3]});
  }

  std::vector<TGLPixel32> UploadedPixels;
  std::vector<TMaterialValue> MaterialValues;
  std::vector<TVector> Colors;
  bool FailSizeQuery = false;
};

// Materials and textures drawn on the recording call table, with a state
// cache and a render context for them. A test offers the driver's
// extensions before the first call that asks for them.
class FakeMaterialTest : public ::testing::Test {
 protected:
  FakeMaterialTest() {
    gl.Integers[GL_MAX_TEXTURE_SIZE] = 1024;
    gl.Integers[GL_MAX_TEXTURE_UNITS_ARB] = 4;
    context.CreateOnDevice(nullptr);
    context.Activate();
    rci.GLStates = &states;
    TexCoordDispatch().UseStandardMode();
    gl.ClearLog();
  }
  ~FakeMaterialTest() override {
    TexCoordDispatch().SecondTextureUnitForbidden = false;
    TexCoordDispatch().UseStandardMode();
    context.Deactivate();
  }

  // The extension string the driver reports, read once per call table.
  void Offer(const std::string& extensions) { gl.Strings[GL_EXTENSIONS] = extensions; }

  // How many images went to OpenGL since the log was cleared.
  int Uploads() const {
    return static_cast<int>(gl.CallsNamed("glTexImage2D").size() + gl.CallsNamed("gluBuild2DMipmaps").size());
  }
  // The value a texture parameter was last given; −1 when it was not sent.
  double TexParameter(GLenum pname) const {
    double value = -1;
    for (const TGLCall& call : gl.CallsNamed("glTexParameteri"))
      if (call.Args[1] == pname) value = call.Args[2];
    return value;
  }

  TValueRecorder gl;
  TGLFakeContext context{gl, 1};
  TGLStateCache states;
  TRenderContextInfo rci;
};

// An owner that counts the changes its parts report.
struct TCountingOwner : TGLUpdateAbleObject {
  TCountingOwner() : TGLUpdateAbleObject(nullptr) {}
  void PropagateChange(TObject*) override { ++changes; }
  int changes = 0;
};

// A picture of Width × Height pixels given top row first as blue, green,
// red, alpha.
inline TRasterImage Picture(int width, int height, std::vector<std::uint8_t> bgra) {
  return {width, height, true, std::move(bgra)};
}

// The texture shows the picture, enabled.
inline void ShowPicture(TGLTexture& texture, const TRasterImage& image) {
  TGLPicture picture;
  picture.SetGraphic(image);
  texture.Assign(&picture);
  texture.SetDisabled(false);
}
