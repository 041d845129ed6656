// SPDX-License-Identifier: GPL-3.0-or-later
// A file-size limit for one test, as a full disk would make a write fail part
// way. While the guard lives SIGXFSZ is ignored, so a write past the limit
// fails with an error instead of ending the test; both are put back at the end.
#pragma once

#include <csignal>
#include <sys/resource.h>

class LimiteDeArchivo {
public:
    LimiteDeArchivo() : senal_(std::signal(SIGXFSZ, SIG_IGN)) { getrlimit(RLIMIT_FSIZE, &original_); }
    ~LimiteDeArchivo() {
        Quitar();
        std::signal(SIGXFSZ, senal_);
    }
    LimiteDeArchivo(const LimiteDeArchivo&) = delete;
    LimiteDeArchivo& operator=(const LimiteDeArchivo&) = delete;

    // Files can grow to this many bytes at most.
    void Poner(rlim_t bytes) {
        rlimit limite = original_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    void Quitar() { setrlimit(RLIMIT_FSIZE, &original_); }

private:
    using Manejador = void (*)(int);
    Manejador senal_;
    rlimit original_{};
};
