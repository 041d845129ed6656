// SPDX-License-Identifier: GPL-3.0-or-later
// The lh5 encoder: LZ77 with hash chains and one step of lazy matching, then
// blocks of static Huffman codes.
#include <algorithm>
#include <cstring>
#include <queue>
#include <tuple>

#include "data/lh5.h"
#include "data/lh5_formato.h"

namespace data {
namespace {

using namespace lh5;

// A distance of kVentana would hit pos's own slot in the kVentana-entry ring previo_, so matches
// stop one short.
constexpr int kMaxDistancia = kVentana - 1;
constexpr int kBitsHash = 15;
constexpr int kPasosCadena = 256;   // candidates tried per position
constexpr int kBastante = 128;      // a match this long is not bettered lazily
constexpr std::size_t kCodigosPorBloque = 16384;

// A length-3 match is c = 256, a length-256 one c = 509.
struct Codigo {
    std::uint16_t c;         // literal, or 253 + match length
    std::uint16_t distancia; // match distance - 1
};

class Escritor {
public:
    // Most significant bit first: Poner(3, 5) then Poner(5, 1) emit one byte, 10100001. Stale high
    // bits left in acum_ are never output.
    void Poner(int bits, std::uint32_t v) {
        if (bits == 0) return;
        acum_ = acum_ << bits | (v & ((std::uint64_t(1) << bits) - 1));
        cuenta_ += bits;
        while (cuenta_ >= 8) {
            cuenta_ -= 8;
            salida.push_back(std::uint8_t(acum_ >> cuenta_));
        }
    }
    void Terminar() {
        if (cuenta_ > 0) Poner(8 - cuenta_, 0);
    }
    std::vector<std::uint8_t> salida;

private:
    std::uint64_t acum_ = 0;
    int cuenta_ = 0;
};

// --- LZ77 ---------------------------------------------------------------

class Buscador {
public:
    // cabeza_ holds each hash's newest position, previo_ the next older one per window slot; -1
    // ends a chain.
    Buscador(const std::uint8_t* d, std::size_t n) : d_(d), n_(n), cabeza_(1 << kBitsHash, -1), previo_(kVentana, -1) {}

    void Insertar(std::size_t pos) {
        // Hash reads three bytes, so the last two positions never join a chain.
        if (pos + kMinCoincidencia > n_) return;
        const unsigned h = Hash(pos);
        previo_[pos & (kVentana - 1)] = cabeza_[h];
        cabeza_[h] = std::int32_t(pos);
    }

