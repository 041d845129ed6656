// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that can be handed in: whatever measures time for a rule or a timed
// step takes one of these, the real tick counter in the program and a clock
// the test moves by hand in the tests.
#pragma once

#include <cstdint>
#include <functional>

#include "data/textos.h"

namespace data {

// A monotonic 32-bit millisecond tick counter; wrap-around is the caller's to
// handle with unsigned differences.
using TReloj = std::function<std::uint32_t()>;

// The real one: data::Tick.
inline TReloj RelojReal() { return [] { return Tick(); }; }

} // namespace data
