// The round: its start, the one-second clock, scoring, the hidden word, the
// end of the round and its result message, and the developer mode.
#include "app/principal.h"
#include "app/puntaje.h"

#include "components/ansi.h"
#include "data/azar.h"
#include "data/cifrado.h"
#include "data/globales.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"
#include "dialogs/elegir.h"

namespace app {

using components::DeAnsi;

void TfmPrincipal::OnJugar() {
    // 1. A round in progress is only abandoned when the player agrees; a round
    // that is over has nothing to abandon.
    const components::TEstadoJuego estado = jgSopa->Estado();
    if (!Terminada && !Esperando && (estado == components::tejJugar || estado == components::tejPausa)) {
        if (MostrarMensaje(*MsgSiNo, components::TextoQt(_("¿Abandona el juego actual?"))) != components::trYes)
            throw components::EAbort();
    }
    // A record's name entry ends here: the record is kept with the name typed
    // so far, and the new round's keys are its own.
    if (jgSopa->Editando()) {
        jgSopa->TerminarEdicion();
        GuardarRecord();
    }
    // 2-3.
    pg->setVisible(true);
    Esperando = false;
    PosicionEstado = -mensa->width();
    TamanoTablero = static_cast<std::uint16_t>(data::Opciones.TamanoSopa);
    data::Puntos = 0;
    LanzarSubjuego(true);
    // 4-5.
    CeldaEncima = kNinguna;
    FilaEncima = kNinguna;
    InicioSeleccion = kNinguna;
    CursorTablero = kNinguna;
    TecladoVisible = false;
    ListaConFoco = false;
    FilaTeclado = 0;
    BotonAbajo = false;
    PistaLetra = 0;
    Revelar = false;
    Terminada = false;
    Animacion.Clear();
    Resultado.reset();
    pg->SetColCount(TamanoTablero);
    pg->SetRowCount(TamanoTablero);
    // 6-7.
    NuevaSopa();
    const auto& o = data::Opciones;
    Tiempo = TiempoInicial(Sopa->Modo, TamanoTablero, o.TiempoMinimo, o.UsaTmp, o.TiempoLimite);
    // 8.
    AnimarEntrada();
    UltimoSegundo = data::Tick();
    jgSopa->SetEstado(components::tejJugar);
    pgCmd3->setVisible(true);
    pgcmd5->setVisible(true);
    DibujarCapaFija(true);
}

void TfmPrincipal::NuevaSopa() {
    auto& o = data::Opciones;
    if (o.Azar) {
        o.OcultarLetras = data::Random(2) == 0;
        o.Modos = 15;
        o.Locas = data::Random(2) == 0;
    }
    Sopa = std::make_unique<core::TSopa>(static_cast<std::uint8_t>(TamanoTablero));
    Sopa->OnOculta = [this](core::TSopa&) { OnOculta(); };
    Sopa->Opciones = {o.Modos, o.Espacios, o.Convertir, o.OcultarPal, o.MinPal, o.MaxPal};
    ListaOculta = o.OcultarLetras;

    // The cursor moves before it is read; with "Elegir" the player may pick
    // another category, the cursor's one chosen to begin with.
    Categoria.clear();
    if (!OrdenCategorias.empty()) {
        CursorCategoria = (CursorCategoria + 1) % static_cast<int>(OrdenCategorias.size());
        Categoria = Categorias[OrdenCategorias[CursorCategoria]];
        data::TTemarioAbierto temario = data::AbrirTemario(TemarioActual);
        if (Elegir) {
            dialogs::TfmElegir elegir(this);
            Modal([&] {
                Categoria = elegir.Elegir(temario.Categorias, Categoria);
                return 0;
            });
            if (elegir.Apagado()) Elegir = false;
        }
        data::TLineas elementos;
        temario.Ini->ReadSectionValues(Categoria, elementos);
        for (std::string& e : elementos) Sopa->Agregar(std::move(e));
    }

    Sopa->Modo = core::SortearModo(o.Modos);
    // A category without elements leaves an empty board: the round still
    // starts, and runs out of time.
    if (!Sopa->Palabras().empty()) Sopa->Generar();
    FondoActual = &FondosModo[Sopa->Modo];
}

void TfmPrincipal::OnBucle() {
    if (++Cuadro >= PeriodoCuadro) Cuadro = 0;
    switch (jgSopa->Estado()) {
    case components::tejPresentacion: Pantallas->DibujarPresentacion(BackBuffer, Cuadro); break;
    case components::tejHighScore: Pantallas->DibujarHighScore(BackBuffer, Cuadro); break;
    case components::tejPausa: Pantallas->DibujarPausa(BackBuffer, Cuadro); break;
    case components::tejJugar:
        DibujarJuego();
        PasoDelReloj();
        break;
    default: break;
    }
    if (ModoDesarrollo) {
        const std::string formato = data::Descifrado(data::Cifrado::FormatoDesarrollo);
        const std::string oculta = Sopa ? data::Cp1252ToUtf8(Sopa->Oculta) : std::string();
        setWindowTitle(QString::asprintf(formato.c_str(), width(), height(),
                                         static_cast<int>(data::Cronometro(false)), Tiempo, data::Puntos,
                                         oculta.c_str()));
    }
    update();
}

void TfmPrincipal::PasoDelReloj() {
    // Once the round is over the left-over time belongs to the points.
    if (Terminada) return;
    const std::uint32_t ahora = data::Tick();
    if (ahora - UltimoSegundo <= 1000) return;
    UltimoSegundo = ahora;
    if (Tiempo > 0) {
        Tiempo = data::Opciones.UsaTmp ? Tiempo - 1 : data::Opciones.TiempoLimite;
        DibujarGauge();
    } else if (!Revelar) {
        jgSopa->Perder();
    }
}

void TfmPrincipal::AnotarPalabra(int indice) {
    const auto& o = data::Opciones;
    const int modo = Sopa->Modo;
    const TTiempoYPuntos r = TiempoPorPalabra({Tiempo, data::Puntos}, modo, TamanoTablero, o.UsaTmp, o.TiempoLimite);
    Tiempo = r.Tiempo;
    data::Puntos = r.Puntos;
    const int longitud = static_cast<int>(Sopa->Palabras()[indice].Texto.size());
    data::Puntos += PuntosPalabra(longitud, TamanoTablero, modo) + data::Random(5);
    if (ListaOculta) {
        data::Puntos += 3000;
        DibujarCapaFija(true); // the word now shows unmasked
    }
    DibujarGauge();
    Anunciar(components::TextoQt(_("Encontrada: %s")).replace(QStringLiteral("%s"), DeAnsi(Sopa->Palabras()[indice].Texto)));
    if (Sopa->Encontradas < Sopa->Colocadas)
        VolarPalabra(indice);
    else
        jgSopa->Ganar();
    Sonar(kSonidoAcierto);
}

void TfmPrincipal::OnOculta() {
    Sonar(kSonidoFanfarria);
    data::Puntos += PuntosOculta(Sopa->Colocadas, Sopa->Modo);
    BotonAbajo = false;
    InicioSeleccion = kTrasOculta;
    DibujarGauge();
    LanzarSubjuego(false);
}

void TfmPrincipal::OnGanar() {
    if (!data::Opciones.UsaTmp) Tiempo = 0;
    Terminada = true;
}

void TfmPrincipal::OnPerder() {
    if (!data::Opciones.UsaTmp) Tiempo = 0;
    Revelar = true;
    Terminada = true;
}

void TfmPrincipal::MostrarResultado() {
    Tiempo = -1;
    PosicionRecord = HighScore ? HighScore->ScorePosition(data::Puntos) : components::THighScore::kFueraDeTabla;
    QString texto;
    components::TColor final;
    int alto;
    if (PosicionRecord >= 100) {
        jgSopa->ProgramarEvento(25000, &components::TJuego::HighScore);
        Esperando = true;
        texto = components::TextoQt(_("Lo siento"));
        final = components::RGB(0, 255, 255);
        Sonar(kSonidoFallo);
        alto = 160;
    } else {
        jgSopa->EditarTexto();
        if (PosicionRecord == 0) {
            texto = components::TextoQt(_("¡Excelente!"));
            Sonar(kSonidoFanfarria, platform::kSndAsync | platform::kSndLoop);
        } else {
            texto = components::TextoQt(_("¡Muy Bien!"));
            Sonar(kSonidoRecord);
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
    pg->setVisible(jugando);
    pg2->setVisible(jugando);
    gauge->setVisible(jugando);
    if (jugando && maquetarAlMostrar_) Maquetar();
}

void TfmPrincipal::CambiarModoDesarrollo() {
    ModoDesarrollo = !ModoDesarrollo;
    if (!ModoDesarrollo) setWindowTitle(TituloUnaLinea);
}

} // namespace app
