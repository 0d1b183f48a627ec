#pragma once
#include <QImage>
#include <QString>

// Checks a picture against its checked-in reference at `path`, pixel for
// pixel. With VEXOR_WRITE_REFERENCE set in the environment the picture is
// written there instead and the test is skipped; look at it before checking
// it in.
void ExpectMatchesReference(const QImage& picture, const QString& path);
