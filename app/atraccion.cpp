// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/atraccion.h"
#include "app/fuentes.h"

#include "components/ansi.h"
#include "data/cifrado.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

// round(255 x sin(90 degrees x i / 64)), i = 0..63: a quarter of a turn.
constexpr std::array<std::uint8_t, 64> kCuartoSeno = {
    0,   6,   13,  19,  25,  31,  37,  44,  50,  56,  62,  68,  74,  80,  86,  92,
    98,  103, 109, 115, 120, 126, 131, 136, 142, 147, 152, 157, 162, 167, 171, 176,
    180, 185, 189, 193, 197, 201, 205, 208, 212, 215, 219, 222, 225, 228, 231, 233,
    236, 238, 240, 242, 244, 246, 247, 249, 250, 251, 252, 253, 254, 254, 255, 255};

// Indexes below this one keep their colour when a picture's colours turn.
constexpr int kPrimerIndiceCiclico = 6;
constexpr int kIndicesCiclicos = 256 - kPrimerIndiceCiclico;

const QColor kAmarillo(255, 255, 0);
const QColor kNaranja(233, 166, 10);
// Mixed into the colour ramp for the entry just recorded, so it stands out.
constexpr components::TColor kMezclaRecord = 0xF1FA7F;

constexpr int kXNombre = 60;
constexpr int kMargenPuntos = 15;
constexpr int kXMarcas = 55;
constexpr int kPasoMarcas = 18;
// Room kept free at the bottom for the command buttons.
constexpr int kPieBotones = 34;
// The smallest sizes texts shrink to on the smallest windows.
constexpr int kMinimoTitulo = 12;
constexpr int kMinimoRenglon = 7;
// How far the two "PAUSA" signs swing at most, each way, in pixels (twice
// the sine's amplitude over the halving of the position).
constexpr int kVaiven = 255;

QFont Arial(int puntos, bool negrita, bool cursiva) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, components::MulDiv(puntos, 96, 72)));
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

// A tile offset moved back into (-size, 0], where tiling starts anyway.
int Envolver(int desplazamiento, int tamano) {
    if (tamano <= 0) return 0;
    const int d = desplazamiento % tamano;
    return d > 0 ? d - tamano : d;
}

// The picture tiled over rect from the offset; 8-bit pictures are converted
// once rather than at every tile.
void Mosaico(QPainter& canvas, const QRect& rect, const QImage& imagen, int ox, int oy) {
    if (imagen.isNull()) {
        canvas.fillRect(rect, Qt::black);
        return;
    }
    const QImage rgb = imagen.format() == components::kDefaultFormat
                           ? imagen
                           : imagen.convertToFormat(components::kDefaultFormat);
    components::TileDraw(canvas, rect, rgb, Envolver(ox, rgb.width()), Envolver(oy, rgb.height()));
}

// Rank and name of a table entry, in the program's stored format.
QString Puesto(int rango, const std::string& nombre) {
    const std::string formato = data::Descifrado(data::Cifrado::FormatoPuesto);
    char texto[128];
    std::snprintf(texto, sizeof texto, formato.c_str(), rango, nombre.c_str());
    return components::DeAnsi(texto);
}

int AnchoTexto(QPainter& canvas, const QString& texto) {
    std::vector<int> posiciones;
    return components::LetterOffsets(canvas, texto, posiciones);
}

// A band of the client width centred on height y.
QRect Renglon(const QImage& buffer, int y) { return QRect(0, y - 50, components::LogicalRect(buffer).width(), 100); }

// The size of lines of text, each on its own (no wrapping).
QSize Medida(const QFont& fuente, const QString& lineas) {
    return QFontMetrics(fuente).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, lineas).size();
}

bool Cabe(const QSize& medida, const QSize& lugar) {
    return medida.width() <= lugar.width() && medida.height() <= lugar.height();
}

// How much of the full swing fits in the room left beside a sprite, 0 to 1.
double Vaiven(int holgura) { return std::clamp(holgura / double(kVaiven), 0.0, 1.0); }

} // namespace

