// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/dalini.h"

#include <algorithm>
#include <numeric>

#include "data/cp1252.h"
#include "data/textos.h"
#include "data/traduccion.h"

namespace data {
namespace {

// Lines, and the section names and written values that go into them, are cut to kMaxLinea
// characters.
std::string Cortar(std::string_view s) { return std::string(s.substr(0, kMaxLinea)); }

// The key of a line: the text before the first '='; lines without one have none.
bool ClaveDe(std::string_view linea, std::string_view& clave) {
    // Nothing is trimmed: "a = 1" has the key "a " and "=x" has an empty key.
    const auto p = linea.find('=');
    if (p == std::string_view::npos) return false;
    clave = linea.substr(0, p);
    return true;
}

// Splits a file into lines: CR LF, LF alone or CR alone end a line. Each line is
// cut to its first 255 characters; the rest of the physical line is skipped.
TLineas PartirLineas(const std::string& contenido) {
    // "a\r\nb\rc\n" gives "a", "b" and "c"; a final line break adds no empty line, while a blank
    // line in the middle gives an empty string.
    TLineas lineas;
    std::size_t i = 0;
    const std::size_t n = contenido.size();
    while (i < n) {
        std::size_t fin = i;
        while (fin < n && contenido[fin] != '\r' && contenido[fin] != '\n') ++fin;
        // Only the first kMaxLinea characters are copied; i then jumps to the end of the physical
        // line.
        lineas.emplace_back(contenido, i, std::min(fin - i, kMaxLinea));
        if (fin < n && contenido[fin] == '\r') ++fin;
        if (fin < n && contenido[fin] == '\n') ++fin;
        i = fin;
    }
    return lineas;
}

} // namespace

// The search starts at Pista, the last hit, and wraps around, so repeated lookups of one section
// succeed at once; names compare without regard to case, and a Pista left out of range restarts at
// 0.
int TSectionList::IndexOf(std::string_view nombre) {
    const int n = Count();
    if (n == 0) return -1;
    if (Pista < 0 || Pista >= n) Pista = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (Pista + k) % n;
        if (AnsiMismoTexto(entradas_[i].nombre, nombre)) {
            Pista = i;
            return i;
        }
    }
    return -1;
}

void TSectionList::Agregar(std::string nombre, TLineas lineas) {
    // Each section's lines live in their own heap block, so growing entradas_ moves only the
    // pointers, not the lines.
    entradas_.push_back({std::move(nombre), std::make_unique<TLineas>(std::move(lineas))});
}

void TSectionList::Borrar(int i) { entradas_.erase(entradas_.begin() + i); }

void TSectionList::Limpiar() {
    entradas_.clear();
    Pista = 0;
}

// The 255-character limit is for what the file holds, never for its path.
TDalIniFile::TDalIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    // An empty name keeps the file in memory only; loading is no change, so Modified starts false,
    // and an error thrown while loading leaves the constructor.
    if (!fileName_.empty()) LoadFromFile(fileName_);
    Modified = false;
}

TDalIniFile::~TDalIniFile() {
    // Pending changes are saved here; an error is shown with Aviso instead of being thrown, since
    // an exception leaving a destructor ends the program.
    try {
        UpdateFile();
    } catch (const std::exception& e) {
        Aviso(e.what());
    }
}

// Returns the index of the key's line, or -1; *lineas points at the section's lines when it exists
// or crear added it, and is null otherwise, and the search starts at SeccionActual, wraps, and
// moves SeccionActual to the hit.
int TDalIniFile::FindKey(std::string_view section, std::string_view key, bool crear,
                         TLineas** lineas) {
    *lineas = nullptr;
    const int n = sections_.Count();
    int encontrada = -1;
    if (n > 0) {
        if (SeccionActual < 0 || SeccionActual >= n) SeccionActual = 0;
        for (int k = 0; k < n; ++k) {
            const int i = (SeccionActual + k) % n;
            if (AnsiMismoTexto(sections_.Nombre(i), section)) {
                encontrada = i;
                break;
            }
        }
    }
    if (encontrada < 0) {
        // A section made here is returned with -1 so that the caller appends the key.
        if (crear) {
            sections_.Agregar(Cortar(section));
            SeccionActual = sections_.Count() - 1;
            *lineas = &sections_.Lineas(SeccionActual);
        }
        return -1;
    }
    SeccionActual = encontrada;
    *lineas = &sections_.Lineas(encontrada);
    const TLineas& ls = **lineas;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        std::string_view clave;
        // Only the text before the first '=' is compared, without regard to case; lines without
        // '=' never match.
        if (ClaveDe(ls[i], clave) && AnsiMismoTexto(clave, key)) return static_cast<int>(i);
    }
    return -1;
}

