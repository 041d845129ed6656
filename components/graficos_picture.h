// SPDX-License-Identifier: GPL-3.0-or-later
// Loading background pictures from JPEG and BMP files.
#pragma once

#include "components/jpeg.h"

#include <QImage>
#include <QString>
#include <optional>

namespace components {

// By the upper-cased extension: ".JPG" and ".JPEG" are decoded with libjpeg
// (reporting progress), ".BMP" is read and palette pictures are redrawn in the
// default format. Any other extension gives no picture. A missing, corrupt or
// truncated file throws EPictureError naming the file.
std::optional<QImage> LoadPicture(const QString& fileName, const TProgressHandler& progress = {});

// Decodes a whole BMP file held in memory; palette pictures come out in the
// default format. A corrupt or cut-short file throws EPictureError with the
// reader's reason (empty when the data is shorter than its header says).
QImage DecodeBmp(const QByteArray& data);

} // namespace components
