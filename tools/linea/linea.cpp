// SPDX-License-Identifier: GPL-3.0-or-later
#include "linea.h"

#include <getopt.h>

#include "data/textos.h"
#include "data/traduccion.h"

namespace linea {

std::optional<std::vector<std::string>> LeerOpciones(const std::string& programa,
                                                     const std::vector<std::string>& args,
                                                     const std::vector<TOpcion>& opciones,
                                                     const TLeerOpcion& leer) {
    // An option without a short form answers 256 + its index, above every letter.
    constexpr int kSinCorta = 256;
    std::string cortas;
    std::vector<option> largas;
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        const TOpcion& o = opciones[i];
        if (o.Corta != '\0') {
            cortas += o.Corta;
            if (o.ConValor) cortas += ':';
        }
        largas.push_back({o.Nombre, o.ConValor ? required_argument : no_argument, nullptr,
                          o.Corta != '\0' ? o.Corta : kSinCorta + static_cast<int>(i)});
    }
    largas.push_back({nullptr, 0, nullptr, 0});

    // getopt_long reorders the pointers of argv: it gets a copy of its own,
    // whose strings live in 'textos' for the whole reading.
    std::vector<std::string> textos;
    textos.reserve(args.size() + 1);
    textos.push_back(programa);
    textos.insert(textos.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : textos)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(textos.size());

    // getopt keeps its place between calls: 0 makes glibc start over entirely,
    // forgetting a reading that stopped halfway.
    optind = 0;
    opterr = 1;
    for (int c;
         (c = getopt_long(argc, argv.data(), cortas.c_str(), largas.data(), nullptr)) != -1;) {
        if (c == '?') return std::nullopt;
        std::size_t indice = 0;
        if (c >= kSinCorta) {
            indice = static_cast<std::size_t>(c - kSinCorta);
        } else {
            while (opciones[indice].Corta != c)
                ++indice;
        }
        if (!leer(indice, optarg ? optarg : "")) return std::nullopt;
    }
    return std::vector<std::string>(argv.begin() + optind, argv.begin() + argc);
}

int ErrorDeUso(std::ostream& err, const std::string& programa, const std::string& error) {
    if (!error.empty()) err << programa << ": " << error << '\n';
    err << data::Formato(_("Pruebe «%s --help» para más información."), programa) << '\n';
    return kErrorUso;
}

} // namespace linea
