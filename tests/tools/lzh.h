// SPDX-License-Identifier: GPL-3.0-or-later
// Just enough of the .lzh archive format to take the first member of an
// archive apart and to wrap a compressed stream as a one-member archive, with
// header levels 0, 1 and 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lzh {

using Bytes = std::vector<std::uint8_t>;

// CRC-16 of the members' original data (polynomial 0x8005, reflected).
inline std::uint16_t Crc16(const Bytes& datos) {
    std::uint16_t crc = 0;
    for (std::uint8_t b : datos) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

struct Miembro {
    int nivel = -1;
    std::string metodo;
    Bytes comprimido;
    std::uint32_t original = 0;
    std::uint16_t crc = 0;
};

inline std::uint32_t U16(const Bytes& b, std::size_t p) { return b.at(p) | b.at(p + 1) << 8; }
inline std::uint32_t U32(const Bytes& b, std::size_t p) { return U16(b, p) | U16(b, p + 2) << 16; }

inline std::optional<Miembro> PrimerMiembro(const Bytes& a) {
    if (a.size() < 24) return {};
    Miembro m;
    m.nivel = a[20];
    m.metodo.assign(a.begin() + 2, a.begin() + 7);
    std::uint32_t comprimido = U32(a, 7);
    m.original = U32(a, 11);
    std::size_t inicio;
    if (m.nivel == 2) {
        inicio = U16(a, 0);
        m.crc = std::uint16_t(U16(a, 21));
    } else {
        const std::size_t base = std::size_t(a[0]) + 2;
        const std::size_t largoNombre = a[21];
        m.crc = std::uint16_t(U16(a, 22 + largoNombre));
        inicio = base;
        if (m.nivel == 1) {
            // Extended headers follow the base header and count in the packed size.
            for (std::size_t siguiente = U16(a, base - 2); siguiente != 0;) {
                inicio += siguiente;
                comprimido -= std::uint32_t(siguiente);
                siguiente = U16(a, inicio - 2);
            }
        }
    }
    if (inicio + comprimido > a.size()) return {};
    m.comprimido.assign(a.begin() + std::ptrdiff_t(inicio), a.begin() + std::ptrdiff_t(inicio + comprimido));
    return m;
}

inline void Poner16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void Poner32(Bytes& b, std::uint32_t v) {
    Poner16(b, v & 0xFFFF);
    Poner16(b, v >> 16);
}

// A one-member "-lh5-" archive, closed with the end mark.
inline Bytes Archivo(int nivel, const std::string& nombre, const Bytes& original, const Bytes& comprimido) {
    Bytes h;
    const std::uint32_t fecha = nivel == 2 ? 1700000000u : 0x5A2C6000u; // Unix time, or DOS date and time
    auto comun = [&] {
        for (char c : std::string("-lh5-")) h.push_back(std::uint8_t(c));
        Poner32(h, std::uint32_t(comprimido.size()));
        Poner32(h, std::uint32_t(original.size()));
        Poner32(h, fecha);
        h.push_back(0x20);
        h.push_back(std::uint8_t(nivel));
    };
    if (nivel == 2) {
        Poner16(h, 0); // total header size, filled in below
        comun();
        Poner16(h, Crc16(original));
        h.push_back('U');
        Poner16(h, std::uint32_t(3 + nombre.size())); // the file name header
        h.push_back(0x01);
        h.insert(h.end(), nombre.begin(), nombre.end());
        Poner16(h, 0);
        h[0] = std::uint8_t(h.size());
        h[1] = std::uint8_t(h.size() >> 8);
    } else {
        h.push_back(0); // header size
        h.push_back(0); // header checksum
        comun();
        h.push_back(std::uint8_t(nombre.size()));
        h.insert(h.end(), nombre.begin(), nombre.end());
        Poner16(h, Crc16(original));
        if (nivel == 1) {
            h.push_back('U');
            Poner16(h, 0); // no extended headers
        }
        h[0] = std::uint8_t(h.size() - 2);
        std::uint8_t suma = 0;
        for (std::size_t i = 2; i < h.size(); ++i) suma = std::uint8_t(suma + h[i]);
        h[1] = suma;
    }
    h.insert(h.end(), comprimido.begin(), comprimido.end());
    h.push_back(0);
    return h;
}

} // namespace lzh