int Seno(std::uint8_t a) {
    const int cuarto = a >> 6;
    const int i = a & 63;
    // The second and fourth quarters read the table backwards; their first
    // entry is the peak, one past the table's end.
    const int valor = (cuarto & 1) ? (i == 0 ? 255 : kCuartoSeno[64 - i]) : kCuartoSeno[i];
    return cuarto >= 2 ? -valor : valor;
}

int Coseno(std::uint8_t a) { return Seno(static_cast<std::uint8_t>(a + 64)); }

void CiclarColores(QImage& imagen, int k) {
    if (imagen.format() != QImage::Format_Indexed8) return;
    k %= kIndicesCiclicos;
    if (k < 0) k += kIndicesCiclicos;
    std::array<uchar, 256> nuevo{};
    for (int p = 0; p < 256; ++p) {
        int q = p;
        if (p >= kPrimerIndiceCiclico) {
            q = p + k;
            if (q > 255) q -= kIndicesCiclicos;
        }
        nuevo[p] = static_cast<uchar>(q);
    }
    for (int y = 0; y < imagen.height(); ++y) {
        uchar* fila = imagen.scanLine(y);
        for (int x = 0; x < imagen.width(); ++x) fila[x] = nuevo[fila[x]];
    }
}

TPantallas::TPantallas(QImage& fondoPresentacion, QImage& fondoPausa, QImage& capaPausa,
                       components::TMultiBitmap& marca)
    : fondoPresentacion_(fondoPresentacion),
      fondoPausa_(fondoPausa),
      capaPausa_(capaPausa),
      marca_(marca),
      fuente_(Arial(18, true, true)),
      color_(kAmarillo) {}

void TPantallas::NuevoTitulo(const QImage& buffer, const QString& texto, int puntos, const QSize& lugar) {
    QString lineas = texto;
    lineas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // On a small window the title shrinks until it fits its place.
    puntos = MayorTamanoQueCabe(puntos, kMinimoTitulo,
                                [&](int t) { return Cabe(Medida(Arial(t, true, false), lineas), lugar); });
    QFont fuente = Arial(puntos, true, false);
    // Hard edges: the mask is either see-through or not.
    fuente.setStyleStrategy(QFont::NoAntialias);
    const QRect medida = QFontMetrics(fuente).boundingRect(
        components::LogicalRect(buffer), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lineas);
    titulo_ = std::make_unique<components::TMultiBitmap>(std::max(1, medida.width()), std::max(1, medida.height()),
                                                         buffer.devicePixelRatio());
    QPainter mascara;
    titulo_->PrepareMaskPainter(mascara);
    mascara.setFont(fuente);
    components::TextCenteredWrapped(mascara, titulo_->Bounds(), lineas);
}

void TPantallas::DibujarFondo(QPainter& canvas, QImage& fondo, int k, int ox, int oy) {
    CiclarColores(fondo, k);
    Mosaico(canvas, QRect(0, 0, canvas.device()->width(), canvas.device()->height()), fondo, ox, oy);
}

// ---- Title screen ----------------------------------------------------------

QStringList TPantallas::PrepararPresentacion(QImage& buffer, const QString& titulo, int elementos,
                                             int categorias) {
    const int ancho = components::LogicalRect(buffer).width();
    const int alto = components::LogicalRect(buffer).height();
    // The title keeps to the upper half, clear of the count line above it and
    // of the credit lines below, however it bobs.
    NuevoTitulo(buffer, titulo, 50, QSize(ancho - 20, alto / 2 - 60));
    letras1_ = components::TAnimLetras(50);
    letras2_ = components::TAnimLetras(50);
    fuente_ = Arial(18, true, true);
    color_ = kAmarillo;

    const QString creditos[] = {components::TextoQt(_("Una sopa de letras llena de palabras escondidas")),
                                components::TextoQt(_("Programa libre, escrito en C++ con Qt")),
                                components::TextoQt(_("Presione F5 para comenzar a jugar"))};
    // Each credit line within the width, and no taller than the tenth of the
    // height that separates them.
    const int puntos = MayorTamanoQueCabe(18, kMinimoRenglon, [&](int t) {
        const QFont f = Arial(t, true, true);
        for (const QString& c : creditos)
            if (!Cabe(Medida(f, c), QSize(ancho - 10, alto / 10))) return false;
        return true;
    });
    QPainter p(&buffer);
    p.setFont(fuente_);
    components::SetFontSize(p, puntos);
    letras1_.AddCentered(p, creditos[0], puntos, Renglon(buffer, alto * 6 / 10));
    letras1_.AddCentered(p, creditos[1], puntos, Renglon(buffer, alto * 7 / 10));
    letras2_.AddCentered(p, creditos[2], puntos, Renglon(buffer, alto * 8 / 10));
    QStringList textos{QString(titulo).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified()};
    if (categorias > 0) {
        textos << QString::asprintf(_("%d elementos en %d categorías"), elementos, categorias);
        letras1_.AddText(textos.back(), 5, 5, 10, components::LogicalRect(buffer), p);
    }
    if (SonarEnBucle) SonarEnBucle(4);
    return textos << creditos[0] << creditos[1] << creditos[2];
}

