// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "data/textos.h"
#include "platform/dlogfile.h"
#include "platform/temasayuda.h"
#include "platform/visorayuda.h"

namespace {

using platform::THookHelpSystem;

// The exact text the hook shows when the help file is missing or cannot be read.
const char* const kAviso = "MS Html Help is not installed on this PC.";

// The help file built beside the test program.
QString ArchivoAyuda() { return QString::fromStdString(data::CarpetaPrograma()) + QStringLiteral("zendra.chm"); }

// SetUp swaps in a presenter that records each message and the last flags and answers OK, so no
// dialog waits for input. TearDown passes nullptr so that later tests do not reach the fixture.
class AyudaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(ArchivoAyuda())) << "build the help_file target first";
        data::FijarPresentadorMensajes([this](const std::string& texto, unsigned flags) {
            mensajes_.push_back(texto);
            flags_ = flags;
            return int(data::kBotonOk);
        });
    }
    void TearDown() override { data::FijarPresentadorMensajes(nullptr); }

    // A hook that traces nowhere, so tests never depend on a debug switch.
    static std::unique_ptr<THookHelpSystem> Hook(const QString& archivo) {
        auto hook = std::make_unique<THookHelpSystem>(archivo);
        hook->FijarLog(nullptr);
        return hook;
    }

    std::vector<std::string> mensajes_;
    unsigned flags_ = 0;
};

TEST_F(AyudaTest, EveryContextNumberShowsItsOwnPageInOneWindow) {
    auto hook = Hook(ArchivoAyuda());
    // These must equal the topic table's size, so a topic added to TemasAyuda without being listed
    // here fails the test.
    const std::vector<int> usados = {1, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18};
    ASSERT_EQ(platform::TemasAyuda().size(), usados.size());
    QSet<QUrl> paginas;
    for (int n : usados) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(hook->Contexto(n));
        platform::TVisorAyuda* visor = hook->Visor();
        ASSERT_NE(visor, nullptr);
        EXPECT_TRUE(visor->isVisible());
        QTextBrowser* navegador = visor->Navegador();
        // Every number is checked against its own page. The set below confirms that no two numbers
        // share a page.
        EXPECT_EQ(navegador->source(), platform::PaginaDeContexto(n));
        EXPECT_FALSE(navegador->documentTitle().isEmpty());
        EXPECT_GT(navegador->document()->toPlainText().size(), 200);
        // The viewer's window title must carry the page's own title.
        EXPECT_TRUE(visor->windowTitle().contains(navegador->documentTitle()));
        paginas.insert(navegador->source());
    }
    EXPECT_EQ(paginas.size(), qsizetype(usados.size())) << "two context numbers share a page";
    EXPECT_TRUE(mensajes_.empty());
}

TEST_F(AyudaTest, PopupContextOpensTheTopicAndUnknownNumbersTheContents) {
    auto hook = Hook(ArchivoAyuda());
    // A popup request opens the same page as a plain context request. Both return true, and so
    // does an unknown number, which shows the contents page.
    ASSERT_TRUE(hook->Peticion(platform::kHelpContextPopup, 11));
    EXPECT_EQ(hook->Visor()->Navegador()->source(), platform::PaginaDeContexto(11));
    ASSERT_TRUE(hook->Contexto(999));
    EXPECT_EQ(hook->Visor()->Navegador()->source(), platform::PaginaContenido());
    EXPECT_TRUE(mensajes_.empty());
}

