// SPDX-License-Identifier: GPL-3.0-or-later
// The one sound player of the program: a new sound replaces the one playing,
// as with the platform's own player.
#pragma once

#include <QByteArray>
#include <QObject>

#include "platform/riff.h"

class QAudioSink;

namespace platform {

class FuentePcm;

class Reproductor : public QObject {
    Q_OBJECT
public:
    // The player, created on first use and freed with the application.
    static Reproductor& Instancia();

    void Tocar(const QByteArray& muestras, const TFormatoWave& formato, bool repetir);
    void Parar();
    bool Sonando() const;

private:
    explicit Reproductor(QObject* padre) : QObject(padre) {}
    void AlCambiarEstado();

    QAudioSink* salida_ = nullptr;
    FuentePcm* fuente_ = nullptr;
};

} // namespace platform
