// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/ordenar/fmordenar.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace bonus {

using components::DeAnsi;
using components::TextoQt;

namespace {

// The layout, in client pixels.
const QRect kTitulo(16, 8, 325, 33);
const QRect kTexto(16, 48, 325, 41);
const QRect kFinal(4, 52, 349, 89);
const QRect kBotonPista(16, 108, 85, 37);
const QRect kFrasePista(108, 108, 233, 17);
const QRect kLetrasPista(108, 124, 233, 25);
// Top pixel of each row; row w spans kTopesFilas[w] to kTopesFilas[w] + kAltoFila, with room under
// it for the category that DibujarFila writes once the row is solved.
constexpr int kTopesFilas[TAnagrama::kPalabras] = {164, 211, 259};
constexpr int kAltoFila = 29;
// Width of one letter's cell: a 14-letter row, the longest a word can be, is 350 pixels wide.
constexpr int kAnchoLetra = 25;
constexpr int kAltoCategoria = 12;
constexpr int kAltoPista = 20;
constexpr int kMargen = 4; // between a solved word and the window's sides

constexpr components::TColor kFinCapas = components::RGB(0, 252, 224);
constexpr components::TColor kRendirse = components::RGB(255, 0, 0);
const QColor kResuelta(128, 0, 0);

const TMarco kMarco{{356, 342}, data::kAyudaOrdenar, QRect(196, 308, 149, 25), QRect(12, 308, 85, 25), 1};

} // namespace

std::unique_ptr<TfmSubjuego> TfmAnag::Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura) {
    const TFuentePalabras fuente(contexto.Temario, contexto.Opciones.Convertir);
    // The words are chosen, and may throw, before make_unique runs, so a failed choice builds no
    // window; juego_ keeps its own TPalabras member built from them.
    return std::make_unique<TfmAnag>(contexto, TAnagrama::Elegir(fuente), premio, apertura);
}

TfmAnag::TfmAnag(const TContextoSubjuego& contexto, const TAnagrama::TPalabras& palabras, std::int32_t premio,
                 bool apertura)
    : TfmSubjuego(contexto, kMarco), juego_(palabras, premio, contexto.Avisos), apertura_(apertura) {
    setWindowTitle(TextoQt(_("¡ORDENA LAS LETRAS!")));
    const char* nombres[] = {"pg0", "pg1", "pg2"};
    for (int w = 0; w < TAnagrama::kPalabras; ++w) {
        // One cell per letter, the row centred in the window.
        const int letras = static_cast<int>(juego_.Orden(w).size());
        const int ancho = letras * kAnchoLetra;
        // Centred: for a 10-letter word, ancho is 250 and the row starts at (client width - 250) /
        // 2.
        auto* fila = NuevaArea(nombres[w], QRect((kMarco.Cliente.width() - ancho) / 2, kTopesFilas[w], ancho, kAltoFila),
                               static_cast<std::uint16_t>(letras), 1);
        fila->ClipCursorOnDrag = true;
        // Records the letter under the pointer for the highlight; arrastrando_ is true while the
        // left button is held, which makes Dibujar draw that cell's bevel sunk instead of raised.
        fila->OnMouseMoveCell = [this, w](auto&, components::TShiftState shift, auto, auto, std::uint16_t c) {
            filaActiva_ = w;
            celdaActiva_ = c;
            arrastrando_ = shift.Buttons & Qt::LeftButton;
            update();
        };
        // Arrastrar may move primera along with the carried letter, and the highlight follows
        // ultima. Actualizar rather than update, because a release can solve the row, which must
        // then be disabled and lose the keys' cursor.
        fila->OnDragCell = [this, w](auto&, std::uint16_t& primera, std::uint16_t ultima, bool suelta, auto) {
            juego_.Arrastrar(w, primera, ultima, suelta);
            filaActiva_ = w;
            celdaActiva_ = ultima;
            arrastrando_ = !suelta;
            Actualizar();
        };
        fila->Accesibilidad.Rol = QAccessible::Table;
        fila->Accesibilidad.Texto = [this, w](std::uint16_t c) {
            // A solved row reads out the word; an unsolved one reads its current letters. A cell
            // past the end reads as empty.
            const std::string& orden = juego_.Resuelta(w) ? juego_.Palabra(w) : juego_.Orden(w);
            return c < orden.size() ? DeAnsi(orden.substr(c, 1)) : QString();
        };
        filas_[static_cast<std::size_t>(w)] = fila;
    }
    pista_ = NuevaArea("pgPista", kBotonPista);
    pista_->setCursor(Qt::PointingHandCursor);
    // Shared by the mouse and the keys. pistas is read before the call so Olvidar runs only on the
    // press that uses up the last hint, not on the later press that gives up.
    const auto pedir = [this] {
        const bool pistas = !juego_.SinPistas();
        juego_.PedirPista();
        // With no hint left the button gives the words up: the keys that
        // asked for hints leave it.
        if (pistas && juego_.SinPistas()) Olvidar(pista_);
        Actualizar();
    };
    // Only a left-button release asks for a hint.
    pista_->OnMouseUpCell = [pedir](auto&, Qt::MouseButton b, auto, auto, auto, auto) {
        if (b == Qt::LeftButton) pedir();
    };
    AgregarBoton(pista_, pedir);
    // Gives the accessible names before anything has been played.
    Describir();
}