std::string TDalIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) {
    TLineas* lineas = nullptr;
    const int i = FindKey(section, key, false, &lineas);
    if (i < 0) return std::string(def);
    const std::string& linea = (*lineas)[i];
    // The value is everything after the first '=': "a=b=c" read with key "a" gives "b=c".
    return Cortar(std::string_view(linea).substr(linea.find('=') + 1));
}

void TDalIniFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
    // An empty key erases the section when the section name or the value is non-empty; with all
    // three empty the call only writes pending changes.
    if (key.empty()) {
        if (!section.empty() || !value.empty()) EraseSection(section);
        else UpdateFile();
        return;
    }
    // The whole line is cut, so with key "k" a 300-character value keeps its first 253 characters.
    std::string linea = Cortar(std::string(key) + "=" + std::string(value));
    TLineas* lineas = nullptr;
    const int i = FindKey(section, key, true, &lineas);
    // A new key goes to the end of its section; Modified is set only on a real change, so
    // UpdateFile leaves an untouched file alone.
    if (i < 0) {
        lineas->push_back(std::move(linea));
        Modified = true;
    } else if ((*lineas)[i] != linea) {
        (*lineas)[i] = std::move(linea);
        Modified = true;
    }
}

// Accepts leading blanks, one sign, then '$' with hex digits or decimal digits, and nothing after;
// valor is written only on success: "  -12" gives -12, "12 " fails.
bool TDalIniFile::ConvertirEntero(std::string_view texto, int& valor) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size()) return false;
    std::int64_t v = 0;
    if (texto[i] == '$') {
        ++i;
        // At most eight digits keep v within 32 bits, and "$FFFFFFFF" becomes -1 through the
        // 32-bit pattern.
        if (i == texto.size() || texto.size() - i > 8) return false;
        for (; i < texto.size(); ++i) {
            const char c = texto[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            v = v * 16 + d;
        }
        // Eight hex digits cover the whole 32-bit pattern, as the platform reads it.
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        valor = negativo ? static_cast<int>(-static_cast<std::int64_t>(bits)) : bits;
        return true;
    }
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Stopping past 2^31 keeps v from overflowing yet lets "-2147483648" through;
        // "+2147483648" is refused once the sign is applied.
        if (v > 2147483648LL) return false;
    }
    if (negativo) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    valor = static_cast<int>(v);
    return true;
}

int TDalIniFile::ReadInteger(std::string_view section, std::string_view key, int def) {
    std::string texto = ReadString(section, key, "");
    // Only a leading "0x" or "0X" becomes '$': "0x1F" reads 31, while "-0x1F" gives def; a missing
    // key reads "" and gives def.
    if (texto.size() >= 2 && texto[0] == '0' && (texto[1] == 'x' || texto[1] == 'X'))
        texto.replace(0, 2, "$");
    int valor = def;
    return ConvertirEntero(texto, valor) ? valor : def;
}

void TDalIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

bool TDalIniFile::ReadBool(std::string_view section, std::string_view key, bool def) {
    // Any non-zero number is true; text that is no number, such as "true", gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TDalIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TDalIniFile::ReadSection(std::string_view section, TLineas& lista) {
    TLineas* lineas = nullptr;
    // The empty key only locates the section; entries are appended without clearing lista, and a
    // line without '=' adds an empty string, so each line gives one entry.
    FindKey(section, "", false, &lineas);
    if (!lineas) return;
    for (const std::string& linea : *lineas) {
        std::string_view clave;
        lista.emplace_back(ClaveDe(linea, clave) ? std::string(clave) : std::string());
    }
}

// Sections with no lines are listed too, though UpdateFile leaves them out of the file.
void TDalIniFile::ReadSections(TLineas& lista) {
    lista.clear();
    for (int i = 0; i < sections_.Count(); ++i) lista.push_back(sections_.Nombre(i));
}

void TDalIniFile::ReadSectionValues(std::string_view section, TLineas& lista) {
    TLineas* lineas = nullptr;
    FindKey(section, "", false, &lineas);
    if (lineas) lista.insert(lista.end(), lineas->begin(), lineas->end());
}

void TDalIniFile::EraseSection(std::string_view section) {
    const int i = sections_.IndexOf(section);
    if (i < 0) return;
    sections_.Borrar(i);
    // After a deletion Pista and SeccionActual are only kept in range; they need not point at any
    // given section.
    sections_.Pista = 0;
    Modified = true;
    if (SeccionActual >= sections_.Count()) SeccionActual = 0;
}

bool TDalIniFile::SectionExists(std::string_view section) {
    return sections_.IndexOf(section) >= 0;
}

