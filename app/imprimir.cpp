// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the platform's print dialog, then the puzzle on one
// page, on a printer or into a PDF file.
#include "app/principal.h"

#include "components/ansi.h"
#include "data/archivo.h"
#include "data/traduccion.h"
#include "impresion/documento.h"
#include "impresion/hoja.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace app {

namespace {

// Prints the page. An empty text when it was printed, otherwise what went wrong.
QString ImprimirHoja(QPrinter& impresora, const impresion::THoja& hoja) {
    const auto dibujar = [&](QPainter& p, const QRect& pagina,
                             const std::function<bool()>& nuevaPagina) {
        return impresion::DibujarHoja(p, pagina, hoja, impresion::TPagina::kSopa, nuevaPagina);
    };
    try {
        // A file is written whole or not at all, never left half written.
        if (impresora.outputFormat() == QPrinter::PdfFormat &&
            !impresora.outputFileName().isEmpty()) {
            impresion::GuardarPdf(impresora.outputFileName().toStdString(), impresora.pageLayout(),
                                  impresora.resolution(), impresora.docName(), dibujar);
            return {};
        }
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    QPainter p;
    if (!p.begin(&impresora)) return components::TextoQt(_("No se pudo comenzar a imprimir."));
    const bool bien = dibujar(p, QRect(0, 0, impresora.width(), impresora.height()),
                              [&impresora] { return impresora.newPage(); });
    if (!p.end() || !bien || impresora.printerState() == QPrinter::Error)
        return components::TextoQt(_("No se pudo terminar de imprimir."));
    return {};
}

// Keeps the hourglass up while it lives.
class TCursorEspera {
public:
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// The file a print to a file suggests: the category of the round being
// printed, in the folder of the last file printed.
QString ArchivoSugerido(const QString& anterior, const QString& categoria) {
    QString nombre = categoria.isEmpty() ? QStringLiteral("sopa") : categoria;
    nombre.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    if (nombre.startsWith(QLatin1Char('.'))) nombre.prepend(QLatin1Char('_'));
    return QFileInfo(anterior).dir().filePath(nombre + QStringLiteral(".pdf"));
}

} // namespace

QPrinter& TfmPrincipal::Impresora() {
    if (!impresora_) impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *impresora_;
}

void TfmPrincipal::ComandoImprimir() {
    if (!ronda_.Sopa()) return;
    QPrinter& impresora = Impresora();
    const QString categoria = components::DeAnsi(ronda_.Categoria());
    impresora.setDocName(categoria);
    // The dialog would offer the last print's file, named after another round.
    if (!impresora.outputFileName().isEmpty())
        impresora.setOutputFileName(ArchivoSugerido(impresora.outputFileName(), categoria));
    impresora.setPageOrientation(QPageLayout::Portrait);
    const int respuesta = Modal([&] {
        QPrintDialog dialogo(&impresora, this);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialogo.exec();
    });
    if (respuesta == QDialog::Accepted) ImprimirSopa();
}

void TfmPrincipal::ImprimirSopa() {
    const core::TSopa* sopa = ronda_.Sopa();
    if (!sopa) return;
    const auto& o = ronda_.Opciones();
    impresion::THoja hoja;
    hoja.Sopa = sopa;
    hoja.Categoria = ronda_.Categoria();
    hoja.ListaOculta = ronda_.ListaOculta();
    hoja.FontCat = o.FontCat;
    hoja.FontElem = o.FontElem;
    if (o.Locas) hoja.Giros = impresion::GirosAlAzar(sopa->Ancho * sopa->Alto);
    // The page is laid out for portrait, whatever the dialog was set to.
    Impresora().setPageOrientation(QPageLayout::Portrait);
    repaint();
    QString error;
    {
        TCursorEspera espera;
        error = ImprimirHoja(Impresora(), hoja);
    }
    // A page that did not print leaves the round to be played on screen.
    if (!error.isEmpty()) {
        MostrarMensaje(*MsgError, error);
        return;
    }
    jgSopa->Presentacion();
}

} // namespace app
