// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program asked by the system: SIGTERM (a logout, kill),
// SIGINT (Ctrl+C in the terminal that started the game) and SIGHUP (that
// terminal closed) reach the window thread as an ordinary call, so the game
// can end the way its close button ends it and keep what it saves then.
#pragma once

#include <functional>

namespace platform {

// From now on each of those signals runs accion in the window thread, from the
// event loop. Call once, after the application object exists.
void AlPedirseElFin(std::function<void()> accion);

} // namespace platform