void TfmAnag::Actualizar() {
    // The cursor leaves a row once it is solved, before the row gives the
    // focus away.
    bool mover = false;
    // Searches below first, then above. For example, with the cursor on row 1 and rows 1 and 2
    // solved, FilaLibre(2, 1) gives -1 and FilaLibre(0, -1) gives 0. If every row is solved, the
    // cursor stays where it is and Cursor() returns nothing.
    if (juego_.Resuelta(filaCursor_)) {
        int libre = FilaLibre(filaCursor_ + 1, 1);
        if (libre < 0) libre = FilaLibre(filaCursor_ - 1, -1);
        if (libre >= 0) {
            // The cursor is shown moving only if it was already visible on the board; otherwise
            // only the values change.
            mover = TecladoVisible() && EnTablero();
            filaCursor_ = libre;
            // Keeps the cell inside the new row: cell 12 moved to a 9-letter row becomes 8.
            celdaCursor_ = std::min(celdaCursor_, static_cast<int>(juego_.Orden(libre).size()) - 1);
        }
    }
    for (int w = 0; w < TAnagrama::kPalabras; ++w)
        filas_[static_cast<std::size_t>(w)]->setEnabled(!juego_.Resuelta(w));
    pista_->setVisible(!juego_.Terminado());
    if (mover) MoverCursor(filaCursor_, celdaCursor_);
    Describir();
    update();
}

void TfmAnag::Describir() {
    Nombrar(pista_, juego_.SinPistas() ? TextoQt(_("Me Rindo")) : TextoQt(_("Necesito\r\nuna pista")));
    for (int w = 0; w < TAnagrama::kPalabras; ++w) {
        QString nombre = QString::asprintf(_("Palabra %d"), w + 1);
        if (juego_.Resuelta(w)) nombre += QStringLiteral(": ") + DeAnsi(juego_.Palabra(w));
        Nombrar(filas_[static_cast<std::size_t>(w)], nombre);
    }
    const QString pista = TextoPista();
    pista_->setAccessibleDescription(
        pista + DeAnsi(juego_.Pista().Letras.empty() ? juego_.Pista().Categoria : juego_.Pista().Letras));
    // A word put in order, then the end.
    for (int w = 0; w < TAnagrama::kPalabras; ++w) {
        // dichas_ makes each word announced once. A word given up has 0 points, so it is marked as
        // told but never announced as ordered.
        if (!juego_.Resuelta(w) || dichas_[static_cast<std::size_t>(w)]) continue;
        dichas_[static_cast<std::size_t>(w)] = true;
        if (juego_.PuntosPalabra(w) > 0)
            Anunciar(TextoQt(_("Ordenada: %s")).replace(QStringLiteral("%s"), DeAnsi(juego_.Palabra(w))));
    }
    // finDicho_ makes the end announced only once, however often Describir runs afterwards.
    if (juego_.Terminado() && !finDicho_) {
        finDicho_ = true;
        Anunciar(QString::asprintf(_("¡Conseguiste %d puntos extra!"), juego_.Total()));
    }
}

void TfmAnag::mouseMoveEvent(QMouseEvent*) {
    // Off the rows no letter is highlighted.
    filaActiva_ = -1;
    update();
}

TfmSubjuego::TCursor TfmAnag::Cursor() const {
    // No cursor after the end or on a solved row. The last field is true while a letter is being
    // carried.
    if (juego_.Terminado() || juego_.Resuelta(filaCursor_)) return {};
    return {filas_[static_cast<std::size_t>(filaCursor_)], celdaCursor_, !camino_.empty()};
}

