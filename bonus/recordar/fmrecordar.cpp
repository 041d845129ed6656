// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/recordar/fmrecordar.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace bonus {

using components::DeAnsi;
using components::TextoQt;

namespace {

// Shows the TMemoria game in a window: one grid area, pg_, holds the twenty-word list, and
// another, btn_, holds the action button. Dibujar paints both into the frame's buffer. Every game
// step goes through Accion or PasoReloj, followed by Sincronizar. Sincronizar enables the list,
// starts or stops the one-second clock, renames the button and announces each new phase. Mouse
// drags reach TMemoria::Arrastrar through the grid's callbacks. Key moves use celdaCursor_ and
// camino_, the cells a carried word went through, which Devolver retraces on Esc. celdaActiva_ is
// the lit cell.
const QRect kTitulo(8, 4, 401, 33);
const QRect kTexto(8, 40, 401, 57);
const QRect kCuentaAtras(16, 88, 385, 9);
const QRect kLista(8, 100, 401, 257);
const QRect kBoton(172, 360, 73, 33);
constexpr int kAltoFila = 25;
// kNinguna is above every cell index from 0 to 19, so the check celdaActiva_ < TMemoria::kPalabras
// in Dibujar fails and nothing is lit.
constexpr int kNinguna = 2000; // no list cell under the pointer
constexpr std::uint32_t kSegundo = 1000; // a step of the memorising clock

constexpr components::TColor kFinCapas = components::RGB(255, 0, 80);
constexpr components::TColor kEtiqueta = components::RGB(128, 0, 0);

const TMarco kMarco{{418, 398}, data::kAyudaRecordar, QRect(276, 364, 137, 25), QRect(8, 364, 85, 25), 0};

} // namespace

std::unique_ptr<TfmSubjuego> TfmMem::Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura) {
    const TFuentePalabras fuente(contexto.Temario, contexto.Opciones.Convertir);
    // The score is narrowed to 16 bits, so a premio above 65535 wraps.
    return std::make_unique<TfmMem>(contexto, TMemoria::Elegir(fuente), static_cast<std::uint16_t>(premio), apertura);
}

TfmMem::TfmMem(const TContextoSubjuego& contexto, const TMemoria::TLista& palabras, std::uint16_t premio,
               bool apertura)
    : TfmSubjuego(contexto, kMarco), juego_(palabras, premio, contexto.Avisos), apertura_(apertura),
      celdaActiva_(kNinguna) {
    setWindowTitle(TextoQt(_("¡RECORDA LA LISTA!")));

    // Two columns of ten, numbered down the first column, then the second.
    pg_ = NuevaArea("pg", kLista);
    // With two columns of ten and vertical numbering, cell i is at column i / 10 and row i % 10,
    // the numbering Tecla's arrows use.
    pg_->Direccion = components::tgdVertical;
    pg_->SetFix(components::tbgNone);
    pg_->SetColCount(2);
    pg_->SetRowCount(TMemoria::kPalabras / 2);
    pg_->SetColWidth(static_cast<std::uint16_t>(kLista.width() / 2));
    pg_->SetRowHeight(kAltoFila);
    pg_->OnMouseMoveCell = [this](auto&, components::TShiftState shift, auto, auto, std::uint16_t c) {
        // A word carried by the keys stays lit until the keys drop it.
        if (!camino_.empty()) return;
        SeguirPuntero(c);
        // While the left button is held, the lit frame is drawn with the pressed look (the last
        // argument to Bevel).
        arrastrando_ = shift.Buttons & Qt::LeftButton;
        update();
    };
    pg_->OnDragCell = [this](auto&, std::uint16_t& primera, std::uint16_t ultima, bool arriba, auto) {
        if (!camino_.empty()) return;
        // Arrastrar sets primera to ultima by reference, so the grid's next drag step starts from
        // the cell the word now occupies.
        juego_.Arrastrar(primera, ultima);
        SeguirPuntero(ultima);
        arrastrando_ = !arriba;
        update();
    };
    pg_->setAccessibleName(TextoQt(_("Lista")));
    pg_->Accesibilidad.Rol = QAccessible::List;
    pg_->Accesibilidad.Texto = [this](std::uint16_t i) {
        // Nothing is read before memorising starts. While memorising, the correct list is read;
        // afterwards, the list as shown.
        if (juego_.Fase() == TMemoria::kIntroduccion || i >= TMemoria::kPalabras) return QString();
        const TMemoria::TLista& lista = juego_.Fase() == TMemoria::kMemorizando ? juego_.Correcta() : juego_.Lista();
        return DeAnsi(lista[i]);
    };

    btn_ = NuevaArea("btn", kBoton);
    btn_->setCursor(Qt::PointingHandCursor);
    btn_->installEventFilter(this);
    btn_->OnMouseUpCell = [this](auto&, Qt::MouseButton b, auto, auto, auto, auto) {
        if (b != Qt::LeftButton) return;
        // eventFilter swallows the double click and sets dobleClic_. The release after it is
        // skipped once here, so a double click runs Accion once, on its first click.
        if (std::exchange(dobleClic_, false)) return;
        Accion();
    };
    AgregarBoton(btn_, [this] { Accion(); });

    // The button name, the list's enabled state and the clock start out matching the introduction
    // phase.
    Sincronizar();
}