void TPantallas::DibujarPresentacion(QImage& buffer, std::uint16_t cuadro) {
    QPainter p(&buffer);
    DibujarFondo(p, fondoPresentacion_, 2, cuadro, -cuadro);
    if (titulo_) {
        {
            // The texture flows upwards inside the letters.
            QPainter colores(&titulo_->Image());
            Mosaico(colores, titulo_->Bounds(), fondoPausa_, 0, -2 * cuadro);
        }
        const int bote = static_cast<int>(std::lround(20 * std::sin(4 * cuadro * M_PI / 180)));
        const QRect cliente = components::LogicalRect(buffer);
        titulo_->DrawAt(p, (cliente.width() - titulo_->Width()) / 2,
                        (cliente.height() / 2 - titulo_->Height()) / 2 + 10 + bote);
    }
    p.setFont(fuente_);
    p.setPen(color_);
    letras1_.Draw(p);
    if (letras1_.Done) {
        p.setPen(kNaranja);
        letras2_.Draw(p);
        p.setPen(color_);
    }
}

// ---- High-score table ------------------------------------------------------

void TPantallas::PrepararHighScore(QImage& buffer, const components::THighScore& tabla,
                                   int posicionRecord) {
    rampa_ = std::make_unique<components::TColGrad>(components::RGB(255, 0, 0),
                                                    components::RGB(255, 255, 0), 32);
    letras1_ = components::TAnimLetras(50);
    letras2_ = components::TAnimLetras(250);
    fuente_ = Arial(18, true, true);
    filas_.clear();

    QPainter p(&buffer);
    p.setFont(fuente_);
    const QRect cliente = components::LogicalRect(buffer);
    const int w = cliente.width();
    const int h = cliente.height();
    const int tope = (h / 24) * 5;
    const auto fuente = [&](int t) {
        QFont f = fuente_;
        f.setPixelSize(std::max(1, components::MulDiv(t, 96, 72)));
        return f;
    };

    // The title between its line and the table's top.
    const QString encabezado = components::TextoQt(_("Mejores Puntajes"));
    const int puntosTitulo = MayorTamanoQueCabe(40, kMinimoTitulo, [&](int t) {
        return Cabe(Medida(fuente(t), encabezado), QSize(w - 20, tope - h / 24 - 4));
    });
    components::SetFontSize(p, puntosTitulo);
    letras1_.AddText(encabezado, (w - AnchoTexto(p, encabezado)) / 2, h / 24, puntosTitulo, cliente, p);

    // Every row above the buttons, each name clear of its score.
    std::vector<QString> nombres, puntos;
    for (int i = 0; i < tabla.Count(); ++i) {
        nombres.push_back(Puesto(i + 1, tabla.Entry(i).Name));
        puntos.push_back(QString::number(tabla.Entry(i).Score));
    }
    const int puntosFila = MayorTamanoQueCabe(14, kMinimoRenglon, [&](int t) {
        const QFontMetrics m(fuente(t));
        if (tope + tabla.Count() * m.height() > h - kPieBotones) return false;
        for (std::size_t i = 0; i < nombres.size(); ++i)
            if (kXNombre + m.horizontalAdvance(nombres[i]) + m.averageCharWidth() >
                w - kMargenPuntos - m.horizontalAdvance(puntos[i]))
                return false;
        return true;
    });
    components::SetFontSize(p, puntosFila);
    altoFila_ = p.fontMetrics().height();
    for (int i = 0; i < tabla.Count(); ++i) {
        components::TAnimLetras& letras = i == posicionRecord ? letras1_ : letras2_;
        const int y = tope + i * altoFila_;
        letras.AddText(nombres[i], kXNombre, y, puntosFila, cliente, p);
        letras.AddText(puntos[i], w - kMargenPuntos - AnchoTexto(p, puntos[i]), y, puntosFila, cliente, p);
        filas_.push_back({tabla.Entry(i).Level, y});
    }
    if (SonarEnBucle) SonarEnBucle(3);
}

