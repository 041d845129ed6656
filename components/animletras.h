// SPDX-License-Identifier: GPL-3.0-or-later
// Text animated letter by letter: every letter travels in a straight line, in
// a fixed number of frames, from a start point to its target while its font
// size moves from a start size to its final size. The owner draws the set
// once per frame over a background it has already painted.
//
// Font sizes are points on a 96-dpi canvas, the screen the game's pixel
// layout is made for, whatever the canvas's own resolution.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace components {

class TAnimLetra {
public:
    QPoint Velocity; // displacement per frame
    QPoint Target;   // final top-left corner of the text
    QString Letter;
    int FinalSize = 0;
    int SizeStep = 0;
    int Steps = 0;    // frames left before arrival
    QString FontName; // empty: the set's font
    bool Done = false;

    // The letter where it is now, at the painter's current font face: on the
    // way while Steps is above 0 (size held to 1..80), otherwise at the target
    // with the final size. A valid contorno first draws a one-pixel edge of
    // that colour around it. Nothing moves.
    void Paint(QPainter& canvas, const QColor& contorno = QColor()) const;
    // One frame: Paint, then Step.
    void Draw(QPainter& canvas, const QColor& contorno = QColor());
    // One step on; once it has been at its target for a step, it is Done.
    void Step();
    // Where it is now and at what size.
    QPoint Position() const;
    int Size() const;
    // What Paint covers, drawn in font at the letter's present size.
    QRect Bounds(QFont font) const;
    // The target that centres the letter in rect, measured with metrics.
    void CenterIn(const QFontMetrics& metrics, const QRect& rect);
};

class TAnimLetras {
public:
    explicit TAnimLetras(int capacity = 0);

    // Every letter has arrived; computed by Draw, set by Clear, and free for
    // the owner to set.
    bool Done = false;
    QString FontName = QStringLiteral("Arial");
    // When valid, every letter gets a one-pixel edge of this colour, so it
    // reads over any background whatever colour it is drawn in.
    QColor Contorno;

    int Count() const { return static_cast<int>(letras_.size()); }
    TAnimLetra& Letra(int i) const { return *letras_.at(i); }

    // A letter flying from the start point and size to the target in 20 to
    // 39 frames.
    TAnimLetra& AddLetter(const QString& text, int startX, int startY, int targetX, int targetY,
                          int startSize, int finalSize);
    // The text centred in rect (measured with the canvas's font), drifting in
    // from a random direction while growing or shrinking a little.
    TAnimLetra& AddCentered(QPainter& canvas, const QString& text, int size, const QRect& rect);
    // One letter per character of text, set at (x, y) at the given size, each
    // flying in from just outside rect.
    void AddText(const QString& text, int x, int y, int size, const QRect& rect, QPainter& canvas);
    // One frame of every letter in order: Paint, then Step.
    void Draw(QPainter& canvas);
    // Every letter one step on; Done once each has been a step at its target.
    void Step();
    // What Paint covers on a canvas whose font is font.
    QRegion Zone(const QFont& font) const;
    // Every letter where it is now, in order; nothing moves.
    void Paint(QPainter& canvas) const;
    // Every letter goes on by that many frames without being drawn: the
    // frames an owner that came late skips.
    void Advance(int frames);
    // The frames until the last letter reaches its target.
    int FramesLeft() const;
    // Removes every letter; Done. Nothing on an empty set.
    void Clear();
    // Removes the letters from position count on (the ones added last).
    void Truncate(int count);

private:
    // f on every letter in order, the canvas set to draw in the letter's font.
    template <typename F> void Recorrer(QPainter& canvas, F&& f) const;

    std::vector<std::unique_ptr<TAnimLetra>> letras_;
};

// The canvas's font at a size in points on a 96-dpi canvas.
void SetFontSize(QPainter& canvas, int size);

// offsets[0] := the text's length, offsets[1] := 0, offsets[i + 2] :=
// offsets[i + 1] + width of character i measured alone with the canvas's font;
// so character i sits at offsets[i + 1]. Returns the total width.
int LetterOffsets(QPainter& canvas, const QString& text, std::vector<int>& offsets);

} // namespace components
