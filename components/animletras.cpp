// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/animletras.h"

#include "components/graficos_color.h"
#include "data/azar.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace components {

namespace {

// Animates text letter by letter. Each TAnimLetra travels toward Target over Steps frames at a
// constant Velocity, its size moving toward FinalSize by SizeStep, and is drawn where its
// remaining steps put it. TAnimLetras owns the letters: AddLetter, AddCentered and AddText create
// them, Draw paints all of them and then steps all of them, and Zone gives the region they cover
// for repainting. Done is set once every letter has run out of steps and been stepped once more.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 80;

int Derecha(const QRect& r) { return r.x() + r.width(); }
int Abajo(const QRect& r) { return r.y() + r.height(); }

} // namespace

void SetFontSize(QPainter& canvas, int size) {
    QFont font = canvas.font();
    // The size is turned into pixels through MulDiv with 96 and 72, with a minimum of 1 pixel.
    font.setPixelSize(std::max(1, MulDiv(size, 96, 72)));
    canvas.setFont(font);
}

int LetterOffsets(QPainter& canvas, const QString& text, std::vector<int>& offsets) {
    const QFontMetrics metrics = canvas.fontMetrics();
    // Layout: offsets[0] is the letter count, offsets[1] is 0, and offsets[i + 2] is where letter
    // i ends. Example, "ab" with advances 7 and 8: {2, 0, 7, 15}, returning 15.
    offsets.assign(static_cast<std::size_t>(text.size()) + 2, 0);
    offsets[0] = static_cast<int>(text.size());
    // Each character measured alone: no kerning between them.
    for (qsizetype i = 0; i < text.size(); ++i)
        offsets[i + 2] = offsets[i + 1] + metrics.horizontalAdvance(text[i]);
    return offsets.back();
}

// The position lies Steps velocities short of Target, and is Target once the steps run out.
QPoint TAnimLetra::Position() const { return Steps > 0 ? Target - Steps * Velocity : Target; }

int TAnimLetra::Size() const {
    // Sizes are held between 1 and 80 while moving; the final size is used as given.
    return Steps > 0 ? std::clamp(FinalSize - Steps * SizeStep, kMinSize, kMaxSize) : FinalSize;
}

void TAnimLetra::Paint(QPainter& canvas, const QColor& contorno) const {
    const QPoint posicion = Position();
    SetFontSize(canvas, Size());
    // The position is the text's top-left corner, not its baseline.
    const QPoint base(posicion.x(), posicion.y() + canvas.fontMetrics().ascent());
    if (contorno.isValid()) {
        const QPen pluma = canvas.pen();
        canvas.setPen(contorno);
        // The outline is the text drawn one pixel off in four directions in contorno, then covered
        // by the text in the painter's own pen.
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            canvas.drawText(base + d, Letter);
        canvas.setPen(pluma);
    }
    canvas.drawText(base, Letter);
}

void TAnimLetra::Draw(QPainter& canvas, const QColor& contorno) {
    Paint(canvas, contorno);
    Step();
}

void TAnimLetra::Step() {
    // Done comes one step after Steps reaches 0, so the letter is drawn at Target at least once.
    if (Steps > 0)
        --Steps;
    else
        Done = true;
}

QRect TAnimLetra::Bounds(QFont font) const {
    font.setPixelSize(std::max(1, MulDiv(Size(), 96, 72)));
    const QFontMetrics metrics(font);
    const QPoint posicion = Position();
    // The edge of a contorno, and a pixel of antialiasing, on every side.
    return metrics.boundingRect(Letter).translated(posicion.x(), posicion.y() + metrics.ascent()).adjusted(-2, -2, 2, 2);
}

void TAnimLetra::CenterIn(const QFontMetrics& metrics, const QRect& rect) {
    // The text's box is centred in rect; Derecha and Abajo are the edges one past the last pixel.
    Target = QPoint((rect.x() + Derecha(rect) - metrics.horizontalAdvance(Letter)) / 2,
                    (rect.y() + Abajo(rect) - metrics.height()) / 2);
}

TAnimLetras::TAnimLetras(int capacity) { letras_.reserve(std::max(0, capacity) + 1); }

