// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge's place in the main window. The window draws the bar into
// its own picture; this widget only marks where the bar is, and tells what the
// bar says in words: the seconds left (the red part) and the points written
// on it, to assistive technology as a value and to the pointer as a tooltip.
// It reads the round when asked, so what it tells is never older than the
// round.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace app {

struct TLecturaGauge {
    bool ConReloj = true; // a timed round: the bar shows the time left
    int Segundos = 0;     // left
    int Limite = 0;       // the seconds a full bar stands for
    int Puntos = 0;
};

// What the gauge says, through the catalog: the seconds left, where the bar
// shows them, and the points; only the points in an untimed round.
QString TextoGauge(const TLecturaGauge& lectura);

class TGauge : public QWidget {
    Q_OBJECT
public:
    // Reads the round; nothing while no round is on show.
    using TLector = std::function<std::optional<TLecturaGauge>()>;

    explicit TGauge(QWidget* parent);
    void FijarLector(TLector lector) { lector_ = std::move(lector); }
    std::optional<TLecturaGauge> Lectura() const { return lector_ ? lector_() : std::nullopt; }

private:
    TLector lector_;
};

} // namespace app
