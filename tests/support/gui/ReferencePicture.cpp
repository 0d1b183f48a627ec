/*
 * Compares a rendered picture with a reference image file pixel by pixel, or writes the reference
 * file when the environment variable asks for it.
 */
#include "tests/support/gui/ReferencePicture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

void ExpectMatchesReference(const QImage& picture, const QString& path) {
  if (std::getenv("VEXOR_WRITE_REFERENCE")) {
    ASSERT_TRUE(picture.save(path));
    GTEST_SKIP() << "wrote " << path.toStdString();
  }
  ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
  // The reference is converted to the picture's format so that the pixel() values compare like
  // with like.
  const QImage expected = QImage(path).convertToFormat(picture.format());
  ASSERT_EQ(expected.size(), picture.size()) << path.toStdString();
  int different = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) different += picture.pixel(x, y) != expected.pixel(x, y);
  }
  // Every differing pixel is counted before the check, so the failure reports how many pixels
  // differ.
  EXPECT_EQ(different, 0) << path.toStdString();
}