void TfmMem::PasoReloj() {
    juego_.PasoReloj();
    Sincronizar();
}

bool TfmMem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btn_ && event->type() == QEvent::MouseButtonDblClick) {
        dobleClic_ = true;
        return true;
    }
    return TfmSubjuego::eventFilter(watched, event);
}

void TfmMem::Accion() {
    juego_.Accion();
    Sincronizar();
}

void TfmMem::Sincronizar() {
    const TMemoria::TFase fase = juego_.Fase();
    pg_->setEnabled(fase == TMemoria::kOrdenando);
    btn_->setVisible(fase != TMemoria::kResultado);
    if (fase == TMemoria::kMemorizando) {
        // A clock already running is left alone rather than armed again at each Sincronizar during
        // memorising.
        if (!RelojArrancado()) ArrancarReloj(kSegundo, [this] { PasoReloj(); });
    } else {
        DetenerReloj();
    }
    // What the button says now, and the turns of the game.
    switch (fase) {
    case TMemoria::kIntroduccion: Nombrar(btn_, TextoQt(_("Empezar"))); break;
    case TMemoria::kMemorizando: Nombrar(btn_, TextoQt(_("Ya está"))); break;
    default: Nombrar(btn_, TextoQt(_("Listo"))); break;
    }
    // faseDicha_ starts at 0, which is kIntroduccion, so the introduction is never announced. Each
    // later phase is announced once, on the call that first sees it.
    if (fase != faseDicha_) {
        faseDicha_ = fase;
        if (fase == TMemoria::kOrdenando) {
            Anunciar(TextoQt(
                _("Arrastrando las palabras, ordena la lista lo mejor que puedas, y presioná el botón LISTO")));
            // The button Tab took the keys to said "Ya está"; now it hands
            // the list in, so the keys go to the list.
            Olvidar(btn_);
        } else if (fase == TMemoria::kResultado)
            Anunciar(QString::asprintf(_("¡Obtuviste %d puntos extra!"), juego_.Total()));
    }
    // Leaving the ordering phase drops any word carried by keys where it is, without Devolver: the
    // list is scored as it stands.
    if (fase != TMemoria::kOrdenando) camino_.clear();
    update();
}

TfmSubjuego::TCursor TfmMem::Cursor() const {
    if (juego_.Fase() != TMemoria::kOrdenando) return {};
    // The third field is true while a word is carried by keys.
    return {pg_, celdaCursor_, !camino_.empty()};
}

void TfmMem::MoverCursor(int celda, bool conFlecha) {
    celdaCursor_ = celda;
    // The word under the cursor is lit as the one under the pointer is.
    celdaActiva_ = celda;
    // The frame looks pressed while a word is carried, as it does during a mouse drag.
    arrastrando_ = !camino_.empty();
    CursorMovido(conFlecha);
}

void TfmMem::SeguirPuntero(int celda) {
    celdaActiva_ = celda;
    // One word is lit at a time: the keys' cursor goes where the pointer
    // is, and Space and Enter wait for an arrow before they act there.
    if (celdaCursor_ != celda) {
        celdaCursor_ = celda;
        Olvidar(pg_);
    }
}

