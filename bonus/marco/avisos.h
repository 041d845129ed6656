// What a game's rules report to the program around them: sounds and points.
// Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>

namespace bonus {

// The main window's sounds the games play, "W:n" of the resource container.
enum TSonidoSubjuego : int {
    kSonidoError = 0,    // a miss, the shuffled list, the action button, a hint, a pair found
    kSonidoPalabra = 1,  // the next word to place
    kSonidoClic = 2,     // a letter found, a second gone, a word or letter moved, a tile uncovered
    kSonidoPares = 3,    // every pair found, looping
    kSonidoPremio = 4,   // the game won or over, looping
    kSonidoOrdenada = 6, // a word put in order
};

struct TAvisos {
    std::function<void(int sonido, bool enBucle)> Sonar;
    // Points won, added to the round's score at once.
    std::function<void(std::int32_t puntos)> SumarPuntos;

    void Sonido(int sonido, bool enBucle = false) const {
        if (Sonar) Sonar(sonido, enBucle);
    }
    void Puntos(std::int32_t puntos) const {
        if (SumarPuntos) SumarPuntos(puntos);
    }
};

} // namespace bonus
