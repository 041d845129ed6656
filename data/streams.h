// SPDX-License-Identifier: GPL-3.0-or-later
// The resource container: named entries (pictures under "B:" keys, sounds
// under "W:" keys) held in one file, read whole into memory at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

// A damaged container. Its message is "Archivo incorrecto".
class EArchivoIncorrecto : public std::runtime_error {
public:
    EArchivoIncorrecto();
};

// A growable byte buffer with a position; writes overwrite from the position
// and extend the buffer past its end.
struct TMemoryStream {
    std::vector<std::uint8_t> Datos;
    std::size_t Position = 0;

    void Write(const std::uint8_t* bytes, std::size_t n);
};

class TStreams {
public:
    TStreams() = default;

    // Reads a container. A missing or unreadable file raises EInOutError
    // (data/dalini.h); a damaged one raises OnError, then EArchivoIncorrecto.
    void LoadFromFile(const std::string& path);
    // The same from a container image already in memory.
    void LoadFromMemory(const std::vector<std::uint8_t>& archivo);

    // Appends the entry's data at the target's position and rewinds the target.
    // An empty key leaves the target untouched; an unknown key only rewinds it.
    void GetStream(std::string_view key, TMemoryStream& target) const;

    int Count() const { return int(entries_.size()); }
    const std::string& Key(int i) const { return entries_.at(std::size_t(i)).first; }
    const std::vector<std::uint8_t>& Data(int i) const { return entries_.at(std::size_t(i)).second; }

    bool Comprimido = true;  // the last container read was compressed
    bool Cifrado = false;    // ... and enciphered
    std::string Clave;       // key for enciphered containers
    std::function<void(TStreams& sender, std::string& clave)> OnClave;
    std::function<void(TStreams& sender)> OnError;
    std::string FileName;

private:
    [[noreturn]] void ErrorDeFormato();
    void LeerArchivo(const std::vector<std::uint8_t>& archivo);

    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries_;
};

// One entry of a container being written.
struct TEntrada {
    std::string clave;
    std::vector<std::uint8_t> datos;
};

// A whole container file image, its archive compressed with lh5 and, with a
// non-empty key, enciphered. Throws std::invalid_argument for a key longer
// than 65535 bytes, data of 2 GiB or more, or a refused cipher key.
std::vector<std::uint8_t> ImagenContenedor(const std::vector<TEntrada>& entradas, bool comprimir = true,
                                           std::string_view clave = {});

} // namespace data
