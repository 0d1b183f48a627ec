/*
 * Copies a rectangle of the rendered frame into a texture's level 0, or into one cube-map face. It
 * works inside the buffer's context under a frame guard that does not mark a frame as rendering.
 * Whether the texture already has an image decides between reading the pixels and uploading them,
 * or copying straight into the existing image.
 */
#include <vector>

#include "scene/GLTexture.h"
#include "scene/GLWorldBufferGuards.h"

void TGLWorldBuffer::CopyFrameToTexture(TGLTexture& texture, int x, int y, int width, int height, GLenum target,
                                        bool initialCopy) {
  if (!context_ || width < 1 || height < 1) return;
  TFrameGuard frame(*this, false);
  frame.Activate(*context_);
  TGLCalls& gl = GL();
  const GLenum textureTarget = texture.Image().NativeTextureTarget();
  const bool cubeMapFace = target >= GL_TEXTURE_CUBE_MAP_POSITIVE_X && target <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z;
  const GLenum copyTarget = cubeMapFace ? target : textureTarget;
  gl.BindTexture(textureTarget, texture.Handle());
  GLint imageWidth = 0;
  gl.GetTexLevelParameteriv(copyTarget, 0, GL_TEXTURE_WIDTH, &imageWidth);
  // A width of 0 means level 0 has no image yet, so CopyTexSubImage2D would have nothing to copy
  // into.
  if (imageWidth == 0 || initialCopy) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    gl.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    UploadTextureLevels(copyTarget, texture.MinFilter(), width, height, texture.OpenGLTextureFormat(), pixels.data());
  } else {
    gl.CopyTexSubImage2D(copyTarget, 0, 0, 0, x, y, width, height);
  }
  DropPendingGLErrors(gl);
}