// Every link of every page resolves inside the help file, anchors included;
// only web addresses lead outside it.
TEST_F(AyudaTest, EveryLinkOfEveryPageResolves) {
    auto hook = Hook(ArchivoAyuda());
    ASSERT_TRUE(hook->Contexto(1)); // registers the file
    // The :/ayuda entries read below exist only while a hook has registered the file.
    const QDir dir(QStringLiteral(":/ayuda"));
    const QStringList paginas = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(paginas.size(), 12);
    auto leer = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // Captures the quoted value of every href and src attribute.
    const QRegularExpression enlace(QStringLiteral(R"re((?:href|src)="([^"]*)")re"));
    int revisados = 0;
    for (const QString& pagina : paginas) {
        const QString texto = leer(dir.filePath(pagina));
        auto it = enlace.globalMatch(texto);
        while (it.hasNext()) {
            const QString destino = it.next().captured(1);
            SCOPED_TRACE((pagina + QStringLiteral(" -> ") + destino).toStdString());
            // Resolving against the page's own qrc URL makes relative links work from any folder.
            // For example, qrc:/ayuda/en/a.html with "b.html#x" becomes qrc:/ayuda/en/b.html#x.
            const QUrl url = QUrl(QStringLiteral("qrc:/ayuda/") + pagina).resolved(QUrl(destino));
            if (url.scheme() != QLatin1String("qrc")) {
                EXPECT_TRUE(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
                continue;
            }
            const QString ruta = platform::RutaRecurso(url);
            if (!QFile::exists(ruta)) {
                ADD_FAILURE() << "no such page";
                continue;
            }
            if (url.hasFragment()) {
                // Only a literal id="..." attribute counts as an anchor.
                const QString ancla = QStringLiteral("id=\"%1\"").arg(url.fragment());
                EXPECT_TRUE(leer(ruta).contains(ancla));
            }
            ++revisados;
        }
    }
    // Guards against the pattern silently matching nothing.
    EXPECT_GT(revisados, 50);
}

TEST_F(AyudaTest, ContentsLinkEveryPageAndEveryPageHasTheStyleAndATitle) {
    auto hook = Hook(ArchivoAyuda());
    ASSERT_TRUE(hook->Contexto(15));
    QFile contenido(platform::RutaRecurso(platform::PaginaContenido()));
    ASSERT_TRUE(contenido.open(QIODevice::ReadOnly));
    const QString indice = QString::fromUtf8(contenido.readAll());
    const QDir dir(QStringLiteral(":/ayuda"));
    for (const QString& pagina : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        SCOPED_TRACE(pagina.toStdString());
        QFile f(dir.filePath(pagina));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // Qt only loads a style sheet link that states its type.
        EXPECT_TRUE(texto.contains(QStringLiteral(R"(<link rel="stylesheet" type="text/css" href="estilo.css">)")));
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
        // The contents page itself does not need a link to itself.
        if (dir.filePath(pagina) != platform::RutaRecurso(platform::PaginaContenido())) {
            EXPECT_TRUE(indice.contains(QStringLiteral("href=\"%1").arg(pagina)));
        }
    }
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/ayuda/estilo.css")));
}

// The first steps say what the game does: the New Puzzle button opens the
// topic-set chooser until one is chosen, while F5 starts a puzzle at once.
// Each sentence of the first step that names the chooser names the button
// and not the key, in every language of the help.
TEST_F(AyudaTest, TheFirstStepsSayOnlyTheButtonOpensTheChooser) {
    auto hook = Hook(ArchivoAyuda());
    ASSERT_TRUE(hook->Contexto(1)); // registers the file
    struct Idioma {
        const char* pagina;
        const char* boton;
    };
    for (const Idioma& idioma : {Idioma{":/ayuda/bienvenida.html", "Nueva Sopa"},
                                 Idioma{":/ayuda/en/bienvenida.html", "New Puzzle"}}) {
        SCOPED_TRACE(idioma.pagina);
        QFile f(QString::fromLatin1(idioma.pagina));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // The lazy match takes only the first list item. The split on ". " turns it into
        // sentences.
        const QRegularExpressionMatch paso =
            QRegularExpression(QStringLiteral("<ol>\\s*<li>(.*?)</li>"), QRegularExpression::DotMatchesEverythingOption)
                .match(texto);
        ASSERT_TRUE(paso.hasMatch());
        const QString boton = QStringLiteral("<span class=\"boton\">%1</span>").arg(QString::fromUtf8(idioma.boton));
        const QString tecla = QStringLiteral("<span class=\"tecla\">F5</span>");
        const QString selector = QStringLiteral("href=\"temarios.html\"");
        int nombranSelector = 0, nombranTecla = 0;
        for (const QString& frase : paso.captured(1).split(QStringLiteral(". "))) {
            SCOPED_TRACE(frase.toStdString());
            if (frase.contains(tecla)) ++nombranTecla;
            if (!frase.contains(selector)) continue;
            ++nombranSelector;
            EXPECT_TRUE(frase.contains(boton));
            EXPECT_FALSE(frase.contains(tecla));
        }
        // Exactly one sentence points to temarios.html, and one sentence names F5.
        EXPECT_EQ(nombranSelector, 1);
        EXPECT_EQ(nombranTecla, 1);
    }
}

TEST_F(AyudaTest, MissingFileWarnsAtEachRequestAndWorksOnceTheFileIsThere) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("zendra.chm"));
    auto hook = Hook(archivo);
    // Contexto still returns true. There is one warning with the aviso flag, and no viewer is
    // created.
    EXPECT_TRUE(hook->Contexto(1)); // the warning answers the request
    ASSERT_EQ(mensajes_.size(), 1u);
    EXPECT_EQ(mensajes_[0], kAviso);
    EXPECT_EQ(flags_, unsigned(data::kMensajeAviso));
    EXPECT_EQ(hook->Visor(), nullptr);

    ASSERT_TRUE(QFile::copy(ArchivoAyuda(), archivo));
    // The same hook succeeds once the file exists, so the check happens on each request. The
    // message count stays at one.
    EXPECT_TRUE(hook->Contexto(1));
    EXPECT_EQ(mensajes_.size(), 1u);
    ASSERT_NE(hook->Visor(), nullptr);
    EXPECT_EQ(hook->Visor()->Navegador()->source(), platform::PaginaDeContexto(1));
}

TEST_F(AyudaTest, DamagedFileWarns) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("zendra.chm"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ITSF\x03\x00\x00\x00 no es un archivo de recursos");
    f.close();
    // Damaged content produces the same warning as a missing file and leaves no viewer.
    auto hook = Hook(archivo);
    hook->Contexto(6);
    ASSERT_EQ(mensajes_.size(), 1u);
    EXPECT_EQ(mensajes_[0], kAviso);
    EXPECT_EQ(hook->Visor(), nullptr);
}

TEST(AyudaNombre, BlanksWrittenAsPercent20AndOuterBlanksAreDropped) {
    const std::pair<const char*, const char*> casos[] = {
        {"/opt/sopa/zendra.chm", "/opt/sopa/zendra.chm"},
        {"/home/ana/Mis%20Juegos/zendra.chm", "/home/ana/Mis Juegos/zendra.chm"},
        {"  /a%20%20b/zendra.chm  ", "/a  b/zendra.chm"},
        {"%20/x/zendra.chm%20", "/x/zendra.chm"},
        {"%2/x%200", "%2/x 0"},
    };
    // %20 is decoded before the outer blanks are trimmed, so a %20 at either end is dropped too.
    // Only the full "%20" is replaced: "%2" stays as it is, and "%200" becomes " 0".
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(THookHelpSystem::NombreArchivo(QString::fromUtf8(entrada)), QString::fromUtf8(esperado)) << entrada;
}

TEST_F(AyudaTest, FileNameWithPercent20OpensTheFileInAFolderWithBlanks) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("con espacio")));
    ASSERT_TRUE(QFile::copy(ArchivoAyuda(), dir.filePath(QStringLiteral("con espacio/zendra.chm"))));
    // A leading blank, a trailing blank and %20 in the folder name must still reach the copied
    // file.
    auto hook = Hook(QStringLiteral(" ") + dir.path() + QStringLiteral("/con%20espacio/zendra.chm "));
    ASSERT_TRUE(hook->Contexto(16));
    EXPECT_TRUE(mensajes_.empty());
    ASSERT_NE(hook->Visor(), nullptr);
    EXPECT_EQ(hook->Visor()->Navegador()->source(), platform::PaginaDeContexto(16));
}

