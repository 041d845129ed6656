// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/lh5.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "data/lh5_formato.h"

namespace data {
namespace {

using namespace lh5;

// Tree nodes for codes longer than a lookup table: both codes share the two
// arrays, the literal/length tree from 510 on, the short codes' below that.
constexpr int kNodos = 2 * kNC - 1; // 1019
constexpr std::uint16_t kVacio = 0xFFFF;

class Decodificador {
public:
    Decodificador(const std::uint8_t* datos, std::size_t n) : datos_(datos), n_(n) {
        std::memset(ventana_, ' ', sizeof ventana_); // LHA decoders start from a window of spaces
    }

    std::vector<std::uint8_t> Decodificar(std::size_t tamano, const TRevisarLh5& revisar);

private:
    // --- bit input: the valid bits sit at the top of buf_; past the end of
    // the input, zero bits come in.
    void Rellenar() {
        if (pos_ + 8 <= n_) {
            std::uint64_t v = 0;
            for (int k = 0; k < 8; ++k) v = v << 8 | datos_[pos_ + k];
            buf_ |= v >> cuenta_;
            const int bytes = (63 - cuenta_) >> 3;
            pos_ += bytes;
            cuenta_ += bytes * 8;
        } else {
            while (cuenta_ <= 56) {
                const std::uint64_t b = pos_ < n_ ? datos_[pos_] : 0;
                buf_ |= b << (56 - cuenta_);
                ++pos_;
                cuenta_ += 8;
            }
        }
    }
    unsigned Mirar(int bits) const { return unsigned(buf_ >> (64 - bits)); }
    void Saltar(int bits) {
        buf_ <<= bits;
        cuenta_ -= bits;
    }
    unsigned Leer(int bits) {
        if (bits == 0) return 0;
        if (cuenta_ < bits) Rellenar();
        const unsigned v = Mirar(bits);
        Saltar(bits);
        return v;
    }
    // A correct stream never needs bits beyond its last byte.
    void ComprobarFin() const {
        if (pos_ * 8 - std::size_t(cuenta_) > n_ * 8) throw ELh5Corrupto();
    }

    // Symbol through a lookup table of tablaBits, then the tree.
    unsigned Simbolo(const std::uint16_t* tabla, int tablaBits, const std::uint8_t* longitudes, unsigned n) {
        unsigned s = tabla[Mirar(tablaBits)];
        if (s >= n) {
            std::uint64_t mascara = std::uint64_t(1) << (63 - tablaBits);
            do {
                s = (buf_ & mascara) ? derecha_[s] : izquierda_[s];
                mascara >>= 1;
            } while (s >= n);
        }
        Saltar(longitudes[s]);
        return s;
    }

    void HacerTabla(unsigned n, const std::uint8_t* longitudes, int tablaBits, std::uint16_t* tabla);
    void LeerLongitudesPT(unsigned nn, int bitsCuenta, int especial);
    void LeerLongitudesC();
    void LeerCabeceraBloque();

    const std::uint8_t* datos_;
    std::size_t n_;
    std::size_t pos_ = 0;
    std::uint64_t buf_ = 0;
    int cuenta_ = 0;

