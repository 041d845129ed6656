// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a JPEG background picture: a picture within the size limit or
// the picture error, never a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>

#include "components/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    try {
        const QImage imagen = components::DecodeJpeg(
            QByteArray::fromRawData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n)));
        if (imagen.isNull()) std::abort();
    } catch (const components::EPictureError&) {
    }
    return 0;
}