TEST_F(AyudaTest, RequestsReachTheHookOnlyWhileItLivesAndTheOldHandlerComesBack) {
    // With no hook alive, requests are not handled. The newest hook receives each request; once it
    // is destroyed, the previous hook answers again.
    EXPECT_FALSE(platform::AyudaContexto(1)); // no help system
    {
        auto exterior = Hook(ArchivoAyuda());
        {
            auto interior = Hook(ArchivoAyuda());
            EXPECT_TRUE(platform::AyudaContexto(13));
            EXPECT_NE(interior->Visor(), nullptr);
            EXPECT_EQ(exterior->Visor(), nullptr);
        }
        EXPECT_TRUE(platform::AyudaContexto(14));
        ASSERT_NE(exterior->Visor(), nullptr);
        EXPECT_EQ(exterior->Visor()->Navegador()->source(), platform::PaginaDeContexto(14));
    }
    EXPECT_FALSE(platform::AyudaContexto(1));
}

TEST_F(AyudaTest, PopupPositionIsStoredAndOtherCommandsAreNotHandled) {
    auto hook = Hook(ArchivoAyuda());
    // A position packs into one value, and a negative x survives the round trip. Other command
    // numbers return false and open nothing.
    EXPECT_TRUE(platform::PedirAyuda(platform::kHelpSetPopupPos, platform::EmpaquetarPosicion(QPoint(640, 480))));
    EXPECT_EQ(hook->PosicionPopup(), QPoint(640, 480));
    EXPECT_TRUE(hook->Peticion(platform::kHelpSetPopupPos, platform::EmpaquetarPosicion(QPoint(-20, 7))));
    EXPECT_EQ(hook->PosicionPopup(), QPoint(-20, 7));
    EXPECT_EQ(hook->Visor(), nullptr); // storing a position shows nothing
    for (unsigned comando : {0u, 2u, 3u, 9u, 11u, 257u}) EXPECT_FALSE(hook->Peticion(comando, 1)) << comando;
    EXPECT_EQ(hook->Visor(), nullptr);
    EXPECT_TRUE(mensajes_.empty());
}

