#include "scene/GLCalls.h"

bool TGLCalls::HasExtension(std::string_view extension) {
  if (!extensions_) {
    const GLubyte* text = GetString(GL_EXTENSIONS);
    extensions_ = text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
  }
  // Names are separated by spaces; a name must match whole, not as the
  // prefix of a longer one.
  std::string_view all = *extensions_;
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find(' ', start);
    if (end == std::string_view::npos) end = all.size();
    if (all.substr(start, end - start) == extension) return true;
    start = end + 1;
  }
  return false;
}
