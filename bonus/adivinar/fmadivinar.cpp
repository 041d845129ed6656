// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/adivinar/fmadivinar.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QKeyEvent>
#include <QPainter>

namespace bonus {

using components::DeAnsi;
using components::TextoQt;

namespace {

// The layout, in client pixels.
const QRect kTitulo(4, 4, 353, 33);
const QRect kTexto(16, 44, 325, 49);
const QRect kPalabra(16, 100, 325, 37);
const QRect kCategoria(16, 136, 325, 25);
// Starts at the first keyboard row's y, but it is drawn only after the game ends, when Actualizar
// has hidden the rows.
const QRect kInvitacion(16, 168, 325, 93);
constexpr int kLado = 30;          // a keyboard cell
// A tile of 25 in a cell of 30 leaves a 5-pixel gap between keys.
constexpr int kLadoTecla = 25;     // the tile drawn in it
constexpr int kAltoLetra = 20;     // the letters on the tiles
constexpr int kAltoCategoria = 17;
// The rows start 16 and 12 pixels further right than the one above. With 10, 10 and 7 keys they
// cover positions 1 to 27; the three blank positions have no cell.
const QPoint kFilas[3] = {{16, 168}, {32, 200}, {44, 232}};
constexpr int kLetrasEnFila[3] = {10, 10, 7};

constexpr components::TColor kFinTitulo = components::RGB(252, 224, 0);
constexpr components::TColor kFinBoton = components::RGB(252, 182, 0);
constexpr int kCapas = 8;

const TMarco kMarco{{361, 296}, data::kAyudaAdivinar, QRect(192, 268, 161, 25), QRect(8, 268, 113, 24), 2};

// The same paso is passed as both offsets: titles use -1, buttons use 1.
void EnCapas(QPainter& p, const QRect& r, const QString& texto, components::TColor fin, int paso) {
    components::TextExtruded(p, r, texto, fin, components::clBlack, kCapas, paso, paso);
}

} // namespace

// The bool is ignored. If Elegir throws ESinPalabras, no window is created.
std::unique_ptr<TfmSubjuego> TfmAdi::Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool) {
    const TFuentePalabras fuente(contexto.Temario, contexto.Opciones.Convertir);
    return std::make_unique<TfmAdi>(contexto, TAdivinanza::Elegir(fuente), premio);
}

TfmAdi::TfmAdi(const TContextoSubjuego& contexto, const TPalabraElegida& palabra, std::int32_t premio)
    : TfmSubjuego(contexto, kMarco), juego_(palabra.Palabra, palabra.Categoria, premio, contexto.Avisos) {
    // In development mode the title gives away the word and its category.
    setWindowTitle(contexto.ModoDesarrollo ? DeAnsi(juego_.Palabra() + " " + juego_.Categoria())
                                           : TextoQt(_("¡ADIVINA LA PALABRA!")));
    for (int t = 0; t < 3; ++t) {
        const char* nombres[] = {"pg0", "pg1", "pg2"};
        // One area per row, as many cells wide as the row has keys, one cell high.
        filas_[t] = NuevaArea(nombres[t], QRect(kFilas[t], QSize(kLetrasEnFila[t] * kLado, kLado)), kLetrasEnFila[t], 1);
        // Cell c of row t plays keyboard position t * 10 + c + 1, pressed
        // with any mouse button.
        filas_[t]->OnMouseDownCell = [this, t](auto&, Qt::MouseButton, auto, auto, auto, std::uint16_t c) {
            // Row 1, cell 3 plays position 14, which is Teclas()[13].
            Jugar(t * 10 + c + 1);
        };
        filas_[t]->setAccessibleName(QString::asprintf(_("Teclado, fila %d"), t + 1));
        filas_[t]->Accesibilidad.Rol = QAccessible::Table;
        filas_[t]->Accesibilidad.Texto = [this, t](std::uint16_t c) {
            // A letter played shows as a blank or a cross; its name stays.
            const std::size_t p = static_cast<std::size_t>(t * 10 + c);
            const QString letra = DeAnsi(std::string(1, juego_.LetraTeclado(static_cast<int>(p) + 1)));
            switch (juego_.Teclas()[p]) {
            case ' ': return TextoQt(_("%s, está")).replace(QStringLiteral("%s"), letra);
            case '*': return TextoQt(_("%s, no está")).replace(QStringLiteral("%s"), letra);
            default: return letra;
            }
        };
    }
    // Screen readers get the dash pattern; Actualizar refreshes it after each key.
    filas_[0]->setAccessibleDescription(DeAnsi(juego_.Mascara()));
}

