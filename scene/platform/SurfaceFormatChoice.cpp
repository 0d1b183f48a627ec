/*
 * Turns a context's wishes into a Qt surface format and finds a request the driver honours by
 * relaxing it step by step. SurfaceFormatFor maps the wishes onto a format. ChooseSurfaceFormat
 * passes each step to the driver function and checks the format it reports against the request
 * with Meets. ProbeSurfaceFormat is a driver that answers by making a context and throwing it
 * away.
 */
#include "scene/platform/SurfaceFormatChoice.h"

#include <QOpenGLContext>

namespace {

void SetColorBits(QSurfaceFormat& format, int colorBits) {
  int red = -1, green = -1, blue = -1;
  // Colour bits are split per channel. For example 32 or 24 give 8 bits each (alpha is set apart),
  // and 16 gives 5/6/5. Under 15 all three stay -1, which leaves the sizes to the driver.
  if (colorBits >= 128) {
    red = green = blue = 32;
  } else if (colorBits >= 64) {
    red = green = blue = 16;
  } else if (colorBits >= 24) {
    red = green = blue = 8;
  } else if (colorBits >= 15) {
    red = blue = 5;
    green = 6;
  }
  format.setRedBufferSize(red);
  format.setGreenBufferSize(green);
  format.setBlueBufferSize(blue);
}

// aaNone asks for no multisampling. Any value not listed, the default among them, gives -1, which
// leaves the sample count to the driver.
int SamplesFor(TGLAntiAliasing antiAliasing) {
  switch (antiAliasing) {
    case TGLAntiAliasing::aaNone:
      return 0;
    case TGLAntiAliasing::aa2x:
    case TGLAntiAliasing::aa2xHQ:
      return 2;
    case TGLAntiAliasing::aa4x:
    case TGLAntiAliasing::aa4xHQ:
      return 4;
    default:
      return -1;
  }
}

// An unset size (-1) or 0 asks for nothing.
bool AtLeast(int actual, int wanted) { return wanted <= 0 || actual >= wanted; }

// Checks each size that was asked for. For example, asking for depth 24 and getting 16 fails, and
// stereo must be given when it was asked for. The swap behaviour is not compared.
bool Meets(const QSurfaceFormat& actual, const QSurfaceFormat& wanted) {
  return AtLeast(actual.redBufferSize(), wanted.redBufferSize()) &&
         AtLeast(actual.greenBufferSize(), wanted.greenBufferSize()) &&
         AtLeast(actual.blueBufferSize(), wanted.blueBufferSize()) &&
         AtLeast(actual.alphaBufferSize(), wanted.alphaBufferSize()) &&
         AtLeast(actual.depthBufferSize(), wanted.depthBufferSize()) &&
         AtLeast(actual.stencilBufferSize(), wanted.stencilBufferSize()) &&
         AtLeast(actual.samples(), wanted.samples()) && (!wanted.stereo() || actual.stereo());
}

}  // namespace

QSurfaceFormat SurfaceFormatFor(const TGLContext& wanted) {
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  SetColorBits(format, wanted.WantedColorBits());
  format.setAlphaBufferSize(wanted.WantedAlphaBits());
  format.setDepthBufferSize(wanted.WantedDepthBits());
  format.setStencilBufferSize(wanted.WantedStencilBits());
  format.setSamples(SamplesFor(wanted.AntiAliasing()));
  format.setSwapBehavior((wanted.Options() & ctxDoubleBuffer) ? QSurfaceFormat::DoubleBuffer
                                                              : QSurfaceFormat::SingleBuffer);
  format.setStereo((wanted.Options() & ctxStereo) != 0);
  return format;
}

std::optional<QSurfaceFormat> ChooseSurfaceFormat(const TGLContext& wanted, const TFormatDriver& driver) {
  QSurfaceFormat request = SurfaceFormatFor(wanted);
  // Each call tries the request as it stands at that moment. The steps below change it in place
  // and add up: with depth 32 and 4x wanted, the requests are 4x/32, then unset samples with depth
  // 32, then 24, then 16, then 16-bit colour.
  const auto met = [&] {
    const std::optional<QSurfaceFormat> actual = driver(request);
    return actual && Meets(*actual, request);
  };
  if (met()) return request;
  if (wanted.AntiAliasing() != TGLAntiAliasing::aaDefault) {
    request.setSamples(-1);
    if (met()) return request;
  }
  if (wanted.WantedDepthBits() >= 32) {
    request.setDepthBufferSize(24);
    if (met()) return request;
  }
  if (wanted.WantedDepthBits() >= 24) {
    request.setDepthBufferSize(16);
    if (met()) return request;
  }
  if (wanted.WantedColorBits() >= 24) {
    SetColorBits(request, 16);
    if (met()) return request;
  }
  // The wanted colour and depth are put back, but the samples stay unset. Any context the driver
  // makes is taken without checking it with Meets.
  SetColorBits(request, wanted.WantedColorBits());
  request.setDepthBufferSize(wanted.WantedDepthBits());
  if (driver(request)) return request;
  return std::nullopt;
}

std::optional<QSurfaceFormat> ProbeSurfaceFormat(const QSurfaceFormat& wanted) {
  // Shares the global share context, so the reported format is that of a context in the
  // application's share group. The probe is destroyed on return.
  QOpenGLContext probe;
  probe.setFormat(wanted);
  probe.setShareContext(QOpenGLContext::globalShareContext());
  if (!probe.create()) return std::nullopt;
  return probe.format();
}
