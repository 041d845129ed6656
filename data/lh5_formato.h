// SPDX-License-Identifier: GPL-3.0-or-later
// Constants of the lh5 bit stream, shared by the decoder and the encoder.
#pragma once

namespace data::lh5 {

constexpr int kBitsVentana = 13;
constexpr int kVentana = 1 << kBitsVentana; // 8 KiB sliding window
constexpr int kMinCoincidencia = 3;
constexpr int kMaxCoincidencia = 256;
constexpr int kMaxBits = 16;                // longest Huffman code

// Literal/length code: 256 literals, then lengths 3 to 256.
constexpr int kNC = 256 + kMaxCoincidencia - kMinCoincidencia + 1; // 510
constexpr int kBitsCuentaC = 9;
// Position code: symbol j stands for a distance - 1 of j - 1 extra bits.
constexpr int kNP = kBitsVentana + 1; // 14
constexpr int kBitsCuentaP = 4;
// Code-length code: 0 to 2 are runs of zero lengths, k + 2 is length k.
constexpr int kNT = 19;
constexpr int kBitsCuentaT = 5;
// After this many code-length-code lengths, a 2-bit run of zeros follows.
constexpr int kEspecialT = 3;

constexpr int kBitsTablaC = 12;
constexpr int kBitsTablaPT = 8;

} // namespace data::lh5
