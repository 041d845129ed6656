// SPDX-License-Identifier: GPL-3.0-or-later
// The print command in the main window: the real print dialog, driven by keys,
// and the page it prints read back from the PDF file.
#include "ventana_prueba.h"

#include "core/texto_lista.h"
#include "data/cp1252.h"
#include "support/pdf_prueba.h"

#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using components::tejJugar;
using components::tejPresentacion;

class Imprimir : public VentanaPrueba {
protected:
    // Clicks the print button; 'enDialogo' runs once the print dialog is up.
    void ClicImprimir(app::TfmPrincipal& w, const std::function<void(QPrintDialog&)>& enDialogo) {
        bool visto = false;
        QTimer espera;
        espera.setInterval(10);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialogo || visto) return;
            visto = true;
            enDialogo(*dialogo);
        });
        espera.start();
        QTest::mouseClick(app::TSonda(w).BotonImprimir(), Qt::LeftButton);
        EXPECT_TRUE(visto);
    }
    std::unique_ptr<app::TfmPrincipal> Jugando() {
        auto w = Abrir();
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(app::TSonda(*w).Estado(), tejJugar);
        EXPECT_TRUE(app::TSonda(*w).BotonImprimir()->isVisible());
        return w;
    }

    QTemporaryDir salida;
};

TEST_F(Imprimir, ThePrintButtonShowsOnlyDuringARound) {
    Records(900000);
    auto w = Abrir();
    app::TSonda s(*w);
    EXPECT_FALSE(s.BotonImprimir()->isVisible());
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_TRUE(s.BotonImprimir()->isVisible());
    // Every word found, the result, and a key for the table.
    const core::TSopa& sopa = *s.Ronda().Sopa();
    for (int i = 0; i < sopa.Colocadas; ++i) {
        const core::TPalab& p = *sopa.Palabras()[static_cast<std::size_t>(i)].Palab;
        QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(p.Celdas.front()).center());
        QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(p.Celdas.back()).center());
    }
    while (!s.Esperando()) s.Tick();
    QTest::keyClick(w.get(), Qt::Key_Space);
    ASSERT_EQ(s.Estado(), components::tejHighScore);
    EXPECT_FALSE(s.BotonImprimir()->isVisible());
}

// The dialog stops the clock and shows only the background; cancelling it
// leaves the round as it was.
TEST_F(Imprimir, CancellingTheDialogLeavesTheRoundRunning) {
    auto w = Jugando();
    app::TSonda s(*w);
    const core::TSopa* sopa = s.Ronda().Sopa();
    bool relojParado = false, soloFondo = false;
    ClicImprimir(*w, [&](QPrintDialog& dialogo) {
        relojParado = !s.Motor().Activo();
        soloFondo = s.PinturaEstatica();
        QTest::keyClick(&dialogo, Qt::Key_Escape);
    });
    EXPECT_TRUE(relojParado);
    EXPECT_TRUE(soloFondo);
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_TRUE(s.Motor().Activo());
    EXPECT_FALSE(s.PinturaEstatica());
    EXPECT_EQ(s.Ronda().Sopa(), sopa);
}