void TfmMem::Llevar(int hasta) {
    // The carried word sits at celdaCursor_. Each step swaps it one cell further and records that
    // cell in camino_.
    auto desde = static_cast<std::uint16_t>(celdaCursor_);
    juego_.Arrastrar(desde, static_cast<std::uint16_t>(hasta));
    camino_.push_back(hasta);
    MoverCursor(hasta, true);
}

void TfmMem::Devolver() {
    // Swaps undo themselves, so they are replayed backwards. Example, path [3, 4, 14]: 14 swaps
    // with 4, then 4 with 3. The word is back at 3, and every word it displaced is back too.
    while (camino_.size() > 1) {
        auto desde = static_cast<std::uint16_t>(camino_.back());
        camino_.pop_back();
        juego_.Arrastrar(desde, static_cast<std::uint16_t>(camino_.back()));
    }
    const int origen = camino_.front();
    camino_.clear();
    MoverCursor(origen);
}

bool TfmMem::Tecla(const QKeyEvent& event) {
    if (juego_.Fase() != TMemoria::kOrdenando) return false;
    const bool llevando = !camino_.empty();
    const int key = event.key();
    if (key == Qt::Key_Escape) {
        if (!llevando) return false;
        Devolver();
        return true;
    }
    const bool pulsa = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Numbered down the first column, then down the second.
    constexpr int alto = TMemoria::kPalabras / 2;
    // Example: cell 13 is column 1, row 3. Up goes to 12, Down to 14, Left to 3 and Right stays at
    // 13. Up at row 0 and Down at row 9 stay put.
    const int columna = celdaCursor_ / alto, fila = celdaCursor_ % alto;
    int hasta = celdaCursor_;
    switch (key) {
    case Qt::Key_Up: hasta = columna * alto + std::max(0, fila - 1); break;
    case Qt::Key_Down: hasta = columna * alto + std::min(alto - 1, fila + 1); break;
    case Qt::Key_Left: hasta = fila; break;
    case Qt::Key_Right: hasta = alto + fila; break;
    default:
        if (!pulsa) return false;
    }
    // The first key shows the cursor where it is.
    if (!TecladoVisible() || !EnTablero()) {
        MoverCursor(celdaCursor_);
        return true;
    }
    if (pulsa) {
        // A word is picked up only where the arrows went; one carried is
        // always dropped.
        if (!llevando && !CursorElegido()) return true;
        auto aqui = static_cast<std::uint16_t>(celdaCursor_);
        // Picked up or dropped where it is: the mouse's press and release.
        juego_.Arrastrar(aqui, aqui);
        if (llevando)
            camino_.clear();
        else
            camino_ = {celdaCursor_};
        // Pressing while carrying drops the word; otherwise the word is picked up and camino_
        // starts at its cell.
        MoverCursor(celdaCursor_);
    } else if (!llevando) {
        MoverCursor(hasta, true);
    } else if (hasta != celdaCursor_) {
        Llevar(hasta);
    }
    return true;
}

void TfmMem::mouseMoveEvent(QMouseEvent*) {
    // Off the list nothing is highlighted; the next redraw shows it.
    celdaActiva_ = kNinguna;
}

