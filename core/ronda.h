// SPDX-License-Identifier: GPL-3.0-or-later
// The round: one puzzle played against the clock. It owns the puzzle, the
// clock, the score, the selection's start, the list hint and the end of the
// round, and every rule that changes them; it reports what happened through
// TAvisosRonda, and the window turns the reports into sounds, animations and
// repaints. Time comes from the clock it is given. Plain C++, no Qt.
//
// A round's life: Preparar (the score to 0; the opening bonus game then adds
// its points), NuevaSopa (the puzzle and the clock's seconds), ArrancarReloj
// (once the letters have flown in), then Presionar/Soltar and a Tick for every
// frame until every listed word is found or the time runs out; the left-over
// time is then counted into points, one step a Tick, and the result is due.
#pragma once

#include "core/palab.h"
#include "core/sopa.h"
#include "data/reloj.h"
#include "data/temario.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

// The selection's start when there is none: any value from kLimiteCelda on.
// After the hidden word it is kTrasOculta, otherwise kNinguna.
inline constexpr int kLimiteCelda = 400;
inline constexpr int kTrasOculta = 1000;
inline constexpr int kNinguna = 2000;

// What Soltar found: a listed word's index, or one of these.
inline constexpr int kSinPalabra = -1;
inline constexpr int kPalabraOculta = 1000;

// The time left, in seconds, from which the gauge blinks and ticks.
inline constexpr std::int32_t kSegundosDeAviso = 15;
// How far a held list hint pushes the clock, for every board cell it lights
// up, at every tick: time runs faster while the player looks.
inline constexpr std::uint32_t kMsPorCeldaDePista = 3;

struct TAvisosRonda {
    // A listed word was found: by a selection (premio true, already scored)
    // or marked by a double click on the list (premio false: no points, no
    // time). When it was the last one, Fin follows.
    std::function<void(int indice, bool premio)> Encontrada;
    // A selection that is no word, from its press cell (kNinguna or more
    // when there was none) to its release cell.
    std::function<void(int inicio, TCelda fin)> Fallo;
    // The hidden word was found and scored; its bonus game opens here, before
    // Soltar returns.
    std::function<void()> Oculta;
    // A second went by and the time left changed.
    std::function<void()> Segundo;
    // The round is over: won (every listed word found) or lost (the time ran
    // out). Selections no longer count.
    std::function<void(bool ganada)> Fin;
    // One step of the end-of-round count: time left became points.
    std::function<void()> Conteo;
    // The count is over and the result is due; the time left reads -1 from
    // here on.
    std::function<void()> Resultado;
};

class TRonda {
public:
    explicit TRonda(data::TReloj reloj = data::RelojReal(), TAvisosRonda avisos = {});
    TRonda(const TRonda&) = delete;
    TRonda& operator=(const TRonda&) = delete;

    // The options of the topic set in play. "Azar" overwrites its own three
    // of them at every round, until the options are set again.
    const data::TOpciones& Opciones() const { return opciones_; }
    void FijarOpciones(const data::TOpciones& opciones) { opciones_ = opciones; }

    // ---- A round's start, in this order.
    // The score goes to 0 and the board's size is taken from the options.
    void Preparar();
    // The puzzle: Azar's draw, a new board with the category's elements, a
    // mode drawn among those allowed, the generator; the selection, the hint
    // and the end flags cleared, and the time the round starts with.
    void NuevaSopa(std::string categoria, const data::TLineas& elementos);
    // The clock starts counting from now.
    void ArrancarReloj();

    // ---- Play. Nothing happens unless a round is being played.
    // The button went down on cell c: the selection starts there.
    void Presionar(TCelda c);
    // The button came up on cell c: the selection from its start to c is
    // checked and scored. Returns the listed word's index, kPalabraOculta or
    // kSinPalabra (also once the round is over).
    int Soltar(TCelda c);
    // A selection under way is dropped, as a release off the board.
    void CancelarSeleccion();
    // The list hint: the board's cells holding this letter light up while it
    // is held, and the clock runs faster. 0 puts it away.
    void Pista(char letra);
    // Marks listed word i found without points or time (a double click on the
    // list); the round is won when it was the last.
    void MarcarSinPremio(int indice);
    // Points won outside the board (a bonus game).
    void SumarPuntos(std::int32_t puntos);
    // The developer's shortcuts: the round won at once; one second left.
    void Ganar();
    void DejarUnSegundo();

    // The clock stands still from Pausar to Reanudar, ticks or not. A second
    // Pausar, or a Reanudar with no pause, changes nothing.
    void Pausar();
    void Reanudar();
    bool Pausada() const { return pausada_; }

    // One tick of the frame clock while the round is on screen: the hint's
    // push, the one-second clock and the end of the round by time; once the
    // round is over, one step of the end-of-round count, then the result.
    void Tick();

    // ---- What the round holds.
    // The puzzle of the last round, or null before the first.
    const TSopa* Sopa() const { return sopa_.get(); }
    const std::string& Categoria() const { return categoria_; }
    // The board's side of this round.
    int Tamano() const { return tamano_; }
    // Seconds left; -1 once the result is due.
    std::int32_t Tiempo() const { return tiempo_; }
    std::int32_t Puntos() const { return puntos_; }
    // The round is over (won or lost).
    bool Terminada() const { return terminada_; }
    // The unfound words show (the round was lost).
    bool Revelar() const { return revelar_; }
    // This round lists its words masked until found.
    bool ListaOculta() const { return listaOculta_; }
    // A puzzle is being played: selections count.
    bool EnJuego() const { return sopa_ && !terminada_; }
    // Left-over time is being turned into points.
    bool Contando() const { return terminada_ && tiempo_ > 0; }
    // The last seconds of a timed round: the gauge blinks and ticks.
    bool AvisoDeTiempo() const;
    // The press cell of a selection under way, or kLimiteCelda or more.
    int InicioSeleccion() const { return inicio_; }
    bool Seleccionando() const { return inicio_ < kLimiteCelda; }
    char PistaLetra() const { return pista_; }
    // The board cells the hint lights up.
    std::vector<int> CeldasPista() const;

private:
    void Anotar(int indice);
    void Terminar(bool ganada);
    void Avisar(const std::function<void()>& aviso) const {
        if (aviso) aviso();
    }

    data::TReloj reloj_;
    TAvisosRonda avisos_;
    data::TOpciones opciones_;
    std::unique_ptr<TSopa> sopa_;
    std::string categoria_;
    int tamano_ = 12;
    std::int32_t tiempo_ = 0;
    std::int32_t puntos_ = 0;
    std::uint32_t ultimoSegundo_ = 0; // when the clock last counted a second
    std::uint32_t inicioPausa_ = 0;
    bool pausada_ = false;
    bool terminada_ = false;
    bool revelar_ = false;
    bool listaOculta_ = false;
    int inicio_ = kNinguna;
    char pista_ = 0;
};

} // namespace core
