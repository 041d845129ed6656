// SPDX-License-Identifier: GPL-3.0-or-later
// What a game's rules report to the program around them: sounds and points.
// Plain C++, no Qt.
#pragma once

#include "data/sonidos.h"

#include <cstdint>
#include <functional>

namespace bonus {

// The sounds the games play are the main window's (data/sonidos.h).
using data::kSonidoAcierto;
using data::kSonidoClic;
using data::kSonidoFallo;
using data::kSonidoFanfarria;
using data::kSonidoRecord;
using data::kSonidoRecords;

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