void TDalIniFile::WriteSection(std::string_view section, const TLineas& lineas) {
    TLineas cortadas;
    cortadas.reserve(lineas.size());
    for (const std::string& l : lineas) cortadas.push_back(Cortar(l));

    const int i = sections_.IndexOf(section);
    if (i < 0) {
        sections_.Agregar(Cortar(section), std::move(cortadas));
        Modified = true;
        return;
    }
    TLineas& actuales = sections_.Lineas(i);
    // With the same line count, lines are compared one by one so Modified changes only on a real
    // difference; an empty list leaves the section empty, and UpdateFile then writes nothing for
    // it.
    if (actuales.size() == cortadas.size()) {
        for (std::size_t k = 0; k < cortadas.size(); ++k) {
            if (actuales[k] != cortadas[k]) {
                actuales[k] = cortadas[k];
                Modified = true;
            }
        }
        return;
    }
    actuales = std::move(cortadas);
    Modified = true;
}

void TDalIniFile::UpdateFile() {
    if (!Modified) return;
    // Sections get CR LF line ends and a blank line after each, empty ones skipped; if
    // EscribirArchivo throws, Modified stays set so a later call, such as the destructor's, tries
    // again.
    if (!fileName_.empty()) {
        std::string contenido;
        for (int s = 0; s < sections_.Count(); ++s) {
            const TLineas& lineas = sections_.Lineas(s);
            if (lineas.empty()) continue;
            contenido += "[" + sections_.Nombre(s) + "]\r\n";
            for (const std::string& l : lineas) contenido += l + "\r\n";
            contenido += "\r\n";
        }
        EscribirArchivo(fileName_, contenido);
    }
    Modified = false;
}

bool LeerArchivoDeOpciones(const std::string& ruta, std::string& contenido) {
    // Reading one byte past the limit tells an oversized file from one of exactly
    // kMaxArchivoOpciones bytes without reading all of it; the message gives the limit in
    // megabytes.
    if (!LeerArchivo(ruta, contenido, kMaxArchivoOpciones + 1)) return false;
    if (contenido.size() > kMaxArchivoOpciones)
        throw EInOutError(Formato(_("\"%s\" es demasiado grande para leerlo: un temario o un archivo de opciones "
                                    "no pasa de %s MB."),
                                  ruta, std::to_string(kMaxArchivoOpciones >> 20)));
    return true;
}

void TDalIniFile::LoadFromFile(const std::string& fileName) {
    SeccionActual = 0;
    std::string leido;
    if (!LeerArchivoDeOpciones(fileName, leido)) return; // a missing file is an empty one
    // A file typed in a Linux text editor is UTF-8: the program works in
    // Windows-1252, and says which characters it cannot keep.
    std::vector<std::string> faltantes;
    const std::string contenido = TextoDeArchivo(leido, &faltantes);
    if (!faltantes.empty())
        Aviso(Formato(_("\"%s\" tiene caracteres que el juego no puede usar: %s\r\nSe leen como \"?\"."),
                      fileName, ResumirFaltantes(faltantes)));

    // Reading changes nothing of the file: a repeated section left out is
    // not a change to save (a shipped set would be copied for nothing).
    int actual = -1;
    for (std::string& linea : PartirLineas(contenido)) {
        if (linea.size() == 1 && linea[0] == '\x1a') continue; // end-of-file mark
        // Blank lines are dropped, so they are not kept when the file is written back.
        if (linea.empty()) continue;
        // A header needs '[' first and ']' last, nothing trimmed; lines before the first header
        // belong to no section and are dropped.
        if (linea.size() >= 2 && linea.front() == '[' && linea.back() == ']') {
            sections_.Agregar(linea.substr(1, linea.size() - 2));
            actual = sections_.Count() - 1;
        } else if (actual >= 0) {
            sections_.Lineas(actual).push_back(std::move(linea));
        }
    }
    QuitarRepetidas();
}

// Sorting indices by folded name finds duplicates in n log n; of each adjacent equal pair the
// later file position is marked, so with copies at 1, 4 and 7 those at 4 and 7 go.
void TDalIniFile::QuitarRepetidas() {
    const int n = sections_.Count();
    std::vector<int> orden(n);
    std::iota(orden.begin(), orden.end(), 0);
    // Sort by folded name, keeping file order among equals: the first one survives.
    std::vector<std::string> claves(n);
    for (int i = 0; i < n; ++i) claves[i] = AnsiMinusculas(sections_.Nombre(i));
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return claves[a] < claves[b]; });
    std::vector<bool> borrar(n, false);
    bool alguna = false;
    for (int k = 1; k < n; ++k) {
        if (claves[orden[k]] == claves[orden[k - 1]]) {
            borrar[std::max(orden[k], orden[k - 1])] = true;
            alguna = true;
        }
    }
    if (!alguna) return;
    // Deleting from the back keeps the lower indices still to be deleted valid.
    for (int i = n - 1; i >= 0; --i)
        if (borrar[i]) sections_.Borrar(i);
    sections_.Pista = 0;
}

} // namespace data
