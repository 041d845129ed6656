// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "data/blowfish.h"
#include "data/dalini.h"
#include "data/lh5.h"
#include "data/textos.h"
#include "data/traduccion.h"

namespace data {
namespace {

constexpr std::uint8_t kMarcaComprimido = 38; // '&'
constexpr std::uint8_t kMarcaCifrado = 42;    // '*'
// The eight bytes every archive opens with, compressed or not, checked by EmpiezaConFirma before
// any field is read and written first by ImagenContenedor.
constexpr std::uint8_t kFirma[8] = {0x4D, 0x5A, 0xFE, 0x00, 0x21, 0x0B, 0x0F, 0x80};
// The largest archive a container may hold once decompressed. The game's own
// pictures and sounds come to a few MiB; a larger claim is a damaged or hostile
// file, refused before any memory is spent on it.
constexpr std::uint64_t kMaxArchivo = 64u << 20;
// The most a compressed byte may claim to expand to, which refuses a large
// claim in a small file at once.
constexpr std::uint64_t kMaxExpansion = 8192;
// Slack added to the expansion bound so a small compressed payload may still claim a modest
// archive: with 100 compressed bytes the largest accepted size is 100 × 8192 + 65536 = 884736
// bytes.
constexpr std::uint64_t kHolguraExpansion = 64 * 1024;
// Every entry takes at least its two size fields.
constexpr std::size_t kMinEntrada = 2 + 4;

// Reads little-endian integers from a byte range, failing past its end.
class Lector {
public:
    Lector(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    std::size_t Quedan() const { return n_ - pos_; }
    // On success p points into the borrowed range, with nothing copied, and the position moves n
    // bytes; on failure neither p nor the position changes.
    bool Bytes(std::size_t n, const std::uint8_t*& p) {
        if (n > Quedan()) return false;
        p = d_ + pos_;
        pos_ += n;
        return true;
    }
    bool U16(std::uint16_t& v) {
        const std::uint8_t* p;
        if (!Bytes(2, p)) return false;
        v = std::uint16_t(p[0] | p[1] << 8);
        return true;
    }
    bool I32(std::int32_t& v) {
        const std::uint8_t* p;
        if (!Bytes(4, p)) return false;
        // Assembled unsigned and then cast, so a set top bit yields a negative value, which the
        // callers reject as a size or a count.
        v = std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                         std::uint32_t(p[3]) << 24);
        return true;
    }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t pos_ = 0;
};

bool EmpiezaConFirma(const std::vector<std::uint8_t>& d) {
    return d.size() >= sizeof kFirma && std::memcmp(d.data(), kFirma, sizeof kFirma) == 0;
}

// Reads the file in 64 KiB chunks until fread returns zero, then checks ferror to tell end of file
// from a failed read; either failure throws EInOutError with the path and the system's message.
std::vector<std::uint8_t> LeerArchivoEntero(const std::string& path) {
    auto fallo = [&](int err) {
        char buf[1024];
        std::snprintf(buf, sizeof buf, _("No se puede leer \"%s\""), path.c_str());
        return EInOutError(std::string(buf) + " (" + std::strerror(err) + ")");
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) throw fallo(errno);
    std::vector<std::uint8_t> todo;
    std::uint8_t buf[65536];
    std::size_t leidos;
    while ((leidos = std::fread(buf, 1, sizeof buf, f.get())) > 0) todo.insert(todo.end(), buf, buf + leidos);
    // When errno holds no code, EIO stands in so the message still names a cause.
    if (std::ferror(f.get())) throw fallo(errno ? errno : EIO);
    return todo;
}

void PonerU16(std::vector<std::uint8_t>& d, std::uint16_t v) {
    d.push_back(std::uint8_t(v));
    d.push_back(std::uint8_t(v >> 8));
}

void PonerI32(std::vector<std::uint8_t>& d, std::int32_t v) {
    for (int k = 0; k < 4; ++k) d.push_back(std::uint8_t(std::uint32_t(v) >> (8 * k)));
}

} // namespace

EArchivoIncorrecto::EArchivoIncorrecto() : std::runtime_error(_("Archivo incorrecto")) {}

void TMemoryStream::Write(const std::uint8_t* bytes, std::size_t n) {
    // A position past the end first pads the gap with zero bytes; then the part before the end is
    // overwritten and the rest appended, so 4 bytes at Position 1 of a 3-byte buffer overwrite 2
    // and append 2.
    if (Position > Datos.size()) Datos.resize(Position);
    const std::size_t encima = std::min(n, Datos.size() - Position);
    std::copy(bytes, bytes + encima, Datos.begin() + std::ptrdiff_t(Position));
    Datos.insert(Datos.end(), bytes + encima, bytes + n);
    Position += n;
}

// The handler runs before the throw, so it can report the damaged file while the object still
// holds its last good contents.
void TStreams::ErrorDeFormato() {
    if (OnError) OnError(*this);
    throw EArchivoIncorrecto();
}

void TStreams::LoadFromFile(const std::string& path) {
    LoadFromMemory(LeerArchivoEntero(path));
    FileName = path;
}

void TStreams::LoadFromMemory(const std::vector<std::uint8_t>& archivo) {
    if (archivo.size() < 2) ErrorDeFormato();
    const bool comprimido = archivo[0] == kMarcaComprimido;
    const bool cifrado = archivo[1] == kMarcaCifrado;
    std::vector<std::uint8_t> carga(archivo.begin() + 2, archivo.end());

    std::string clave = Clave;
    if (cifrado) {
        // The handler may replace the key; only a key that leads to a complete load is kept in
        // Clave.
        if (OnClave) OnClave(*this, clave);
        if (!DescifrarCarga(carga, clave)) ErrorDeFormato();
    }

    std::vector<std::uint8_t> archivado;
    if (comprimido) {
        Lector lector(carga.data(), carga.size());
        std::int32_t tamano;
        if (!lector.I32(tamano) || tamano < 0) ErrorDeFormato();
        const std::uint64_t comprimidos = lector.Quedan();
        if (std::uint64_t(tamano) > kMaxArchivo ||
            std::uint64_t(tamano) > comprimidos * kMaxExpansion + kHolguraExpansion)
            ErrorDeFormato();
        // The first chunk already shows the signature and the entry count:
        // a stream that decodes to anything else stops there.
        auto pareceArchivo = [tamano](const std::vector<std::uint8_t>& inicio) {
            if (!EmpiezaConFirma(inicio)) return false;
            Lector trozo(inicio.data() + sizeof kFirma, inicio.size() - sizeof kFirma);
            std::int32_t cuenta;
            if (!trozo.I32(cuenta)) return true; // a tiny archive: left to the full reading
            // A count that would need more than six bytes per entry within the declared size
            // cannot be real; for a 600-byte archive at most 100 entries pass.
            return cuenta >= 0 && std::uint64_t(cuenta) <= std::uint64_t(tamano) / kMinEntrada;
        };
        try {
            archivado = Lh5Descomprimir(carga.data() + 4, comprimidos, std::size_t(tamano), pareceArchivo);
        } catch (const ELh5Corrupto&) {
            ErrorDeFormato();
        }
    } else {
        if (!EmpiezaConFirma(carga)) ErrorDeFormato();
        archivado = std::move(carga);
    }
    // Entries are replaced only when the whole archive parses, and the key and flags below follow,
    // so a failure anywhere leaves the previous container as it was.
    LeerArchivo(archivado);

    Clave = clave;
    Comprimido = comprimido;
    Cifrado = cifrado;
}

void TStreams::LeerArchivo(const std::vector<std::uint8_t>& archivo) {
    if (!EmpiezaConFirma(archivo)) ErrorDeFormato();
    Lector lector(archivo.data() + sizeof kFirma, archivo.size() - sizeof kFirma);
    std::int32_t cuenta;
    if (!lector.I32(cuenta) || cuenta < 0) ErrorDeFormato();
    // Each entry needs at least six bytes, so the count is bounded before reserving: 60 remaining
    // bytes allow at most 10 entries.
    if (std::size_t(cuenta) > lector.Quedan() / kMinEntrada) ErrorDeFormato();

    decltype(entries_) leidas;
    leidas.reserve(std::size_t(cuenta));
    for (std::int32_t i = 0; i < cuenta; ++i) {
        std::uint16_t largoClave;
        const std::uint8_t* clave;
        std::int32_t tamano;
        const std::uint8_t* datos;
        // Each entry is a 16-bit key length, the key bytes, a 32-bit data size and the data; a
        // negative size or any field running past the end refuses the whole file.
        if (!lector.U16(largoClave) || !lector.Bytes(largoClave, clave) || !lector.I32(tamano) || tamano < 0 ||
            !lector.Bytes(std::size_t(tamano), datos))
            ErrorDeFormato();
        leidas.emplace_back(std::string(reinterpret_cast<const char*>(clave), largoClave),
                            std::vector<std::uint8_t>(datos, datos + tamano));
    }
    entries_ = std::move(leidas);
}

void TStreams::GetStream(std::string_view key, TMemoryStream& target) const {
    if (key.empty()) return;
    // Keys match ignoring case through AnsiMismoTexto; with duplicate keys only the first in file
    // order is copied.
    for (const auto& [clave, datos] : entries_) {
        if (AnsiMismoTexto(clave, key)) {
            target.Write(datos.data(), datos.size());
            break;
        }
    }
    // Rewound even when no key matched, so the caller always reads from the start.
    target.Position = 0;
}

std::vector<std::uint8_t> ImagenContenedor(const std::vector<TEntrada>& entradas, bool comprimir,
                                           std::string_view clave) {
    // Writes exactly the layout LeerArchivo reads: signature, 32-bit entry count, then each
    // entry's key length, key, data size and data.
    std::vector<std::uint8_t> archivo(std::begin(kFirma), std::end(kFirma));
    if (entradas.size() > 0x7FFFFFFF) throw std::invalid_argument("demasiadas entradas");
    PonerI32(archivo, std::int32_t(entradas.size()));
    for (const TEntrada& e : entradas) {
        if (e.clave.size() > 0xFFFF) throw std::invalid_argument("clave demasiado larga: " + e.clave.substr(0, 40));
        if (e.datos.size() > 0x7FFFFFFF) throw std::invalid_argument("entrada demasiado grande: " + e.clave);
        PonerU16(archivo, std::uint16_t(e.clave.size()));
        archivo.insert(archivo.end(), e.clave.begin(), e.clave.end());
        PonerI32(archivo, std::int32_t(e.datos.size()));
        archivo.insert(archivo.end(), e.datos.begin(), e.datos.end());
    }
    if (archivo.size() > 0x7FFFFFFF) throw std::invalid_argument("contenedor demasiado grande");

    std::vector<std::uint8_t> carga;
    if (comprimir) {
        PonerI32(carga, std::int32_t(archivo.size()));
        const std::vector<std::uint8_t> lh5 = Lh5Comprimir(archivo.data(), archivo.size());
        carga.insert(carga.end(), lh5.begin(), lh5.end());
    } else {
        carga = std::move(archivo);
    }
    // Encipherment covers the whole payload, size prefix included, which is why the reader
    // deciphers before reading that size.
    if (!clave.empty() && !CifrarCarga(carga, clave)) throw std::invalid_argument("clave de cifrado rechazada");

    // The two marker bytes are added last and in the clear; a zero byte means that step was not
    // taken.
    carga.insert(carga.begin(), {comprimir ? kMarcaComprimido : std::uint8_t(0),
                                 clave.empty() ? std::uint8_t(0) : kMarcaCifrado});
    return carga;
}

} // namespace data
