// SPDX-License-Identifier: GPL-3.0-or-later
// A table of best scores, best first, mirrored in a binary file that is
// rewritten after every insertion. Plain C++: no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace components {

struct THighScoreEntry {
    // Bytes one entry takes in the file: score, name length, 30 name bytes,
    // one byte of padding, level; numbers little-endian.
    static constexpr std::size_t kBytes = 40;
    static constexpr std::size_t kMaxName = 30;

    std::int32_t Score = 0;
    std::string Name; // Windows-1252, at most kMaxName bytes
    std::int32_t Level = 0;

    std::array<unsigned char, kBytes> ToBytes() const;
    static THighScoreEntry FromBytes(const unsigned char* bytes);
};

class THighScore {
public:
    // The score that does not enter the table.
    static constexpr std::int32_t kFueraDeTabla = 65535;

    // Reads the table's file, if there is one: the entries from its start, at
    // most capacity of them (nothing past them is read), best first, their
    // names cleaned of bytes no font shows (control bytes and the five
    // Windows-1252 leaves undefined become '?'). Throws data::EInOutError when
    // it cannot be read.
    THighScore(std::string fileName, std::uint8_t capacity);

    const std::string& FileName() const { return fileName_; }
    std::uint8_t Count() const { return count_; }
    std::uint8_t Capacity() const { return static_cast<std::uint8_t>(entries_.size()); }
    // Slot i, 0 to Capacity - 1; slots from Count on hold score 0.
    const THighScoreEntry& Entry(int i) const { return entries_.at(i); }

    // The slot a score would take, or kFueraDeTabla. An empty table takes any
    // score; an equal score goes below the one already there.
    std::int32_t ScorePosition(std::int32_t score) const;
    // Inserts the entry, if it enters, and rewrites the file. Throws
    // data::EInOutError when the file cannot be written; the old file is then
    // left as it was.
    void AddScore(std::string_view name, std::int32_t score, std::int32_t level);
    // Fills an empty table in memory, best first; its file is written with
    // the next AddScore, so a table that cannot be written costs nothing
    // until a record is stored.
    void Sembrar(const std::vector<THighScoreEntry>& entradas);
    // Deletes the file and empties the table. Throws data::EInOutError when
    // the file cannot be deleted; the table then stays as it was.
    void ClearScores();

private:
    void Guardar() const;

    std::string fileName_;
    std::uint8_t count_ = 0;
    std::vector<THighScoreEntry> entries_;
};

} // namespace components
