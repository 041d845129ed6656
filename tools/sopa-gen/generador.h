// sopa-gen's work: read the topic set or word list, build the puzzles, print them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sopagen {

// Exit status: 0 done, 1 an unreadable file or a topic set without categories,
// 2 a bad argument.
int Ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace sopagen
