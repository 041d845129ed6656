#include "bonus/marco/subjuego.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QCloseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace bonus {

TfmSubjuego::TfmSubjuego(const TContextoSubjuego& contexto, const TMarco& marco)
    : QDialog(contexto.Ventana, Qt::Dialog | Qt::FramelessWindowHint), contexto_(contexto), marco_(marco),
      // Drawn at the window's device pixel ratio, so its text is as sharp as
      // the screen allows; the game's geometry stays in logical pixels.
      buffer_(components::NewBitmapAt(marco.Cliente.width(), marco.Cliente.height(),
                                      contexto.Ventana ? contexto.Ventana->devicePixelRatioF()
                                                       : qApp->devicePixelRatio())) {
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from Buffer
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(marco.Cliente);
    setMouseTracking(true);
    buffer_.fill(Qt::black);
    const QRect sobre = contexto.Ventana ? contexto.Ventana->geometry()
                                         : QGuiApplication::primaryScreen()->availableGeometry();
    move(sobre.center() - QPoint(width() / 2, height() / 2));

    auto* volver = NuevaArea("pgVolver", marco.Volver);
    volver->setCursor(Qt::PointingHandCursor);
    volver->OnMouseUpCell = [this](auto&, Qt::MouseButton b, auto, auto, auto, auto) {
        if (b == Qt::LeftButton) Volver();
    };
    auto* ayuda = NuevaArea("pgAyuda", marco.Ayuda);
    ayuda->setCursor(Qt::PointingHandCursor);
    ayuda->OnMouseUpCell = [this](auto&, Qt::MouseButton b, auto, auto, auto, auto) {
        if (b == Qt::LeftButton && contexto_.Ayuda) contexto_.Ayuda(marco_.ContextoAyuda);
    };
}

components::TPaintGrid* TfmSubjuego::NuevaArea(const char* nombre, const QRect& rect, std::uint16_t columnas,
                                               std::uint16_t filas) {
    auto* area = new components::TPaintGrid(this);
    area->setObjectName(QString::fromLatin1(nombre));
    area->setGeometry(rect);
    area->SetColCount(columnas);
    area->SetRowCount(filas);
    return area;
}

void TfmSubjuego::PintarBuffer() { Dibujar(buffer_); }

void TfmSubjuego::DibujarFondo(QPainter& canvas) const {
    const QImage& fondo = contexto_.Fondos[static_cast<std::size_t>(std::clamp(marco_.Fondo, 0, 2))];
    if (fondo.isNull())
        canvas.fillRect(components::LogicalRect(buffer_), Qt::lightGray);
    else
        components::TileDraw(canvas, components::LogicalRect(buffer_), fondo, 0, 0);
}

void TfmSubjuego::paintEvent(QPaintEvent*) {
    PintarBuffer();
    QPainter pantalla(this);
    pantalla.drawImage(0, 0, buffer_);
}

void TfmSubjuego::Volver() {
    if (!Terminado()) {
        const QString pregunta = components::TextoQt(_("¿Abandona este subjuego?"));
        if (!contexto_.Confirmar || !contexto_.Confirmar(pregunta)) return;
    }
    accept();
}

void TfmSubjuego::reject() { Volver(); }

void TfmSubjuego::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Volver();
        return;
    }
    Tecla(*event);
}

void TfmSubjuego::closeEvent(QCloseEvent* event) {
    event->ignore();
    Volver();
}

void EnCapas(QPainter& canvas, const QRect& rect, const QString& texto, components::TColor fin) {
    components::TextExtruded(canvas, rect, texto, fin, components::clBlack, 4, 1, 1);
}

QFont FuenteAlto(const QString& familia, int alto, bool negrita) {
    QFont f(familia);
    // The em of the usual faces is about seven eighths of their line.
    f.setPixelSize(std::max(1, alto * 7 / 8));
    f.setBold(negrita);
    return f;
}

QFont FuenteAlto(const std::string& familia, int alto, bool negrita) {
    return FuenteAlto(components::DeAnsi(familia), alto, negrita);
}

} // namespace bonus
