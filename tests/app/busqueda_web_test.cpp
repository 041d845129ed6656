#include "app/busqueda_web.h"

#include "platform/url.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// How the address reads once the browser launcher has parsed it.
QUrl Leida(const QString& url) { return QUrl(url, QUrl::TolerantMode); }

QString Valor(const QUrl& url, const QString& clave) {
    return QUrlQuery(url).queryItemValue(clave, QUrl::FullyDecoded);
}

TEST(BusquedaWeb, LasTresDireccionesDeUnaPalabraSencilla) {
    EXPECT_EQ(app::UrlWikipedia("  ARCO IRIS "), QStringLiteral("https://es.wikipedia.org/wiki/Arco_Iris"));
    EXPECT_EQ(app::UrlGoogle("Colores", "ARCO IRIS "),
              QStringLiteral("https://www.google.com/search?q=Colores%20ARCO%20IRIS"));
    EXPECT_EQ(app::UrlRae(" CABALLO"), QStringLiteral("https://dle.rae.es/caballo"));
    EXPECT_EQ(app::UrlRae("ARCO IRIS"), QStringLiteral("https://dle.rae.es/arco%20iris"));
    EXPECT_EQ(Valor(Leida(app::UrlGoogle("Colores", "ARCO IRIS")), "q"), QStringLiteral("Colores ARCO IRIS"));
}

// Windows-1252: A&B #1 "x" 'y' niño
const char* const kPeligroso = "A&B #1 \"x\" 'y' ni\xF1o";
const QString kPeligrosoQt = QStringLiteral("A&B #1 \"x\" 'y' niño");

TEST(BusquedaWeb, UnTextoConCaracteresEspecialesNoCambiaLaConsulta) {
    const QUrl google = Leida(app::UrlGoogle("Cosas & m\xE1s", kPeligroso));
    EXPECT_TRUE(google.isValid());
    EXPECT_EQ(google.host(), QStringLiteral("www.google.com"));
    EXPECT_EQ(google.path(), QStringLiteral("/search"));
    EXPECT_FALSE(google.hasFragment());
    EXPECT_EQ(QUrlQuery(google).queryItems().size(), 1);
    EXPECT_EQ(Valor(google, "q"), QStringLiteral("Cosas & más ") + kPeligrosoQt);

    const QUrl rae = Leida(app::UrlRae(kPeligroso));
    EXPECT_EQ(rae.host(), QStringLiteral("dle.rae.es"));
    EXPECT_FALSE(rae.hasFragment());
    EXPECT_FALSE(rae.hasQuery());
    // The whole word is one path segment, whatever it holds.
    EXPECT_EQ(rae.path(QUrl::FullyDecoded), QStringLiteral("/") + kPeligrosoQt.toLower());
    EXPECT_EQ(rae.path(QUrl::FullyEncoded).count(QLatin1Char('/')), 1);

    const QUrl wiki = Leida(app::UrlWikipedia(kPeligroso));
    EXPECT_FALSE(wiki.hasFragment());
    EXPECT_FALSE(wiki.hasQuery());
    const QString articulo = wiki.path(QUrl::FullyDecoded);
    EXPECT_TRUE(articulo.startsWith(QStringLiteral("/wiki/"))) << articulo.toStdString();
    EXPECT_FALSE(articulo.contains(QLatin1Char(' ')));
    EXPECT_TRUE(articulo.endsWith(QStringLiteral("_Niño"))) << articulo.toStdString();
    // Nothing but escapes and unreserved characters after the fixed prefix.
    const QString crudo = app::UrlGoogle("x", kPeligroso).mid(QStringLiteral("https://www.google.com/search?q=").size());
    for (QChar c : crudo) EXPECT_TRUE(c.isLetterOrNumber() || QStringLiteral("%-._~").contains(c)) << int(c.unicode());
}

struct Registro {
    std::vector<std::string> pasos;
};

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

    acciones[1]->trigger();
    acciones[2]->trigger();
    acciones[3]->trigger();
    EXPECT_EQ(r.pasos, (std::vector<std::string>{
                           "pausa motor", "https://es.wikipedia.org/wiki/Arco_Iris",
                           "comando pausa", "https://www.google.com/search?q=Colores%20ARCO%20IRIS",
                           "comando pausa",
                           "https://dle.rae.es/arco%20iris"}));
}

TEST(BusquedaWeb, SiElNavegadorNoArrancaSeInformaElMensaje) {
    Registro r;
    app::TAccionesBusqueda a = Acciones(r);
    a.Abrir = [](const QString&) { throw platform::ENavegador("sin navegador"); };
    auto menu = app::CrearMenuBusqueda(nullptr, a);
    menu->actions()[2]->trigger();
    EXPECT_EQ(r.pasos, (std::vector<std::string>{"comando pausa", "error: sin navegador"}));
}

} // namespace
