// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a high-score file: at most the table's capacity of entries,
// names of at most 30 bytes, never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "archivo_fuzz.h"
#include "components/highscore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const components::THighScore tabla(ArchivoDePrueba(datos, n, ".rec"), 15);
    if (tabla.Count() != std::min<std::size_t>(n / components::THighScoreEntry::kBytes, 15)) std::abort();
    for (int i = 0; i < tabla.Count(); ++i)
        if (tabla.Entry(i).Name.size() > components::THighScoreEntry::kMaxName) std::abort();
    const std::int32_t puntos = n >= 2 ? std::int32_t(datos[0] | datos[1] << 8) : 1;
    const std::int32_t posicion = tabla.ScorePosition(puntos);
    if (posicion != components::THighScore::kFueraDeTabla && (posicion < 0 || posicion >= 15)) std::abort();
    return 0;
}