int TfmAnag::FilaLibre(int w, int paso) const {
    // Starting outside 0..kPalabras-1 returns -1 at once: FilaLibre(3, 1) does not look at any
    // row.
    for (; w >= 0 && w < TAnagrama::kPalabras; w += paso)
        if (!juego_.Resuelta(w)) return w;
    return -1;
}

void TfmAnag::MoverCursor(int fila, int celda, bool conFlecha) {
    filaCursor_ = fila;
    // Clamped to the row: -1 becomes 0, and one past the end becomes the last cell.
    celdaCursor_ = std::clamp(celda, 0, static_cast<int>(juego_.Orden(fila).size()) - 1);
    // The letter under the cursor is lit as the one under the pointer is.
    filaActiva_ = filaCursor_;
    celdaActiva_ = celdaCursor_;
    arrastrando_ = !camino_.empty();
    CursorMovido(conFlecha);
}

void TfmAnag::Llevar(int paso) {
    const int hasta = celdaCursor_ + paso;
    // A carried letter stops at the row's ends; a step past them does nothing.
    if (hasta < 0 || hasta >= static_cast<int>(juego_.Orden(filaCursor_).size())) return;
    auto desde = static_cast<std::uint16_t>(celdaCursor_);
    // A drag that has not been released, so the row is not checked for order. camino_ keeps every
    // cell the letter passed through: picked at 2 and moved right twice, it holds {2, 3, 4}.
    juego_.Arrastrar(filaCursor_, desde, static_cast<std::uint16_t>(hasta), false);
    camino_.push_back(hasta);
    MoverCursor(filaCursor_, hasta, true);
}

void TfmAnag::Soltar() {
    // The release where the letter is now, as the mouse's.
    auto aqui = static_cast<std::uint16_t>(celdaCursor_);
    camino_.clear();
    // A release on the letter's own cell is what lets Arrastrar check the row for order;
    // Actualizar then deals with a row that is now solved.
    juego_.Arrastrar(filaCursor_, aqui, aqui, true);
    arrastrando_ = false;
    Actualizar();
}

void TfmAnag::Devolver() {
    // Steps the letter back one cell at a time. With {2, 3, 4}: it goes 4→3 leaving {2, 3}, then
    // 3→2 leaving {2}. No release is made, so the row is not checked for order. camino_ must not
    // be empty here, because front() reads its first element.
    while (camino_.size() > 1) {
        auto desde = static_cast<std::uint16_t>(camino_.back());
        camino_.pop_back();
        juego_.Arrastrar(filaCursor_, desde, static_cast<std::uint16_t>(camino_.back()), false);
    }
    const int origen = camino_.front();
    camino_.clear();
    MoverCursor(filaCursor_, origen);
}

bool TfmAnag::Tecla(const QKeyEvent& event) {
    // false leaves the key unhandled here.
    if (juego_.Terminado()) return false;
    const bool llevando = !camino_.empty();
    const int key = event.key();
    if (key == Qt::Key_Escape) {
        // Esc does nothing here unless a letter is being carried.
        if (!llevando) return false;
        Devolver();
        return true;
    }
    const bool mueve = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
                       key == Qt::Key_Home || key == Qt::Key_End;
    const bool pulsa = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!mueve && !pulsa) return false;
    // The first key shows the cursor where it is.
    if (!TecladoVisible() || !EnTablero()) {
        MoverCursor(filaCursor_, celdaCursor_);
        return true;
    }
    if (pulsa) {
        if (llevando) {
            Soltar();
        } else if (CursorElegido()) {
            // Picked up where the arrows went: the press of the mouse on the
            // letter.
            auto aqui = static_cast<std::uint16_t>(celdaCursor_);
            // A press with primera equal to ultima and no release, as the mouse's press would
            // make. camino_ starts at the origin, which Devolver returns to.
            juego_.Arrastrar(filaCursor_, aqui, aqui, false);
            camino_ = {celdaCursor_};
            MoverCursor(filaCursor_, celdaCursor_);
        }
        return true;
    }
    const int ultima = static_cast<int>(juego_.Orden(filaCursor_).size()) - 1;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int paso = key == Qt::Key_Left ? -1 : 1;
        if (llevando)
            Llevar(paso);
        else
            MoverCursor(filaCursor_, celdaCursor_ + paso, true);
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        // A letter carried stays in its row and goes one cell at a time.
        if (!llevando) MoverCursor(filaCursor_, key == Qt::Key_Home ? 0 : ultima, true);
        break;
    // Up and Down, which do nothing while carrying. Solved rows are skipped: from row 0 with row 1
    // solved, Down goes to row 2. With no free row in that direction the cursor stays; the cell is
    // kept, clamped by MoverCursor.
    default: {
        if (llevando) break;
        const int paso = key == Qt::Key_Up ? -1 : 1;
        const int fila = FilaLibre(filaCursor_ + paso, paso);
        MoverCursor(fila >= 0 ? fila : filaCursor_, celdaCursor_, true);
        break;
    }
    }
    // Every moving key is used up here, even one that moved nothing.
    return true;
}