    // Longest match for pos among earlier positions already inserted.
    std::pair<int, int> Mejor(std::size_t pos) const {
        int mejorLen = 0, mejorDist = 0;
        if (pos + kMinCoincidencia > n_) return {0, 0};
        const int tope = int(std::min<std::size_t>(kMaxCoincidencia, n_ - pos));
        std::int32_t cand = cabeza_[Hash(pos)];
        for (int pasos = kPasosCadena; cand >= 0 && pasos > 0; --pasos) {
            const std::size_t dist = pos - std::size_t(cand);
            if (dist > std::size_t(kMaxDistancia)) break;
            // A candidate can only beat mejorLen if it agrees at byte mejorLen, so one compare
            // rejects most; mejorLen stays below tope here, keeping that index in range.
            if (d_[cand + mejorLen] == d_[pos + mejorLen]) {
                int len = 0;
                while (len < tope && d_[cand + len] == d_[pos + len]) ++len;
                if (len > mejorLen) {
                    mejorLen = len;
                    mejorDist = int(dist);
                    if (len == tope) break;
                }
            }
            const std::int32_t siguiente = previo_[cand & (kVentana - 1)];
            if (siguiente >= cand) break; // that slot now belongs to a newer position
            cand = siguiente;
        }
        if (mejorLen < kMinCoincidencia) return {0, 0};
        // A short match far back costs more bits than its literals.
        if (mejorLen == kMinCoincidencia && mejorDist > 4096) return {0, 0};
        return {mejorLen, mejorDist};
    }

private:
    unsigned Hash(std::size_t p) const {
        const std::uint32_t v = std::uint32_t(d_[p]) << 16 | std::uint32_t(d_[p + 1]) << 8 | d_[p + 2];
        return (v * 2654435761u) >> (32 - kBitsHash);
    }
    const std::uint8_t* d_;
    std::size_t n_;
    std::vector<std::int32_t> cabeza_;
    std::vector<std::int32_t> previo_;
};

std::vector<Codigo> Analizar(const std::uint8_t* d, std::size_t n) {
    std::vector<Codigo> codigos;
    Buscador buscador(d, n);
    std::size_t pos = 0;
    // Position 0 has nothing before it; every later search runs after all earlier positions are
    // inserted.
    auto [len, dist] = buscador.Mejor(0);
    while (pos < n) {
        buscador.Insertar(pos);
        // Lazy step: if pos + 1 starts a longer match, pos goes out as a literal and that match is
        // weighed again one byte on. Matches of kBastante or more are taken at once.
        if (len >= kMinCoincidencia && len < kBastante) {
            const auto [len2, dist2] = buscador.Mejor(pos + 1);
            if (len2 > len) {
                codigos.push_back({d[pos], 0});
                ++pos;
                len = len2;
                dist = dist2;
                continue;
            }
        }
        if (len >= kMinCoincidencia) {
            codigos.push_back({std::uint16_t(len + 256 - kMinCoincidencia), std::uint16_t(dist - 1)});
            // pos is already in; the covered bytes are added so later searches reach them.
            for (std::size_t k = 1; k < std::size_t(len); ++k) buscador.Insertar(pos + k);
            pos += std::size_t(len);
        } else {
            codigos.push_back({d[pos], 0});
            ++pos;
        }
        std::tie(len, dist) = buscador.Mejor(pos);
    }
    return codigos;
}

// --- Huffman codes ------------------------------------------------------

// Code lengths of at most kMaxBits for the given counts. Returns the number of
// symbols in use; with fewer than two, every length is 0.
int Longitudes(const std::vector<std::uint32_t>& frecuencias, std::vector<std::uint8_t>& longitudes) {
    const int n = int(frecuencias.size());
    longitudes.assign(n, 0);
    std::vector<std::uint32_t> f = frecuencias;
    const int usados = int(std::count_if(f.begin(), f.end(), [](std::uint32_t x) { return x > 0; }));
    // With under two symbols all lengths stay 0; CodigoHuffman sends the symbol through unico.
    if (usados < 2) return usados;
    for (;;) {
        // Nodes 0..n-1 are symbols; parents come after.
        std::vector<int> padre(2 * n, -1);
        using Par = std::pair<std::uint64_t, int>;
        std::priority_queue<Par, std::vector<Par>, std::greater<>> cola;
        for (int s = 0; s < n; ++s)
            if (f[s]) cola.push({f[s], s});
        int libre = n;
        while (cola.size() > 1) {
            const auto a = cola.top();
            cola.pop();
            const auto b = cola.top();
            cola.pop();
            padre[a.second] = padre[b.second] = libre;
            cola.push({a.first + b.first, libre++});
        }
        int maximo = 0;
        for (int s = 0; s < n; ++s) {
            if (!f[s]) continue;
            int prof = 0;
            for (int k = s; padre[k] >= 0; k = padre[k]) ++prof;
            longitudes[s] = std::uint8_t(std::min(prof, 255));
            maximo = std::max(maximo, prof);
        }
        if (maximo <= kMaxBits) return usados;
        // Rounding up keeps every used count at least 1, so no symbol drops out; the tree is
        // rebuilt until no code exceeds kMaxBits.
        for (auto& x : f)
            if (x) x = (x + 1) / 2; // flatten the counts until the tree is shallow enough
    }
}

// Canonical codes: by length, then by symbol.
std::vector<std::uint16_t> Codigos(const std::vector<std::uint8_t>& longitudes) {
    unsigned cuantos[kMaxBits + 1] = {};
    for (auto l : longitudes) ++cuantos[l];
    cuantos[0] = 0;
    unsigned siguiente[kMaxBits + 2] = {};
    // siguiente[len] becomes the first code of length len: lengths {1, 2, 2} give siguiente[2] =
    // (0 + 1) << 1 = 2 and codes 0, 10, 11, as HacerTabla rebuilds them.
    for (int len = 1; len <= kMaxBits; ++len) siguiente[len + 1] = (siguiente[len] + cuantos[len]) << 1;
    std::vector<std::uint16_t> codigos(longitudes.size());
    for (std::size_t s = 0; s < longitudes.size(); ++s)
        if (longitudes[s]) codigos[s] = std::uint16_t(siguiente[longitudes[s]]++);
    return codigos;
}

struct CodigoHuffman {
    std::vector<std::uint8_t> longitudes;
    std::vector<std::uint16_t> codigos;
    int unico = -1; // the only symbol, when fewer than two are used

