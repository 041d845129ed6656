// SPDX-License-Identifier: GPL-3.0-or-later
// Blowfish, as used for enciphered resource containers: ECB, 16 rounds, each
// 8-byte block read as two little-endian 32-bit words, the first being the
// left half.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace data {

class TBlowfish {
public:
    // Builds the key schedule. False for an empty key, a key of more than 255
    // bytes, or a weak key (one that leaves two equal entries in an S-box).
    bool Iniciar(std::string_view clave);

    void Cifrar(std::uint32_t& izquierda, std::uint32_t& derecha) const;
    void Descifrar(std::uint32_t& izquierda, std::uint32_t& derecha) const;

private:
    std::uint32_t F(std::uint32_t x) const;
    std::uint32_t p_[18];
    std::uint32_t s_[4][256];
};

// Deciphers a payload in place: every whole 8-byte block, then drops the fill
// bytes (the last byte counts those before it) and the count byte itself.
// False, with the payload left as it was, when the key is refused or the fill
// count does not fit the payload.
bool DescifrarCarga(std::vector<std::uint8_t>& carga, std::string_view clave);

// The writer's side: appends fill bytes and their count so the payload is a
// whole number of blocks, then enciphers it. False when the key is refused.
bool CifrarCarga(std::vector<std::uint8_t>& carga, std::string_view clave);

} // namespace data
