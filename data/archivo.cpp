#include "data/archivo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "data/traduccion.h"

namespace data {

EInOutError ErrorDeArchivo(const char* formato, const std::string& ruta, int err) {
    char texto[1024];
    std::snprintf(texto, sizeof texto, formato, ruta.c_str());
    return EInOutError(std::string(texto) + " (" + std::strerror(err) + ")");
}

bool LeerArchivo(const std::string& ruta, std::string& contenido) {
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw ErrorDeArchivo(_("No se puede leer \"%s\""), ruta, errno);
    }
    std::string leido;
    char bloque[65536];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) leido.append(bloque, n);
    // A folder opens like a file and fails on the first read.
    const int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err != 0) throw ErrorDeArchivo(_("No se puede leer \"%s\""), ruta, err);
    contenido = std::move(leido);
    return true;
}

void EscribirArchivo(const std::string& ruta, std::string_view contenido) {
    const std::string temporal = ruta + ".tmp" + std::to_string(::getpid());
    auto fallo = [&](int err) {
        std::remove(temporal.c_str());
        return ErrorDeArchivo(_("No se puede escribir \"%s\""), ruta, err);
    };
    std::FILE* f = std::fopen(temporal.c_str(), "wb");
    if (!f) throw fallo(errno);
    int err = 0;
    if (std::fwrite(contenido.data(), 1, contenido.size(), f) != contenido.size()) err = errno;
    if (err == 0 && (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0)) err = errno;
    if (std::fclose(f) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(temporal.c_str(), ruta.c_str()) != 0) err = errno;
    if (err != 0) throw fallo(err);
}

} // namespace data
