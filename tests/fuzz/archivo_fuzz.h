// SPDX-License-Identifier: GPL-3.0-or-later
// The readers that open a file by name get the fuzzer's bytes through one
// in-memory file per process, reached by its /proc path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

inline std::string ArchivoDePrueba(const std::uint8_t* datos, std::size_t n, const char* nombre) {
    static const int fd = ::memfd_create(nombre, 0);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
    for (std::size_t hecho = 0; hecho < n;) {
        const ssize_t escritos = ::pwrite(fd, datos + hecho, n - hecho, off_t(hecho));
        if (escritos <= 0) std::abort();
        hecho += std::size_t(escritos);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}