TfmSubjuego::TCursor TfmAdi::Cursor() const {
    if (juego_.Resultado() != TAdivinanza::kJugando) return {};
    // Position 23 (zero-based) gives row 2, column 3.
    return {filas_[static_cast<std::size_t>(cursor_ / 10)], cursor_ % 10};
}

void TfmAdi::Jugar(int posicion) {
    juego_.Jugar(posicion);
    Actualizar();
}

bool TfmAdi::Tecla(const QKeyEvent& event) {
    const int key = event.key();
    const bool pulsa = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool mueve = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!pulsa && !mueve) {
        // A typed letter plays its key.
        const std::string texto = components::AAnsi(event.text());
        // Escape is left unhandled so the frame can close. Text that is not a single Windows-1252
        // character is not handled either.
        if (texto.size() != 1 || key == Qt::Key_Escape) return false;
        juego_.Teclear(texto[0]);
        Actualizar();
        return true;
    }
    // After the end, arrows and Enter are left to the frame.
    if (juego_.Resultado() != TAdivinanza::kJugando) return false;
    // The first key shows the cursor where it is.
    if (!TecladoVisible() || !EnTablero()) {
        CursorMovido();
        return true;
    }
    if (pulsa) {
        // Only a key the arrows went to: the Space that showed the cursor,
        // pressed again, plays nothing.
        if (CursorElegido()) Jugar(cursor_ + 1);
        return true;
    }
    // Rows of 10, 10 and 7 keys: a column past a short row's end stops at it.
    int fila = cursor_ / 10, columna = cursor_ % 10;
    switch (key) {
    case Qt::Key_Left: columna = std::max(0, columna - 1); break;
    case Qt::Key_Right: columna = std::min(kLetrasEnFila[fila] - 1, columna + 1); break;
    case Qt::Key_Up: fila = std::max(0, fila - 1); break;
    default: fila = std::min(2, fila + 1); break;
    }
    cursor_ = fila * 10 + std::min(columna, kLetrasEnFila[fila] - 1);
    CursorMovido(true);
    return true;
}

void TfmAdi::Actualizar() {
    filas_[0]->setAccessibleDescription(DeAnsi(juego_.Mascara()));
    // The keyboard goes once the game is over.
    if (juego_.Resultado() != TAdivinanza::kJugando && filas_[0]->isVisible()) {
        for (auto* fila : filas_) fila->setVisible(false);
        const QString palabra = DeAnsi(juego_.Palabra());
        Anunciar(juego_.Resultado() == TAdivinanza::kGanado
                     ? QString::asprintf(_("¡Conseguiste %d puntos extra!"), juego_.PremioActual()) +
                           QStringLiteral(" ") + palabra
                     : TextoQt(_("La palabra era:")) + QStringLiteral(" ") + palabra);
    }
    update();
}

void TfmAdi::Dibujar(QImage& buffer) {
    QPainter p(&buffer);
    DibujarFondo(p);
    p.setBackgroundMode(Qt::TransparentMode);
    const auto& o = Contexto().Opciones;
    const bool jugando = juego_.Resultado() == TAdivinanza::kJugando;

    // The pattern while playing, the whole word at the end.
    const int alto = kPalabra.height() - 5;
    p.setFont(FuenteAlto(o.FontElem, alto));
    p.setPen(Qt::black);
    components::TextCentered(p, kPalabra, DeAnsi(jugando ? juego_.Mascara() : juego_.Palabra()));

    // Both branches draw their title with this height-32 Arial before changing the font.
    p.setFont(FuenteAlto(QStringLiteral("Arial"), alto));
    if (jugando)
        DibujarJugando(p);
    else
        DibujarFinal(p);

    // Button labels use height 17.
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 17));
    EnCapas(p, RectVolver(), TextoQt(_("Volver a la Sopa")), kFinBoton, 1);
    EnCapas(p, RectAyuda(), TextoQt(_("Ayuda")), kFinBoton, 1);
}

