// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/marco/subjuego.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/cp1252.h"
#include "data/traduccion.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include <algorithm>

namespace bonus {

namespace {

constexpr int kTicReloj = 50; // ms between looks at the game's clock

data::TReloj Reloj(const TContextoSubjuego& contexto) {
    return contexto.Reloj ? contexto.Reloj : data::RelojReal();
}

} // namespace

TfmSubjuego::TfmSubjuego(const TContextoSubjuego& contexto, const TMarco& marco)
    : QDialog(contexto.Ventana, Qt::Dialog | Qt::FramelessWindowHint), contexto_(contexto), marco_(marco),
      // Drawn at the window's device pixel ratio, so its text is as sharp as
      // the screen allows; the game's geometry stays in logical pixels.
      buffer_(components::NewBitmapAt(marco.Cliente.width(), marco.Cliente.height(),
                                      contexto.Ventana ? contexto.Ventana->devicePixelRatioF()
                                                       : qApp->devicePixelRatio())),
      tiempo_(Reloj(contexto)), sostenido_(Reloj(contexto)) {
    // Often enough that a step comes due within a frame of the engine's tick.
    tic_.setInterval(kTicReloj);
    connect(&tic_, &QTimer::timeout, this, &TfmSubjuego::MirarReloj);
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
        if (b == Qt::LeftButton) AbrirAyuda();
    };
    AgregarBoton(ayuda, [this] { AbrirAyuda(); });
    AgregarBoton(volver, [this] { Volver(); });
    Nombrar(ayuda, components::TextoQt(_("Ayuda")));
    Nombrar(volver, components::TextoQt(_("Volver a la Sopa")));
    // The frame's two come after the game's buttons.
    botonesMarco_ = std::move(botones_);
    botones_.clear();

    // Announcements go out as in the main window.
    avisos_ = new components::TAnunciador(this, components::TextoQt(_("Avisos")));
    avisos_->setObjectName(QStringLiteral("avisos"));
    avisos_->setGeometry(0, 0, 1, 1);
}

TfmSubjuego::~TfmSubjuego() {
    if (tapaAyuda_) qApp->removeEventFilter(this);
}

void TfmSubjuego::AbrirAyuda() {
    if (!contexto_.Ayuda) return;
    // The help window goes over the game and stays open while the player
    // reads: the cover lasts until the player is back on the game.
    if (!tapaAyuda_) {
        tapaAyuda_ = true;
        Tapar();
        qApp->installEventFilter(this);
    }
    contexto_.Ayuda(marco_.ContextoAyuda);
}

bool TfmSubjuego::eventFilter(QObject* watched, QEvent* event) {
    if (tapaAyuda_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            tapaAyuda_ = false;
            qApp->removeEventFilter(this);
            Destapar();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmSubjuego::Tapar() {
    tiempo_.Tapar();
    sostenido_.Tapar();
    AjustarTic();
}

void TfmSubjuego::Destapar() {
    tiempo_.Destapar();
    sostenido_.Destapar();
    AjustarTic();
}

void TfmSubjuego::ArrancarReloj(std::uint32_t intervalo, std::function<void()> paso) {
    paso_ = std::move(paso);
    tiempo_.Arrancar(intervalo);
    AjustarTic();
}

void TfmSubjuego::DetenerReloj() {
    tiempo_.Detener();
    AjustarTic();
}

void TfmSubjuego::Sostener(std::uint32_t ms, std::function<void()> luego) {
    luego_ = std::move(luego);
    sostenido_.Arrancar(ms);
    AjustarTic();
}

void TfmSubjuego::AcabarSostenido() {
    if (!sostenido_.Arrancado()) return;
    sostenido_.Detener();
    AjustarTic();
    const std::function<void()> luego = std::move(luego_);
    luego_ = nullptr;
    if (luego) luego();
}

void TfmSubjuego::AjustarTic() {
    if (RelojEnMarcha() || (sostenido_.Arrancado() && !sostenido_.Tapado())) {
        if (!tic_.isActive()) tic_.start();
    } else {
        tic_.stop();
    }
}

void TfmSubjuego::MirarReloj() {
    if (sostenido_.Arrancado() && sostenido_.Vencidos() > 0) AcabarSostenido();
    // A step may stop the clock, or start it again.
    for (int n = tiempo_.Vencidos(); n > 0 && RelojEnMarcha(); --n) {
        const std::function<void()> paso = paso_;
        if (paso) paso();
    }
}

void TfmSubjuego::AgregarBoton(components::TPaintGrid* area, std::function<void()> accion) {
    area->setFocusPolicy(Qt::TabFocus);
    area->Accesibilidad.Rol = QAccessible::Button;
    area->Accesibilidad.Pulsar = accion;
    botones_.push_back({area, std::move(accion)});
}

void TfmSubjuego::Nombrar(QWidget* area, const QString& nombre) {
    // Button texts are drawn on two lines at times.
    QString una = nombre;
    una.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (area->accessibleName() != una) area->setAccessibleName(una);
}

void TfmSubjuego::Anunciar(const QString& texto) { avisos_->Anunciar(texto); }

std::vector<QWidget*> TfmSubjuego::Paradas() const {
    std::vector<QWidget*> paradas;
    const TCursor cursor = Cursor();
    if (cursor.Grid && cursor.Grid->isVisible() && cursor.Grid->isEnabled()) paradas.push_back(cursor.Grid);
    for (const auto* lista : {&botones_, &botonesMarco_})
        for (const TBoton& b : *lista)
            if (b.Area->isVisible() && b.Area->isEnabled()) paradas.push_back(b.Area);
    return paradas;
}

const TfmSubjuego::TBoton* TfmSubjuego::BotonEnfocado() const {
    const QWidget* foco = focusWidget();
    for (const auto* lista : {&botones_, &botonesMarco_})
        for (const TBoton& b : *lista)
            if (b.Area == foco && b.Area->isVisible()) return &b;
    return nullptr;
}

const TfmSubjuego::TBoton* TfmSubjuego::BotonConFoco() const {
    const TBoton* boton = BotonEnfocado();
    return boton && boton->Area == elegido_ ? boton : nullptr;
}

bool TfmSubjuego::EnTablero() const { return !BotonEnfocado(); }

bool TfmSubjuego::CursorElegido() const {
    return elegido_ && elegido_ == Cursor().Grid && focusWidget() == elegido_;
}

void TfmSubjuego::FocoAlTablero() {
    const TCursor cursor = Cursor();
    if (cursor.Grid && cursor.Grid->isVisible() && cursor.Grid->isEnabled())
        cursor.Grid->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason); // the window's own keys, no control's
}

void TfmSubjuego::Olvidar(const QWidget* area) {
    if (elegido_ != area) return;
    elegido_ = nullptr;
    if (BotonEnfocado()) {
        FocoAlTablero();
        if (tecladoVisible_ && Cursor().Grid) CursorMovido();
    }
    update();
}

bool TfmSubjuego::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> paradas = Paradas();
    if (paradas.empty()) return true;
    const auto n = static_cast<std::ptrdiff_t>(paradas.size());
    QWidget* foco = focusWidget();
    const auto donde = std::find(paradas.begin(), paradas.end(), foco);
    if (donde == paradas.end() && foco && foco != this && (!foco->isVisible() || !foco->isEnabled())) {
        // Not a key: the control with the focus went away (a row solved, a
        // button hidden). The keys go back to the board; when there is none
        // left the game is over, and no button takes them unless Tab does.
        if (foco == elegido_) elegido_ = nullptr;
        FocoAlTablero();
        return true;
    }
    std::ptrdiff_t i = donde == paradas.end() ? (next ? -1 : 0) : donde - paradas.begin();
    i = ((next ? i + 1 : i - 1) % n + n) % n;
    QWidget* parada = paradas[static_cast<std::size_t>(i)];
    tecladoVisible_ = true;
    parada->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (parada == Cursor().Grid) {
        elegido_ = nullptr;
        CursorMovido();
    } else {
        elegido_ = parada;
    }
    update();
    return true;
}

