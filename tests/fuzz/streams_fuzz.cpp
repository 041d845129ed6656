// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a resource container: loading ends in an entry list or in the
// format error, never in a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    data::TStreams streams;
    streams.Clave = "clave"; // so enciphered seeds reach the decompressor too
    try {
        streams.LoadFromMemory(std::vector<std::uint8_t>(datos, datos + n));
    } catch (const data::EArchivoIncorrecto&) {
        return 0;
    }
    data::TMemoryStream destino;
    for (int i = 0; i < streams.Count(); ++i) streams.GetStream(streams.Key(i), destino);
    return 0;
}
