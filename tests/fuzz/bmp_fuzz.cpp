// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a BMP background picture: a picture or the picture error,
// never a crash or undefined arithmetic on the header's sizes.
#include <cstddef>
#include <cstdint>

#include "components/graficos_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    try {
        const QImage imagen = components::DecodeBmp(
            QByteArray::fromRawData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n)));
        if (imagen.isNull()) std::abort();
    } catch (const components::EPictureError&) {
    }
    return 0;
}
