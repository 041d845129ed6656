// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the locale variables for one test and puts every one back after it;
// the catalog is bound again both times, as the program does at start.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "data/traduccion.h"

class EntornoIdioma {
public:
    explicit EntornoIdioma(const std::map<std::string, std::string>& valores) {
        for (const char* v : kVariables) {
            const char* antes = std::getenv(v);
            antes_[v] = antes ? std::optional<std::string>(antes) : std::nullopt;
            unsetenv(v);
        }
        for (const auto& [v, valor] : valores) setenv(v.c_str(), valor.c_str(), 1);
        data::IniciarCatalogo();
    }
    ~EntornoIdioma() {
        for (const auto& [v, valor] : antes_) {
            if (valor) setenv(v.c_str(), valor->c_str(), 1);
            else unsetenv(v.c_str());
        }
        data::IniciarCatalogo();
    }
    EntornoIdioma(const EntornoIdioma&) = delete;
    EntornoIdioma& operator=(const EntornoIdioma&) = delete;

private:
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> antes_;
};
