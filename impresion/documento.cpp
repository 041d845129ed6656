// SPDX-License-Identifier: GPL-3.0-or-later
#include "impresion/documento.h"

#include "components/titulo.h"
#include "data/archivo.h"
#include "data/traduccion.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <stdexcept>
#include <string_view>

namespace impresion {

QPageLayout FormatoPapel(TPapel papel) {
    // kCarta gives Letter; every other value gives A4.
    const QPageSize tamano(papel == TPapel::kCarta ? QPageSize::Letter : QPageSize::A4);
    return QPageLayout(tamano, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QByteArray PdfEnMemoria(const QPageLayout& formato, int resolucion, const QString& titulo,
                        const TDibujo& dibujar) {
    // The buffer collects the PDF bytes; no file is touched here.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, which ends before the buffer's bytes are taken.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(resolucion);
        pdf.setPageLayout(formato);
        pdf.setTitle(titulo);
        pdf.setCreator(components::TituloUnaLinea());
        QPainter p;
        if (!p.begin(&pdf)) throw std::runtime_error(_("No se pudo comenzar a imprimir."));
        // The page rectangle is the whole paper in device dots: A4 at kResolucionPdf is about 9921
        // dots wide.
        const bool bien =
            dibujar(p, QRect(0, 0, pdf.width(), pdf.height()), [&pdf] { return pdf.newPage(); });
        // end runs even when dibujar failed, and either failure throws the same message.
        if (!p.end() || !bien) throw std::runtime_error(_("No se pudo terminar de imprimir."));
    }
    return buffer.data();
}

void GuardarPdf(const std::string& ruta, const QPageLayout& formato, int resolucion,
                const QString& titulo, const TDibujo& dibujar) {
    // The whole PDF is made in memory first, so a painting failure throws before ruta is touched.
    const QByteArray pdf = PdfEnMemoria(formato, resolucion, titulo, dibujar);
    data::EscribirArchivo(ruta,
                          std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

bool DibujarCuaderno(QPainter& p, const QRect& pagina, const std::vector<THoja>& hojas,
                     bool conClave, const std::function<bool()>& nuevaPagina) {
    bool primera = true;
    auto una = [&](const THoja& hoja, TPagina tipo) {
        // The caller has already started the first page, so only later sheets ask nuevaPagina for
        // one. Two sheets with their keys make four sheets and three such calls, besides any list
        // pages DibujarHoja adds.
        if (!primera && !nuevaPagina()) return false;
        primera = false;
        return DibujarHoja(p, pagina, hoja, tipo, nuevaPagina);
    };
    // The first failure stops the worksheet and is passed up.
    for (const THoja& hoja : hojas)
        if (!una(hoja, TPagina::kSopa)) return false;
    if (conClave)
        for (const THoja& hoja : hojas)
            if (!una(hoja, TPagina::kSolucion)) return false;
    return true;
}

} // namespace impresion