void TPantallas::DibujarHighScore(QImage& buffer, std::uint16_t cuadro) {
    QPainter p(&buffer);
    DibujarFondo(p, fondoPresentacion_, 4, cuadro, -cuadro);
    if (!rampa_) return;
    const int k = Seno(static_cast<std::uint8_t>(2 * cuadro)) >> 3;
    const components::TColor color = rampa_->ColorAt(k);
    p.setFont(fuente_);
    // The colours cycle through tones close to the background's: an edge of
    // the opposite lightness keeps every letter readable.
    const auto dibujar = [&](components::TAnimLetras& letras, const QColor& c) {
        letras.Contorno = qGray(c.rgb()) < 110 ? Qt::white : Qt::black;
        p.setPen(c);
        letras.Draw(p);
    };
    dibujar(letras1_, components::ToQColor(color ^ kMezclaRecord));
    dibujar(letras2_, components::ToQColor(color));
    if (letras2_.Done) DibujarMarcas(p);
}

void TPantallas::DibujarMarcas(QPainter& canvas) {
    // Rows lower than a mark get smaller marks, so rows never overlap.
    const int lado = std::min(marca_.Height(), std::max(1, altoFila_));
    const int ancho = marca_.Width() * lado / std::max(1, marca_.Height());
    const int paso = kPasoMarcas * lado / std::max(1, marca_.Height());
    for (const TFilaRecord& fila : filas_) {
        const int y = fila.Y + (altoFila_ - lado) / 2;
        // Right to left; a level from a damaged file stops at the window's edge.
        for (int j = 0, x = kXMarcas - paso; j <= fila.Nivel && x + ancho > 0; ++j, x -= paso)
            marca_.DrawRect(canvas, marca_.Bounds(), QRect(x, y, ancho, lado));
    }
}

// ---- Pause -----------------------------------------------------------------

void TPantallas::PrepararPausa(const QImage& buffer) {
    const QSize cliente = components::LogicalRect(buffer).size();
    NuevoTitulo(buffer, components::TextoQt(_("PAUSA")), 60, QSize(cliente.width() * 6 / 10, cliente.height() / 3));
}

void TPantallas::DibujarPausa(QImage& buffer, std::uint16_t cuadro) {
    CiclarColores(fondoPausa_, 7);
    QPainter p(&buffer);
    DibujarFondo(p, capaPausa_, -4, cuadro, cuadro);
    if (!titulo_) return;
    {
        QPainter colores(&titulo_->Image());
        Mosaico(colores, titulo_->Bounds(), fondoPausa_, 0, 0);
    }
    const QSize cliente = components::LogicalRect(buffer).size();
    const int w = cliente.width(), h = cliente.height();
    const int sw = titulo_->Width(), sh = titulo_->Height();
    // The swing narrows where the window leaves less room, so both signs stay
    // inside it and above the buttons.
    const double vx = Vaiven(w - sw - 20);
    const double vy = Vaiven(h - sh - 2 * kPieBotones - 20);
    const auto f = static_cast<std::uint8_t>(cuadro);
    const auto f4 = static_cast<std::uint8_t>(4 * f);
    const auto f2 = static_cast<std::uint8_t>(2 * f);
    const auto x = [vx](int v) { return static_cast<int>(std::lround(vx * v)); };
    const auto y = [vy](int v) { return static_cast<int>(std::lround(vy * v)); };
    titulo_->DrawAt(p, (x(Seno(f4)) + w - sw - 20) / 2, (y(Coseno(f4)) + h - sh - 20) / 2);
    titulo_->DrawAt(p, (w - x(Coseno(f2)) - sw + 20) / 2, (h - y(Seno(f2)) - sh + 20) / 2);
}

} // namespace app