void TfmSubjuego::CursorMovido(bool conFlecha) {
    tecladoVisible_ = true;
    const TCursor cursor = Cursor();
    if (cursor.Grid && cursor.Grid->isEnabled()) {
        if (conFlecha)
            elegido_ = cursor.Grid;
        else if (elegido_ != cursor.Grid)
            elegido_ = nullptr; // back from a button, or on another row
        cursor.Grid->setFocus(Qt::OtherFocusReason);
        if (cursor.Celda >= 0) {
            QAccessibleEvent evento(cursor.Grid, QAccessible::Focus);
            evento.setChild(cursor.Celda);
            QAccessible::updateAccessibility(&evento);
        }
    }
    update();
}

void TfmSubjuego::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The keys start on the board, or on no control when the board takes
    // none yet: never on a button, which one Enter would press.
    elegido_ = nullptr;
    FocoAlTablero();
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

void TfmSubjuego::PintarBuffer() {
    Dibujar(buffer_);
    if (!tecladoVisible_) return;
    QPainter p(&buffer_);
    if (const TBoton* boton = BotonConFoco()) {
        MarcoTeclado(p, boton->Area->geometry());
    } else {
        const TCursor cursor = Cursor();
        if (cursor.Grid && cursor.Grid->isVisible() && cursor.Celda >= 0 && cursor.Celda < cursor.Grid->CellCount())
            MarcoTeclado(p, cursor.Grid->CellBounds(static_cast<std::uint16_t>(cursor.Celda)), cursor.Llevando);
    }
}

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
    // What a hold held back happens first: the last pair found ends the game.
    AcabarSostenido();
    if (!Terminado()) {
        QString pregunta = components::TextoQt(_("¿Abandona este subjuego?"));
        if (const std::int32_t perdidos = PuntosAlSalir(); perdidos > 0)
            pregunta += QStringLiteral("\n") + components::TextoQt(_("Perderá los %s puntos de este subjuego"))
                                                   .replace(QStringLiteral("%s"), QString::fromUtf8(data::Agrupado(perdidos)));
        bool si = false;
        {
            const TTapa tapa(*this);
            si = contexto_.Confirmar && contexto_.Confirmar(pregunta);
        }
        if (!si) return;
    }
    accept();
}

void TfmSubjuego::reject() { Volver(); }

void TfmSubjuego::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F1: AbrirAyuda(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key presses once: its repeats would press again whatever
        // the first press turned the button or the cell into.
        if (event->isAutoRepeat()) return;
        if (const TBoton* boton = BotonConFoco()) {
            tecladoVisible_ = true;
            // The action may close the window or hide the button.
            const std::function<void()> accion = boton->Accion;
            accion();
            update();
            return;
        }
        break;
    default: break;
    }
    if (Tecla(*event)) return;
    if (event->key() == Qt::Key_Escape) Volver();
}

void TfmSubjuego::closeEvent(QCloseEvent* event) {
    event->ignore();
    Volver();
}

void MarcoTeclado(QPainter& canvas, const QRect& r, bool llevando) {
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(llevando ? QColor(220, 90, 0) : QColor(0, 60, 160), 3));
    canvas.drawRect(r.adjusted(1, 1, -2, -2));
    canvas.setPen(QPen(Qt::white, 1));
    canvas.drawRect(r.adjusted(3, 3, -4, -4));
    canvas.restore();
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
