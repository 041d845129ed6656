// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by the whole program. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

// The folder of the executable, with a trailing separator. data/rutas.h
// decides every file path from it.
const std::string& CarpetaPrograma();
// Tests and tools point the program folder elsewhere.
void FijarCarpetaPrograma(std::string carpeta);

// Small form of A-Z and of the accented capitals; everything else, Ñ included,
// stays as it is.
char Minuscula(char c);
// Proper-name case: "JUAN Y PEDRO DE LA MANCHA" -> "Juan y Pedro de La Mancha".
std::string NombrePropio(std::string_view texto);
// The text after the first '=', or the whole text when there is none.
std::string TrasIgual(std::string_view texto);
// 1-based position of patron in texto at or after inicio (0 counts as 1); 0 if none.
int PosDesde(int inicio, std::string_view patron, std::string_view texto);
// Replaces every occurrence, left to right; returns how many.
int Reemplazar(std::string_view buscado, std::string_view reemplazo, std::string& texto);
// The format with each "%s" replaced, left to right, by the next value ("%%"
// is a "%"); values left over are ignored, missing ones leave "". Safe with
// any translated format: nothing but "%s" is read from it.
std::string Formato(std::string_view formato, std::initializer_list<std::string_view> valores);
template <typename... T> std::string Formato(std::string_view formato, const T&... valores) {
    return Formato(formato, {std::string_view(valores)...});
}
// Index of the first element equal to texto (case-sensitive), or -1.
int IndiceDe(std::string_view texto, const std::vector<std::string>& lista);

// Locale-aware letter case and comparison for Windows-1252 text.
char AnsiMayuscula(char c);
char AnsiMinuscula(char c);
std::string AnsiMayusculas(std::string_view texto);
std::string AnsiMinusculas(std::string_view texto);
// Case-insensitive comparison in dictionary order: accents and case only break
// ties, Ñ sorts after N. <0, 0 or >0.
int AnsiCompararTexto(std::string_view a, std::string_view b);
// Case-insensitive equality: accented capitals equal their small forms.
bool AnsiMismoTexto(std::string_view a, std::string_view b);

// Message boxes titled with the application's title. The text is UTF-8, like
// every message the program composes. The window layer installs the presenter;
// without one the text goes to standard error and the answer is the box's
// default (OK, Yes, or Cancel where there is one, which loses nothing).
enum BotonMensaje : int { kBotonOk = 1, kBotonCancelar = 2, kBotonSi = 6, kBotonNo = 7 };
enum FlagsMensaje : unsigned {
    kMensajeOk = 0x00,
    kMensajeOkCancelar = 0x01,
    // A question about unsaved changes: Esc answers "Cancelar", which goes back.
    kMensajeSiNoCancelar = 0x03,
    kMensajeSiNo = 0x04,
    kMensajeError = 0x10,
    kMensajePregunta = 0x20,
    kMensajeAviso = 0x30,
    kMensajeInfo = 0x40,
};
using PresentadorMensajes = std::function<int(const std::string& texto, unsigned flags)>;
void FijarPresentadorMensajes(PresentadorMensajes presentador);
int Mensaje(const std::string& texto, unsigned flags);
int Aviso(const std::string& texto);

// A monotonic 32-bit millisecond tick counter; it wraps after 49 days.
std::uint32_t Tick();
// A stopwatch.
class TCronometro {
public:
    explicit TCronometro(std::function<std::uint32_t()> reloj = Tick) : reloj_(std::move(reloj)) {}
    // Milliseconds since the last reset (0 before the first); with reiniciar
    // the current moment becomes the new reset.
    std::uint32_t Medir(bool reiniciar);

private:
    std::function<std::uint32_t()> reloj_;
    bool iniciado_ = false;
    std::uint32_t marca_ = 0;
};

} // namespace data
