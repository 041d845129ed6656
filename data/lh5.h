// The lh5 method of the LHA archiver: LZ77 over an 8 KiB window, match
// lengths 3 to 256, blocks of static Huffman codes, bits most significant
// first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace data {

// Damaged lh5 data: an incomplete Huffman code, a count out of range, data
// read past the end of the input.
class ELh5Corrupto : public std::runtime_error {
public:
    ELh5Corrupto() : std::runtime_error("Compressed file is corrupt") {}
};

// Decodes until tamano bytes have been produced. The output grows in 8 KiB
// chunks as it is decoded, so a false size costs no memory up front.
std::vector<std::uint8_t> Lh5Descomprimir(const std::uint8_t* datos, std::size_t n, std::size_t tamano);

// Compresses with a hash-chain match search and lazy matching.
std::vector<std::uint8_t> Lh5Comprimir(const std::uint8_t* datos, std::size_t n);

} // namespace data
