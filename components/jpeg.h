// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG decoding with libjpeg into a QImage.
#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <stdexcept>

namespace components {

// A picture file that cannot be read or decoded. what() is a user message in
// UTF-8.
class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Called with the percentage of rows decoded so far. It must not throw.
using TProgressHandler = std::function<void(int percent)>;

// Decodes a whole JPEG file held in memory into a Format_RGB32 image.
// Corrupt or truncated data throws EPictureError with libjpeg's own reason.
QImage DecodeJpeg(const QByteArray& data, const TProgressHandler& progress = {});

} // namespace components
