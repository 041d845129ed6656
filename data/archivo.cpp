// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/archivo.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h> // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include "data/traduccion.h"

namespace data {
namespace {

// The file a path finally names: a symbolic link is followed to its target, so
// a save replaces the target and keeps the link.
std::string Destino(const std::string& ruta, int& err) {
    std::string actual = ruta;
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st;
        if (::lstat(actual.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return actual;
        char enlace[PATH_MAX];
        const ssize_t n = ::readlink(actual.c_str(), enlace, sizeof enlace - 1);
        if (n < 0) break;
        std::string objetivo(enlace, static_cast<std::size_t>(n));
        if (objetivo.empty() || objetivo[0] != '/') {
            const auto barra = actual.rfind('/');
            objetivo = (barra == std::string::npos ? std::string() : actual.substr(0, barra + 1)) + objetivo;
        }
        actual = std::move(objetivo);
    }
    err = ELOOP;
    return ruta;
}

std::string Carpeta(const std::string& archivo) {
    const auto barra = archivo.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : archivo.substr(0, barra);
}

// Makes the rename itself durable.
void SincronizarCarpeta(const std::string& carpeta) {
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

EInOutError ErrorDeArchivo(const char* formato, const std::string& ruta, int err) {
    char texto[1024];
    std::snprintf(texto, sizeof texto, formato, ruta.c_str());
    return EInOutError(std::string(texto) + " (" + std::strerror(err) + ")");
}

bool LeerArchivo(const std::string& ruta, std::string& contenido, std::size_t limite) {
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw ErrorDeArchivo(_("No se puede leer \"%s\""), ruta, errno);
    }
    std::string leido;
    char bloque[65536];
    std::size_t n;
    while (leido.size() < limite &&
           (n = std::fread(bloque, 1, std::min(sizeof bloque, limite - leido.size()), f)) > 0)
        leido.append(bloque, n);
    // A folder opens like a file and fails on the first read.
    const int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err != 0) throw ErrorDeArchivo(_("No se puede leer \"%s\""), ruta, err);
    contenido = std::move(leido);
    return true;
}

namespace {

// Writes the contents to a temporary file beside destino and makes them
// durable; the temporary file's path, or err set (and nothing left behind).
// viejo: the file being replaced, whose permission bits and owner the new
// one keeps; nullptr for a new file, whose mode the umask decides.
// The temporary files of earlier saves of destino whose process is gone (a
// save killed half way) are removed: without this one more would stay
// behind with every such kill. Those of a process still running are its own.
void QuitarTemporalesHuerfanos(const std::string& destino) {
    const std::string carpeta = Carpeta(destino);
    const std::string prefijo = destino.substr(destino.rfind('/') + 1) + ".tmp";
    DIR* d = ::opendir(carpeta.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nombre(e->d_name);
        if (nombre.size() <= prefijo.size() || nombre.substr(0, prefijo.size()) != prefijo) continue;
        const std::string_view cifras = nombre.substr(prefijo.size());
        if (cifras.size() > 10 || cifras.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const long pid = std::stol(std::string(cifras));
        if (pid <= 0 || pid > INT_MAX || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::remove((carpeta + "/" + std::string(nombre)).c_str());
    }
    ::closedir(d);
}

std::string EscribirTemporal(const std::string& destino, std::string_view contenido,
                             const struct stat* viejo, int& err) {
    QuitarTemporalesHuerfanos(destino);
    const std::string temporal = destino + ".tmp" + std::to_string(::getpid());
    const mode_t modo = viejo ? (viejo->st_mode & 07777) : 0666;
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modo);
    if (fd < 0) {
        err = errno;
        return {};
    }
    if (viejo) {
        // The owner only matters when root saves somebody else's file; a
        // failure keeps ours, which is all an ordinary user can have.
        if (::fchown(fd, viejo->st_uid, viejo->st_gid) != 0) {}
        if (::fchmod(fd, modo) != 0) err = errno;
    }
    std::size_t escrito = 0;
    while (err == 0 && escrito < contenido.size()) {
        const ssize_t n = ::write(fd, contenido.data() + escrito, contenido.size() - escrito);
        if (n < 0) {
            if (errno != EINTR) err = errno;
        } else {
            escrito += static_cast<std::size_t>(n);
        }
    }
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) std::remove(temporal.c_str());
    return temporal;
}

// Renames without replacing: 0, or the reason (EEXIST when destino is taken).
// Where the file system cannot refuse in the rename itself, a hard link does
// the same: it fails on an existing name.
int RenombrarSinReemplazar(const std::string& temporal, const std::string& destino) {
    if (::renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(temporal.c_str(), destino.c_str()) != 0) return errno;
    std::remove(temporal.c_str());
    return 0;
}

} // namespace

void EscribirArchivo(const std::string& ruta, std::string_view contenido) {
    auto error = [&](int err) { return ErrorDeArchivo(_("No se puede escribir \"%s\""), ruta, err); };
    int err = 0;
    const std::string destino = Destino(ruta, err);
    if (err != 0) throw error(err);

    // What the old file was, the new one stays: its permission bits and
    // owner. A read-only file is refused, not replaced (the rename would
    // otherwise succeed wherever the folder is writable).
    struct stat viejo;
    const bool existia = ::stat(destino.c_str(), &viejo) == 0;
    if (existia) {
        if (S_ISDIR(viejo.st_mode)) throw error(EISDIR);
        if ((viejo.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(destino.c_str(), W_OK) != 0)
            throw error(EACCES);
    }

    const std::string temporal = EscribirTemporal(destino, contenido, existia ? &viejo : nullptr, err);
    if (err == 0 && std::rename(temporal.c_str(), destino.c_str()) != 0) {
        err = errno;
        std::remove(temporal.c_str());
    }
    if (err != 0) throw error(err);
    SincronizarCarpeta(Carpeta(destino));
}

void EscribirArchivoNuevo(const std::string& ruta, std::string_view contenido) {
    auto error = [&](int err) { return ErrorDeArchivo(_("No se puede escribir \"%s\""), ruta, err); };
    // Anything at the path counts, a dangling link too.
    struct stat st;
    if (::lstat(ruta.c_str(), &st) == 0) throw error(EEXIST);
    int err = 0;
    const std::string temporal = EscribirTemporal(ruta, contenido, nullptr, err);
    if (err == 0) err = RenombrarSinReemplazar(temporal, ruta);
    if (err != 0) {
        std::remove(temporal.c_str());
        throw error(err);
    }
    SincronizarCarpeta(Carpeta(ruta));
}

} // namespace data
