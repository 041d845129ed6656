// SPDX-License-Identifier: GPL-3.0-or-later
// The exit window's picture: a puzzle sheet on a warm evening sky with
// "GRACIAS" found and marked, a pencil laid beside it.
#pragma once

#include <QImage>

namespace arte {

inline constexpr int kAnchoDespedida = 350;
inline constexpr int kAltoDespedida = 330;

QImage Despedida();

} // namespace arte