void TfmAdi::DibujarJugando(QPainter& p) {
    const auto& o = Contexto().Opciones;
    EnCapas(p, kTitulo, TextoQt(_("¡ADIVINA LA PALABRA!")), kFinTitulo, -1);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 15));
    p.setPen(Qt::black);
    // Rebuilt on every paint, so the prize and the tries left fall with each miss. Premio 100 with
    // two errors shows 500 and 5.
    const QString instrucciones =
        QString::asprintf(_("Haciendo click en las letras abajo, completa la palabra para obtener %d puntos extra. "
                            "Podes equivocarte hasta %d veces. ¡¡Suerte!!"),
                          juego_.PremioActual(), TAdivinanza::kIntentos - juego_.Errores());
    components::TextCenteredWrapped(p, kTexto, instrucciones);

    p.setFont(FuenteAlto(o.FontElem, kAltoLetra));
    DibujarTeclado(p);
    // The category hint appears from the fifth error on.
    if (juego_.MostrarCategoria()) {
        p.setFont(FuenteAlto(o.FontCat, kAltoCategoria));
        p.setPen(Qt::black);
        components::TextCentered(p, kCategoria, DeAnsi(juego_.Categoria()));
    }
}

void TfmAdi::DibujarTeclado(QPainter& p) {
    const std::string& teclas = juego_.Teclas();
    int posicion = 0;
    for (int fila = 0; fila < 3; ++fila) {
        // posicion counts on across rows. Because the first two rows hold 10 keys, this matches
        // the click's t * 10 + c.
        for (int c = 0; c < kLetrasEnFila[fila]; ++c, ++posicion) {
            const char letra = teclas[static_cast<std::size_t>(posicion)];
            // A found letter leaves an empty cell. A missed letter draws the crossed tile without
            // its letter.
            if (letra == ' ') continue;
            const QRect celda(kFilas[fila] + QPoint(c * kLado, 0), QSize(kLadoTecla, kLadoTecla));
            components::TMultiBitmap* tile = letra == '*' ? Contexto().TeclaX : Contexto().Tecla;
            // Either tile may be missing; the letter is still drawn.
            if (tile) tile->DrawAt(p, celda.left(), celda.top());
            if (letra != '*') {
                p.setPen(Qt::black);
                components::TextCentered(p, celda, DeAnsi(std::string(1, letra)));
            }
        }
    }
}

void TfmAdi::DibujarFinal(QPainter& p) {
    const auto& o = Contexto().Opciones;
    const bool ganado = juego_.Resultado() == TAdivinanza::kGanado;
    EnCapas(p, kTitulo, ganado ? TextoQt(_("¡¡Excelente!!")) : TextoQt(_("Lo siento")), kFinTitulo, -1);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 17));
    p.setPen(Qt::black);
    components::TextCenteredWrapped(
        p, kTexto,
        ganado ? QString::asprintf(_("¡Conseguiste %d puntos extra!"), juego_.PremioActual())
               : TextoQt(_("La palabra era:")));
    p.setFont(FuenteAlto(o.FontCat, kAltoCategoria));
    const QString categoria = DeAnsi(juego_.Categoria());
    // On a loss the category is shown in parentheses.
    components::TextCentered(p, kCategoria, ganado ? categoria : QStringLiteral("(") + categoria + QStringLiteral(")"));
    // Only games paying less than 20000 per try invite the player to look for the hidden word.
    if (juego_.Invitar()) {
        p.setFont(FuenteAlto(QStringLiteral("Arial"), 17));
        p.setPen(QColor(128, 0, 0));
        components::TextCenteredWrapped(
            p, kInvitacion,
            TextoQt(_("Busca la palabra oculta en la Sopa para otra oportunidad de obtener puntos extra...")));
    }
}

} // namespace bonus
