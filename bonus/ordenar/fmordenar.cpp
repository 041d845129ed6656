#include "bonus/ordenar/fmordenar.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/globales.h"
#include "data/traduccion.h"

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
constexpr int kTopesFilas[TAnagrama::kPalabras] = {164, 211, 259};
constexpr int kAltoFila = 29;
constexpr int kAnchoLetra = 25;
constexpr int kAltoCategoria = 12;
constexpr int kAltoPista = 20;
constexpr int kMargen = 4; // between a solved word and the window's sides

constexpr components::TColor kFinCapas = components::RGB(0, 252, 224);
constexpr components::TColor kRendirse = components::RGB(255, 0, 0);
const QColor kResuelta(128, 0, 0);

const TMarco kMarco{{356, 342}, 13, QRect(196, 308, 149, 25), QRect(12, 308, 85, 25), 1};

} // namespace

std::unique_ptr<TfmSubjuego> TfmAnag::Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura) {
    const TFuentePalabras fuente(contexto.Temario, data::Opciones.Convertir);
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
        auto* fila = NuevaArea(nombres[w], QRect((kMarco.Cliente.width() - ancho) / 2, kTopesFilas[w], ancho, kAltoFila),
                               static_cast<std::uint16_t>(letras), 1);
        fila->ClipCursorOnDrag = true;
        fila->OnMouseMoveCell = [this, w](auto&, components::TShiftState shift, auto, auto, std::uint16_t c) {
            filaActiva_ = w;
            celdaActiva_ = c;
            arrastrando_ = shift.Buttons & Qt::LeftButton;
            update();
        };
        fila->OnDragCell = [this, w](auto&, std::uint16_t& primera, std::uint16_t ultima, bool suelta, auto) {
            juego_.Arrastrar(w, primera, ultima, suelta);
            filaActiva_ = w;
            celdaActiva_ = ultima;
            arrastrando_ = !suelta;
            Actualizar();
        };
        filas_[static_cast<std::size_t>(w)] = fila;
    }
    pista_ = NuevaArea("pgPista", kBotonPista);
    pista_->setCursor(Qt::PointingHandCursor);
    pista_->OnMouseUpCell = [this](auto&, Qt::MouseButton b, auto, auto, auto, auto) {
        if (b != Qt::LeftButton) return;
        juego_.PedirPista();
        Actualizar();
    };
}

void TfmAnag::Actualizar() {
    for (int w = 0; w < TAnagrama::kPalabras; ++w)
        filas_[static_cast<std::size_t>(w)]->setEnabled(!juego_.Resuelta(w));
    pista_->setVisible(!juego_.Terminado());
    update();
}

void TfmAnag::mouseMoveEvent(QMouseEvent*) {
    // Off the rows no letter is highlighted.
    filaActiva_ = -1;
    update();
}

QString TfmAnag::TextoPista() const {
    const TAnagrama::TPista& pista = juego_.Pista();
    if (pista.Tipo == TAnagrama::kSinPista) return {};
    if (pista.Tipo == TAnagrama::kAgotadas) return TextoQt(_("No puedo darte mas pistas"));
    const QString sujeto = pista.Varias ? TextoQt(_("Una de las palabras")) : TextoQt(_("La palabra"));
    switch (pista.Tipo) {
    case TAnagrama::kCategoria: return sujeto + QStringLiteral(" ") + TextoQt(_("pertenece al tema:"));
    case TAnagrama::kPrincipio: return sujeto + QStringLiteral(" ") + TextoQt(_("EMPIEZA con:")) + QStringLiteral(" ");
    default: return sujeto + QStringLiteral(" ") + TextoQt(_("TERMINA con:")) + QStringLiteral(" ");
    }
}

void TfmAnag::Dibujar(QImage& buffer) {
    {
        QPainter p(&buffer);
        DibujarFondo(p);
        p.setBackgroundMode(Qt::TransparentMode);
        for (int w = 0; w < TAnagrama::kPalabras; ++w) DibujarFila(p, w);
    }
    if (!juego_.Terminado() && filaActiva_ >= 0 && !juego_.Resuelta(filaActiva_)) {
        const auto* fila = filas_[static_cast<std::size_t>(filaActiva_)];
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
    const auto& o = data::Opciones;
    const components::TPaintGrid& fila = *filas_[static_cast<std::size_t>(w)];
    const QRect rect = fila.geometry();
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
    const auto& o = data::Opciones;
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
    if (juego_.SinPistas()) {
        p.setFont(arial);
        EnCapas(p, kBotonPista, TextoQt(_("Me Rindo")), kRendirse);
        return;
    }
    const TAnagrama::TPista& pista = juego_.Pista();
    p.setPen(Qt::black);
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
    if (apertura_)
        texto += QStringLiteral("\r\n\r\n") +
                 TextoQt(_("Busca la palabra oculta en la Sopa para otra oportunidad de obtener puntos extra..."));
    components::TextCenteredWrapped(p, kFinal, texto);
}

} // namespace bonus
