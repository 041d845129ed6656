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

} // namespace components
