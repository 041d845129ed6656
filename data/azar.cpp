// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/azar.h"

#include <chrono>

namespace data {
namespace {

// PCG32 (XSH RR): small, fast and statistically sound; the generator draws
// millions of numbers for one puzzle in the worst case.
class Pcg32 {
public:
    void Semilla(std::uint64_t semilla) {
        estado_ = 0;
        Siguiente();
        estado_ += semilla;
        Siguiente();
    }
    std::uint32_t Siguiente() {
        const std::uint64_t viejo = estado_;
        estado_ = viejo * 6364136223846793005ULL + kIncremento;
        const auto mezcla = static_cast<std::uint32_t>(((viejo >> 18u) ^ viejo) >> 27u);
        const auto giro = static_cast<std::uint32_t>(viejo >> 59u);
        return (mezcla >> giro) | (mezcla << ((-giro) & 31u));
    }

private:
    static constexpr std::uint64_t kIncremento = 1442695040888963407ULL;
    std::uint64_t estado_ = 0x853c49e6748fea9bULL;
};

Pcg32& Generador() {
    static Pcg32 gen;
    return gen;
}

bool semillaFija = false;

} // namespace

void Randomize() {
    if (semillaFija) return;
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generador().Semilla(static_cast<std::uint64_t>(ahora));
}

void RandSeed(std::uint32_t seed) {
    semillaFija = true;
    Generador().Semilla(seed);
}

int Random(int n) {
    if (n <= 0) return 0;
    // Lemire's multiply-and-shift with rejection: uniform without a division
    // in the common case.
    const auto limite = static_cast<std::uint32_t>(n);
    std::uint64_t m = static_cast<std::uint64_t>(Generador().Siguiente()) * limite;
    auto bajo = static_cast<std::uint32_t>(m);
    if (bajo < limite) {
        const std::uint32_t umbral = (0u - limite) % limite;
        while (bajo < umbral) {
            m = static_cast<std::uint64_t>(Generador().Siguiente()) * limite;
            bajo = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

} // namespace data
