// What a game's rules report to the program around them: sounds and points.
// Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>

namespace bonus {

// The main window's sounds the games play, "W:n" of the resource container.
enum TSonidoSubjuego : int {
    kSonidoError = 0,   // a miss, the shuffled list, the action button
    kSonidoClic = 2,    // a letter found, a second gone, a word moved
    kSonidoPremio = 4,  // the game won, looping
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
