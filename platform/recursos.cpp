// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recursos.h"

#include "platform/reproductor.h"
#include "platform/riff.h"

namespace platform {

void TWave::Play(unsigned flags) const {
    // kSndMemory is always added because Datos is always a whole image in memory.
    flags |= kSndMemory;
    Reproductor& reproductor = Reproductor::Instancia();
    // With kSndNoStop, a sound already playing wins and this one is dropped.
    if ((flags & kSndNoStop) && reproductor.Sonando()) return;
    const auto formato = LeerFormatoWave(Datos.data(), Datos.size());
    // An image whose format cannot be read still stops the sound in progress rather than leaving
    // it playing.
    if (!formato) {
        reproductor.Parar();
        return;
    }
    // Only the data chunk is copied, at the offset and length LeerFormatoWave found.
    const QByteArray muestras(reinterpret_cast<const char*>(Datos.data()) + formato->inicioDatos,
                              qsizetype(formato->bytesDatos));
    reproductor.Tocar(muestras, *formato, flags & kSndLoop);
}

std::unique_ptr<QImage> GetBitmap(const data::TStreams& streams, std::string_view key) {
    data::TMemoryStream temporal;
    streams.GetStream(key, temporal);
    auto imagen = std::make_unique<QImage>();
    // An empty stream leaves a null image without trying to decode it.
    if (!temporal.Datos.empty())
        imagen->loadFromData(temporal.Datos.data(), int(temporal.Datos.size()), "BMP");
    return imagen;
}

std::unique_ptr<TWave> GetWave(const data::TStreams& streams, std::string_view key) {
    auto wave = std::make_unique<TWave>();
    streams.GetStream(key, *wave);
    return wave;
}

} // namespace platform