TAnimLetra& TAnimLetras::AddLetter(const QString& text, int startX, int startY, int targetX,
                                   int targetY, int startSize, int finalSize) {
    auto letra = std::make_unique<TAnimLetra>();
    letra->Steps = 20 + data::Random(20);
    letra->Target = QPoint(targetX, targetY);
    letra->Letter = text;
    letra->FinalSize = finalSize;
    // Truncated: the first frame starts near, not exactly at, the start.
    letra->Velocity = QPoint((targetX - startX) / letra->Steps, (targetY - startY) / letra->Steps);
    letra->SizeStep = (finalSize - startSize) / letra->Steps;
    letras_.push_back(std::move(letra));
    return *letras_.back();
}

TAnimLetra& TAnimLetras::AddCentered(QPainter& canvas, const QString& text, int size,
                                     const QRect& rect) {
    auto letra = std::make_unique<TAnimLetra>();
    letra->Letter = text;
    letra->CenterIn(canvas.fontMetrics(), rect);
    letra->FinalSize = size;
    letra->Steps = 20 + data::Random(20);
    // The random velocity makes the letter drift into its centred place from Steps velocities
    // away.
    const int vy = data::Random(15) - 7;
    const int vx = data::Random(15) - 7;
    letra->Velocity = QPoint(vx, vy);
    letra->SizeStep = data::Random(3) - 1;
    letras_.push_back(std::move(letra));
    return *letras_.back();
}

void TAnimLetras::AddText(const QString& text, int x, int y, int size, const QRect& rect,
                          QPainter& canvas) {
    SetFontSize(canvas, size);
    std::vector<int> offsets;
    LetterOffsets(canvas, text, offsets);
    const int w = rect.width();
    const int h = rect.height();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // From a random point just outside one of the four sides.
        int x0 = 0;
        int y0 = 0;
        // The four cases start the letter beyond the top, left, right or bottom edge of rect, up
        // to 20 pixels out.
        switch (data::Random(4)) {
        case 0:
            x0 = rect.x() - 20 + data::Random(w + 40);
            y0 = rect.y() - data::Random(20);
            break;
        case 1:
            x0 = rect.x() - data::Random(20);
            y0 = rect.y() - 20 + data::Random(h + 40);
            break;
        case 2:
            x0 = Derecha(rect) + data::Random(20);
            y0 = rect.y() - 20 + data::Random(h + 40);
            break;
        default:
            x0 = rect.x() - 20 + data::Random(w + 40);
            y0 = Abajo(rect) + data::Random(20);
            break;
        }
        const int startSize = 1 + data::Random(100);
        // Letter i aims at x plus its left edge in the laid-out text, all letters on the same y.
        AddLetter(QString(text[i]), x0, y0, x + offsets[i + 1], y, startSize, size);
    }
}

template <typename F> void TAnimLetras::Recorrer(QPainter& canvas, F&& f) const {
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setBrush(Qt::NoBrush);
    for (const auto& letra : letras_) {
        QFont font = canvas.font();
        // A letter's own FontName overrides the group's.
        font.setFamily(letra->FontName.isEmpty() ? FontName : letra->FontName);
        canvas.setFont(font);
        f(*letra);
    }
}

void TAnimLetras::Draw(QPainter& canvas) {
    Paint(canvas);
    Step();
}

void TAnimLetras::Step() {
    // Done holds only if every letter is done; an empty set counts as done.
    Done = true;
    for (const auto& letra : letras_) {
        letra->Step();
        if (!letra->Done) Done = false;
    }
}

QRegion TAnimLetras::Zone(const QFont& font) const {
    QRegion zone;
    for (const auto& letra : letras_) {
        QFont own = font;
        own.setFamily(letra->FontName.isEmpty() ? FontName : letra->FontName);
        zone += letra->Bounds(own);
    }
    return zone;
}

void TAnimLetras::Paint(QPainter& canvas) const {
    Recorrer(canvas, [&](const TAnimLetra& letra) { letra.Paint(canvas, Contorno); });
}

void TAnimLetras::Advance(int frames) {
    if (frames <= 0) return;
    // Skips frames by removing steps; Done is left for the next Step to set.
    for (const auto& letra : letras_) letra->Steps = std::max(0, letra->Steps - frames);
}

int TAnimLetras::FramesLeft() const {
    int frames = 0;
    for (const auto& letra : letras_) frames = std::max(frames, letra->Steps);
    return frames;
}

void TAnimLetras::Clear() {
    if (letras_.empty()) return;
    letras_.clear();
    // Clearing an empty set leaves Done as it was.
    Done = true;
}

void TAnimLetras::Truncate(int count) {
    // Keeps the first count letters; a negative count, or one not below Count(), changes nothing.
    if (count >= 0 && count < Count()) letras_.erase(letras_.begin() + count, letras_.end());
}

} // namespace components
