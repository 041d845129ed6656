#include "platform/temasayuda.h"

#include "data/traduccion.h"

#include <QFile>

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

// The page in the language of the texts when the help file has it
// (":/ayuda/en/juego.html"), else the Spanish one.
QUrl Pagina(const char* nombre) {
    const QString idioma = QString::fromStdString(data::IdiomaTextos());
    if (idioma != QLatin1String("es")) {
        const QString traducida = QStringLiteral("/ayuda/") + idioma + QLatin1Char('/') + QLatin1String(nombre);
        if (QFile::exists(QLatin1Char(':') + traducida)) return QUrl(QStringLiteral("qrc:") + traducida);
    }
    return QUrl(QStringLiteral("qrc:/ayuda/") + QLatin1String(nombre));
}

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
