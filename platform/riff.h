// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a RIFF WAVE image needed to play it: the sample format and
// where the samples lie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct TFormatoWave {
    int canales = 0;
    int muestrasPorSegundo = 0;
    int bitsPorMuestra = 0;  // 8 (unsigned), 16, 32 (signed), or 32 float
    bool flotante = false;
    std::size_t inicioDatos = 0; // offset of the samples in the image
    std::size_t bytesDatos = 0;  // whole frames only
};

// The format of an uncompressed PCM or float image; nothing for anything else
// or for a damaged one.
std::optional<TFormatoWave> LeerFormatoWave(const std::uint8_t* imagen, std::size_t n);

} // namespace platform
