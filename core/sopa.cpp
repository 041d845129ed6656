// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sopa.h"

#include <algorithm>
#include <numeric>

#include "core/trazado.h"
#include "data/azar.h"
#include "data/textos.h"
#include "data/traduccion.h"

namespace core {
namespace {

constexpr int kIntentos = 11;
constexpr int kSerpientes = 201;
// What trying one word costs beyond the cells it looks at.
constexpr std::int64_t kTrabajoPorPalabra = 16;

// Moves the entry at 'desde' to position 'hasta', the others closing up.
template <class T>
void Mover(std::vector<T>& lista, int desde, int hasta) {
    if (desde == hasta) return;
    auto b = lista.begin();
    if (desde < hasta) std::rotate(b + desde, b + desde + 1, b + hasta + 1);
    else std::rotate(b + hasta, b + desde, b + desde + 1);
}

} // namespace

TSopa::TSopa(std::uint8_t ancho, TPalabras* lista, std::uint8_t alto) : Ancho(ancho), Alto(alto) {
    data::Randomize();
    if (!lista) {
        propia_ = std::make_unique<TPalabras>();
        lista = propia_.get();
    }
    palabras_ = lista;
    Tablero.assign(static_cast<std::size_t>(Ancho) * Alto, '\0');
}

namespace {

// Control characters (a tab, a stray 0x01) are no letters: laid on the board
// they would read as empty cells that later words overwrite.
void QuitarControles(std::string& texto) {
    std::erase_if(texto, [](char c) { return static_cast<unsigned char>(c) < 32; });
}

} // namespace

void TSopa::Agregar(std::string texto) {
    QuitarControles(texto);
    palabras_->push_back({std::move(texto), nullptr});
}

void TSopa::Barajar() {
    TPalabras& l = *palabras_;
    const int n = static_cast<int>(l.size());
    // The moves shift small positions, and the entries move once at the end.
    std::vector<std::uint16_t> orden(l.size());
    std::iota(orden.begin(), orden.end(), std::uint16_t(0));
    for (int i = 0; i < n; ++i) Mover(orden, data::Random(n), i);
    for (int i = n - 1; i >= 0; --i) Mover(orden, data::Random(n), i);
    TPalabras barajada;
    barajada.reserve(l.size());
    for (std::uint16_t k : orden) barajada.push_back(std::move(l[k]));
    l = std::move(barajada);
}

void TSopa::Recortar() {
    TPalabras& l = *palabras_;
    if (l.size() <= kMaxEntradas) return;
    // A random choice of entries, kept in list order.
    std::vector<std::size_t> orden(l.size());
    std::iota(orden.begin(), orden.end(), std::size_t(0));
    for (std::size_t i = 0; i < kMaxEntradas; ++i)
        std::swap(orden[i], orden[i + std::size_t(data::Random(static_cast<int>(orden.size() - i)))]);
    orden.resize(kMaxEntradas);
    std::sort(orden.begin(), orden.end());
    TPalabras elegidas;
    elegidas.reserve(kMaxEntradas);
    for (std::size_t k : orden) elegidas.push_back(std::move(l[k]));
    l = std::move(elegidas);
}

std::string ConvertirTexto(const std::string& texto, std::uint8_t convertir) {
    switch (convertir) {
    case 1: return data::AnsiMinusculas(texto);
    case 2: return data::AnsiMayusculas(texto);
    case 3: return data::NombrePropio(texto);
    case 4: {
        std::string r = data::AnsiMayusculas(texto);
        for (std::size_t i = 0; i < r.size(); i += 2) r[i] = data::Minuscula(r[i]);
        return r;
    }
    case 5: {
        std::string r = data::AnsiMayusculas(texto);
        for (char& c : r)
            if (data::Random(2) == 1) c = data::Minuscula(c);
        return r;
    }
    default: return texto;
    }
}

std::unique_ptr<TPalab> TSopa::Colocar(std::string palabra) {
    if (trabajo_ < 0) return nullptr; // out of work: no more words this puzzle
    trabajo_ -= kTrabajoPorPalabra;
    QuitarControles(palabra);
    if (!Opciones.Espacios) std::erase(palabra, ' ');
    // A word with no letters left has nothing to lay and nothing to find.
    if (palabra.empty()) return nullptr;

    if (!vecindad_ || vecindadAncho_ != Ancho || vecindadAlto_ != Alto) {
        vecindad_ = std::make_unique<TVecindad>(Ancho, Alto);
        vecindadAncho_ = Ancho;
        vecindadAlto_ = Alto;
    }
    TRejilla rejilla{Tablero, Ancho, Alto, (Opciones.Modos & 8) != 0, &trabajo_, vecindad_.get()};
    std::unique_ptr<TPalab> palab;
    switch (Modo) {
    case kDoblado: palab = std::make_unique<TPalabDob>(rejilla, palabra); break;
    case kGusano:
        // Random snakes are retried up to 201 times; when no snake can lay the
        // word at all, they would all fail, so none is tried.
        if (!SerpientePosible(rejilla, palabra)) return nullptr;
        for (int i = 0; i < kSerpientes; ++i) {
            palab = std::make_unique<TPalabGus>(rejilla, palabra);
            if (palab->Colocada || rejilla.Agotado()) break;
        }
        break;
    default: palab = std::make_unique<TPalabLin>(rejilla, palabra); break;
    }
    if (!palab->Colocada) return nullptr;

    for (auto it = palabra.rbegin(); it != palabra.rend(); ++it)
        if (Relleno.find(*it) == std::string::npos) Relleno += *it;
    ++Colocadas;
    return palab;
}

void TSopa::Generar() {
    TPalabras& l = *palabras_;
    Generada = false;
    Encontradas = 0;
    Relleno.clear();
    Recortar();
    trabajo_ = kTrabajoMaximo;
    int intento = 0;
    do {
        Barajar();
        for (TEntrada& e : l) e.Texto = ConvertirTexto(e.Texto, Opciones.Convertir);
        Colocadas = 0;
        std::fill(Tablero.begin(), Tablero.end(), kCeldaVacia);
        bool parar = false;
        for (TEntrada& e : l) {
            e.Palab.reset();
            if (parar) continue; // entries after the stop keep no placement
            e.Palab = Colocar(e.Texto);
            parar = Colocadas > Opciones.MaxPal;
        }
        ++intento;
    } while (!((static_cast<int>(l.size()) > Opciones.MinPal && Colocadas >= Opciones.MinPal) ||
               intento >= kIntentos || trabajo_ < 0));
    Intentos = intento;
    Trabajo = kTrabajoMaximo - trabajo_;

    std::erase_if(l, [](const TEntrada& e) { return !e.Palab; });

    OcultaEncontrada = false;
    Oculta.clear();
    OcultaPalab.reset();
    if (Opciones.OcultarPal && !l.empty()) {
        const int k = data::Random(static_cast<int>(l.size()) - 1);
        Oculta = l[k].Texto;
        OcultaPalab = std::move(l[k].Palab);
        l.erase(l.begin() + k);
        --Colocadas;
    }

    const std::string relleno = Relleno.empty() ? std::string(kRellenoMinimo) : Relleno;
    for (char& c : Tablero)
        if (static_cast<unsigned char>(c) < 32)
            c = relleno[data::Random(static_cast<int>(relleno.size()))];

    std::stable_sort(l.begin(), l.end(), [](const TEntrada& a, const TEntrada& b) {
        return data::AnsiCompararTexto(a.Texto, b.Texto) < 0;
    });
    Generada = true;
}

int TSopa::Verificar(TCelda inicio, TCelda fin) {
    const bool ocultaPendiente = Opciones.OcultarPal && OcultaPalab && !OcultaEncontrada;
    const auto hallarOculta = [&] {
        OcultaEncontrada = true;
        if (OnOculta) OnOculta(*this);
        return 1000;
    };
    const auto hallar = [&](std::size_t i) {
        ++Encontradas;
        (*palabras_)[i].Palab->Encontrada = true;
        return static_cast<int>(i);
    };
    // The cells it was laid on, first.
    if (ocultaPendiente && OcultaPalab->Celdas.front() == inicio && OcultaPalab->Celdas.back() == fin)
        return hallarOculta();
    TPalabras& l = *palabras_;
    for (std::size_t i = 0; i < l.size(); ++i) {
        TPalab* p = l[i].Palab.get();
        if (!p || p->Encontrada) continue;
        if (p->Celdas.front() == inicio && p->Celdas.back() == fin) return hallar(i);
    }
    // Then any path of the round's shape that spells a word from the press to
    // the release, between other copies of its letters: the word is found
    // there, and its path is the one the player traced.
    const TTablero tablero{Tablero, Ancho, Alto};
    const TForma forma = Modo == kDoblado ? TForma::Doblada : Modo == kGusano ? TForma::Gusano : TForma::Recta;
    const bool facilitado = (Opciones.Modos & 8) != 0;
    std::int64_t presupuesto = kPresupuestoTrazado;
    const auto trazar = [&](TPalab& p) {
        std::string letras;
        for (TCelda c : p.Celdas) letras += Letra(c);
        auto camino = Trazar(tablero, inicio, fin, letras, forma, facilitado, presupuesto);
        if (camino) p.Celdas = std::move(*camino);
        return camino.has_value();
    };
    if (ocultaPendiente && trazar(*OcultaPalab)) return hallarOculta();
    for (std::size_t i = 0; i < l.size(); ++i) {
        TPalab* p = l[i].Palab.get();
        if (p && !p->Encontrada && trazar(*p)) return hallar(i);
    }
    return -1;
}

const char* NombreModo(int modo) {
    switch (modo) {
    case kDoblado: return _("Doblado");
    case kGusano: return _("Gusano");
    default: return _("Lineal");
    }
}

std::int8_t SortearModo(int modos) {
    if ((modos & 7) == 0) return kLineal;
    int m;
    do {
        m = data::Random(3);
    } while ((modos & (1 << m)) == 0);
    return static_cast<std::int8_t>(m);
}

char TSopa::Letra(int celda) const {
    if (celda < 0 || celda >= static_cast<int>(Tablero.size())) return 0;
    return Tablero[celda];
}

} // namespace core
