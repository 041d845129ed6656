// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/riff.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Reads little-endian values: the bytes 01 00 00 00 give 1. p needs four readable bytes here, and
// two for U16.
std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Format tags compared with the first field of the fmt chunk. An extensible tag is replaced by its
// sub-format before the check below.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFlotante = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

} // namespace

std::optional<TFormatoWave> LeerFormatoWave(const std::uint8_t* imagen, std::size_t n) {
    // The 12-byte header must start with "RIFF" and have "WAVE" at offset 8. The RIFF size field
    // at offset 4 is never read.
    if (n < 12 || std::memcmp(imagen, "RIFF", 4) != 0 || std::memcmp(imagen + 8, "WAVE", 4) != 0) return {};
    TFormatoWave f;
    bool conFormato = false, conDatos = false;
    std::uint16_t etiqueta = 0;
    std::size_t pos = 12;
    // Walks the chunks from offset 12 until data is found, skipping other ids by their size. A
    // chunk header takes 8 bytes, so a shorter tail ends the walk.
    while (pos + 8 <= n && !conDatos) {
        const std::uint8_t* trozo = imagen + pos;
        const std::size_t largo = U32(trozo + 4);
        // cabe is how many bytes of the image follow this chunk's header. The size checks below
        // measure against it.
        const std::size_t cabe = n - pos - 8;
        if (std::memcmp(trozo, "fmt ", 4) == 0) {
            if (largo < 16 || largo > cabe) return {};
            etiqueta = U16(trozo + 8);
            f.canales = U16(trozo + 10);
            f.muestrasPorSegundo = int(U32(trozo + 12));
            f.bitsPorMuestra = U16(trozo + 22);
            // In the extensible layout the sub-format starts at byte 24 of the chunk body (trozo +
            // 32), and 40 bytes are needed to hold it. A shorter extensible chunk keeps its tag
            // and is refused below.
            if (etiqueta == kExtensible && largo >= 40) etiqueta = U16(trozo + 32);
            conFormato = true;
        } else if (std::memcmp(trozo, "data", 4) == 0) {
            // A data chunk met before any fmt chunk makes the image refused.
            if (!conFormato) return {};
            f.inicioDatos = pos + 8;
            f.bytesDatos = std::min(largo, cabe); // a short last chunk still plays what is there
            conDatos = true;
        }
        // For example, largo 17 moves pos on by 8 + 17 + 1 = 26.
        pos += 8 + largo + (largo & 1); // chunks are padded to even sizes
    }
    if (!conDatos) return {};
    f.flotante = etiqueta == kFlotante;
    if (etiqueta != kPcm && !f.flotante) return {};
    if (f.canales < 1 || f.canales > 8 || f.muestrasPorSegundo < 1000 || f.muestrasPorSegundo > 384000) return {};
    const bool bitsValidos = f.flotante ? f.bitsPorMuestra == 32
                                        : (f.bitsPorMuestra == 8 || f.bitsPorMuestra == 16 || f.bitsPorMuestra == 32);
    if (!bitsValidos) return {};
    // Trims to whole frames: 2 channels of 16 bits make 4-byte frames, so 1001 data bytes become
    // 1000. Since canales is at least 1 and bits at least 8, cuadro is never zero.
    const std::size_t cuadro = std::size_t(f.canales) * std::size_t(f.bitsPorMuestra / 8);
    f.bytesDatos -= f.bytesDatos % cuadro;
    return f;
}

} // namespace platform
