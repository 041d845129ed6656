// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/despedida.h"

#include "app/principal.h"
#include "components/ansi.h"
#include "components/titulo.h"
#include "data/traduccion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace app {

namespace {

constexpr int kAltoFoto = 330;
constexpr int kLadoCerrar = 28;

// Every text label is a centred, word-wrapped Arial label owned by padre at a fixed rectangle, so
// the dialog lays nothing out itself.
QLabel* Texto(QWidget* padre, const char* texto, int puntos, bool negrita, const QRect& lugar) {
    auto* lbl = new QLabel(components::TextoQt(texto), padre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    lbl->setFont(f);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setWordWrap(true);
    lbl->setGeometry(lugar);
    return lbl;
}

} // namespace

TfmGpj::TfmGpj(const QImage& foto, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmGpj"));
    setWindowTitle(components::TituloUnaLinea());
    // A fixed window with a plain border and no resize handle.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    // Fixed at 350 by 477: the picture takes the top 330 pixels, and both texts are placed below
    // it, counted from kAltoFoto.
    setFixedSize(kAncho, kAlto);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);

    lblFoto = new QLabel(this);
    lblFoto->setGeometry(0, 0, kAncho, kAltoFoto);
    lblFoto->setAlignment(Qt::AlignCenter);
    // With an empty image the label stays blank but keeps its 330 pixels.
    if (!foto.isNull()) lblFoto->setPixmap(QPixmap::fromImage(foto));

    lblGracias =
        Texto(this, _("¡Gracias por jugar!"), 16, true, QRect(10, kAltoFoto + 12, kAncho - 20, 40));
    lblVuelva = Texto(this, _("Vuelva pronto: siempre hay otra sopa de letras esperándolo."), 11,
                      false, QRect(20, kAltoFoto + 58, kAncho - 40, 60));

    btnCerrar = new QPushButton(QStringLiteral("X"), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
    btnCerrar->setGeometry(kAncho - kLadoCerrar - 8, kAlto - kLadoCerrar - 8, kLadoCerrar,
                           kLadoCerrar);
    // As the default button it also answers Enter, accepting the dialog.
    btnCerrar->setDefault(true);
    connect(btnCerrar, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the desktop.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        // Centred in the primary screen's available area: a 1920 by 1040 area at the origin puts
        // the window at (785, 281).
        move(area.x() + (area.width() - kAncho) / 2, area.y() + (area.height() - kAlto) / 2);
    }
}

// The main window is already hidden: the thank-you window stands alone.
void TfmPrincipal::MostrarDespedida() {
    // Made with no parent, since the main window is hidden; it lives on the stack and is destroyed
    // once exec returns.
    TfmGpj despedida(FotoDespedida);
    Modal([&] { return despedida.exec(); });
}

} // namespace app
