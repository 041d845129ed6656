// The screens between rounds and the pause: the title screen, the high-score
// table, the pause screen, and the end of the name entry. These are plain
// first versions: a tiled background with the texts over it.
#include "app/fuentes.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/cifrado.h"
#include "data/globales.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"

#include <QPainter>
#include <cmath>

namespace app {

using components::DeAnsi;

namespace {

void TextoSombreado(QPainter& p, const QRect& r, const QString& texto, const QColor& color) {
    p.setPen(Qt::black);
    components::TextCenteredWrapped(p, r.translated(2, 2), texto);
    p.setPen(color);
    components::TextCenteredWrapped(p, r, texto);
}

} // namespace

void TfmPrincipal::OnPresentacion() {
    pg->setVisible(false);
    pgCmd3->setVisible(false);
    pgcmd5->setVisible(false);
    jgSopa->SetActivo(true);
    Sonar(kSonidoFanfarria, platform::kSndAsync | platform::kSndLoop);
}

void TfmPrincipal::DibujarPresentacion() {
    QPainter p(&BackBuffer);
    components::TileDraw(p, BackBuffer.rect(), FondoPresentacion, Cuadro, -Cuadro);
    p.setFont(FuentePuntos(QStringLiteral("Arial"), 50, true));
    const int bote = static_cast<int>(20 * std::sin(4.0 * Cuadro * M_PI / 180.0));
    const QRect titulo(0, 10 + bote, width(), height() / 2);
    TextoSombreado(p, titulo, TituloAplicacion, QColor(255, 255, 0));
    if (NumCategorias > 0) {
        p.setFont(FuentePuntos(QStringLiteral("Arial"), 10, true));
        p.setPen(QColor(255, 255, 0));
        p.drawText(5, 5 + p.fontMetrics().ascent(),
                   QString::asprintf(_("%d elementos en %d categorías"), NumElementos, NumCategorias));
    }
}

void TfmPrincipal::OnHighScore() {
    pgCmd3->setVisible(false);
    pgcmd5->setVisible(false);
    jgSopa->SetActivo(true);
    Sonar(kSonidoRecords, platform::kSndAsync | platform::kSndLoop);
}

void TfmPrincipal::DibujarHighScore() {
    QPainter p(&BackBuffer);
    components::TileDraw(p, BackBuffer.rect(), FondoPresentacion, Cuadro, -Cuadro);
    p.setFont(FuentePuntos(QStringLiteral("Arial"), 40, true));
    TextoSombreado(p, QRect(0, height() / 24, width(), p.fontMetrics().height()),
                   QString::fromUtf8(_("Mejores Puntajes")), QColor(255, 255, 0));
    if (!HighScore) return;
    p.setFont(FuentePuntos(QStringLiteral("Arial"), 14, true));
    const int tope = (height() / 24) * 5;
    const int fila = p.fontMetrics().height();
    const std::string formato = data::Descifrado(data::Cifrado::FormatoPuesto);
    for (int i = 0; i < HighScore->Count(); ++i) {
        const components::THighScoreEntry& e = HighScore->Entry(i);
        const int y = tope + i * fila;
        p.setPen(i == PosicionRecord ? QColor(255, 255, 0) : QColor(255, 255, 255));
        const std::string nombre = data::Cp1252ToUtf8(e.Name);
        p.drawText(60, y + p.fontMetrics().ascent(), QString::asprintf(formato.c_str(), i + 1, nombre.c_str()));
        const QString puntos = QString::number(e.Score);
        p.drawText(width() - 15 - p.fontMetrics().horizontalAdvance(puntos), y + p.fontMetrics().ascent(), puntos);
        for (int k = 0; k <= e.Level; ++k) Iconos[kIconoMarca]->DrawAt(p, 55 - 18 * (k + 1), y);
    }
}

void TfmPrincipal::OnPausa() { jgSopa->SetEstado(components::tejPausa); }

void TfmPrincipal::DibujarPausa() {
    QPainter p(&BackBuffer);
    components::TileDraw(p, BackBuffer.rect(), CapaPausa, Cuadro, Cuadro);
    p.setFont(FuentePuntos(QStringLiteral("Arial"), 60, true));
    TextoSombreado(p, BackBuffer.rect(), QString::fromUtf8(_("PAUSA")), QColor(255, 255, 255));
}

void TfmPrincipal::OnTextoEditado() {
    // The name keeps at most 20 characters, then the board size.
    std::string nombre = jgSopa->Texto.substr(0, 20);
    const std::string formato = data::Descifrado(data::Cifrado::FormatoSufijo);
    char sufijo[64];
    std::snprintf(sufijo, sizeof sufijo, formato.c_str(), int(TamanoTablero), int(TamanoTablero));
    nombre += sufijo;
    try {
        if (HighScore) HighScore->AddScore(nombre, data::Puntos, Sopa ? Sopa->Modo : 0);
    } catch (const std::exception& e) {
        MostrarMensaje(*MsgError, DeAnsi(e.what()));
    }
    jgSopa->HighScore();
}

} // namespace app
