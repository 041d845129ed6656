// SPDX-License-Identifier: GPL-3.0-or-later
// A sectioned settings file kept whole in memory. Sections hold arbitrary lines
// in file order; key lookups only see lines of the form key=value. Writes change
// memory and raise Modified; UpdateFile (or the destructor) writes the file back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/archivo.h"

namespace data {

using TLineas = std::vector<std::string>;

// Longest section name, key, value or line.
constexpr std::size_t kMaxLinea = 255;
// Largest file read: far above any real topic set (the shipped ones are under
// 100 KB) or settings file, and low enough that reading one stays quick.
constexpr std::size_t kMaxArchivoOpciones = 8u << 20;
// Reads a topic set or a settings file whole. False when it does not exist;
// throws EInOutError when it cannot be read or is larger than
// kMaxArchivoOpciones, saying so.
bool LeerArchivoDeOpciones(const std::string& ruta, std::string& contenido);

// The section names, each owning its lines. IndexOf resumes where the last hit
// was, so runs of lookups in one section find it at once.
class TSectionList {
public:
    int Count() const { return static_cast<int>(entradas_.size()); }
    const std::string& Nombre(int i) const { return entradas_.at(i).nombre; }
    // Renaming is the caller's business: it sets the file's Modified itself.
    void Renombrar(int i, std::string nombre) { entradas_.at(i).nombre = std::move(nombre); }
    TLineas& Lineas(int i) { return *entradas_.at(i).lineas; }
    const TLineas& Lineas(int i) const { return *entradas_.at(i).lineas; }

    // Case-insensitive search from Pista on, then from the start.
    int IndexOf(std::string_view nombre);
    int Pista = 0;

    void Agregar(std::string nombre, TLineas lineas = {});
    void Borrar(int i);
    void Limpiar();

private:
    struct Entrada {
        std::string nombre;
        std::unique_ptr<TLineas> lineas;
    };
    std::vector<Entrada> entradas_;
};

class TDalIniFile {
public:
    explicit TDalIniFile(std::string fileName);
    // Writes pending changes. A failure here cannot be thrown, so it is shown
    // through Aviso; callers that care call UpdateFile first.
    virtual ~TDalIniFile();
    TDalIniFile(const TDalIniFile&) = delete;
    TDalIniFile& operator=(const TDalIniFile&) = delete;

    virtual std::string ReadString(std::string_view section, std::string_view key,
                                   std::string_view def);
    virtual void WriteString(std::string_view section, std::string_view key,
                             std::string_view value);
    virtual int ReadInteger(std::string_view section, std::string_view key, int def);
    virtual void WriteInteger(std::string_view section, std::string_view key, int value);
    virtual bool ReadBool(std::string_view section, std::string_view key, bool def);
    virtual void WriteBool(std::string_view section, std::string_view key, bool value);
    // Appends the key of every line (empty for a line without '=').
    virtual void ReadSection(std::string_view section, TLineas& lista);
    // Replaces the list with every section name, reserved ones included.
    virtual void ReadSections(TLineas& lista);
    // Appends every line of the section, unchanged.
    virtual void ReadSectionValues(std::string_view section, TLineas& lista);
    virtual void EraseSection(std::string_view section);
    virtual bool SectionExists(std::string_view section);
    // Writes the file when Modified, through a temporary file renamed over the
    // old one, so a failure leaves the old file whole. Throws EInOutError.
    virtual void UpdateFile();
    // Throws EInOutError when the file cannot be read or is larger than
    // kMaxArchivoOpciones.
    virtual void LoadFromFile(const std::string& fileName);

    void WriteSection(std::string_view section, const TLineas& lineas);
    // Index of the key's line in the section, or -1; *lineas gets the section's
    // lines (or null when the section is missing and crear is false).
    int FindKey(std::string_view section, std::string_view key, bool crear, TLineas** lineas);

    const std::string& FileName() const { return fileName_; }
    TSectionList& Sections() { return sections_; }
    bool Modified = false;
    int SeccionActual = 0;

    // Integer conversion of the settings files: optional sign, decimal digits
    // or '$' and hex digits ("0x" is read as '$'). False when it is no number.
    static bool ConvertirEntero(std::string_view texto, int& valor);

private:
    void QuitarRepetidas();

    std::string fileName_;
    TSectionList sections_;
};

} // namespace data
