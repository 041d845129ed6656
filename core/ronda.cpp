// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ronda.h"

#include "core/puntaje.h"
#include "data/azar.h"

#include <utility>

namespace core {

TRonda::TRonda(data::TReloj reloj, TAvisosRonda avisos) : reloj_(std::move(reloj)), avisos_(std::move(avisos)) {
    // An empty clock is replaced by the real one, so every later reloj_() call has a target.
    if (!reloj_) reloj_ = data::RelojReal();
}

void TRonda::Preparar() {
    puntos_ = 0;
    tamano_ = opciones_.TamanoSopa;
}

void TRonda::NuevaSopa(std::string categoria, const data::TLineas& elementos) {
    auto& o = opciones_;
    // Azar writes its draw into opciones_ itself, so Opciones() reports the drawn values until
    // FijarOpciones is called again.
    if (o.Azar) {
        o.OcultarLetras = data::Random(2) == 0;
        o.Modos = 15; // every mode, straight words only the easy way round
        o.Locas = data::Random(2) == 0;
    }
    sopa_ = std::make_unique<TSopa>(static_cast<std::uint8_t>(tamano_));
    // The callback runs inside Verificar. It sets inicio_ to kTrasOculta, which Soltar's early
    // return for kPalabraOculta leaves in place.
    sopa_->OnOculta = [this](TSopa&) {
        puntos_ += PuntosOculta(sopa_->Colocadas, sopa_->Modo);
        inicio_ = kTrasOculta;
        Avisar(avisos_.Oculta);
    };
    sopa_->Opciones = {o.Modos, o.Espacios, o.Convertir, o.OcultarPal, o.MinPal, o.MaxPal};
    listaOculta_ = o.OcultarLetras;
    categoria_ = std::move(categoria);
    for (const std::string& e : elementos) sopa_->Agregar(e);
    sopa_->Modo = SortearModo(o.Modos);
    // A category without elements leaves an empty board: the round still
    // starts, and runs out of time.
    if (!sopa_->Palabras().empty()) sopa_->Generar();

    inicio_ = kNinguna;
    pista_ = 0;
    revelar_ = false;
    terminada_ = false;
    pausada_ = false;
    tiempo_ = TiempoInicial(sopa_->Modo, tamano_, o.TiempoMinimo, o.UsaTmp, o.TiempoLimite);
    // This reading is superseded by ArrancarReloj, so the seconds before the clock starts are not
    // counted.
    ultimoSegundo_ = reloj_();
}

void TRonda::ArrancarReloj() { ultimoSegundo_ = reloj_(); }

void TRonda::Presionar(TCelda c) {
    if (!EnJuego()) return;
    inicio_ = c;
}

int TRonda::Soltar(TCelda c) {
    if (!EnJuego()) return kSinPalabra;
    const int inicio = inicio_;
    const int r = sopa_->Verificar(static_cast<TCelda>(inicio), c);
    // The hidden word was scored and its bonus game played inside Verificar;
    // the selection's start stays at kTrasOculta.
    if (r == kPalabraOculta) return r;
    // The start is cleared before the Fallo report, while the local copy still carries the press
    // cell to it.
    inicio_ = kNinguna;
    if (r < 0) {
        if (avisos_.Fallo) avisos_.Fallo(inicio, c);
        return kSinPalabra;
    }
    Anotar(r);
    return r;
}

void TRonda::CancelarSeleccion() { inicio_ = kNinguna; }

void TRonda::Pista(char letra) { pista_ = letra; }

void TRonda::Anotar(int indice) {
    const auto& o = opciones_;
    const int modo = sopa_->Modo;
    const TTiempoYPuntos r = TiempoPorPalabra({tiempo_, puntos_}, modo, tamano_, o.UsaTmp, o.TiempoLimite);
    tiempo_ = r.Tiempo;
    puntos_ = r.Puntos;
    const int longitud = static_cast<int>(sopa_->Palabras()[static_cast<std::size_t>(indice)].Texto.size());
    puntos_ += PuntosPalabra(longitud, tamano_, modo) + data::Random(kAzarPorPalabra);
    if (listaOculta_) puntos_ += kPremioListaOculta;
    // terminada_ is set before the Encontrada report, so its handler already sees the round over;
    // Terminar then reports Fin.
    const bool ultima = sopa_->Encontradas >= sopa_->Colocadas;
    if (ultima) terminada_ = true;
    if (avisos_.Encontrada) avisos_.Encontrada(indice, true);
    if (ultima) Terminar(true);
}

void TRonda::MarcarSinPremio(int indice) {
    if (!EnJuego() || indice < 0 || indice >= static_cast<int>(sopa_->Palabras().size())) return;
    TPalab* palabra = sopa_->Palabras()[static_cast<std::size_t>(indice)].Palab.get();
    if (!palabra || palabra->Encontrada) return;
    palabra->Encontrada = true;
    // No Verificar call counts this word, so the count is raised here.
    ++sopa_->Encontradas;
    const bool ultima = sopa_->Encontradas >= sopa_->Colocadas;
    if (ultima) terminada_ = true;
    if (avisos_.Encontrada) avisos_.Encontrada(indice, false);
    if (ultima) Terminar(true);
}

void TRonda::SumarPuntos(std::int32_t puntos) { puntos_ += puntos; }

void TRonda::Ganar() {
    if (!EnJuego()) return;
    terminada_ = true;
    Terminar(true);
}

void TRonda::DejarUnSegundo() {
    if (EnJuego()) tiempo_ = 1;
}

void TRonda::Terminar(bool ganada) {
    // An untimed round has no time left to turn into points.
    if (!opciones_.UsaTmp) tiempo_ = 0;
    if (!ganada) revelar_ = true;
    terminada_ = true;
    inicio_ = kNinguna;
    if (avisos_.Fin) avisos_.Fin(ganada);
}

void TRonda::Pausar() {
    if (pausada_) return;
    pausada_ = true;
    inicioPausa_ = reloj_();
}

// The paused time is left out of the second under way.
void TRonda::Reanudar() {
    if (!pausada_) return;
    pausada_ = false;
    // The second under way is pushed later by the pause's length. Unsigned arithmetic keeps this
    // right across a wrap of the clock.
    ultimoSegundo_ += reloj_() - inicioPausa_;
}

void TRonda::Tick() {
    if (!sopa_ || pausada_) return;
    // Each tick after the end converts one step. At exactly 0 the time becomes -1 and Resultado is
    // reported once; later ticks do nothing.
    if (terminada_) {
        if (tiempo_ > 0) {
            const TTiempoYPuntos r = PasoConversion({tiempo_, puntos_}, tamano_);
            tiempo_ = r.Tiempo;
            puntos_ = r.Puntos;
            Avisar(avisos_.Conteo);
        } else if (tiempo_ == 0) {
            tiempo_ = -1;
            Avisar(avisos_.Resultado);
        }
        return;
    }
    // The hint pushes the clock back on every tick: 10 lit cells take 30 ms off each tick's wait.
    ultimoSegundo_ -= kMsPorCeldaDePista * static_cast<std::uint32_t>(CeldasPista().size());
    const std::uint32_t ahora = reloj_();
    if (ahora - ultimoSegundo_ <= 1000) return;
    ultimoSegundo_ = ahora;
    if (tiempo_ > 0) {
        // An untimed round is held at its limit, so it only ends by time when that limit is 0 or
        // less.
        tiempo_ = opciones_.UsaTmp ? tiempo_ - 1 : opciones_.TiempoLimite;
        Avisar(avisos_.Segundo);
    } else {
        Terminar(false);
    }
}

bool TRonda::AvisoDeTiempo() const {
    return opciones_.UsaTmp && !Contando() && tiempo_ >= 0 && tiempo_ <= kSegundosDeAviso;
}

std::vector<int> TRonda::CeldasPista() const {
    std::vector<int> celdas;
    if (!sopa_ || pista_ == 0) return celdas;
    for (std::size_t c = 0; c < sopa_->Tablero.size(); ++c)
        if (sopa_->Tablero[c] == pista_) celdas.push_back(static_cast<int>(c));
    return celdas;
}

} // namespace core
