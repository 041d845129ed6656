// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/highscore.h"

#include "data/archivo.h"
#include "data/traduccion.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace components {

namespace {

void PonerEntero(unsigned char* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

std::int32_t LeerEntero(const unsigned char* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// Bytes that draw as nothing or as a box: control bytes, and those
// Windows-1252 leaves undefined.
bool Invisible(unsigned char c) {
    return c < 32 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

void OrdenarMejorPrimero(std::vector<THighScoreEntry>& entradas, std::size_t cuantas) {
    std::stable_sort(entradas.begin(), entradas.begin() + static_cast<std::ptrdiff_t>(cuantas),
                     [](const THighScoreEntry& a, const THighScoreEntry& b) { return a.Score > b.Score; });
}


} // namespace

std::array<unsigned char, THighScoreEntry::kBytes> THighScoreEntry::ToBytes() const {
    std::array<unsigned char, kBytes> b{};
    PonerEntero(&b[0], Score);
    const std::size_t n = std::min(Name.size(), kMaxName);
    b[4] = static_cast<unsigned char>(n);
    std::memcpy(&b[5], Name.data(), n);
    PonerEntero(&b[36], Level);
    return b;
}

THighScoreEntry THighScoreEntry::FromBytes(const unsigned char* bytes) {
    THighScoreEntry e;
    e.Score = LeerEntero(bytes);
    // A length past the field would read into the padding and the level.
    const std::size_t n = std::min<std::size_t>(bytes[4], kMaxName);
    e.Name.assign(reinterpret_cast<const char*>(bytes + 5), n);
    e.Level = LeerEntero(bytes + 36);
    return e;
}

THighScore::THighScore(std::string fileName, std::uint8_t capacity)
    : fileName_(std::move(fileName)), entries_(capacity) {
    std::string contenido;
    // No file yet: an empty table.
    if (!data::LeerArchivo(fileName_, contenido, std::size_t{capacity} * THighScoreEntry::kBytes)) return;
    // A trailing piece shorter than an entry is not an entry.
    const auto* bytes = reinterpret_cast<const unsigned char*>(contenido.data());
    for (std::size_t p = 0; count_ < capacity && p + THighScoreEntry::kBytes <= contenido.size();
         p += THighScoreEntry::kBytes) {
        THighScoreEntry e = THighScoreEntry::FromBytes(bytes + p);
        for (char& c : e.Name)
            if (Invisible(static_cast<unsigned char>(c))) c = '?';
        entries_[count_++] = std::move(e);
    }
    OrdenarMejorPrimero(entries_, count_);
}

void THighScore::Sembrar(const std::vector<THighScoreEntry>& entradas) {
    if (count_ != 0) return;
    for (const THighScoreEntry& e : entradas) {
        if (count_ >= Capacity()) break;
        entries_[count_] = e;
        entries_[count_].Name = e.Name.substr(0, THighScoreEntry::kMaxName);
        ++count_;
    }
    OrdenarMejorPrimero(entries_, count_);
}

std::int32_t THighScore::ScorePosition(std::int32_t score) const {
    if (count_ == 0) return 0;
    // Unused slots hold 0, so a positive score that beats no entry lands
    // right after the last one.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].Score < score) return static_cast<std::int32_t>(i);
    return kFueraDeTabla;
}

void THighScore::AddScore(std::string_view name, std::int32_t score, std::int32_t level) {
    const std::int32_t p = ScorePosition(score);
    if (p >= Capacity()) return;
    if (count_ < Capacity()) ++count_;
    // The last slot's entry drops out.
    for (std::size_t i = entries_.size() - 1; i > static_cast<std::size_t>(p); --i)
        entries_[i] = std::move(entries_[i - 1]);
    THighScoreEntry& e = entries_[p];
    e.Score = score;
    e.Name = std::string(name.substr(0, THighScoreEntry::kMaxName));
    e.Level = level;
    Guardar();
}

void THighScore::ClearScores() {
    if (std::remove(fileName_.c_str()) != 0 && errno != ENOENT)
        throw data::ErrorDeArchivo(_("No se puede borrar \"%s\""), fileName_, errno);
    count_ = 0;
    for (THighScoreEntry& e : entries_) e = THighScoreEntry{};
}

void THighScore::Guardar() const {
    std::string contenido;
    contenido.reserve(count_ * THighScoreEntry::kBytes);
    for (int i = 0; i < count_; ++i) {
        const auto b = entries_[i].ToBytes();
        contenido.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    // Written beside the table and renamed over it: a failure leaves the old
    // table whole.
    data::EscribirArchivo(fileName_, contenido);
}

} // namespace components