TEST_F(AyudaTest, DestructionClosesTheHelpWindowAndReleasesTheFile) {
    QPointer<platform::TVisorAyuda> visor;
    {
        auto hook = Hook(ArchivoAyuda());
        ASSERT_TRUE(hook->Contexto(17));
        visor = hook->Visor();
        ASSERT_TRUE(visor);
    }
    // Destroying the hook deletes its viewer, which nulls the QPointer, and unregisters the file,
    // so :/ayuda disappears.
    EXPECT_TRUE(visor.isNull());
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/ayuda/indice.html")));
}

TEST_F(AyudaTest, RequestsAreTracedInDebugMode) {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + QLatin1Char('/');
    // The "-debug" argument turns tracing on. Trace results are written as "- 1" on success and "-
    // 0" for the missing file, and 80 dashes mark a separator.
    platform::TDLogFile log(carpeta, {QStringLiteral("sopa"), QStringLiteral("-debug")});
    auto hook = Hook(ArchivoAyuda());
    hook->FijarLog(&log);
    ASSERT_TRUE(hook->Contexto(5));
    // Closing the first viewer before the second hook's request keeps the two traced calls apart.
    hook->CerrarVentanas();
    auto faltante = Hook(carpeta + QStringLiteral("no-esta.chm"));
    faltante->FijarLog(&log);
    faltante->Contexto(7);

    QFile f(log.Archivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    const QString archivo = ArchivoAyuda();
    EXPECT_TRUE(texto.contains(QStringLiteral("HHHelpContext(\"%1\", 5, \"\", 0)").arg(archivo)));
    EXPECT_TRUE(texto.contains(QStringLiteral("ShowContext(\"%1\", 5)").arg(archivo)));
    EXPECT_TRUE(texto.contains(QStringLiteral("  returned - 1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ShowContext(\"%1no-esta.chm\", 7)").arg(carpeta)));
    EXPECT_TRUE(texto.contains(QStringLiteral("  returned - 0")));
    EXPECT_TRUE(texto.contains(QString(80, QLatin1Char('-'))));
}

TEST_F(AyudaTest, WindowDefinitionNamesTheTopicAddressInTheTrace) {
    QTemporaryDir dir;
    platform::TDLogFile log(dir.path() + QLatin1Char('/'), {QStringLiteral("sopa"), QStringLiteral("/DEBUG")});
    // The window name is traced after '>' in the file name. The page shown is the same as without
    // a window name.
    THookHelpSystem hook(ArchivoAyuda(), QStringLiteral("principal"));
    hook.FijarLog(&log);
    ASSERT_TRUE(hook.Contexto(1));
    QFile f(log.Archivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("ShowContext(\"%1>principal\", 1)").arg(ArchivoAyuda())));
    EXPECT_EQ(hook.Visor()->Navegador()->source(), platform::PaginaDeContexto(1));
}

} // namespace
