// The word-list panel: the text each entry shows, and the full text of a
// hovered entry too long for its cell.
#include "app/fuentes.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "data/globales.h"

#include <QPainter>

namespace app {

QString TfmPrincipal::TextoLista(int i) const {
    const core::TEntrada& entrada = Sopa->Palabras()[static_cast<std::size_t>(i)];
    const std::string& texto = entrada.Texto;
    const bool hallada = entrada.Palab && entrada.Palab->Encontrada;
    if (!ListaOculta || hallada || texto.size() < 2) return components::DeAnsi(texto);
    // Masked: first and last letter, a dash for every inner letter, blanks kept.
    std::string mascara(1, texto.front());
    for (std::size_t k = 1; k + 1 < texto.size(); ++k) mascara += texto[k] == ' ' ? ' ' : '-';
    mascara += texto.back();
    return components::DeAnsi(mascara);
}

void TfmPrincipal::DibujarFilaEncima(QPainter& canvas) {
    if (!Sopa || FilaEncima < 0 || FilaEncima >= Sopa->Colocadas) return;
    const QRect celda = pg2->CellBounds(static_cast<std::uint16_t>(FilaEncima));
    canvas.setFont(FuenteCelda(data::Opciones.FontElem, AlturaLista(), false));
    const QString texto = TextoLista(FilaEncima);
    const QFontMetrics metricas = canvas.fontMetrics();
    const int ancho = metricas.horizontalAdvance(texto);
    const QRect fondo(celda.left() + celda.width() - ancho, celda.top(), ancho, metricas.height());
    canvas.fillRect(fondo, Qt::black);
    canvas.setPen(QColor(255, 255, 0));
    canvas.drawText(fondo.left(), fondo.top() + metricas.ascent(), texto);
}

} // namespace app
