// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busqueda_web.h"

#include "platform/url.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// How the address reads once the browser launcher has parsed it.
QUrl Leida(const QString& url) { return QUrl(url, QUrl::TolerantMode); }

// Returns the fully decoded value of the named query item. Because decoding happens here, the
// checks compare readable text rather than escapes.
QString Valor(const QUrl& url, const QString& clave) {
    return QUrlQuery(url).queryItemValue(clave, QUrl::FullyDecoded);
}

// Wikipedia trims the word, capitalises each word and joins them with underscores. Google puts the
// category before the trimmed word, joined by a space written as %20. The RAE address lowercases
// the trimmed word and keeps its inner space as %20.
TEST(BusquedaWeb, LasTresDireccionesDeUnaPalabraSencilla) {
    EXPECT_EQ(app::UrlWikipedia("  ARCO IRIS "), QStringLiteral("https://es.wikipedia.org/wiki/Arco_Iris"));
    EXPECT_EQ(app::UrlGoogle("Colores", "ARCO IRIS "),
              QStringLiteral("https://www.google.com/search?q=Colores%20ARCO%20IRIS"));
    EXPECT_EQ(app::UrlRae(" CABALLO"), QStringLiteral("https://dle.rae.es/caballo"));
    EXPECT_EQ(app::UrlRae("ARCO IRIS"), QStringLiteral("https://dle.rae.es/arco%20iris"));
    // Once parsed, the Google address gives back the category and word exactly as they were
    // joined.
    EXPECT_EQ(Valor(Leida(app::UrlGoogle("Colores", "ARCO IRIS")), "q"), QStringLiteral("Colores ARCO IRIS"));
}

// Windows-1252: A&B #1 "x" 'y' niño
const char* const kPeligroso = "A&B #1 \"x\" 'y' ni\xF1o";
// The same text as a Qt string, used for comparing decoded results.
const QString kPeligrosoQt = QStringLiteral("A&B #1 \"x\" 'y' niño");

TEST(BusquedaWeb, UnTextoConCaracteresEspecialesNoCambiaLaConsulta) {
    const QUrl google = Leida(app::UrlGoogle("Cosas & m\xE1s", kPeligroso));
    EXPECT_TRUE(google.isValid());
    EXPECT_EQ(google.host(), QStringLiteral("www.google.com"));
    EXPECT_EQ(google.path(), QStringLiteral("/search"));
    EXPECT_FALSE(google.hasFragment());
    // A single query item shows that the '&' in the text did not split the query into several
    // items.
    EXPECT_EQ(QUrlQuery(google).queryItems().size(), 1);
    // The decoded query is the category, one space, then the word. The category's byte is expected
    // back as "á".
    EXPECT_EQ(Valor(google, "q"), QStringLiteral("Cosas & más ") + kPeligrosoQt);

    const QUrl rae = Leida(app::UrlRae(kPeligroso));
    EXPECT_EQ(rae.host(), QStringLiteral("dle.rae.es"));
    EXPECT_FALSE(rae.hasFragment());
    EXPECT_FALSE(rae.hasQuery());
    // The whole word is one path segment, whatever it holds.
    EXPECT_EQ(rae.path(QUrl::FullyDecoded), QStringLiteral("/") + kPeligrosoQt.toLower());
    // The encoded path keeps only its leading slash, so every character in the word that means
    // something in an address was escaped.
    EXPECT_EQ(rae.path(QUrl::FullyEncoded).count(QLatin1Char('/')), 1);

    const QUrl wiki = Leida(app::UrlWikipedia(kPeligroso));
    EXPECT_FALSE(wiki.hasFragment());
    EXPECT_FALSE(wiki.hasQuery());
    // Decoded, the article title has underscores for spaces, and words that start with a letter
    // are capitalised. That is why it ends in "_Niño".
    const QString articulo = wiki.path(QUrl::FullyDecoded);
    EXPECT_TRUE(articulo.startsWith(QStringLiteral("/wiki/"))) << articulo.toStdString();
    EXPECT_FALSE(articulo.contains(QLatin1Char(' ')));
    EXPECT_TRUE(articulo.endsWith(QStringLiteral("_Niño"))) << articulo.toStdString();
    // Nothing but escapes and unreserved characters after the fixed prefix.
    const QString crudo = app::UrlGoogle("x", kPeligroso).mid(QStringLiteral("https://www.google.com/search?q=").size());
    // After encoding, only letters, digits, '%' escapes and the unreserved marks "-._~" may
    // remain.
    for (QChar c : crudo) EXPECT_TRUE(c.isLetterOrNumber() || QStringLiteral("%-._~").contains(c)) << int(c.unicode());
}