// Printed to a PDF file: the category, the count, the list as the window
// shows it (masked words masked), the board's squares a 25th of the printable
// width; then the round ends at the title screen.
TEST_F(Imprimir, ARoundPrintsToAPdfFileAndEnds) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=0\r\nOcultarPal=0\r\nOcultarLetras=1\r\n"));
    auto w = Jugando();
    app::TSonda s(*w);
    // Masked listing, with one word found by the mouse.
    ASSERT_TRUE(s.Ronda().ListaOculta());
    const core::TPalab& hallada = *s.Ronda().Sopa()->Palabras()[0].Palab;
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(hallada.Celdas.front()).center());
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {},
                        s.Tablero()->IndexRect(hallada.Celdas.back()).center());
    ASSERT_TRUE(hallada.Encontrada);
    std::vector<QString> lista;
    for (const core::TEntrada& e : s.Ronda().Sopa()->Palabras())
        lista.push_back(QString::fromStdString(data::Cp1252ToUtf8(core::TextoLista(e, true))));
    // The found word in full, the others masked.
    const auto& palabras = s.Ronda().Sopa()->Palabras();
    EXPECT_EQ(lista[0], QString::fromStdString(data::Cp1252ToUtf8(palabras[0].Texto)));
    EXPECT_NE(lista[1], QString::fromStdString(data::Cp1252ToUtf8(palabras[1].Texto)));
    const QString categoria = QString::fromStdString(data::Cp1252ToUtf8(s.Ronda().Categoria()));
    const int colocadas = s.Ronda().Sopa()->Colocadas;

    // Printed to a file before: the dialog offers one named after this round.
    s.Impresora().setOutputFileName(salida.filePath(QStringLiteral("antes.pdf")));
    const QString pdf = salida.filePath(categoria + QStringLiteral(".pdf"));
    ClicImprimir(*w, [](QPrintDialog& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Return); });
    EXPECT_EQ(s.Estado(), tejPresentacion);
    ASSERT_EQ(pdfprueba::Paginas(pdf), 1);

    const QString texto = pdfprueba::Texto(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Encuentre %1 %2").arg(colocadas).arg(categoria)))
        << texto.toStdString();
    for (const QString& entrada : lista)
        EXPECT_TRUE(texto.contains(entrada)) << entrada.toStdString();

    // The frames around the 8 x 8 board, measured on the printable area.
    constexpr int ppp = 300;
    const QImage img = pdfprueba::Imagen(pdf, 1, ppp);
    const QRectF area = s.Impresora().pageLayout().paintRectPoints();
    const double x0 = area.left() * ppp / 72, ancho = area.width() * ppp / 72;
    const double celda = ancho / 25, s5 = 5 * ancho / 4950;
    const int y = static_cast<int>(area.top() * ppp / 72 + 700 * ancho / 4950 + 4 * celda);
    const double izquierda = x0 + (ancho - 8 * celda) / 2;
    for (const double x : {izquierda - s5, izquierda + 8 * celda + s5}) {
        bool oscuro = false;
        for (int dx = -2; dx <= 2; ++dx)
            oscuro |= qGray(img.pixel(static_cast<int>(x) + dx, y)) < 128;
        EXPECT_TRUE(oscuro) << x;
    }
    // Nothing drawn in the middle between the frames.
    EXPECT_GT(qGray(img.pixel(static_cast<int>(izquierda - 15 * ancho / 4950), y)), 200);
}

// A print to a file suggests a file named after the round being printed, in
// the folder of the last one, not the last file again.
TEST_F(Imprimir, TheNextPrintSuggestsAFileNamedAfterItsRound) {
    auto w = Jugando();
    app::TSonda s(*w);
    const std::string primera = s.Ronda().Categoria();
    s.Impresora().setOutputFileName(salida.filePath(QStringLiteral("antes.pdf")));
    ClicImprimir(*w, [](QPrintDialog& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Return); });
    ASSERT_TRUE(QFile::exists(salida.filePath(QString::fromStdString(data::Cp1252ToUtf8(primera)) + ".pdf")));
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    const std::string segunda = s.Ronda().Categoria();
    ASSERT_NE(segunda, primera);
    QString sugerido;
    ClicImprimir(*w, [&](QPrintDialog& dialogo) {
        sugerido = s.Impresora().outputFileName();
        QTest::keyClick(&dialogo, Qt::Key_Escape);
    });
    EXPECT_EQ(sugerido, salida.filePath(QString::fromStdString(data::Cp1252ToUtf8(segunda)) + QStringLiteral(".pdf")));
}

// A print that fails says why, and the round goes on.
TEST_F(Imprimir, AFailedPrintShowsWhyAndKeepsTheRound) {
    struct Caso {
        QString archivo;
        QString mensaje;
    };
    const Caso casos[] = {
        {salida.filePath(QStringLiteral("no-existe/sopa.pdf")),
         QStringLiteral("no-existe/sopa.pdf")},
        {QString(), QStringLiteral("No se pudo comenzar a imprimir.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString());
        auto w = Jugando();
        app::TSonda s(*w);
        s.Impresora().setOutputFormat(QPrinter::PdfFormat);
        s.Impresora().setOutputFileName(c.archivo);
        Contestador cajas;
        s.ImprimirSopa();
        ASSERT_EQ(cajas.Textos().size(), 1u);
        EXPECT_TRUE(cajas.Textos()[0].contains(c.mensaje)) << cajas.Textos()[0].toStdString();
        EXPECT_EQ(s.Estado(), tejJugar);
        EXPECT_TRUE(s.Motor().Activo());
        if (!c.archivo.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.archivo));
        }
    }
}

} // namespace
