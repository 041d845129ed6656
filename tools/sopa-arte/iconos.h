// SPDX-License-Identifier: GPL-3.0-or-later
// The small sprites: the five command buttons, the difficulty mark and the two
// key tiles of the guess-the-word keyboard. Pure red, RGB(255, 0, 0), is the
// transparent key of the sprites and appears nowhere else.
#pragma once

#include <QImage>

namespace arte {

constexpr QRgb kColorTransparente = 0xFFFF0000;
constexpr int kAnchoIcono = 24, kAltoIcono = 25;
constexpr int kLadoMarca = 16;
constexpr int kLadoTecla = 25;

enum class Icono { Nuevo, Opciones, Pausa, Ayuda, Imprimir };

QImage IconoBoton(Icono cual);   // kAnchoIcono x kAltoIcono
QImage MarcaDificultad();        // a gold star, kLadoMarca square
QImage TeclaLibre();             // a blank key face, kLadoTecla square
QImage TeclaUsada();             // a crossed-out key, kLadoTecla square

} // namespace arte
