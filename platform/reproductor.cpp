// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reproductor.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <algorithm>
#include <cstring>

namespace platform {

// Serves the samples to the audio sink, from the start again when repeating.
class FuentePcm : public QIODevice {
public:
    FuentePcm(QByteArray muestras, bool repetir, QObject* padre)
        : QIODevice(padre), muestras_(std::move(muestras)), repetir_(repetir) {}

    bool isSequential() const override { return true; }
    // When repeating, a whole copy of the samples always counts as available, so the sink never
    // sees an end; otherwise only what remains after pos_.
    qint64 bytesAvailable() const override {
        return (repetir_ ? muestras_.size() : muestras_.size() - pos_) + QIODevice::bytesAvailable();
    }

protected:
    // Fills up to max bytes, wrapping to the start when repeating, so one call can span the loop
    // point; without repeating it returns 0 once the samples are used up. Tocar never builds a
    // source with no samples, which the repeating wrap needs to make progress.
    qint64 readData(char* datos, qint64 max) override {
        qint64 hecho = 0;
        while (hecho < max) {
            if (pos_ == muestras_.size()) {
                if (!repetir_) break;
                pos_ = 0;
            }
            const qint64 n = std::min(max - hecho, muestras_.size() - pos_);
            std::memcpy(datos + hecho, muestras_.constData() + pos_, size_t(n));
            pos_ += n;
            hecho += n;
        }
        return hecho;
    }
    // The source is read-only; writes are refused.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray muestras_;
    bool repetir_;
    qint64 pos_ = 0;
};

namespace {

// The float flag takes precedence over the bit depth; any depth other than 8 or 16 is passed as
// 32-bit integers.
QAudioFormat FormatoQt(const TFormatoWave& f) {
    QAudioFormat q;
    q.setChannelCount(f.canales);
    q.setSampleRate(f.muestrasPorSegundo);
    if (f.flotante)
        q.setSampleFormat(QAudioFormat::Float);
    else if (f.bitsPorMuestra == 8)
        q.setSampleFormat(QAudioFormat::UInt8);
    else if (f.bitsPorMuestra == 16)
        q.setSampleFormat(QAudioFormat::Int16);
    else
        q.setSampleFormat(QAudioFormat::Int32);
    return q;
}

} // namespace

Reproductor& Reproductor::Instancia() {
    // The QPointer turns null if the player is deleted, for instance with the application object
    // that owns it, and a new one is then made at the next call.
    static QPointer<Reproductor> instancia;
    if (!instancia) instancia = new Reproductor(QCoreApplication::instance());
    return *instancia;
}

void Reproductor::Tocar(const QByteArray& muestras, const TFormatoWave& formato, bool repetir) {
    // Any previous sound stops first, so at most one sink and one source exist; empty samples then
    // leave silence.
    Parar();
    if (muestras.isEmpty()) return;
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
    const QAudioFormat q = FormatoQt(formato);
    if (dispositivo.isNull() || !dispositivo.isFormatSupported(q)) return; // silence, as without a sound card
    // The source and the sink are children of the player, and Parar schedules both for deletion.
    fuente_ = new FuentePcm(muestras, repetir, this);
    fuente_->open(QIODevice::ReadOnly);
    salida_ = new QAudioSink(dispositivo, q, this);
    connect(salida_, &QAudioSink::stateChanged, this, &Reproductor::AlCambiarEstado);
    salida_->start(fuente_);
}

// A sound that has run out frees its sink; so does a device error.
void Reproductor::AlCambiarEstado() {
    // salida_ may already have been cleared by Parar.
    if (!salida_) return;
    const QAudio::State estado = salida_->state();
    // Idle means the source ran out of data, which ends a sound that does not repeat; a stop
    // without an error comes from Parar itself, which has already released everything.
    if (estado == QAudio::IdleState || (estado == QAudio::StoppedState && salida_->error() != QAudio::NoError))
        Parar();
}

void Reproductor::Parar() {
    if (salida_) {
        // Disconnected before stop, so the state change that stop causes does not call
        // AlCambiarEstado back into Parar.
        salida_->disconnect(this);
        salida_->stop();
        // deleteLater rather than delete, since Parar can run inside the sink's own stateChanged
        // signal.
        salida_->deleteLater();
        salida_ = nullptr;
    }
    if (fuente_) {
        fuente_->deleteLater();
        fuente_ = nullptr;
    }
}

// Only ActiveState counts: an idle or suspended sink is not sounding, and this is what kSndNoStop
// in TWave::Play tests.
bool Reproductor::Sonando() const { return salida_ && salida_->state() == QAudio::ActiveState; }

} // namespace platform