// Records, in order, every callback the menu makes, so the tests can check both which calls
// happened and their sequence.
struct Registro {
    std::vector<std::string> pasos;
};

// Builds fake callbacks with a fixed word and category. Each side effect is logged into the given
// record instead of acting.
app::TAccionesBusqueda Acciones(Registro& r) {
    app::TAccionesBusqueda a;
    a.Texto = [] { return std::string("ARCO IRIS"); };
    a.Categoria = [] { return std::string("Colores"); };
    a.PausaMotor = [&r] { r.pasos.push_back("pausa motor"); };
    a.ComandoPausa = [&r] { r.pasos.push_back("comando pausa"); };
    a.Abrir = [&r](const QString& url) { r.pasos.push_back(url.toStdString()); };
    a.Error = [&r](const QString& m) { r.pasos.push_back("error: " + m.toStdString()); };
    return a;
}

// The menu is framed by separators, with its three items between them. Without an Idioma callback
// the dictionary item is the RAE.
TEST(BusquedaWeb, ElMenuTieneSusCincoLineasYCadaItemPausaAntesDeAbrir) {
    Registro r;
    auto menu = app::CrearMenuBusqueda(nullptr, Acciones(r));
    const QList<QAction*> acciones = menu->actions();
    ASSERT_EQ(acciones.size(), 5);
    EXPECT_TRUE(acciones[0]->isSeparator());
    EXPECT_EQ(acciones[1]->text(), QStringLiteral("Wikipedia"));
    EXPECT_EQ(acciones[2]->text(), QStringLiteral("Google"));
    EXPECT_EQ(acciones[3]->text(), QStringLiteral("Diccionario RAE"));
    EXPECT_TRUE(acciones[4]->isSeparator());

    // Wikipedia pauses through PausaMotor, while Google and the dictionary pause through
    // ComandoPausa. In each case the pause is logged before the address is opened.
    acciones[1]->trigger();
    acciones[2]->trigger();
    acciones[3]->trigger();
    EXPECT_EQ(r.pasos, (std::vector<std::string>{
                           "pausa motor", "https://es.wikipedia.org/wiki/Arco_Iris",
                           "comando pausa", "https://www.google.com/search?q=Colores%20ARCO%20IRIS",
                           "comando pausa",
                           "https://dle.rae.es/arco%20iris"}));
}

