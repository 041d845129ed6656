// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the program's message boxes during a test instead of a player:
// every text is kept; questions get the queued answers, then "No"; notices
// get OK.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/textos.h"

class Contestador {
public:
    Contestador() {
        data::FijarPresentadorMensajes([this](const std::string& texto, unsigned flags) {
            mensajes.push_back(texto);
            const unsigned botones = flags & 0x0F;
            if (botones != data::kMensajeSiNo && botones != data::kMensajeSiNoCancelar)
                return static_cast<int>(data::kBotonOk);
            if (respuestas.empty()) return static_cast<int>(data::kBotonNo);
            const int r = respuestas.front();
            respuestas.pop_front();
            return r;
        });
    }
    ~Contestador() { data::FijarPresentadorMensajes({}); }
    Contestador(const Contestador&) = delete;
    Contestador& operator=(const Contestador&) = delete;

    std::vector<std::string> mensajes;
    std::deque<int> respuestas;
};