QString TfmAnag::TextoPista() const {
    const TAnagrama::TPista& pista = juego_.Pista();
    // An empty phrase before the first hint.
    if (pista.Tipo == TAnagrama::kSinPista) return {};
    if (pista.Tipo == TAnagrama::kAgotadas) return TextoQt(_("No puedo darte mas pistas"));
    // Varias chooses "one of the words" over "the word".
    const QString sujeto = pista.Varias ? TextoQt(_("Una de las palabras")) : TextoQt(_("La palabra"));
    switch (pista.Tipo) {
    case TAnagrama::kCategoria: return sujeto + QStringLiteral(" ") + TextoQt(_("pertenece al tema:"));
    // The trailing space separates the phrase from the letters that follow it.
    case TAnagrama::kPrincipio: return sujeto + QStringLiteral(" ") + TextoQt(_("EMPIEZA con:")) + QStringLiteral(" ");
    // Only kFinal is left here: kSinPista and kAgotadas have already returned.
    default: return sujeto + QStringLiteral(" ") + TextoQt(_("TERMINA con:")) + QStringLiteral(" ");
    }
}

void TfmAnag::Dibujar(QImage& buffer) {
    {
        // This painter is closed before gamma_.Bevel works on the image itself, and a second one
        // is opened after it. The order is: background and letters, then the highlight, then the
        // texts.
        QPainter p(&buffer);
        DibujarFondo(p);
        p.setBackgroundMode(Qt::TransparentMode);
        for (int w = 0; w < TAnagrama::kPalabras; ++w) DibujarFila(p, w);
    }
    if (!juego_.Terminado() && filaActiva_ >= 0 && !juego_.Resuelta(filaActiva_)) {
        const auto* fila = filas_[static_cast<std::size_t>(filaActiva_)];
        // A cell number past this row's end draws no highlight.
        if (celdaActiva_ < fila->CellCount())
            gamma_.Bevel(buffer, fila->CellBounds(static_cast<std::uint16_t>(celdaActiva_)), 3, arrastrando_);
    }
    QPainter p(&buffer);
    p.setBackgroundMode(Qt::TransparentMode);
    if (juego_.Terminado())
        DibujarFinal(p);
    else
        DibujarJugando(p);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 15));
    EnCapas(p, RectVolver(), TextoQt(_("Volver a la Sopa")), kFinCapas);
    EnCapas(p, RectAyuda(), TextoQt(_("Ayuda")), kFinCapas);
}

