// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trazado.h"

#include "data/textos.h"

#include <algorithm>
#include <cstdlib>

namespace core {
namespace {

constexpr std::uint8_t Opuesta(std::uint8_t d) { return static_cast<std::uint8_t>((d + 4) & 7); }

class TBusqueda {
public:
    TBusqueda(const TTablero& t, std::string_view palabra, std::int64_t& presupuesto)
        : t_(t), palabra_(palabra), presupuesto_(presupuesto) {}

    bool Letra(TCelda c, std::size_t i) {
        --presupuesto_;
        return c != SinCelda &&
               data::AnsiMayuscula(t_.Letras[c]) == data::AnsiMayuscula(palabra_[i]);
    }
    bool Agotado() const { return presupuesto_ < 0; }
    TCelda Paso(TCelda c, std::uint8_t d) const { return core::Paso(c, d, t_.Ancho, t_.Alto); }

    // Letters desde .. hasta - 1 along d from c, the first on c: their cells
    // go to camino, up to the first letter that fails.
    void Recta(TCelda c, std::uint8_t d, std::size_t desde, std::size_t hasta, std::vector<TCelda>& camino) {
        for (std::size_t i = desde; i < hasta; ++i) {
            if (!Letra(c, i)) return;
            camino.push_back(c);
            c = Paso(c, d);
        }
    }

    // A snake from camino's last cell on, letter i next, ending on fin.
    bool Gusano(std::size_t i, TCelda fin, std::vector<TCelda>& camino, std::vector<char>& usada) {
        if (i == palabra_.size()) return camino.back() == fin;
        const TCelda actual = camino.back();
        const std::size_t quedan = palabra_.size() - i; // steps still to take, the last onto fin
        for (std::uint8_t d = 0; d < 8 && !Agotado(); ++d) {
            const TCelda c = Paso(actual, d);
            if (c == SinCelda || usada[c]) continue;
            // fin is the last cell, and must stay within reach.
            if ((c == fin) != (quedan == 1) || Distancia(c, fin) > quedan - 1) continue;
            if (!Letra(c, i)) continue;
            camino.push_back(c);
            usada[c] = 1;
            if (Gusano(i + 1, fin, camino, usada)) return true;
            usada[c] = 0;
            camino.pop_back();
        }
        return false;
    }

    std::size_t Distancia(TCelda a, TCelda b) const {
        const int fa = a / t_.Ancho, ca = a % t_.Ancho, fb = b / t_.Ancho, cb = b % t_.Ancho;
        return static_cast<std::size_t>(std::max(std::abs(fa - fb), std::abs(ca - cb)));
    }

private:
    const TTablero& t_;
    std::string_view palabra_;
    std::int64_t& presupuesto_;
};

} // namespace

std::optional<std::vector<TCelda>> Trazar(const TTablero& tablero, TCelda inicio, TCelda fin, std::string_view palabra,
                                          TForma forma, bool facilitado, std::int64_t& presupuesto) {
    const std::size_t total = static_cast<std::size_t>(tablero.Ancho) * tablero.Alto;
    const std::size_t n = palabra.size();
    if (n == 0 || inicio >= total || fin >= total || tablero.Letras.size() < total) return std::nullopt;
    TBusqueda b(tablero, palabra, presupuesto);
    // Too far apart for the word's length, or not its first and last letter.
    if (b.Distancia(inicio, fin) > n - 1 || !b.Letra(inicio, 0) || !b.Letra(fin, n - 1)) return std::nullopt;
    if (n == 1) {
        if (inicio != fin) return std::nullopt;
        return std::vector<TCelda>{inicio};
    }
    std::vector<TCelda> camino;
    camino.reserve(n);
    switch (forma) {
    case TForma::Recta:
        for (std::uint8_t d = 0; d < 8 && !b.Agotado(); ++d) {
            if (facilitado && d != 2 && d != 3 && d != 4) continue; // right, down-right, down
            camino.clear();
            b.Recta(inicio, d, 0, n, camino);
            if (camino.size() == n && camino.back() == fin) return camino;
        }
        break;
    case TForma::Doblada:
        // The bend on letter k: letters 0..k along d1, the rest along d2. A
        // first segment that fails at k fails at every longer k too.
        for (std::uint8_t d1 = 0; d1 < 8 && !b.Agotado(); ++d1) {
            std::vector<TCelda> primero;
            for (std::size_t k = 0; k < n && !b.Agotado(); ++k) {
                const TCelda c = k == 0 ? inicio : b.Paso(primero.back(), d1);
                if (!b.Letra(c, k)) break;
                primero.push_back(c);
                for (std::uint8_t d2 = 0; d2 < 8 && !b.Agotado(); ++d2) {
                    if (d2 == Opuesta(d1) || (k + 1 == n && d2 != d1)) continue; // no second segment: once
                    camino = primero;
                    b.Recta(b.Paso(c, d2), d2, k + 1, n, camino);
                    if (camino.size() == n && camino.back() == fin) return camino;
                }
            }
        }
        break;
    case TForma::Gusano: {
        std::vector<char> usada(total, 0);
        camino.push_back(inicio);
        usada[inicio] = 1;
        if (b.Gusano(1, fin, camino, usada)) return camino;
        break;
    }
    }
    return std::nullopt;
}

} // namespace core
