#pragma once
#include <QSurfaceFormat>
#include <functional>
#include <optional>

#include "scene/GLContext.h"

// The format a driver gives a context asked for `wanted`; nothing when it
// makes no context at all.
using TFormatDriver = std::function<std::optional<QSurfaceFormat>(const QSurfaceFormat& wanted)>;

// The context's wanted frame buffer as a surface format in the
// compatibility profile. Accumulation and auxiliary buffers have no
// counterpart and are left out.
QSurfaceFormat SurfaceFormatFor(const TGLContext& wanted);

// The first of these requests that the driver fully meets, each tried only
// while none was met: the wanted format; (a) without multisampling unless
// anti-aliasing is the default; (b) depth 24 when at least 32 is wanted;
// (c) depth 16 when at least 24 is wanted; (d) 16-bit colour when at least
// 24 bits are wanted; (e) the wanted colour and depth again, taking
// whatever the driver makes of it (a software renderer too). Nothing when
// the driver makes no context for the last request.
std::optional<QSurfaceFormat> ChooseSurfaceFormat(const TGLContext& wanted, const TFormatDriver& driver);

// The driver of the running application: a context made for the request
// in the application's share group and thrown away.
std::optional<QSurfaceFormat> ProbeSurfaceFormat(const QSurfaceFormat& wanted);
