// The helps the word list offers during play: the masked text of unfound
// entries, the full text of an entry too long for its cell, the pointer over
// the list, the first-letter hint on the right button and the double click
// that marks an entry found without reward.
#pragma once

#include "components/animletras.h"
#include "components/graficos.h"
#include "core/palab.h"
#include "core/sopa.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The text a list entry shows (core::TextoLista): masked while the round
// lists words masked and the entry is unfound.
QString TextoLista(const core::TEntrada& entrada, bool listaOculta);

// Room the list keeps free at the right of an entry.
inline constexpr int kHolguraCelda = 12;

// Whether the entry's full text, in the list font, is wider than its cell
// less 12 pixels, so that hovering it shows the whole text.
bool TextoDesborda(const QString& texto, const QFont& fuenteLista, int anchoCelda);

// The full text of a hovered entry, yellow on black, its right edge on the
// cell's right edge and its top on the cell's top, running left over the cell.
void DibujarTextoCompleto(QPainter& canvas, const QRect& celda, const QString& texto,
                          const QFont& fuenteLista);

// Whether an entry may be looked up on the web: look-ups are on, the cell
// holds an entry and, when letters are hidden, the entry has been found.
bool BusquedaPermitida(bool busquedas, bool esEntrada, bool ocultarLetras, bool encontrada);
// The pointer over a list cell: the hand where a click opens the look-up menu.
Qt::CursorShape CursorLista(bool busquedas, bool esEntrada, bool ocultarLetras, bool encontrada);

// The board cells holding exactly the hint letter; none for letter 0.
std::vector<int> CeldasPista(const std::string& tablero, char letra);
// Raises those cells on the back buffer with a 2-pixel bevel and pushes the
// one-second clock 3 ms forward for each, so time runs faster while the hint
// is held. Returns how many cells were raised.
int DibujarPista(QImage& buffer, components::TGamma& gamma, const std::vector<int>& celdas,
                 const std::function<QRect(int celda)>& rectCelda, std::uint32_t& ultimoSegundo);

// What a press on list cell i does while a round is played.
struct TEstadoLista {
    int UltimaFila = -1;        // the entry pressed last
    bool Doble = false;         // this press is the second of a double click
    bool EsEntrada = false;     // cell i holds an entry
    bool Encontrada = false;    // that entry is found
    bool EncontrarDblClic = false;
    bool Busquedas = false;
    bool OcultarLetras = false;
};
struct TPresionLista {
    bool Marcar = false;     // a double click: mark the entry found without reward
    bool Pista = false;      // right button: light up the entry's first letter
    bool Menu = false;       // left button: pop up the look-up menu
    bool Elegir = false;     // UltimaFila and FilaBusqueda := i
};
TPresionLista DecidirPresion(int i, Qt::MouseButton boton, const TEstadoLista& estado);

// The first letter of an entry, the hint letter; 0 for an empty text.
char LetraPista(const std::string& texto);

// Marks a listed word found as if the player had selected it, through the
// board's press and release handlers, then takes back the points, the time and
// the flying letters it earned. The round still ends when it was the last
// word; time is never given back beyond what the round has left, so an untimed
// round that ends this way earns no time bonus.
struct TMarcaSinPremio {
    std::function<void(core::TCelda)> Presionar;
    std::function<void(core::TCelda)> Soltar;
};
void MarcarSinPremio(const core::TPalab& palabra, std::int32_t& puntos, std::int32_t& tiempo,
                     components::TAnimLetras& animaciones, const TMarcaSinPremio& tablero);

} // namespace app
