// SPDX-License-Identifier: GPL-3.0-or-later
// The lh5 method of the LHA archiver: LZ77 over an 8 KiB window, match
// lengths 3 to 256, blocks of static Huffman codes, bits most significant
// first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace data {

// Damaged lh5 data: an incomplete Huffman code, a count out of range, data
// read past the end of the input.
class ELh5Corrupto : public std::runtime_error {
public:
    ELh5Corrupto() : std::runtime_error("Compressed file is corrupt") {}
};

// Looks at the output decoded so far, after the first chunk; false stops
// decoding as corrupt.
using TRevisarLh5 = std::function<bool(const std::vector<std::uint8_t>& salida)>;

// Decodes until tamano bytes have been produced. The first 8 KiB chunk is
// decoded alone and shown to revisar, so a stream that is plainly not what the
// caller expects is refused before any more memory is spent on it; once it
// passes, the whole output is reserved at once and never grows past tamano.
std::vector<std::uint8_t> Lh5Descomprimir(const std::uint8_t* datos, std::size_t n, std::size_t tamano,
                                          const TRevisarLh5& revisar = {});

// Compresses with a hash-chain match search and lazy matching.
std::vector<std::uint8_t> Lh5Comprimir(const std::uint8_t* datos, std::size_t n);

} // namespace data
