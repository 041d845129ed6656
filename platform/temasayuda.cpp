// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/temasayuda.h"

#include "data/temas_ayuda.h"
#include "data/traduccion.h"

#include <QFile>

namespace platform {

namespace {

// Pairs each context number with a page name under ":/ayuda". PaginaDeContexto takes the first
// pair whose number matches.
constexpr TemaAyuda kTemas[] = {
    {data::kAyudaJuego, "juego.html"},           {data::kAyudaModos, "modos.html"},
    {data::kAyudaOpciones, "opciones.html"},     {data::kAyudaElementos, "elementos.html"},
    {data::kAyudaAdivinar, "adivina.html"},      {data::kAyudaOrdenar, "ordena.html"},
    {data::kAyudaRecordar, "recorda.html"},      {data::kAyudaBienvenida, "bienvenida.html"},
    {data::kAyudaTemarios, "temarios.html"},     {data::kAyudaPares, "pares.html"},
    {data::kAyudaArmar, "arma.html"},
};

// The page in the language of the texts when the help file has it
// (":/ayuda/en/juego.html"), else the Spanish one.
QUrl Pagina(const char* nombre) {
    // For "es" the base folder is used without a check. For "en" and "juego.html",
    // ":/ayuda/en/juego.html" is looked for and "qrc:/ayuda/en/juego.html" returned; if it is
    // missing, "qrc:/ayuda/juego.html" is returned.
    const QString idioma = QString::fromStdString(data::IdiomaTextos());
    if (idioma != QLatin1String("es")) {
        const QString traducida = QStringLiteral("/ayuda/") + idioma + QLatin1Char('/') + QLatin1String(nombre);
        if (QFile::exists(QLatin1Char(':') + traducida)) return QUrl(QStringLiteral("qrc:") + traducida);
    }
    return QUrl(QStringLiteral("qrc:/ayuda/") + QLatin1String(nombre));
}

} // namespace

std::span<const TemaAyuda> TemasAyuda() { return kTemas; }

// Linear search of kTemas. A number with no entry gives an empty QUrl.
QUrl PaginaDeContexto(int contexto) {
    for (const TemaAyuda& t : kTemas)
        if (t.contexto == contexto) return Pagina(t.pagina);
    return {};
}

QUrl PaginaContenido() { return Pagina("indice.html"); }
QUrl PaginaInicio() { return Pagina("bienvenida.html"); }

// Keeps only the path: "qrc:/ayuda/en/juego.html" has the path "/ayuda/en/juego.html", which
// becomes ":/ayuda/en/juego.html".
QString RutaRecurso(const QUrl& pagina) { return QLatin1Char(':') + pagina.path(); }

} // namespace platform