    unsigned restantes_ = 0; // codes left in the current block
    std::uint8_t longC_[kNC];
    std::uint8_t longPT_[kNT];
    std::uint16_t tablaC_[1 << kBitsTablaC];
    std::uint16_t tablaPT_[1 << kBitsTablaPT];
    std::uint16_t izquierda_[kNodos];
    std::uint16_t derecha_[kNodos];
    std::uint8_t ventana_[kVentana];
};

// Canonical codes: by length, then by symbol. The lengths must form a
// complete code, so every table entry and tree branch ends in a symbol.
void Decodificador::HacerTabla(unsigned n, const std::uint8_t* longitudes, int tablaBits, std::uint16_t* tabla) {
    unsigned cuantos[kMaxBits + 1] = {};
    for (unsigned i = 0; i < n; ++i) ++cuantos[longitudes[i]];
    std::uint32_t siguiente[kMaxBits + 2];
    siguiente[1] = 0;
    for (int len = 1; len <= kMaxBits; ++len)
        siguiente[len + 1] = siguiente[len] + (std::uint32_t(cuantos[len]) << (kMaxBits - len));
    if (siguiente[kMaxBits + 1] != (std::uint32_t(1) << kMaxBits)) throw ELh5Corrupto();

    std::fill(tabla, tabla + (1u << tablaBits), kVacio);
    unsigned libre = n;
    for (unsigned s = 0; s < n; ++s) {
        const int len = longitudes[s];
        if (len == 0) continue;
        const std::uint32_t codigo = siguiente[len]; // left-aligned to 16 bits
        siguiente[len] += std::uint32_t(1) << (kMaxBits - len);
        if (len <= tablaBits) {
            const unsigned primero = codigo >> (kMaxBits - tablaBits);
            std::fill(tabla + primero, tabla + primero + (1u << (tablaBits - len)), std::uint16_t(s));
            continue;
        }
        std::uint16_t* p = &tabla[codigo >> (kMaxBits - tablaBits)];
        for (int bit = kMaxBits - 1 - tablaBits; bit >= kMaxBits - len; --bit) {
            if (*p == kVacio) {
                if (libre >= kNodos) throw ELh5Corrupto();
                izquierda_[libre] = derecha_[libre] = kVacio;
                *p = std::uint16_t(libre++);
            } else if (*p < n) {
                throw ELh5Corrupto();
            }
            p = ((codigo >> bit) & 1) ? &derecha_[*p] : &izquierda_[*p];
        }
        if (*p != kVacio) throw ELh5Corrupto();
        *p = std::uint16_t(s);
    }
    // A complete code leaves no gap; check anyway so decoding never follows one.
    if (std::find(tabla, tabla + (1u << tablaBits), kVacio) != tabla + (1u << tablaBits)) throw ELh5Corrupto();
    for (unsigned i = n; i < libre; ++i) {
        if (izquierda_[i] == kVacio || derecha_[i] == kVacio) throw ELh5Corrupto();
    }
}

// The code-length code and the position code: each length in 3 bits, 7 and
// up continued in unary.
void Decodificador::LeerLongitudesPT(unsigned nn, int bitsCuenta, int especial) {
    const unsigned n = Leer(bitsCuenta);
    if (n == 0) {
        const unsigned unico = Leer(bitsCuenta);
        if (unico >= nn) throw ELh5Corrupto();
        std::fill(longPT_, longPT_ + nn, 0);
        std::fill(tablaPT_, tablaPT_ + (1 << kBitsTablaPT), std::uint16_t(unico));
        return;
    }
    if (n > nn) throw ELh5Corrupto();
    unsigned i = 0;
    while (i < n) {
        Rellenar();
        unsigned len = Mirar(3);
        if (len == 7) {
            unsigned mascara = 1u << 12;
            const unsigned bits = Mirar(16);
            while (mascara & bits) {
                mascara >>= 1;
                ++len;
            }
            if (len > kMaxBits) throw ELh5Corrupto();
        }
        Saltar(len < 7 ? 3 : len - 3);
        longPT_[i++] = std::uint8_t(len);
        if (int(i) == especial) {
            unsigned ceros = Leer(2);
            if (i + ceros > nn) throw ELh5Corrupto();
            while (ceros--) longPT_[i++] = 0;
        }
    }
    std::fill(longPT_ + i, longPT_ + nn, 0);
    HacerTabla(nn, longPT_, kBitsTablaPT, tablaPT_);
}

// The literal/length code, its lengths written with the code-length code.
void Decodificador::LeerLongitudesC() {
    const unsigned n = Leer(kBitsCuentaC);
    if (n == 0) {
        const unsigned unico = Leer(kBitsCuentaC);
        if (unico >= unsigned(kNC)) throw ELh5Corrupto();
        std::fill(longC_, longC_ + kNC, 0);
        std::fill(tablaC_, tablaC_ + (1 << kBitsTablaC), std::uint16_t(unico));
        return;
    }
    if (n > unsigned(kNC)) throw ELh5Corrupto();
    unsigned i = 0;
    while (i < n) {
        Rellenar();
        const unsigned c = Simbolo(tablaPT_, kBitsTablaPT, longPT_, kNT);
        if (c <= 2) {
            const unsigned ceros = c == 0 ? 1 : c == 1 ? Leer(4) + 3 : Leer(kBitsCuentaC) + 20;
            if (i + ceros > n) throw ELh5Corrupto();
            std::fill(longC_ + i, longC_ + i + ceros, 0);
            i += ceros;
        } else {
            longC_[i++] = std::uint8_t(c - 2);
        }
    }
    std::fill(longC_ + n, longC_ + kNC, 0);
    HacerTabla(kNC, longC_, kBitsTablaC, tablaC_);
}

void Decodificador::LeerCabeceraBloque() {
    ComprobarFin();
    restantes_ = Leer(16);
    if (restantes_ == 0) throw ELh5Corrupto();
    LeerLongitudesPT(kNT, kBitsCuentaT, kEspecialT);
    LeerLongitudesC();
    LeerLongitudesPT(kNP, kBitsCuentaP, -1);
}

std::vector<std::uint8_t> Decodificador::Decodificar(std::size_t tamano, const TRevisarLh5& revisar) {
    constexpr unsigned kMascara = kVentana - 1;
    std::vector<std::uint8_t> salida;
    salida.reserve(std::min<std::size_t>(tamano, kVentana));
    std::size_t hecho = 0; // bytes decoded so far
    unsigned w = 0;        // write position in the window
    // Each full window is one chunk of output.
    auto volcar = [&] {
        const bool primero = salida.empty();
        salida.insert(salida.end(), ventana_, ventana_ + w);
        w = 0;
        ComprobarFin();
        if (!primero) return;
        if (revisar && !revisar(salida)) throw ELh5Corrupto();
        salida.reserve(tamano);
    };

    while (hecho < tamano) {
        if (restantes_ == 0) LeerCabeceraBloque();
        --restantes_;
        if (cuenta_ < 44) Rellenar(); // one code, one position and its extra bits
        const unsigned c = Simbolo(tablaC_, kBitsTablaC, longC_, kNC);
        if (c < 256) {
            ventana_[w++] = std::uint8_t(c);
            ++hecho;
            if (w == kVentana) volcar();
            continue;
        }
        unsigned j = Simbolo(tablaPT_, kBitsTablaPT, longPT_, kNP);
        if (j > 1) j = (1u << (j - 1)) + Leer(int(j) - 1);
        std::size_t len = c - (256 - kMinCoincidencia);
        len = std::min(len, tamano - hecho);
        hecho += len;
        unsigned desde = (w - j - 1) & kMascara;
        // Fast path when neither end wraps and no byte is read after being written.
        if (desde + len <= kVentana && w + len <= kVentana && j + 1 >= len) {
            std::memmove(ventana_ + w, ventana_ + desde, len);
            w += unsigned(len);
            if (w == kVentana) volcar();
            continue;
        }
        while (len--) {
            ventana_[w++] = ventana_[desde];
            desde = (desde + 1) & kMascara;
            if (w == kVentana) volcar();
        }
    }
    volcar();
    return salida;
}

} // namespace

std::vector<std::uint8_t> Lh5Descomprimir(const std::uint8_t* datos, std::size_t n, std::size_t tamano,
                                          const TRevisarLh5& revisar) {
    auto dec = std::make_unique<Decodificador>(datos, n);
    return dec->Decodificar(tamano, revisar);
}

} // namespace data
