// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/armar/armado.h"

#include "data/azar.h"
#include "data/traduccion.h"

#include <algorithm>
#include <utility>

namespace bonus {

namespace {

// The steps of the eight directions, from up turning clockwise; rows grow
// downwards.
constexpr int kDx[TArmado::kRumbos] = {0, 1, 1, 1, 0, -1, -1, -1};
// Indexed by rumbo: 0 is up (0, -1), 2 is right (1, 0), 3 is down-right (1, 1), 4 is down (0, 1)
// and 7 is up-left (-1, -1).
constexpr int kDy[TArmado::kRumbos] = {-1, -1, 0, 1, 1, 1, 0, -1};

// Small a to z count as their capitals; every other character only as itself.
char Plegada(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The filter Elegir hands to the source: a line fits only if it has at least one character, at
// most kLargoMaximo of them and no blank. A word longer than eight can then lie only horizontally
// or diagonally... no, only horizontally, since the grid has eight rows.
bool Colocable(const std::string& linea) {
    return !linea.empty() && linea.size() <= TArmado::kLargoMaximo && linea.find(' ') == std::string::npos;
}

} // namespace

// The grid starts all kLibre. The anchor stays kFuera until the pointer or a key centres the
// preview, so nothing fits before that.
TArmado::TArmado(std::vector<std::string> cola, const TEspeciales& especiales, std::int32_t premio, TAvisos avisos)
    : cola_(std::move(cola)), especiales_(especiales), premio_(premio), avisos_(std::move(avisos)) {
    for (auto& columna : grilla_) columna.fill(kLibre);
    // Siguiente must come before HayLugar, which tests actual_. With an empty queue actual_ stays
    // empty, Acepta is false for it everywhere, and the game starts over.
    Siguiente();
    fin_ = !HayLugar();
}

void TArmado::Siguiente() {
    // An empty queue leaves the current word as it was.
    if (cola_.empty()) return;
    // The queue is a ring: the word taken goes to its end.
    std::rotate(cola_.begin(), cola_.begin() + 1, cola_.end());
    actual_ = cola_.back();
    avisos_.Sonido(kSonidoAcierto);
}

TArmado::TCelda TArmado::Letra(int i) const {
    // Example: anchor (3, 2) with rumbo 3 puts letter 2 on (5, 4).
    return {ancla_.Columna + i * kDx[rumbo_], ancla_.Fila + i * kDy[rumbo_]};
}

void TArmado::Centrar() {
    // Before the first Apuntar or Girar there is no centre, so the anchor keeps kFuera.
    if (!centro_) return;
    // The letter at index size / 2 lands on the centre. Example: a five-letter word centred on (6,
    // 4) with rumbo 2 gets anchor (4, 4). A four-letter word puts its third letter there.
    const int mitad = static_cast<int>(actual_.size()) / 2;
    ancla_ = {centro_->Columna - mitad * kDx[rumbo_], centro_->Fila - mitad * kDy[rumbo_]};
}

bool TArmado::Apuntar(int columna, int fila) {
    const TCelda antes = ancla_;
    centro_ = TCelda{columna, fila};
    Centrar();
    // The anchor moves exactly when the centre does, so a move within the same cell reports false
    // and spares a repaint.
    return ancla_ != antes;
}

void TArmado::Girar(bool horario, int columna, int fila) {
    // Turning back adds kRumbos - 1 so the sum never goes negative: rumbo 0 turned
    // counter-clockwise gives 7.
    rumbo_ = (rumbo_ + (horario ? 1 : kRumbos - 1)) % kRumbos;
    centro_ = TCelda{columna, fila};
    Centrar();
}

bool TArmado::Especial(TCelda c) const {
    return std::find(especiales_.begin(), especiales_.end(), c) != especiales_.end();
}

bool TArmado::Acepta(const std::string& palabra, TCelda ancla, int rumbo) const {
    std::size_t presentes = 0;
    for (std::size_t i = 0; i < palabra.size(); ++i) {
        const TCelda c{ancla.Columna + static_cast<int>(i) * kDx[rumbo], ancla.Fila + static_cast<int>(i) * kDy[rumbo]};
        // Any letter off the grid rejects the whole placement at once.
        if (!Dentro(c)) return false;
        const char celda = Celda(c.Columna, c.Fila);
        if (celda == kLibre) continue;
        // Letters compare with small a to z folded to capitals, so a cell holding 'A' takes an
        // 'a'.
        if (Plegada(celda) != Plegada(palabra[i])) return false;
        ++presentes;
    }
    // A word whose letters are all there already adds nothing.
    return presentes < palabra.size();
}

bool TArmado::HayLugar() const {
    // The same rule as the space bar's, at every centre in every direction.
    const int mitad = static_cast<int>(actual_.size()) / 2;
    // Every on-grid centre and direction is tried with the anchor Centrar would give: 8 x 12 x 8 =
    // 768 placements. A word fits here only where the player could place it too.
    for (int rumbo = 0; rumbo < kRumbos; ++rumbo)
        for (int columna = 0; columna < kColumnas; ++columna)
            for (int fila = 0; fila < kFilas; ++fila)
                if (Acepta(actual_, {columna - mitad * kDx[rumbo], fila - mitad * kDy[rumbo]}, rumbo)) return true;
    return false;
}

bool TArmado::Colocar() {
    // Once the game is over nothing is placed and no sound plays.
    if (fin_) return false;
    if (!Acepta()) {
        avisos_.Sonido(kSonidoFallo);
        return false;
    }
    for (int i = 0; i < static_cast<int>(actual_.size()); ++i) {
        const TCelda c = Letra(i);
        char& celda = grilla_[Idx(c.Columna)][Idx(c.Fila)];
        const char letra = actual_[Idx(i)];
        std::int32_t puntos = premio_;
        if (celda == letra) puntos *= kPorCruce;
        if (Especial(c)) puntos *= kPorEspecial;
        total_ += puntos;
        // A crossed cell takes the new word's letter case.
        celda = letra;
    }
    // The stake grows only after the word is scored, so the next word pays 50 more per letter.
    premio_ += kAumento;
    Siguiente();
    // The new word has its own length, so the preview is re-centred on the same cell.
    Centrar();
    if (!HayLugar()) {
        fin_ = true;
        avisos_.Sonido(kSonidoFanfarria, true);
    }
    return true;
}

void TArmado::Entregar() {
    // exchange returns the previous flag, so only the first call credits the points.
    if (std::exchange(entregado_, true)) return;
    avisos_.Puntos(total_);
}

std::vector<std::string> TArmado::Siguientes(int n) const {
    std::vector<std::string> siguientes;
    // The front of the queue is the word after the current one, which sits at the back. A large n
    // stops at the queue's size.
    for (int i = 0; i < n && i < static_cast<int>(cola_.size()); ++i) siguientes.push_back(cola_[Idx(i)]);
    return siguientes;
}

std::vector<std::string> TArmado::Elegir(const TFuentePalabras& fuente) {
    std::vector<std::string> cola;
    // Each draw is independent, so the hundred words may repeat.
    while (cola.size() < static_cast<std::size_t>(kCola)) {
        auto palabra = fuente.Sortear(&Colocable);
        // Sortear gives nothing when no line passes Colocable or its deadline has run out.
        if (!palabra) throw ESinPalabras(_("No se encuentran palabras apropiadas para armar la sopa"));
        cola.push_back(std::move(palabra->Palabra));
    }
    return cola;
}

TArmado::TEspeciales TArmado::SortearEspeciales() {
    TEspeciales especiales;
    for (std::size_t i = 0; i < especiales.size(); ++i) {
        TCelda c;
        // Draws again while the cell equals one already taken. With 96 cells and seven to take,
        // repeats are rare.
        do {
            c = {data::Random(kColumnas), data::Random(kFilas)};
        } while (std::find(especiales.begin(), especiales.begin() + static_cast<std::ptrdiff_t>(i), c) !=
                 especiales.begin() + static_cast<std::ptrdiff_t>(i));
        especiales[i] = c;
    }
    return especiales;
}

} // namespace bonus
