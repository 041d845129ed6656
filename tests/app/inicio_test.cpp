// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, "sopa.ini", missing and empty topic sets, and
// the window placement kept between runs.
#include "ventana_prueba.h"

#include "app/despedida.h"

#include "data/perfil.h"
#include "bonus/marco/subjuego.h"
#include "dialogs/palabras.h"
#include "dialogs/temarios.h"
#include "support/manos.h"

#include <QInputDialog>
#include <QPointer>

#include <unistd.h>

namespace {

class Inicio : public VentanaPrueba {};

TEST_F(Inicio, InterruptoresDeLaLineaDeComandos) {
    struct Caso {
        QStringList argumentos;
        bool sonido;
        bool ayudaVisible;
        bool opcionesVisible;
    };
    const Caso casos[] = {
        {{QStringLiteral("Prueba")}, true, true, true},
        {{QStringLiteral("Prueba"), QStringLiteral("-s")}, false, true, true},
        {{QStringLiteral("/S"), QStringLiteral("Prueba")}, false, true, true},
        {{QStringLiteral("-a"), QStringLiteral("Prueba")}, true, false, true},
        {{QStringLiteral("-A"), QStringLiteral("-s"), QStringLiteral("Prueba")}, false, false, true},
        {{QStringLiteral("Prueba"), QStringLiteral("-o")}, true, true, false},
        {{QStringLiteral("/O"), QStringLiteral("-a"), QStringLiteral("Prueba")}, true, false, false},
    };
    for (const Caso& c : casos) {
        app::TfmPrincipal w(c.argumentos);
        app::TSonda s(w);
        const QString caso = c.argumentos.join(QLatin1Char(' '));
        ASSERT_FALSE(w.Terminado()) << caso.toStdString();
        EXPECT_EQ(s.Sonido(), c.sonido) << caso.toStdString();
        EXPECT_EQ(!s.BotonAyuda()->isHidden(), c.ayudaVisible) << caso.toStdString();
        // A topic set named on the command line counts as chosen.
        EXPECT_TRUE(s.TemarioElegido()) << caso.toStdString();
        EXPECT_EQ(s.Temario(), "Prueba");
        EXPECT_EQ(!s.BotonOpciones()->isHidden(), c.opcionesVisible) << caso.toStdString();
    }
}

TEST_F(Inicio, SinParametrosLeeSopaIni) {
    carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=Prueba\r\nSonido=0\r\nElegir=1\r\n");
    app::TfmPrincipal w({});
    app::TSonda s(w);
    ASSERT_FALSE(w.Terminado());
    EXPECT_EQ(s.Temario(), "Prueba");
    EXPECT_FALSE(s.Sonido());
    EXPECT_TRUE(s.Elegir());
    EXPECT_FALSE(s.TemarioElegido());
    EXPECT_EQ(s.Categorias().size(), 2u);
    EXPECT_EQ(s.NumElementos(), 12);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Prueba - Tuvi - La Sopa de Letras 2.51"));
    // A fresh high-score table gets its default entries.
    const components::THighScore& tabla = *s.Records();
    ASSERT_EQ(tabla.Count(), 15);
    EXPECT_EQ(tabla.Entry(0).Score, 150000);
    EXPECT_EQ(tabla.Entry(0).Name, "Sopa de Letras");
    EXPECT_EQ(tabla.Entry(0).Level, 2);
    EXPECT_EQ(tabla.Entry(14).Name, "");
}

// Switches name no topic set: "sopa.ini" still says which one.
TEST_F(Inicio, SoloInterruptoresTambienLeeSopaIni) {
    carpeta.Escribir("Otro.tsl", Temario());
    carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=Otro\r\nSonido=1\r\nElegir=1\r\n");
    Contestador cajas;
    app::TfmPrincipal w({QStringLiteral("-s")});
    app::TSonda s(w);
    ASSERT_FALSE(w.Terminado());
    EXPECT_TRUE(cajas.Textos().empty()) << "no first-run question";
    EXPECT_EQ(s.Temario(), "Otro");
    EXPECT_FALSE(s.Sonido()); // "-s" wins over the stored setting
    EXPECT_TRUE(s.Elegir());
    EXPECT_FALSE(s.TemarioElegido());
}

TEST_F(Inicio, TemarioInexistenteYVacio) {
    // "Nada" is missing, and so is the default topic set it falls back to,
    // which therefore counts as empty. "No" opens the manager; leaving it
    // ends the program.
    Contestador cajas({components::trOk, components::trNo});
    Guion guion;
    guion.En<dialogs::TfTemario>([](dialogs::TfTemario& d) { Clic(d, "ColorBtn5"); });
    app::TfmPrincipal w({QStringLiteral("Nada"), QStringLiteral("-a")});
    EXPECT_TRUE(guion.Completo());
    ASSERT_EQ(cajas.Textos().size(), 2u);
    EXPECT_EQ(cajas.Textos()[0], QStringLiteral("No se encuentra Nada"));
    EXPECT_EQ(cajas.Titulos()[1], QStringLiteral("Temario vacío"));
    EXPECT_EQ(cajas.Textos()[1],
              QStringLiteral("El temario \"Original\" parece estar vacío.\r\n"
                             "Para que un temario sea válido debe contener\r\nal menos una categoría con varias palabras.\r\n\r\n"
                             "Sin embargo, cuanto más categorías y palabras\r\nagregue al temario obtendrá un mejor resultado.\r\n\r\n"
                             "¿Desea cargar categorías y palabras ahora?\r\n\r\n"
                             "Si elige \"No\" deberá escoger otro temario."));
    EXPECT_TRUE(w.Terminado());
    EXPECT_EQ(w.CodigoSalida(), 0);
}

// "Yes" opens the element editor, and one category typed there is enough:
// the editor gives the new topic set its options, and the game loads what the
// player typed.
TEST_F(Inicio, UnTemarioVacioSeLlenaEnElEditor) {
    carpeta.Escribir("Prueba.tsl", "");
    // Yes to fill the empty topic set, later Yes to leave the bonus game.
    Contestador cajas({components::trYes, components::trYes});
    Guion guion;
    const auto agregar = [&](const QString& nombre, const QStringList& palabras) {
        guion.En<dialogs::TfmPalabras>([](dialogs::TfmPalabras& e) { Clic(e, "ColorBtn4"); });
        guion.En<QInputDialog>([nombre](QInputDialog& caja) { Teclear(caja, nombre); });
        guion.En<dialogs::TfmPalabras>([palabras](dialogs::TfmPalabras& e) {
            Escribir(e, palabras);
            Clic(e, "btnAceptar");
        });
    };
    agregar(QStringLiteral("ANIMALES"), {"GATO", "PERRO", "LORO", "PATO"});
    app::TfmPrincipal w({QStringLiteral("Prueba"), QStringLiteral("-s")}, [this] { return ahora; });
    app::TSonda s(w);
    EXPECT_TRUE(guion.Completo());
    ASSERT_FALSE(w.Terminado());
    EXPECT_EQ(cajas.Titulos(), (std::vector<QString>{QStringLiteral("Temario vacío")}));
    EXPECT_EQ(s.Categorias(), (data::TLineas{"ANIMALES"}));
    EXPECT_EQ(s.NumElementos(), 4);
    // The options written are the defaults, with the picture in the program folder.
    data::TDalIniFile ini(carpeta.Ruta("Prueba.tsl"));
    EXPECT_EQ(ini.ReadInteger("_Opciones", "TamanoSopa", 0), 12);
    EXPECT_EQ(ini.ReadString("_Opciones", "Fondo", ""), "fondo.jpg");
    // The attract cycle goes on, and a round plays on the new categories
    // once the opening bonus game (or the box saying it has no words) is left.
    EXPECT_TRUE(s.Motor().Activo());
    s.AnimarEntradas(false);
    // Its Esc asks to leave.
    QTimer dejar;
    QObject::connect(&dejar, &QTimer::timeout, [] {
        QPointer<bonus::TfmSubjuego> juego = qobject_cast<bonus::TfmSubjuego*>(QApplication::activeModalWidget());
        if (juego && !juego->property("dejado").toBool()) {
            juego->setProperty("dejado", true);
            QTimer::singleShot(0, juego, [juego] { QTest::keyClick(juego, Qt::Key_Escape); });
        }
    });
    dejar.start(10);
    QTest::keyClick(&w, Qt::Key_F5);
    AnimarHastaElFin(w); // the game's picture shatters away
    EXPECT_EQ(s.Estado(), components::tejJugar);
    EXPECT_EQ(s.Ronda().Categoria(), "ANIMALES");
}

TEST_F(Inicio, CerrarElEditorSinLlenarloVuelveAPreguntar) {
    carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nUsaTmp=0\r\n");
    Contestador cajas({components::trYes, components::trNo});
    Guion guion;
    guion.En<dialogs::TfmPalabras>([](dialogs::TfmPalabras& e) { Clic(e, "ColorBtn5"); });
    guion.En<dialogs::TfTemario>([](dialogs::TfTemario& d) { Clic(d, "ColorBtn5"); });
    app::TfmPrincipal w({QStringLiteral("Prueba")});
    EXPECT_TRUE(guion.Completo());
    ASSERT_EQ(cajas.Titulos().size(), 2u);
    EXPECT_EQ(cajas.Titulos()[0], QStringLiteral("Temario vacío"));
    EXPECT_EQ(cajas.Titulos()[1], QStringLiteral("Temario vacío"));
    EXPECT_TRUE(w.Terminado());
    EXPECT_EQ(w.CodigoSalida(), 0);
}

// The first-run question is for a player who never chose a topic set; one
// that went missing since is reported, not taken for a first run.
TEST_F(Inicio, LaPreguntaDeLaPrimeraVezSoloSinTemarioGuardado) {
    carpeta.Escribir("Original.tsl", Temario());
    const QString primeraVez = QStringLiteral("Parece que es la primera vez que usa este programa\r\n\r\n¿Desea ver la ayuda?");
    struct Caso {
        const char* ini;
        std::vector<QString> cajas;
    };
    const Caso casos[] = {
        {"", {primeraVez}},
        {"[_Opciones]\r\nTemarioActual=Nada\r\n", {QStringLiteral("No se encuentra Nada")}},
        {"[_Opciones]\r\nTemarioActual=Prueba\r\n", {}},
    };
    for (const Caso& c : casos) {
        carpeta.Escribir("sopa.ini", c.ini);
        Contestador cajas({components::trNo});
        app::TfmPrincipal w({});
        ASSERT_FALSE(w.Terminado()) << c.ini;
        EXPECT_EQ(cajas.Textos(), c.cajas) << c.ini;
    }
}

// A topic-set name from "sopa.ini" or the command line that would leave the
// program folder is no topic set: it is reported as missing, the default set
// is played, and nothing outside the folder is read or written.
TEST_F(Inicio, UnNombreQueSaleDeSuCarpetaNoSeUsa) {
    namespace fs = std::filesystem;
    // The program folder one level down, a victim's folder beside it.
    fs::create_directories(carpeta.Ruta("prog"));
    fs::create_directories(carpeta.Ruta("victimdir"));
    for (const char* archivo : {"sopa.res", "fondo.jpg"})
        fs::copy_file(carpeta.Ruta(archivo), carpeta.Ruta(std::string("prog/") + archivo));
    data::FijarCarpetaPrograma(carpeta.Ruta("prog") + "/");
    carpeta.Escribir("prog/Original.tsl", Temario());
    carpeta.Escribir("victimdir/victim.tsl", Temario());
    const std::string pequena(21, '\0');
    carpeta.Escribir("victimdir/small.hsc", pequena);
    struct Caso {
        const char* ini;
        QStringList argumentos;
    };
    const Caso casos[] = {
        {"[_Opciones]\r\nTemarioActual=../victimdir/victim\r\n", {}},
        {"[_Opciones]\r\nTemarioActual=../victimdir/small\r\n", {}},
        {"", {QStringLiteral("../victimdir/small"), QStringLiteral("-s")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ini);
        carpeta.Escribir("prog/sopa.ini", c.ini);
        Contestador cajas({components::trNo});
        app::TfmPrincipal w(c.argumentos);
        app::TSonda s(w);
        ASSERT_FALSE(w.Terminado());
        ASSERT_GE(cajas.Textos().size(), 1u);
        EXPECT_TRUE(cajas.Textos()[0].startsWith(QStringLiteral("No se encuentra ../victimdir/")))
            << cajas.Textos()[0].toStdString();
        EXPECT_EQ(s.Temario(), "Original");
        EXPECT_EQ(s.Records()->FileName(), carpeta.Ruta("prog/Original.hsc"));
    }
    EXPECT_EQ(carpeta.Leer("victimdir/small.hsc"), pequena);
    EXPECT_FALSE(fs::exists(carpeta.Ruta("victimdir/victim.hsc")));
    std::vector<std::string> fuera;
    for (const auto& e : fs::directory_iterator(carpeta.Ruta("victimdir"))) fuera.push_back(e.path().filename().string());
    std::sort(fuera.begin(), fuera.end());
    EXPECT_EQ(fuera, (std::vector<std::string>{"small.hsc", "victim.tsl"}));
}

// A high-score table that cannot be written (empty, and its save blocked) is
// no reason not to play: the default entries are kept in memory, and nothing
// is written at start-up.
TEST_F(Inicio, UnaTablaQueNoSePuedeEscribirNoImpideJugar) {
    carpeta.Escribir("Prueba.hsc", "");
    std::filesystem::create_directory(carpeta.Ruta("Prueba.hsc.tmp" + std::to_string(::getpid())));
    Contestador cajas;
    app::TfmPrincipal w({QStringLiteral("Prueba"), QStringLiteral("-s")});
    ASSERT_FALSE(w.Terminado());
    EXPECT_TRUE(cajas.Textos().empty());
    app::TSonda s(w);
    ASSERT_EQ(s.Records()->Count(), 15);
    EXPECT_EQ(s.Records()->Entry(0).Score, 150000);
    EXPECT_EQ(carpeta.Leer("Prueba.hsc"), "");
}

// A "sopa.ini" far larger than any real one is not read: the game says so,
// starts on its defaults, and leaves the file as it is, also on closing.
TEST_F(Inicio, UnSopaIniDemasiadoGrandeSeDiceYNoSeToca) {
    carpeta.Escribir("Original.tsl", Temario());
    const std::string grande = "[_Opciones]\r\nTemarioActual=Prueba\r\n" + std::string(9 << 20, ';');
    carpeta.Escribir("sopa.ini", grande);
    Contestador cajas;
    {
        app::TfmPrincipal w({});
        ASSERT_FALSE(w.Terminado());
        ASSERT_FALSE(cajas.Textos().empty());
        EXPECT_TRUE(cajas.Textos()[0].contains(QStringLiteral("sopa.ini\" es demasiado grande")))
            << cajas.Textos()[0].toStdString();
        EXPECT_EQ(app::TSonda(w).Temario(), "Original");
        QTimer despedida;
        QObject::connect(&despedida, &QTimer::timeout, [] {
            if (auto* gpj = qobject_cast<app::TfmGpj*>(QApplication::activeModalWidget())) gpj->accept();
        });
        despedida.start(10);
        w.close();
    }
    EXPECT_TRUE(carpeta.Leer("sopa.ini") == grande) << "sopa.ini was rewritten";
}

TEST_F(Inicio, SinContenedorEsInstalacionIncorrecta) {
    std::filesystem::remove(carpeta.Ruta("sopa.res"));
    Contestador cajas;
    app::TfmPrincipal w({QStringLiteral("Prueba")});
    ASSERT_EQ(cajas.Textos().size(), 1u);
    EXPECT_EQ(cajas.Textos()[0], QStringLiteral("Instalación Incorrecta"));
    EXPECT_TRUE(w.Terminado());
    EXPECT_NE(w.CodigoSalida(), 0);
}

TEST_F(Inicio, SinLaImagenDeFondoAvisaYSigue) {
    std::filesystem::remove(carpeta.Ruta("fondo.jpg"));
    Contestador cajas;
    app::TfmPrincipal w({QStringLiteral("Prueba")});
    ASSERT_EQ(cajas.Textos().size(), 1u);
    EXPECT_TRUE(cajas.Textos()[0].startsWith(QStringLiteral("No se encuentra ")));
    EXPECT_TRUE(cajas.Textos()[0].endsWith(QStringLiteral("fondo.jpg")));
    EXPECT_FALSE(w.Terminado());
    EXPECT_FALSE(app::TSonda(w).FondoUsuario());
    EXPECT_EQ(app::TSonda(w).PeriodoCuadro(), 127);
}

TEST_F(Inicio, LaColocacionSeGuardaAlCerrarYSeRecupera) {
    const std::string ini = carpeta.Ruta("sopa.ini");
    {
        app::TfmPrincipal w({QStringLiteral("Prueba")});
        w.resize(700, 520);
        w.move(40, 30);
        // The exit window may show on closing: its close button.
        QTimer despedida;
        QObject::connect(&despedida, &QTimer::timeout, [] {
            if (auto* gpj = qobject_cast<app::TfmGpj*>(QApplication::activeModalWidget())) gpj->accept();
        });
        despedida.start(10);
        w.close();
    }
    EXPECT_EQ(data::LeerPerfil(ini, "PosfmPrincipal", "First", "1"), "0");
    EXPECT_EQ(data::LeerPerfilEntero(ini, "PosfmPrincipal", "Width", 0), 700);
    EXPECT_EQ(data::LeerPerfilEntero(ini, "PosfmPrincipal", "Height", 0), 520);
    EXPECT_EQ(data::LeerPerfilEntero(ini, "PosfmPrincipal", "Show", -1), 0);

    app::TfmPrincipal otra({QStringLiteral("Prueba")});
    EXPECT_EQ(otra.size(), QSize(700, 520));
}

} // namespace