// The encyclopedia and the dictionary are those of the words' language; the
// Spanish ones when no language is named.
TEST(BusquedaWeb, ElDiccionarioYLaEnciclopediaSonLosDelIdioma) {
    struct Caso {
        const char* idioma;
        const char* wikipedia;
        const char* diccionario;
    };
    // The empty language and "es" give the same Spanish addresses. Other languages swap in their
    // own Wikipedia subdomain and use Wiktionary, where the word is lowercased and its space
    // becomes an underscore.
    for (const Caso& c : {Caso{"", "https://es.wikipedia.org/wiki/Arco_Iris", "https://dle.rae.es/arco%20iris"},
                          Caso{"es", "https://es.wikipedia.org/wiki/Arco_Iris", "https://dle.rae.es/arco%20iris"},
                          Caso{"en", "https://en.wikipedia.org/wiki/Arco_Iris",
                               "https://en.wiktionary.org/wiki/arco_iris"},
                          Caso{"fr", "https://fr.wikipedia.org/wiki/Arco_Iris",
                               "https://fr.wiktionary.org/wiki/arco_iris"}}) {
        // The encyclopedia title keeps its capitalisation whatever the language; only the
        // subdomain changes.
        EXPECT_EQ(app::UrlWikipedia(" ARCO IRIS", c.idioma), QString::fromLatin1(c.wikipedia)) << c.idioma;
        EXPECT_EQ(app::UrlDiccionario(" ARCO IRIS", c.idioma), QString::fromLatin1(c.diccionario)) << c.idioma;
    }
    // A word with characters that mean something in an address stays one
    // path segment of the English dictionary.
    const QUrl ingles = Leida(app::UrlDiccionario(kPeligroso, "en"));
    EXPECT_EQ(ingles.host(), QStringLiteral("en.wiktionary.org"));
    EXPECT_FALSE(ingles.hasFragment());
    EXPECT_FALSE(ingles.hasQuery());
    // On Wiktionary the decoded path is the lowercased word with spaces as underscores, kept
    // inside the single /wiki/ segment.
    EXPECT_EQ(ingles.path(QUrl::FullyDecoded), QStringLiteral("/wiki/") + kPeligrosoQt.toLower().replace(' ', '_'));
}

// The menu names the dictionary of the language it is asked for each time it
// opens, and its item opens that dictionary.
TEST(BusquedaWeb, ElMenuOfreceElDiccionarioDelIdiomaAlAbrirse) {
    Registro r;
    std::string idioma = "es";
    app::TAccionesBusqueda a = Acciones(r);
    // The lambda reads the variable by reference, so changing it later changes what the menu sees.
    a.Idioma = [&idioma] { return idioma; };
    auto menu = app::CrearMenuBusqueda(nullptr, a);
    QAction* diccionario = menu->actions()[3];
    // The label still shows the language that was current when the menu was created.
    EXPECT_EQ(diccionario->text(), QStringLiteral("Diccionario RAE"));
    idioma = "en";
    // Popping the menu up is what makes it read the language again. Simply changing the variable
    // leaves the label as it was until the menu opens.
    menu->popup(QPoint(0, 0));
    menu->close();
    EXPECT_EQ(diccionario->text(), QStringLiteral("Wiktionary (diccionario libre)"));
    // After the refresh the dictionary item opens English Wiktionary, still after a ComandoPausa.
    // The Wikipedia item follows the language too.
    diccionario->trigger();
    menu->actions()[1]->trigger();
    EXPECT_EQ(r.pasos, (std::vector<std::string>{"comando pausa", "https://en.wiktionary.org/wiki/arco_iris",
                                                 "pausa motor", "https://en.wikipedia.org/wiki/Arco_Iris"}));
    idioma = "es";
    menu->popup(QPoint(0, 0));
    menu->close();
    // Opening the menu again after switching back restores the RAE label.
    EXPECT_EQ(diccionario->text(), QStringLiteral("Diccionario RAE"));
}

TEST(BusquedaWeb, SiElNavegadorNoArrancaSeInformaElMensaje) {
    Registro r;
    app::TAccionesBusqueda a = Acciones(r);
    // The browser launcher fails by throwing, and the menu must catch that.
    a.Abrir = [](const QString&) { throw platform::ENavegador("sin navegador"); };
    auto menu = app::CrearMenuBusqueda(nullptr, a);
    // The Google item pauses first, then passes the exception's message to the Error callback
    // instead of letting the exception escape.
    menu->actions()[2]->trigger();
    EXPECT_EQ(r.pasos, (std::vector<std::string>{"comando pausa", "error: sin navegador"}));
}

} // namespace