void TfmMem::Dibujar(QImage& buffer) {
    {
        // The painter lives in this block so that it has finished with the buffer before
        // gamma_.Bevel works on it below.
        QPainter p(&buffer);
        DibujarFondo(p);
        p.setBackgroundMode(Qt::TransparentMode);
        const QFont arial15 = FuenteAlto(QStringLiteral("Arial"), 15);
        const QFont arial20 = FuenteAlto(QStringLiteral("Arial"), 20);
        p.setPen(Qt::black);
        switch (juego_.Fase()) {
        case TMemoria::kIntroduccion:
            p.setFont(arial15);
            components::TextCenteredWrapped(
                p, kTexto,
                QString::asprintf(_("Después de presionar el botón EMPEZAR tendrás %d segundos para memorizar el "
                                    "orden de una lista de palabras."),
                                  juego_.Segundos()));
            p.setFont(arial20);
            EnCapas(p, kBoton, TextoQt(_("Empezar")), kFinCapas);
            break;
        case TMemoria::kMemorizando:
            p.setFont(arial15);
            components::TextCenteredWrapped(
                p, kTexto,
                QString::asprintf(_("Te quedan %d segundos para memorizar\r\nel orden de la lista."), juego_.Segundos()));
            DibujarLista(p, juego_.Correcta());
            p.setFont(arial20);
            EnCapas(p, kBoton, TextoQt(_("Ya está")), kFinCapas);
            DibujarCuentaAtras(p);
            break;
        case TMemoria::kOrdenando:
            p.setFont(arial15);
            components::TextCenteredWrapped(
                p, kTexto,
                TextoQt(_("Arrastrando las palabras, ordena la lista lo mejor que puedas, y presioná el botón LISTO")));
            DibujarLista(p, juego_.Lista());
            p.setFont(arial20);
            EnCapas(p, kBoton, TextoQt(_("Listo")), kFinCapas);
            break;
        case TMemoria::kResultado: {
            p.setFont(FuenteAlto(QStringLiteral("Arial"), 18));
            QString texto = QString::asprintf(_("¡Obtuviste %d puntos extra!"), juego_.Total());
            if (apertura_)
                texto += QStringLiteral("\r\n") +
                         TextoQt(_("Busca la palabra oculta para otra oportunidad de conseguir puntos extra."));
            components::TextCenteredWrapped(p, kTexto, texto);
            p.setFont(FuenteAlto(QStringLiteral("Arial"), kTitulo.height()));
            EnCapas(p, kTitulo,
                    juego_.Excelente() ? TextoQt(_("¡¡EXCELENTE!!")) : TextoQt(_("LO SIENTO")), kFinCapas);
            DibujarLista(p, juego_.Lista());
            break;
        }
        }
        // The result shows its verdict in the title's place instead of the game's name.
        if (juego_.Fase() != TMemoria::kResultado) {
            p.setFont(FuenteAlto(QStringLiteral("Arial"), kTitulo.height()));
            EnCapas(p, kTitulo, TextoQt(_("¡RECORDA LA LISTA!")), kFinCapas);
        }
        p.setFont(arial15);
        EnCapas(p, RectVolver(), TextoQt(_("Volver a la Sopa")), kFinCapas);
        EnCapas(p, RectAyuda(), TextoQt(_("Ayuda")), kFinCapas);
    }
    if (juego_.Fase() != TMemoria::kResultado) gamma_.Bevel(buffer, kBoton, 2, false);
    // Only words being ordered are lit: the result shows no frame.
    if (juego_.Fase() == TMemoria::kOrdenando && celdaActiva_ < TMemoria::kPalabras)
        gamma_.Bevel(buffer, pg_->CellBounds(static_cast<std::uint16_t>(celdaActiva_)), 4, arrastrando_);
}

void TfmMem::DibujarLista(QPainter& p, const TMemoria::TLista& lista) {
    const auto& o = Contexto().Opciones;
    // Words use the font chosen in the options; the points labels written by Entregar use Arial in
    // kEtiqueta's colour.
    const QFont elemento = FuenteAlto(o.FontElem, kAltoFila);
    const QFont etiqueta = FuenteAlto(QStringLiteral("Arial"), kAltoFila);
    for (int i = 0; i < TMemoria::kPalabras; ++i) {
        const bool esEtiqueta = juego_.EsEtiqueta(i);
        p.setFont(esEtiqueta ? etiqueta : elemento);
        p.setPen(esEtiqueta ? components::ToQColor(kEtiqueta) : QColor(Qt::black));
        components::TextCentered(p, pg_->CellBounds(static_cast<std::uint16_t>(i)),
                                 DeAnsi(lista[static_cast<std::size_t>(i)]));
    }
}

void TfmMem::DibujarCuentaAtras(QPainter& p) {
    // Red for the seconds gone, blue for those left.
    const int gastado = kCuentaAtras.width() * (TMemoria::kSegundos - juego_.Segundos()) / TMemoria::kSegundos;
    QRect rojo = kCuentaAtras;
    rojo.setWidth(gastado);
    QRect azul = kCuentaAtras;
    azul.setLeft(kCuentaAtras.left() + gastado);
    // At the full 15 seconds the red part has width 0, so only blue is drawn.
    if (!rojo.isEmpty()) components::GradientBand(p, rojo, components::RGB(255, 0, 0), components::clBlack, true, 3);
    if (!azul.isEmpty()) components::GradientBand(p, azul, components::RGB(0, 0, 255), components::clBlack, true, 3);
}

} // namespace bonus