    explicit CodigoHuffman(const std::vector<std::uint32_t>& frecuencias) {
        if (Longitudes(frecuencias, longitudes) < 2) {
            const auto it = std::find_if(frecuencias.begin(), frecuencias.end(), [](std::uint32_t x) { return x > 0; });
            // With no used symbol 0 is sent; all lengths are 0, so Poner writes no bits and the
            // decoder skips none.
            unico = it == frecuencias.end() ? 0 : int(it - frecuencias.begin());
        }
        codigos = Codigos(longitudes);
    }
    void Poner(Escritor& e, unsigned s) const { e.Poner(longitudes[s], codigos[s]); }
};

// --- block writing ------------------------------------------------------

int BitsDe(unsigned v) {
    // 0 gives 0, 1 gives 1, 5 gives 3; this is the position symbol of distance - 1.
    int b = 0;
    while (v) {
        ++b;
        v >>= 1;
    }
    return b;
}

// Runs of zero code lengths become code-length-code symbols 0 to 2.
template <typename F>
void RecorrerLongitudesC(const std::vector<std::uint8_t>& longC, F&& emitir) {
    int n = kNC;
    while (n > 0 && longC[n - 1] == 0) --n;
    for (int i = 0; i < n;) {
        const int k = longC[i++];
        if (k != 0) {
            emitir(k + 2, 0, 0);
            continue;
        }
        int ceros = 1;
        while (i < n && longC[i] == 0) {
            ++i;
            ++ceros;
        }
        // One or two zeros go as symbol 0 each, 3 to 18 as symbol 1 plus 4 bits of ceros - 3, 20
        // and up as symbol 2 plus ceros - 20; 19 fits neither, so it is a single zero and a run of
        // 18.
        if (ceros <= 2) {
            for (int z = 0; z < ceros; ++z) emitir(0, 0, 0);
        } else if (ceros <= 18) {
            emitir(1, 4, ceros - 3);
        } else if (ceros == 19) {
            emitir(0, 0, 0);
            emitir(1, 4, 15);
        } else {
            emitir(2, kBitsCuentaC, ceros - 20);
        }
    }
}

void PonerLongitudesPT(Escritor& e, const CodigoHuffman& h, int bitsCuenta, int especial) {
    // Count 0 then the symbol: the decoder fills its table with that one symbol.
    if (h.unico >= 0) {
        e.Poner(bitsCuenta, 0);
        e.Poner(bitsCuenta, unsigned(h.unico));
        return;
    }
    int n = int(h.longitudes.size());
    while (n > 0 && h.longitudes[n - 1] == 0) --n;
    e.Poner(bitsCuenta, unsigned(n));
    for (int i = 0; i < n;) {
        const int k = h.longitudes[i++];
        // 7 is written as 1110 and 9 as 111110: 111, one 1 per step above 7, then a 0, which the
        // decoder counts back.
        if (k <= 6)
            e.Poner(3, unsigned(k));
        else
            e.Poner(k - 3, (1u << (k - 3)) - 2); // 111, then k - 7 ones and a zero
        // After the especial-th length, a 2-bit count of the zero lengths after it, stopping at
        // index 6 and at n; especial -1 never matches.
        if (i == especial) {
            const int desde = i;
            while (i < 6 && i < n && h.longitudes[i] == 0) ++i;
            e.Poner(2, unsigned(i - desde));
        }
    }
}

void PonerBloque(Escritor& e, const Codigo* codigos, std::size_t cuantos) {
    std::vector<std::uint32_t> frecC(kNC, 0), frecP(kNP, 0);
    for (std::size_t i = 0; i < cuantos; ++i) {
        ++frecC[codigos[i].c];
        if (codigos[i].c >= 256) ++frecP[BitsDe(codigos[i].distancia)];
    }
    const CodigoHuffman hc(frecC);
    const CodigoHuffman hp(frecP);

    e.Poner(16, unsigned(cuantos));
    // Single literal/length symbol: an empty code-length code, then count 0 and the symbol, the
    // decoder's n == 0 paths.
    if (hc.unico >= 0) {
        e.Poner(kBitsCuentaT, 0);
        e.Poner(kBitsCuentaT, 0);
        e.Poner(kBitsCuentaC, 0);
        e.Poner(kBitsCuentaC, unsigned(hc.unico));
    } else {
        std::vector<std::uint32_t> frecT(kNT, 0);
        // Counting pass; the writing pass below walks the same lengths, so both see the same
        // symbol sequence.
        RecorrerLongitudesC(hc.longitudes, [&](int s, int, int) { ++frecT[s]; });
        const CodigoHuffman ht(frecT);
        PonerLongitudesPT(e, ht, kBitsCuentaT, kEspecialT);
        // Must match RecorrerLongitudesC's trimming: the decoder reads exactly n lengths and
        // rejects a zero run past n.
        int n = kNC;
        while (n > 0 && hc.longitudes[n - 1] == 0) --n;
        e.Poner(kBitsCuentaC, unsigned(n));
        RecorrerLongitudesC(hc.longitudes, [&](int s, int bits, int extra) {
            ht.Poner(e, unsigned(s));
            e.Poner(bits, unsigned(extra));
        });
    }
    PonerLongitudesPT(e, hp, kBitsCuentaP, -1);

    for (std::size_t i = 0; i < cuantos; ++i) {
        const Codigo& k = codigos[i];
        hc.Poner(e, k.c);
        if (k.c < 256) continue;
        // A distance of 5 is stored as 4: symbol 3, then 4 - 4 = 0 in 2 bits, which the decoder
        // adds to 1 << 2.
        const int j = BitsDe(k.distancia);
        hp.Poner(e, unsigned(j));
        if (j > 1) e.Poner(j - 1, k.distancia - (1u << (j - 1)));
    }
}

} // namespace

std::vector<std::uint8_t> Lh5Comprimir(const std::uint8_t* datos, std::size_t n) {
    // The whole input is parsed first, then cut into blocks of kCodigosPorBloque codes, each with
    // its own Huffman codes; empty input gives no bytes.
    const std::vector<Codigo> codigos = Analizar(datos, n);
    Escritor e;
    for (std::size_t i = 0; i < codigos.size(); i += kCodigosPorBloque)
        PonerBloque(e, codigos.data() + i, std::min(kCodigosPorBloque, codigos.size() - i));
    e.Terminar();
    return std::move(e.salida);
}

} // namespace data
