// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the round: starting one (the abandon question, the
// opening bonus game, the category, the opening animation, then the clock),
// the round's reports turned into sounds, flying letters and repaints, the
// result message, the tick, and the developer mode. The rules are
// core::TRonda's.
#include "app/principal.h"

#include "components/ansi.h"
#include "data/cifrado.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"
#include "dialogs/elegir.h"

namespace app {

using components::DeAnsi;

core::TAvisosRonda TfmPrincipal::AvisosRonda() {
    core::TAvisosRonda avisos;
    avisos.Encontrada = [this](int indice, bool premio) { PalabraEncontrada(indice, premio); };
    avisos.Fallo = [this](int inicio, core::TCelda fin) { Fallo(inicio, fin); };
    avisos.Oculta = [this] { PalabraOculta(); };
    avisos.Segundo = [this] { DibujarGauge(); };
    avisos.Fin = [this](bool ganada) { FinDeRonda(ganada); };
    avisos.Conteo = [this] {
        Sonar(data::kSonidoClic);
        DibujarGauge();
    };
    avisos.Resultado = [this] { MostrarResultado(); };
    return avisos;
}

bool TfmPrincipal::RondaEnCurso() const {
    const components::TEstadoJuego estado = jgSopa->Estado();
    // A round starting is one: its opening bonus game's points are at stake.
    return (ronda_.EnJuego() || arrancando_) && !Esperando &&
           (estado == components::tejJugar || estado == components::tejPausa);
}

bool TfmPrincipal::RondaJugable() const { return jgSopa->Jugando() && ronda_.EnJuego() && !Animando(); }

bool TfmPrincipal::AbandonarRonda() {
    const bool pausada = ronda_.Pausada();
    ronda_.Pausar();
    const bool abandona =
        MostrarMensaje(*MsgSiNo, components::TextoQt(_("¿Abandona el juego actual?"))) == components::trYes;
    if (!pausada) ronda_.Reanudar();
    return abandona;
}

void TfmPrincipal::OnJugar() {
    // 1. A round in progress is only abandoned when the player agrees; a round
    // that is over has nothing to abandon.
    if (RondaEnCurso() && !AbandonarRonda()) throw components::EAbort();
    // A record's name entry ends here: the record is kept with the name typed
    // so far, and the new round's keys are its own.
    if (jgSopa->Editando()) {
        jgSopa->TerminarEdicion();
        GuardarRecord();
    }
    // The round starting or being played gives way, with its animation.
    DejarAnimacion();
    arrancando_ = true;
    // 2-3. The score starts from the opening bonus game's points. The round
    // may be paused from here on; it prints once its clock runs.
    pg->setVisible(true);
    pgCmd3->setVisible(true);
    pgcmd5->setVisible(false);
    Esperando = false;
    PosicionEstado = -mensa->width();
    ronda_.Preparar();
    LanzarSubjuego(true, [this] { PrepararSopa(); });
}

void TfmPrincipal::PrepararSopa() {
    // 4-5.
    CeldaEncima = core::kNinguna;
    FilaEncima = core::kNinguna;
    CursorTablero = core::kNinguna;
    TecladoVisible = false;
    ListaConFoco = false;
    FilaTeclado = 0;
    Animacion.Clear();
    Resultado.reset();
    const auto tamano = static_cast<std::uint16_t>(ronda_.Tamano());
    pg->SetColCount(tamano);
    pg->SetRowCount(tamano);
    // 6-7. The puzzle and the time it starts with.
    auto [categoria, elementos] = SiguienteCategoria();
    ronda_.NuevaSopa(std::move(categoria), elementos);
    AjustarFondoModo();
    // 8.
    AnimarEntrada([this] { EmpezarRonda(); });
}

void TfmPrincipal::EmpezarRonda() {
    arrancando_ = false;
    ronda_.ArrancarReloj();
    jgSopa->SetEstado(components::tejJugar);
    pgCmd3->setVisible(true);
    pgcmd5->setVisible(true);
    // The round's first frame at once, where the list came to rest.
    DibujarCapaFija(true);
    DibujarJuego();
}

std::pair<std::string, data::TLineas> TfmPrincipal::SiguienteCategoria() {
    // The cursor moves before it is read; with "Elegir" the player may pick
    // another category, the cursor's one chosen to begin with.
    std::string categoria;
    data::TLineas elementos;
    if (OrdenCategorias.empty()) return {categoria, elementos};
    CursorCategoria = (CursorCategoria + 1) % static_cast<int>(OrdenCategorias.size());
    categoria = Categorias[OrdenCategorias[static_cast<std::size_t>(CursorCategoria)]];
    data::TTemarioAbierto temario = data::AbrirTemario(TemarioActual);
    if (Elegir) {
        dialogs::TfmElegir elegir(this);
        Modal([&] {
            categoria = elegir.Elegir(temario.Categorias, categoria);
            return 0;
        });
        if (elegir.Apagado()) Elegir = false;
    }
    elementos = data::LineasDeCategoria(*temario.Ini, categoria);
    return {categoria, elementos};
}

void TfmPrincipal::OnBucle() {
    // An animation has the window: it draws its own frames, and the round's
    // rules wait for it. Behind the pause it stands, and the pause screen runs.
    if (Animando() && jgSopa->Estado() != components::tejPausa) return;
    if (++Cuadro >= PeriodoCuadro) Cuadro = 0;
    switch (jgSopa->Estado()) {
    case components::tejPresentacion: Pantallas->DibujarPresentacion(BackBuffer, Cuadro); break;
    case components::tejHighScore: Pantallas->DibujarHighScore(BackBuffer, Cuadro); break;
    case components::tejPausa: Pantallas->DibujarPausa(BackBuffer, Cuadro); break;
    case components::tejJugar:
        // The rules take their step, then the frame shows where they are.
        ronda_.Tick();
        if (ronda_.AvisoDeTiempo() && Cuadro % 8 == 0)
            Sonar(data::kSonidoClic, platform::kSndAsync | platform::kSndNoStop);
        AvanzarEstado();
        // The letters in flight move a step a tick; the tick after they have
        // all been shown landed, they are gone.
        Animacion.Step();
        if (Animacion.Done) Animacion.Clear();
        ActualizarJuego();
        break;
    default: break;
    }
    if (ModoDesarrollo) {
        const std::string formato = data::Descifrado(data::Cifrado::FormatoDesarrollo);
        const std::string oculta = ronda_.Sopa() ? data::Cp1252ToUtf8(ronda_.Sopa()->Oculta) : std::string();
        setWindowTitle(QString::asprintf(formato.c_str(), width(), height(),
                                         static_cast<int>(cronometro_.Medir(false)), ronda_.Tiempo(),
                                         ronda_.Puntos(), oculta.c_str()));
    }
    // The play frame painted what it changed.
    if (jgSopa->Estado() != components::tejJugar) update();
}

void TfmPrincipal::PalabraEncontrada(int indice, bool premio) {
    // A masked list shows the word now.
    if (ronda_.ListaOculta()) DibujarCapaFija(true);
    DibujarGauge();
    const core::TEntrada& entrada = ronda_.Sopa()->Palabras()[static_cast<std::size_t>(indice)];
    Anunciar(components::TextoQt(_("Encontrada: %s")).replace(QStringLiteral("%s"), DeAnsi(entrada.Texto)));
    // The letters fly to the list, unless the round just ended or the word
    // came without a reward.
    if (premio && !ronda_.Terminada()) VolarPalabra(indice);
    Sonar(data::kSonidoAcierto);
}

void TfmPrincipal::PalabraOculta() {
    Sonar(data::kSonidoFanfarria);
    DibujarGauge();
    LanzarSubjuego(false);
}

// The engine's side of the end: selections no longer count.
void TfmPrincipal::FinDeRonda(bool ganada) {
    if (ganada)
        jgSopa->Ganar();
    else
        jgSopa->Perder();
}

void TfmPrincipal::MostrarResultado() {
    const std::int32_t puntos = ronda_.Puntos();
    PosicionRecord = HighScore ? HighScore->ScorePosition(puntos) : components::THighScore::kFueraDeTabla;
    QString texto;
    components::TColor final;
    int alto;
    if (PosicionRecord >= 100) {
        jgSopa->ProgramarEvento(25000, &components::TJuego::HighScore);
        Esperando = true;
        texto = components::TextoQt(_("Lo siento"));
        final = components::RGB(0, 255, 255);
        Sonar(data::kSonidoFallo);
        alto = 160;
    } else {
        // The name entered last is offered again, selected.
        jgSopa->EditarTexto(ultimoNombre_);
        if (PosicionRecord == 0) {
            texto = components::TextoQt(_("¡Excelente!"));
            Sonar(data::kSonidoFanfarria, platform::kSndAsync | platform::kSndLoop);
        } else {
            texto = components::TextoQt(_("¡Muy Bien!"));
            Sonar(data::kSonidoRecord);
        }
        final = components::RGB(255, 255, 0);
        alto = 80;
    }
    // 17 passes, each one pixel up and left of the last, give the text a
    // bevelled edge.
    const components::TColGrad rampa(components::clBlack, final, 16);
    Resultado = std::make_unique<components::TMultiBitmap>(300, alto, BackBuffer.devicePixelRatio());
    Resultado->Image().fill(Qt::black);
    Resultado->Mask().fill(Qt::white);
    QPainter imagen(&Resultado->Image());
    QPainter mascara;
    Resultado->PrepareMaskPainter(mascara);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(components::MulDiv(40, 96, 72));
    fuente.setBold(true);
    imagen.setFont(fuente);
    mascara.setFont(fuente);
    for (int i = 0; i <= 16; ++i) {
        const QRect r = Resultado->Bounds().translated(8 - i, 8 - i);
        imagen.setPen(components::ToQColor(rampa.ColorAt(i)));
        components::TextCenteredWrapped(imagen, r, texto);
        components::TextCenteredWrapped(mascara, r, texto);
    }
}

void TfmPrincipal::CambioDeEstado(components::TEstadoJuego nuevo) {
    const bool jugando = nuevo == components::tejJugar;
    // The animations belong to a round: leaving it drops them, and a round
    // left while starting does not start.
    if (!jugando && nuevo != components::tejPausa) {
        DejarAnimacion();
        arrancando_ = false;
    }
    pg->setVisible(jugando);
    pg2->setVisible(jugando);
    gauge->setVisible(jugando);
    if (jugando && maquetarAlMostrar_) Maquetar();
    AjustarAnimacion(nuevo);
}

void TfmPrincipal::CambiarModoDesarrollo() {
    ModoDesarrollo = !ModoDesarrollo;
    if (!ModoDesarrollo) setWindowTitle(TituloUnaLinea);
}

} // namespace app
