// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/palab.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "data/azar.h"

namespace core {
namespace {

constexpr std::uint8_t Opuesta(std::uint8_t d) { return (d + 4) & 7; }

// How many cells a straight run from c in direction d has, c included.
std::size_t CalcularAlcance(std::uint8_t ancho, std::uint8_t alto, TCelda c, std::uint8_t d) {
    const int fila = c / ancho, col = c % ancho;
    const int arriba = fila, abajo = alto - 1 - fila, izquierda = col, derecha = ancho - 1 - col;
    int pasos;
    switch (d & 7) {
    case 0: pasos = arriba; break;
    case 1: pasos = std::min(arriba, derecha); break;
    case 2: pasos = derecha; break;
    case 3: pasos = std::min(derecha, abajo); break;
    case 4: pasos = abajo; break;
    case 5: pasos = std::min(izquierda, abajo); break;
    case 6: pasos = izquierda; break;
    default: pasos = std::min(izquierda, arriba); break;
    }
    return static_cast<std::size_t>(pasos) + 1;
}

// Each direction's step in rows and columns.
constexpr std::array<int, 8> kFilas = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr std::array<int, 8> kColumnas = {0, 1, 1, 1, 0, -1, -1, -1};

// How far one step in direction d moves along the cells of rows of ancho cells.
std::ptrdiff_t Desplazamiento(int ancho, std::uint8_t d) {
    return std::ptrdiff_t(kFilas[d & 7]) * ancho + kColumnas[d & 7];
}

// Walks the letters from cell c in direction d; each letter must fit its cell.
// The first letter, and the last when ultimaVacia, must land on empty cells.
bool Cabe(const TRejilla& r, TCelda c, std::uint8_t d, std::string_view letras,
          bool primeraVacia, bool ultimaVacia) {
    const std::size_t n = letras.size();
    if (r.Gastar(1) || n > r.Alcance(c, d)) return false; // runs off the grid: no need to walk it
    // The run holds every letter, so the walk needs no edge checks.
    const char* celdas = r.celdas.data();
    const std::ptrdiff_t paso = Desplazamiento(r.ancho, d);
    std::ptrdiff_t p = c;
    for (std::size_t i = 0; i < n; ++i, p += paso) {
        const bool exige = (i == 0 && primeraVacia) || (i == n - 1 && ultimaVacia);
        const char actual = celdas[p];
        if (actual != kCeldaVacia && (exige || actual != letras[i])) {
            r.Gastar(std::int64_t(i));
            return false;
        }
    }
    return !r.Gastar(std::int64_t(n));
}

// The longest straight run in direction d anywhere on the grid.
std::size_t RectaMasLarga(const TRejilla& r, std::uint8_t d) {
    switch (d & 7) {
    case 2: case 6: return r.ancho;
    case 0: case 4: return r.alto;
    default: return std::min(r.ancho, r.alto);
    }
}

void Trazar(const TRejilla& r, TCelda c, std::uint8_t d, std::size_t n,
            std::vector<TCelda>& celdas) {
    TCelda p = c;
    for (std::size_t i = 0; i < n; ++i) {
        celdas.push_back(p);
        p = r.Paso(p, d);
    }
}

// Extends a snake from cell p with letter i on; usadas marks the cells of
// letters 0..i-1.
bool Extender(const TRejilla& r, std::string_view palabra, std::size_t i, TCelda p,
              std::vector<bool>& usadas, int& presupuesto) {
    if (i == palabra.size()) return true;
    // Out of budget, the puzzle's or this search's: maybe.
    if (--presupuesto < 0 || r.Gastar(8)) return true;
    const bool exige = i == palabra.size() - 1;
    for (std::uint8_t d = 0; d < 8; ++d) {
        const TCelda q = r.Paso(p, d);
        if (q == SinCelda || usadas[q] || !r.Acepta(q, palabra[i], exige)) continue;
        usadas[q] = true;
        const bool hay = Extender(r, palabra, i + 1, q, usadas, presupuesto);
        usadas[q] = false;
        if (hay) return true;
    }
    return false;
}

// A direction comes up to three times in the search order (diagonals are
// favoured), and the grid does not change while one word is tried: a direction
// that failed from every cell fails again, at the same cost. That cost is
// charged without walking again, unless it would run the work out; then the
// walk is made, so it stops exactly where it always did.
class TFallidas {
public:
    TFallidas() { coste_.fill(-1); }
    bool Saltar(const TRejilla& r, std::uint8_t d) const {
        const std::int64_t coste = coste_[d & 7];
        if (coste < 0 || (r.trabajo && *r.trabajo < coste)) return false;
        r.Gastar(coste);
        return true;
    }
    void Empezar(const TRejilla& r) { antes_ = r.trabajo ? *r.trabajo : 0; }
    void Fallo(const TRejilla& r, std::uint8_t d) { coste_[d & 7] = r.trabajo ? antes_ - *r.trabajo : 0; }

private:
    std::array<std::int64_t, 8> coste_;
    std::int64_t antes_ = 0;
};

} // namespace

TVecindad::TVecindad(std::uint8_t ancho, std::uint8_t alto) {
    const std::size_t total = std::size_t(ancho) * alto;
    vecinos_.resize(total * 8);
    alcance_.resize(total * 8);
    for (std::size_t c = 0; c < total; ++c) {
        for (std::uint8_t d = 0; d < 8; ++d) {
            vecinos_[c * 8 + d] = core::Paso(TCelda(c), d, ancho, alto);
            alcance_[c * 8 + d] = std::uint8_t(CalcularAlcance(ancho, alto, TCelda(c), d));
        }
    }
}

std::size_t TRejilla::Alcance(TCelda c, std::uint8_t d) const {
    return vecindad ? vecindad->Alcance(c, d) : CalcularAlcance(ancho, alto, c, d);
}

bool SerpientePosible(const TRejilla& r, std::string_view palabra, int presupuesto) {
    if (palabra.empty()) return true;
    // A snake never uses a cell twice.
    if (palabra.size() > std::size_t(r.Total())) return false;
    std::vector<bool> usadas(std::size_t(r.Total()), false);
    for (int c = 0; c < r.Total(); ++c) {
        const auto primera = static_cast<TCelda>(c);
        // The first letter lies beside an anchor, so its cell needs a neighbour.
        bool conVecina = false;
        for (std::uint8_t d = 0; d < 8 && !conVecina; ++d) conVecina = r.Paso(primera, d) != SinCelda;
        if (!conVecina || !r.Acepta(primera, palabra[0], true)) continue;
        usadas[primera] = true;
        const bool hay = Extender(r, palabra, 1, primera, usadas, presupuesto);
        usadas[primera] = false;
        if (hay) return true;
    }
    return false;
}

TCelda Paso(TCelda c, std::uint8_t d, std::uint8_t ancho, std::uint8_t alto) {
    const int W = ancho;
    const int ultimaFila = W * (alto - 1);
    const bool arriba = c >= W;
    const bool abajo = c < ultimaFila;
    const bool izquierda = c % W != 0;
    const bool derecha = (c + 1) % W != 0;
    switch (d & 7) {
    case 0: return arriba ? c - W : SinCelda;
    case 1: return arriba && derecha ? c - W + 1 : SinCelda;
    case 2: return derecha ? c + 1 : SinCelda;
    case 3: return derecha && abajo ? c + W + 1 : SinCelda;
    case 4: return abajo ? c + W : SinCelda;
    case 5: return izquierda && abajo ? c + W - 1 : SinCelda;
    case 6: return izquierda ? c - 1 : SinCelda;
    default: return izquierda && arriba ? c - W - 1 : SinCelda;
    }
}

bool YaUsada(const std::vector<TCelda>& celdas, TCelda valor) {
    return std::find(celdas.begin(), celdas.end(), valor) != celdas.end();
}

bool TRejilla::Acepta(TCelda c, char letra, bool exigeVacia) const {
    const char actual = celdas[c];
    return actual == kCeldaVacia || (!exigeVacia && actual == letra);
}

void TPalab::Escribir(TRejilla& rejilla, std::string_view palabra) {
    for (std::size_t i = 0; i < palabra.size(); ++i) rejilla.celdas[Celdas[i]] = palabra[i];
    Colocada = true;
}

TPalabLin::TPalabLin(TRejilla& r, std::string_view palabra) {
    const int total = r.Total();
    const int s0 = data::Random(16);
    const int c0 = data::Random(total);
    TFallidas fallidas;
    for (int e = 1; e <= 16; ++e) {
        const std::uint8_t d = Direcciones[(s0 + e) % 16];
        if (r.linealFacilitado && d != 2 && d != 3 && d != 4) continue;
        if (palabra.size() > RectaMasLarga(r, d)) continue; // no start cell can hold it
        if (fallidas.Saltar(r, d)) continue;
        fallidas.Empezar(r);
        // Every cell once, from the one after c0 round to c0.
        int c = c0;
        for (int k = 1; k <= total; ++k) {
            c = c + 1 == total ? 0 : c + 1;
            if (!Cabe(r, static_cast<TCelda>(c), d, palabra, true, true)) {
                if (r.Agotado()) return;
                continue;
            }
            Trazar(r, static_cast<TCelda>(c), d, palabra.size(), Celdas);
            Escribir(r, palabra);
            return;
        }
        fallidas.Fallo(r, d);
    }
}

TPalabDob::TPalabDob(TRejilla& r, std::string_view palabra) {
    const int total = r.Total();
    const std::size_t n = palabra.size();
    // The first segment holds the bend letter; words of two letters or fewer
    // have no second segment.
    const std::size_t m = n / 2 + 1;
    const std::string_view primera = palabra.substr(0, std::min(m, n));
    const std::string_view segunda = m < n ? palabra.substr(m) : std::string_view();

    const int s0 = data::Random(16);
    const int c0 = data::Random(total);
    int s;
    do {
        s = data::Random(8);
    } while (s == Direcciones[s0] || s == Opuesta(Direcciones[s0]));

    TFallidas fallidas;
    for (int e = 1; e <= 16; ++e) {
        const std::uint8_t f = Direcciones[(s0 + e) % 16];
        if (primera.size() > RectaMasLarga(r, f)) continue; // no start cell can hold it
        if (fallidas.Saltar(r, f)) continue;
        fallidas.Empezar(r);
        int c = c0;
        for (int k = 1; k <= total; ++k) {
            c = c + 1 == total ? 0 : c + 1;
            if (!Cabe(r, static_cast<TCelda>(c), f, primera, true, false)) {
                if (r.Agotado()) return;
                continue;
            }
            // The bend is the first segment's last cell.
            const std::ptrdiff_t tramo = primera.empty() ? 0 : std::ptrdiff_t(primera.size()) - 1;
            const auto codo = static_cast<TCelda>(c + tramo * Desplazamiento(r.ancho, f));

            int tomada = -1;
            for (int j = 0; j < 8 && tomada < 0; ++j) {
                const auto g = static_cast<std::uint8_t>((s + j) % 8);
                if (g == f || g == Opuesta(f)) continue;
                if (segunda.empty()) {
                    tomada = g;
                    break;
                }
                const TCelda q = r.Paso(codo, g);
                if (q != SinCelda && Cabe(r, q, g, segunda, false, true)) tomada = g;
            }
            if (r.Agotado()) return;
            if (tomada < 0) continue;

            Trazar(r, static_cast<TCelda>(c), f, primera.size(), Celdas);
            if (!segunda.empty())
                Trazar(r, r.Paso(codo, static_cast<std::uint8_t>(tomada)),
                       static_cast<std::uint8_t>(tomada), segunda.size(), Celdas);
            Escribir(r, palabra);
            return;
        }
        fallidas.Fallo(r, f);
    }
}

namespace {

// The grid inside a one-cell border, for the snake's walks. The border and the
// cells a walk has taken hold 0, which no letter fits: a step needs no edge
// check and no separate record of the cells used.
class TBordeada {
public:
    explicit TBordeada(const TRejilla& r)
        : ancho_(r.ancho), anchoB_(r.ancho + 2),
          limpias_(std::size_t(r.ancho + 2) * std::size_t(r.alto + 2), '\0') {
        for (int f = 0; f < r.alto; ++f)
            std::copy_n(r.celdas.data() + std::size_t(f) * r.ancho, r.ancho,
                        limpias_.data() + std::size_t(f + 1) * anchoB_ + 1);
        celdas_ = limpias_;
    }
    int Bordeada(int c) const { return (c / ancho_ + 1) * anchoB_ + c % ancho_ + 1; }
    TCelda Original(int b) const { return static_cast<TCelda>((b / anchoB_ - 1) * ancho_ + b % anchoB_ - 1); }
    std::array<int, 8> Vecinos() const {
        std::array<int, 8> v{};
        for (std::uint8_t d = 0; d < 8; ++d) v[d] = static_cast<int>(Desplazamiento(anchoB_, d));
        return v;
    }
    char* Celdas() { return celdas_.data(); }
    void Soltar(int b) { celdas_[std::size_t(b)] = limpias_[std::size_t(b)]; }

private:
    int ancho_;
    int anchoB_;
    std::string limpias_; // as the grid is
    std::string celdas_;  // with the walk's cells taken
};

} // namespace

TPalabGus::TPalabGus(TRejilla& r, std::string_view palabra) {
    const int total = r.Total();
    const std::size_t n = palabra.size();
    const int c0 = data::Random(total);
    TBordeada grid(r);
    // Kept in locals: the walk's stores to the grid cannot make them reload.
    const std::array<int, 8> vecino = grid.Vecinos();
    char* const celdas = grid.Celdas();
    std::vector<int> camino; // the walk's cells, in the bordered grid
    camino.reserve(n);
    int ancla = c0;
    for (int k = 1; k <= total; ++k) {
        // The anchor is not part of the word: the first letter lies beside it.
        ancla = ancla + 1 == total ? 0 : ancla + 1;
        for (int b : camino) grid.Soltar(b);
        camino.clear();
        int p = grid.Bordeada(ancla);
        std::int64_t mirados = 1;
        for (std::size_t i = 0; i < n; ++i) {
            // The ends must land on empty cells; 0 is never a letter.
            const char letra = palabra[i];
            const char igual = i == 0 || i == n - 1 || letra == '\0' ? kCeldaVacia : letra;
            // Bit d is set when the neighbour in direction d takes the letter.
            unsigned libres = 0;
#pragma GCC unroll 8
            for (unsigned d = 0; d < 8; ++d) {
                const char v = celdas[p + vecino[d]];
                libres |= unsigned(v == kCeldaVacia || v == igual) << d;
            }
            // From a random direction on, clockwise, the first that takes it.
            const auto d0 = static_cast<unsigned>(data::Random(8));
            const unsigned giradas = ((libres >> d0) | (libres << (8 - d0))) & 0xFFu;
            if (giradas == 0) {
                mirados += 16; // a random turn costs about two straight steps
                break;
            }
            const auto j = static_cast<unsigned>(std::countr_zero(giradas));
            mirados += 2 * std::int64_t(j + 1);
            p += vecino[(d0 + j) & 7];
            celdas[p] = '\0';
            camino.push_back(p);
        }
        if (r.Gastar(mirados)) return;
        if (camino.size() == n) {
            Celdas.reserve(n);
            for (int b : camino) Celdas.push_back(grid.Original(b));
            Escribir(r, palabra);
            return;
        }
    }
}

} // namespace core
