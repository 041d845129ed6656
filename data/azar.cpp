#include "data/azar.h"

#include <chrono>
#include <random>

namespace data {
namespace {

std::mt19937& Generador() {
    static std::mt19937 gen(5489u);
    return gen;
}

bool semillaFija = false;

} // namespace

void Randomize() {
    if (semillaFija) return;
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generador().seed(static_cast<std::uint32_t>(ahora ^ (ahora >> 32)));
}

void RandSeed(std::uint32_t seed) {
    semillaFija = true;
    Generador().seed(seed);
}

int Random(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generador());
}

} // namespace data
