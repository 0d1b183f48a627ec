#pragma once
#include "scene/GLContext.h"

// The driver features the textures and materials depend on, asked of the
// current context.
namespace GLExtensions {

inline bool Multitexture() { return GL().HasExtension("GL_ARB_multitexture"); }
inline bool CubeMaps() { return GL().HasExtension("GL_ARB_texture_cube_map"); }
inline bool EdgeClamp() {
  return GL().HasExtension("GL_EXT_texture_edge_clamp") || GL().HasExtension("GL_SGIS_texture_edge_clamp");
}
inline bool Anisotropy() { return GL().HasExtension("GL_EXT_texture_filter_anisotropic"); }
inline bool Compression() { return GL().HasExtension("GL_ARB_texture_compression"); }
inline bool AtiFloatTextures() { return GL().HasExtension("GL_ATI_texture_float"); }

}  // namespace GLExtensions
