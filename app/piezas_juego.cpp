// SPDX-License-Identifier: GPL-3.0-or-later
// The play frame drawn only where it changed: the pieces it is made of, each
// with the zone it covers and a key of what its pixels depend on, compared
// with those of the frame on screen at each tick and after the player's
// input (see piezas.h). ComponerJuego (dibujo_juego.cpp) then draws the
// zone, and the zone alone is painted.
#include "app/ayudas_lista.h"
#include "app/fuentes.h"
#include "app/principal.h"

#include <functional>
#include <string>

namespace app {

void TfmPrincipal::ActualizarJuego() {
    if (jgSopa->Estado() != components::tejJugar || Animando() || PinturaEstatica || !ronda_.Sopa()) return;
    // Something else drew in the back buffer since the last play frame.
    if (BackBuffer.cacheKey() != claveCuadro_) {
        DibujarJuego();
        return;
    }
    const QRegion cambios = piezas_.Cambios(PiezasJuego());
    zonaCuadro_ = cambios.isEmpty() ? QRegion() : ConEfectos(cambios) & rect();
    if (zonaCuadro_.isEmpty()) return;
    ComponerJuego(zonaCuadro_);
    claveCuadro_ = BackBuffer.cacheKey();
    update(zonaCuadro_);
}

std::vector<TPieza> TfmPrincipal::PiezasJuego() const {
    const core::TSopa& sopa = *ronda_.Sopa();
    const auto& o = ronda_.Opciones();
    const QRect tablero = pg->geometry();
    const auto celda = [this](int c) { return QRegion(pg->CellBounds(static_cast<std::uint16_t>(c))); };
    std::vector<TPieza> piezas;

    // The background and everything drawn once per round event: the paths,
    // the letters, the list, the marks. A scrolling background moves it
    // every tick.
    TPieza base{QRegion(rect()),
                {width(), height(), qRound(BackBuffer.devicePixelRatio() * 100), CapaFija.cacheKey(),
                 o.Animar && !o.Plano ? Cuadro : -1, FondoActual.cacheKey(),
                 FondoUsuario ? FondoUsuario->cacheKey() : 0, o.Plano, static_cast<std::int64_t>(o.ColorFondo),
                 OcultaALaVista(), ronda_.Revelar(), ModoDesarrollo, sopa.Modo}};
    for (const core::TEntrada& e : sopa.Palabras()) base.Clave.push_back(e.Palab && e.Palab->Encontrada);
    piezas.push_back(std::move(base));

    piezas.push_back({QRegion(mensa->geometry()), {PosicionEstado, TiraEstado.cacheKey()}});

    TPieza encima;
    if (CeldaEncima < core::kLimiteCelda) encima = {celda(CeldaEncima), {CeldaEncima, ronda_.Seleccionando()}};
    piezas.push_back(std::move(encima));
    TPieza inicio;
    if (ronda_.Seleccionando()) inicio = {celda(ronda_.InicioSeleccion()), {ronda_.InicioSeleccion()}};
    piezas.push_back(std::move(inicio));
    TPieza pista;
    for (int c : ronda_.CeldasPista()) {
        pista.Zona += celda(c);
        pista.Clave.push_back(c);
    }
    piezas.push_back(std::move(pista));

    TPieza cursores;
    if (TecladoVisible) {
        cursores.Clave = {ListaConFoco, FilaTeclado, CursorTablero, ronda_.Seleccionando(), ronda_.InicioSeleccion()};
        if (ronda_.Seleccionando() && CursorTablero < core::kLimiteCelda)
            cursores.Zona += pg->CellBounds(static_cast<std::uint16_t>(ronda_.InicioSeleccion()))
                                 .united(pg->CellBounds(static_cast<std::uint16_t>(CursorTablero)));
        if (ListaConFoco && EntradaLista(FilaTeclado))
            cursores.Zona += pg2->CellBounds(static_cast<std::uint16_t>(FilaTeclado));
        else if (!ListaConFoco && CursorTablero < core::kLimiteCelda)
            cursores.Zona += celda(CursorTablero);
    }
    piezas.push_back(std::move(cursores));

    TPieza vuelo;
    if (!Animacion.Done) {
        vuelo.Zona = Animacion.Zone(FuenteCelda(o.FontElem, AlturaTablero(), true));
        vuelo.Clave = {Animacion.Count()};
    }
    piezas.push_back(std::move(vuelo));

    TPieza fin;
    if (ronda_.Terminada()) {
        fin.Clave = {ronda_.Puntos(), PuntosALaVista(), ResultadoALaVista(), jgSopa->Editando(),
                     jgSopa->TextoSeleccionado(), static_cast<std::int64_t>(std::hash<std::string>{}(jgSopa->Texto)),
                     reinterpret_cast<std::intptr_t>(Resultado.get())};
        if (PuntosALaVista()) {
            // Seven passes of the score, each a pixel up and left of the last.
            const QFontMetrics m(FuentePuntos(QStringLiteral("Arial"), 35));
            const int ancho = m.horizontalAdvance(QString::number(ronda_.Puntos()));
            const QRect texto(tablero.left() + (tablero.width() - ancho) / 2, tablero.top() + (tablero.height() - m.height()) / 2,
                              ancho, m.height());
            fin.Zona += texto.adjusted(-6 - 4, -6 - 4, 4, 4);
        }
        if (jgSopa->Editando()) fin.Zona += CajaNombre(tablero);
        if (ResultadoALaVista() || (jgSopa->Editando() && Resultado))
            fin.Zona += QRect(LugarResultado(tablero), QSize(Resultado->Width(), Resultado->Height()));
    }
    piezas.push_back(std::move(fin));

    TPieza medidor;
    if (o.UsaTmp) {
        medidor.Zona = QRect(QPoint(tablero.right() + 1 + 8, gauge->y()), components::LogicalRect(TiraGauge).size());
        medidor.Clave = {GaugeALaVista(), TiraGauge.cacheKey()};
    }
    piezas.push_back(std::move(medidor));

    TPieza fila;
    if (EntradaLista(FilaEncima)) {
        fila.Zona = ZonaTextoCompleto(pg2->CellBounds(static_cast<std::uint16_t>(FilaEncima)), TextoLista(FilaEncima),
                                      FuenteLista());
        fila.Clave = {FilaEncima};
    }
    piezas.push_back(std::move(fila));

    TPieza botones;
    if (!Animando()) {
        for (const components::TPaintGrid* boton : {pgCmd1, pgCmd2, pgCmd3, pgCmd4, pgcmd5}) {
            botones.Clave.push_back(boton->isHidden());
            if (!boton->isHidden()) botones.Zona += boton->geometry();
        }
    }
    piezas.push_back(std::move(botones));
    return piezas;
}

QRegion TfmPrincipal::ConEfectos(QRegion zona) const {
    // A bevel or a tint reads the pixels under it: one redrawn in part would
    // be applied twice over the rest.
    std::vector<QRect> efectos;
    if (CeldaEncima < core::kLimiteCelda) efectos.push_back(pg->CellBounds(static_cast<std::uint16_t>(CeldaEncima)));
    if (ronda_.Seleccionando()) efectos.push_back(pg->CellBounds(static_cast<std::uint16_t>(ronda_.InicioSeleccion())));
    for (int c : ronda_.CeldasPista()) efectos.push_back(pg->CellBounds(static_cast<std::uint16_t>(c)));
    if (ronda_.Terminada() && jgSopa->Editando()) efectos.push_back(CajaNombre(pg->geometry()));
    // A grown zone may reach one more of them; they are few.
    for (bool crecio = true; crecio;) {
        crecio = false;
        for (const QRect& r : efectos)
            if (zona.intersects(r) && !(QRegion(r) - zona).isEmpty()) {
                zona += r;
                crecio = true;
            }
    }
    return zona;
}

} // namespace app
