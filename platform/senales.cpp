// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/senales.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// The handler may only write to a descriptor; the read end wakes the loop.
int tuberia[2] = {-1, -1};

// Runs in signal context, so it only writes one byte to the socket; the reader ignores its value
// and the write result is dropped.
extern "C" void AlRecibirSenal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(tuberia[0], &byte, 1);
}

} // namespace

void AlPedirseElFin(std::function<void()> accion) {
    // If the pair cannot be made, no handler is installed and the three signals keep their default
    // action. CLOEXEC keeps both ends out of programs the game starts.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tuberia) != 0) return;
    // The notifier is parented to the application object, which must already exist, and it watches
    // the end the handler does not write to.
    auto* aviso = new QSocketNotifier(tuberia[1], QSocketNotifier::Read, QCoreApplication::instance());
    // Each byte read runs accion once, so two signals in a row call it twice.
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [accion = std::move(accion)] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(tuberia[1], &byte, 1);
        accion();
    });
    struct sigaction sa = {};
    sa.sa_handler = AlRecibirSenal;
    sigemptyset(&sa.sa_mask);
    // With SA_RESTART, system calls that a signal interrupts resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    for (int senal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(senal, &sa, nullptr);
}

} // namespace platform
