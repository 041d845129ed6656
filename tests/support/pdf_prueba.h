// SPDX-License-Identifier: GPL-3.0-or-later
// Looks inside PDF files with poppler's own tools (pdfinfo, pdftotext,
// pdftoppm), as a reader of the file would see it.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace pdfprueba {

// The program's standard output; empty when it fails.
inline QByteArray Correr(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

inline int Paginas(const QString& pdf) {
    const QString info = QString::fromUtf8(Correr(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The page size in points, as pdfinfo reports it.
inline QSizeF TamanoPagina(const QString& pdf) {
    const QString info = QString::fromUtf8(Correr(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The text of one page (from 1), or of all when pagina is 0.
inline QString Texto(const QString& pdf, int pagina = 0) {
    QStringList args;
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
             << QString::number(pagina);
    args << pdf << QStringLiteral("-");
    return QString::fromUtf8(Correr(QStringLiteral("pdftotext"), args));
}

// One word as pdftotext finds it, in points from the page's top left.
struct Palabra {
    QString texto;
    QRectF caja;
};

inline std::vector<Palabra> Palabras(const QString& pdf, int pagina) {
    const QString p = QString::number(pagina);
    const QString html = QString::fromUtf8(
        Correr(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), p,
                                             QStringLiteral("-l"), p, pdf, QStringLiteral("-")}));
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Palabra> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r.push_back({texto, QRectF(a, b)});
    }
    return r;
}

// One page rendered at 'ppp' dots per inch.
inline QImage Imagen(const QString& pdf, int pagina, int ppp) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pagina"));
    const QString p = QString::number(pagina);
    Correr(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(ppp),
            QStringLiteral("-f"), p, QStringLiteral("-l"), p, QStringLiteral("-singlefile"), pdf,
            base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace pdfprueba

namespace pdfprueba {

// How an answer key marks one cell of the grid: by the listed words' colour,
// by the hidden word's, or both where their paths cross.
struct Marca {
    bool palabra = false;
    bool oculta = false;
    bool Alguna() const { return palabra || oculta; }
};

// Looks at a few points around the cell's centre, off the letter's middle:
// a highlighter stroke through the cell tints them, a neighbour's does not.
inline Marca MarcaDeCelda(const QImage& pagina, const QRectF& celda) {
    static const QPointF kPuntos[] = {{0.25, 0},  {-0.25, 0},  {0, 0.25},   {0, -0.25},
                                      {0.2, 0.2}, {-0.2, 0.2}, {0.2, -0.2}, {-0.2, -0.2}};
    Marca m;
    for (const QPointF& d : kPuntos) {
        const QPoint p =
            (celda.center() + QPointF(d.x() * celda.width(), d.y() * celda.height())).toPoint();
        const QRgb c = pagina.pixel(p);
        if (qRed(c) < 200) continue; // a letter's stroke, or its edge
        // Red strokes take green and blue alike; the yellow one takes blue.
        if (qRed(c) - qGreen(c) > 50) m.palabra = true;
        if (qGreen(c) - qBlue(c) > 50) m.oculta = true;
    }
    return m;
}

} // namespace pdfprueba
