// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a sopa-gen word list: words of 1 to 255 characters without
// line ends, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lista.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const data::TLineas palabras = sopagen::PartirLista(std::string(reinterpret_cast<const char*>(datos), n));
    for (const std::string& p : palabras)
        if (p.empty() || p.size() > data::kMaxLinea || p.find('\n') != std::string::npos) std::abort();
    return 0;
}