void TfmAnag::DibujarFila(QPainter& p, int w) {
    const auto& o = Contexto().Opciones;
    const components::TPaintGrid& fila = *filas_[static_cast<std::size_t>(w)];
    const QRect rect = fila.geometry();
    // The letters are as tall as the row.
    const QFont elemento = FuenteAlto(o.FontElem, rect.height());
    if (!juego_.Resuelta(w)) {
        p.setPen(Qt::black);
        p.setFont(elemento);
        const std::string& orden = juego_.Orden(w);
        for (std::size_t i = 0; i < orden.size(); ++i)
            components::TextCentered(p, fila.CellBounds(static_cast<std::uint16_t>(i)), DeAnsi(orden.substr(i, 1)));
        return;
    }
    // Solved: the category just below, the word and what it paid on the row,
    // the two centred together.
    p.setPen(kResuelta);
    p.setFont(FuenteAlto(o.FontCat, kAltoCategoria));
    // The category goes in a 10-pixel band right under the row, centred across the window.
    components::TextCentered(p, QRect(0, rect.bottom() + 1, width(), 10), DeAnsi(juego_.Categoria(w)));
    const QString palabra = DeAnsi(juego_.Palabra(w));
    const QString puntos = QStringLiteral(" ") + QString::asprintf(_("(%d Pts.)"), juego_.PuntosPalabra(w));
    // A long word and its points shrink together to fit the window.
    int alto = rect.height();
    QFont letra = elemento, arial = FuenteAlto(QStringLiteral("Arial"), alto);
    int anchoPalabra = 0, anchoPuntos = 0;
    for (;;) {
        anchoPalabra = QFontMetrics(letra).horizontalAdvance(palabra);
        anchoPuntos = QFontMetrics(arial).horizontalAdvance(puntos);
        const int ancho = anchoPalabra + anchoPuntos;
        if (ancho <= width() - 2 * kMargen || alto <= kAltoCategoria) break;
        // The height is scaled by the ratio of space to width, at least one less each time so the
        // loop always gets smaller. For example, with 348 pixels free and 400 needed at height 29:
        // min(28, 29*348/400 = 25) gives 25. The loop stops at kAltoCategoria even if the text is
        // still too wide.
        alto = std::min(alto - 1, alto * (width() - 2 * kMargen) / ancho);
        letra = FuenteAlto(o.FontElem, alto);
        arial = FuenteAlto(QStringLiteral("Arial"), alto);
    }
    const int x = (width() - anchoPalabra - anchoPuntos) / 2;
    p.setFont(letra);
    components::TextCentered(p, QRect(x, rect.top(), anchoPalabra, rect.height()), palabra);
    p.setFont(arial);
    components::TextCentered(p, QRect(x + anchoPalabra, rect.top(), anchoPuntos, rect.height()), puntos);
}

void TfmAnag::DibujarJugando(QPainter& p) {
    const auto& o = Contexto().Opciones;
    p.setFont(FuenteAlto(QStringLiteral("Arial"), kTitulo.height()));
    EnCapas(p, kTitulo, TextoQt(_("¡ORDENA LAS LETRAS!")), kFinCapas);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 15));
    p.setPen(Qt::black);
    components::TextCenteredWrapped(
        p, kTexto,
        QString::asprintf(_("Arrastrando las letras, ordenalas para formar las 3 palabras sobre distintos temas. "
                            "Con cada una obtienes %d puntos extra. Podes pedir una ayudita pero..."),
                          juego_.Premio()));
    QFont italica = FuenteAlto(QStringLiteral("Arial"), 15);
    italica.setItalic(true);
    p.setFont(italica);
    components::TextCentered(p, kFrasePista, TextoPista());
    const QFont arial = FuenteAlto(QStringLiteral("Arial"), 15);
    // Once the hints are gone, no letters or category are drawn, and the button reads "Me Rindo"
    // in red; the phrase above still says no more hints can be given.
    if (juego_.SinPistas()) {
        p.setFont(arial);
        EnCapas(p, kBotonPista, TextoQt(_("Me Rindo")), kRendirse);
        return;
    }
    const TAnagrama::TPista& pista = juego_.Pista();
    p.setPen(Qt::black);
    // Letters come from a beginning or end hint; the category from a category hint.
    if (!pista.Letras.empty()) {
        p.setFont(FuenteAlto(o.FontElem, kAltoPista));
        components::TextCentered(p, kLetrasPista, DeAnsi(pista.Letras));
    } else if (!pista.Categoria.empty()) {
        p.setFont(FuenteAlto(o.FontCat, kAltoPista));
        components::TextCentered(p, kLetrasPista, DeAnsi(pista.Categoria));
    }
    p.setFont(arial);
    EnCapas(p, kBotonPista, TextoQt(_("Necesito\r\nuna pista")), kFinCapas);
}

void TfmAnag::DibujarFinal(QPainter& p) {
    p.setFont(FuenteAlto(QStringLiteral("Arial"), kTitulo.height()));
    EnCapas(p, kTitulo, juego_.Excelente() ? TextoQt(_("¡¡EXCELENTE!!")) : TextoQt(_("LO SIENTO")), kFinCapas);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 20));
    p.setPen(Qt::black);
    QString texto = QString::asprintf(_("¡Conseguiste %d puntos extra!"), juego_.Total());
    // apertura_ adds the suggestion to look for the hidden word in the Sopa.
    if (apertura_)
        texto += QStringLiteral("\r\n\r\n") +
                 TextoQt(_("Busca la palabra oculta en la Sopa para otra oportunidad de obtener puntos extra..."));
    components::TextCenteredWrapped(p, kFinal, texto);
}

} // namespace bonus
