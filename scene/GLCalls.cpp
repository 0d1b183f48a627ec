#include "scene/GLCalls.h"

bool TGLCalls::HasExtension(std::string_view extension) {
  if (!extensions_) {
    extensions_.emplace();
    // Names are separated by spaces; a name must match whole, not as the
    // prefix of a longer one.
    const GLubyte* text = GetString(GL_EXTENSIONS);
    const std::string_view all = text ? reinterpret_cast<const char*>(text) : "";
    for (std::size_t start = 0; start < all.size();) {
      std::size_t end = all.find(' ', start);
      if (end == std::string_view::npos) end = all.size();
      if (end > start) extensions_->emplace(all.substr(start, end - start));
      start = end + 1;
    }
  }
  return extensions_->contains(extension);
}

GLint TGLCalls::MaxTextureUnits() {
  if (!maxTextureUnits_) {
    GLint units = 0;
    GetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    maxTextureUnits_ = units;
  }
  return *maxTextureUnits_;
}
