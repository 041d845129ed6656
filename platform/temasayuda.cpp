#include "platform/temasayuda.h"

namespace platform {

namespace {

constexpr TemaAyuda kTemas[] = {
    {1, "juego.html"},       // main window, F1
    {5, "modos.html"},       // mode and bonus-game boxes of the options
    {6, "opciones.html"},    // options dialog, fonts dialog
    {7, "elementos.html"},   // element editor, name dialog, import
    {11, "adivina.html"},    // guess the word
    {13, "ordena.html"},     // order the letters
    {14, "recorda.html"},    // remember the list
    {15, "bienvenida.html"}, // first-run offer
    {16, "temarios.html"},   // topic-set manager, category chooser
    {17, "pares.html"},      // find the pairs
    {18, "arma.html"},       // build the puzzle
};

QUrl Pagina(const char* nombre) { return QUrl(QStringLiteral("qrc:/ayuda/") + QLatin1String(nombre)); }

} // namespace

std::span<const TemaAyuda> TemasAyuda() { return kTemas; }

QUrl PaginaDeContexto(int contexto) {
    for (const TemaAyuda& t : kTemas)
        if (t.contexto == contexto) return Pagina(t.pagina);
    return {};
}

QUrl PaginaContenido() { return Pagina("indice.html"); }
QUrl PaginaInicio() { return Pagina("bienvenida.html"); }

QString RutaRecurso(const QUrl& pagina) { return QLatin1Char(':') + pagina.path(); }

} // namespace platform
