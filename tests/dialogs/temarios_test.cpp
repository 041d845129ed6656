// SPDX-License-Identifier: GPL-3.0-or-later
// The topic-set manager and its name dialog through their real widgets: the
// name filter, names that cannot be file names, duplicating, a new topic set
// left unsaved, the check boxes and "sopa.ini", accepting during a round.
#include "components/ansi.h"
#include "data/ajustes.h"
#include "data/archivo.h"
#include "data/cifrado.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "dialogs/nombre_temario.h"
#include "dialogs/temarios.h"
#include "support/carpeta_temporal.h"
#include "support/contestador.h"
#include "support/guion.h"
#include "support/manos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using dialogs::TfmEdit;
using dialogs::TfTemario;

QListWidget& Lista(QWidget& d) { return *d.findChild<QListWidget*>(QStringLiteral("ListBox1")); }
QCheckBox& Casilla(QWidget& d, const char* nombre) { return *d.findChild<QCheckBox*>(QString::fromLatin1(nombre)); }
bool Activo(QWidget& d, const char* boton) {
    return d.findChild<components::TColorBtn*>(QString::fromLatin1(boton))->isEnabled();
}
QStringList Elegidos(QWidget& d) {
    QStringList nombres;
    for (const QListWidgetItem* i : Lista(d).selectedItems()) nombres << i->text();
    return nombres;
}

// The offscreen platform has no window manager to give the focus back to a
// window when the box it opened closes; a desktop does.
void Activar(QWidget& ventana) {
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
}

// A key to the widget with the focus, as the player's keys go.
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, tecla, modificadores);
}

// The text replaced with the clipboard's, as a player pastes it.
void Pegar(QLineEdit& linea, const QString& texto) {
    QApplication::clipboard()->setText(texto);
    linea.setFocus();
    QTest::keyClick(&linea, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&linea, Qt::Key_V, Qt::ControlModifier);
}

class Temarios : public ::testing::Test {
protected:
    static constexpr const char* kAnimales = "[_Opciones]\r\nMinPal=2\r\n\r\n[PERROS]\r\nCaniche\r\nDogo\r\n\r\n[GATOS]\r\nSiam\xE9s\r\n";

    void SetUp() override {
        data::IniciarClavePrograma();
        // A portable folder: the shipped and the player's topic sets side by side.
        fs::create_directory(raiz.Ruta("sopa"));
        data::FijarCarpetaPrograma(Carpeta());
        CarpetaTemporal::EscribirEn(Carpeta() + "Original.tsl", "[_Opciones]\r\n\r\n[A]\r\nx\r\ny\r\n");
        CarpetaTemporal::EscribirEn(Carpeta() + "ANIMALES.tsl", kAnimales);
        acciones.NuevoTemario = [this](const std::string& n) { nuevos.push_back(n); };
        acciones.Configurar = [this](const std::string& n) { configurados.push_back(n); };
        acciones.Elementos = [this](const std::string& n) { editados.push_back(n); };
        acciones.PartidaEnCurso = [this] { return enCurso; };
    }
    std::string Carpeta() const { return raiz.Ruta("sopa") + "/"; }
    std::string Leer(const std::string& archivo) const {
        std::string contenido;
        data::LeerArchivo(Carpeta() + archivo, contenido);
        return contenido;
    }
    std::vector<std::string> Archivos() const {
        std::vector<std::string> nombres;
        for (const auto& e : fs::recursive_directory_iterator(raiz.Carpeta()))
            nombres.push_back(fs::relative(e.path(), raiz.Carpeta()).string());
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }
    // Runs the manager opened on actual; true when accepted.
    bool Abrir(const std::string& actual = "Original") {
        TfTemario dialogo(sonido, elegir, actual, acciones);
        const bool aceptado = dialogo.exec() == QDialog::Accepted;
        seleccionado = dialogo.Seleccionado();
        return aceptado;
    }

    CarpetaTemporal raiz; // the program folder is raiz/sopa/, so a name can try to leave it
    dialogs::TAccionesTemario acciones;
    std::vector<std::string> nuevos, configurados, editados;
    bool enCurso = false;
    bool sonido = true, elegir = false;
    std::string seleccionado;
    Contestador contestador;
    std::vector<std::string>& mensajes = contestador.mensajes;
    std::deque<int>& respuestas = contestador.respuestas;
};

// What the keys leave in the name box, with the filter on and off.
TEST_F(Temarios, TheNameFilterKeepsCapitalsAndBlanksWhileTicked) {
    struct Caso {
        bool filtro;
        QString tecleado;
        QString queda;
    };
    const Caso casos[] = {
        {true, QStringLiteral("ñandú"), QStringLiteral("ÑAND")},
        {true, QStringLiteral("Mis 100 palabras"), QStringLiteral("MIS  PALABRAS")},
        {true, QStringLiteral("a-b.c/d_e"), QStringLiteral("ABCDE")},
        {false, QStringLiteral("Mis 100 palabras"), QStringLiteral("Mis 100 palabras")},
        {false, QStringLiteral("ñandú-2.0"), QStringLiteral("ñandú-2.0")},
    };
    TfmEdit edit;
    for (const Caso& c : casos) {
        Guion guion;
        guion.En<TfmEdit>([&](TfmEdit& e) {
            Activar(e);
            EXPECT_EQ(QApplication::focusWidget(), e.Plb);
            if (e.BloqCar->isChecked() != c.filtro) QTest::mouseClick(e.BloqCar, Qt::LeftButton, {}, QPoint(5, e.BloqCar->height() / 2));
            ASSERT_EQ(e.BloqCar->isChecked(), c.filtro);
            Tipear(e.Plb, c.tecleado);
            EXPECT_EQ(e.Plb->text(), c.queda) << c.tecleado.toStdString();
            Clic(e, "ColorBtn6");
        });
        const auto nombre = edit.Pedir(QStringLiteral("Nombre"));
        EXPECT_TRUE(guion.Completo());
        ASSERT_TRUE(nombre.has_value()) << c.tecleado.toStdString();
        // Stored as the topic set's file spells it, without outer blanks.
        EXPECT_EQ(*nombre, components::AAnsi(c.queda.trimmed()));
    }
    // Ticking the filter again puts what is there in capitals; the box
    // starts empty each time.
    Guion guion;
    guion.En<TfmEdit>([&](TfmEdit& e) {
        EXPECT_EQ(e.Plb->text(), QString());
        Tipear(e.Plb, QStringLiteral("tío 2"));
        QTest::mouseClick(e.BloqCar, Qt::LeftButton, {}, QPoint(5, e.BloqCar->height() / 2));
        EXPECT_EQ(e.Plb->text(), QStringLiteral("TÍO 2"));
        QTest::keyClick(e.Plb, Qt::Key_Escape);
    });
    EXPECT_FALSE(edit.Pedir(QStringLiteral("Nombre")).has_value());
    EXPECT_TRUE(guion.Completo());
}

// Pasting passes the key filter, so the name is checked on "Aceptar": a
// name that would reach another folder is refused and the box stays open.
TEST_F(Temarios, APastedPathIsRefusedAndNoFileAppears) {
    const std::vector<std::string> antes = Archivos();
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) { Clic(d, "ColorBtn1"); });
    guion.En<TfmEdit>([&](TfmEdit& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("¿Nombre del nuevo temario?"));
        for (const QString& nombre : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral(".."),
                                      QStringLiteral("  "), QStringLiteral("animales")}) {
            Pegar(*e.Plb, nombre);
            Clic(e, "ColorBtn6");
            EXPECT_TRUE(e.isVisible()) << nombre.toStdString();
        }
        Clic(e, "ColorBtn5");
    });
    guion.En<TfTemario>([](TfTemario& d) { Clic(d, "ColorBtn5"); });
    EXPECT_FALSE(Abrir());
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, (std::vector<std::string>{"El nombre no puede contener \"/\" ni \"\\\".",
                                                  "El nombre no puede contener \"/\" ni \"\\\".",
                                                  "El nombre no puede empezar con un punto.",
                                                  "El nombre no puede quedar vacío.", "ANIMALES ya existe"}));
    EXPECT_TRUE(nuevos.empty());
    EXPECT_EQ(Archivos(), antes);
}

TEST_F(Temarios, ADuplicateIsAByteForByteCopyAndNeverOverwrites) {
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) {
        ClicEnItem(Lista(d), QStringLiteral("ANIMALES"));
        Clic(d, "ColorBtn2");
    });
    guion.En<TfmEdit>([](TfmEdit& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Nuevo nombre"));
        // A name taken by another topic set, in any case, is refused.
        Tipear(e.Plb, QStringLiteral("original"));
        Clic(e, "ColorBtn6");
        EXPECT_TRUE(e.isVisible());
        // Pasted, the name still takes capitals; the blanks around it go.
        Pegar(*e.Plb, QStringLiteral("  Mis animales 2 "));
        Clic(e, "ColorBtn6");
    });
    guion.En<TfTemario>([](TfTemario& d) {
        EXPECT_EQ(Nombres(Lista(d)), (QStringList{"ANIMALES", "MIS ANIMALES 2", "Original"}));
        EXPECT_EQ(Elegidos(d), QStringList{"MIS ANIMALES 2"});
        Clic(d, "ColorBtn6");
    });
    EXPECT_TRUE(Abrir());
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, std::vector<std::string>{"Original ya existe"});
    EXPECT_EQ(Leer("MIS ANIMALES 2.tsl"), kAnimales);
    EXPECT_EQ(Leer("Original.tsl"), "[_Opciones]\r\n\r\n[A]\r\nx\r\ny\r\n");
    // The copy's options open at once, and the copy is what is accepted.
    EXPECT_EQ(configurados, std::vector<std::string>{"MIS ANIMALES 2"});
    EXPECT_EQ(seleccionado, "MIS ANIMALES 2");
}

// The wizard decides whether the new topic set exists: only a saved one is
// listed afterwards; otherwise the topic set chosen before is chosen again.
TEST_F(Temarios, ANewTopicSetIsListedOnlyOnceSaved) {
    for (const bool guardar : {false, true}) {
        nuevos.clear();
        acciones.NuevoTemario = [&](const std::string& n) {
            nuevos.push_back(n);
            if (guardar) CarpetaTemporal::EscribirEn(Carpeta() + "PAJAROS.tsl", "[_Opciones]\r\n\r\n[A]\r\nx\r\n");
        };
        Guion guion;
        guion.En<TfTemario>([](TfTemario& d) { Clic(d, "ColorBtn1"); });
        guion.En<TfmEdit>([](TfmEdit& e) {
            Tipear(e.Plb, QStringLiteral("pajaros"));
            Clic(e, "ColorBtn6");
        });
        guion.En<TfTemario>([&](TfTemario& d) {
            if (guardar) {
                EXPECT_EQ(Nombres(Lista(d)), (QStringList{"ANIMALES", "Original", "PAJAROS"}));
                EXPECT_EQ(Elegidos(d), QStringList{"PAJAROS"});
            } else {
                EXPECT_EQ(Nombres(Lista(d)), (QStringList{"ANIMALES", "Original"}));
                EXPECT_EQ(Elegidos(d), QStringList{"Original"});
            }
            Clic(d, "ColorBtn6");
        });
        EXPECT_TRUE(Abrir());
        EXPECT_TRUE(guion.Completo());
        EXPECT_EQ(nuevos, std::vector<std::string>{"PAJAROS"});
        EXPECT_EQ(seleccionado, guardar ? "PAJAROS" : "Original");
    }
}

TEST_F(Temarios, TheCheckBoxesActAtOnceButOnlyAcceptingStoresThem) {
    const std::string ini = "[_Opciones]\r\nTemarioActual=Original\r\nSonido=1\r\nElegir=0\r\n\r\n[PosfmPrincipal]\r\nFirst=0\r\n";
    CarpetaTemporal::EscribirEn(data::ArchivoIni(), ini);
    Guion guion;
    guion.En<TfTemario>([&](TfTemario& d) {
        Activar(d);
        EXPECT_TRUE(Casilla(d, "chkSonido").isChecked());
        EXPECT_FALSE(Casilla(d, "chkElegir").isChecked());
        Tecla(Qt::Key_S, Qt::AltModifier); // "Activar &sonido"
        Tecla(Qt::Key_E, Qt::AltModifier); // "&Elegir el tema..."
        // A mnemonic clicks its box after a short press animation.
        QTRY_VERIFY(!sonido);
        QTRY_VERIFY(elegir);
        ClicEnItem(Lista(d), QStringLiteral("ANIMALES"));
        Clic(d, "ColorBtn5");
    });
    EXPECT_FALSE(Abrir());
    EXPECT_TRUE(guion.Completo());
    EXPECT_FALSE(sonido);
    EXPECT_TRUE(elegir);
    EXPECT_EQ(Leer("sopa.ini"), ini);

    Guion otro;
    otro.En<TfTemario>([](TfTemario& d) {
        Activar(d);
        EXPECT_FALSE(Casilla(d, "chkSonido").isChecked());
        ClicEnItem(Lista(d), QStringLiteral("ANIMALES"));
        Tecla(Qt::Key_Return);
    });
    EXPECT_TRUE(Abrir());
    EXPECT_TRUE(otro.Completo());
    const data::TAjustes guardados = data::LeerAjustes(data::ArchivoIni());
    EXPECT_EQ(guardados.TemarioActual, "ANIMALES");
    EXPECT_FALSE(guardados.Sonido);
    EXPECT_TRUE(guardados.Elegir);
    // The window placement beside them stays.
    EXPECT_NE(Leer("sopa.ini").find("[PosfmPrincipal]\r\nFirst=0\r\n"), std::string::npos);
}

// During a round accepting asks first; the choice is stored either way.
TEST_F(Temarios, AcceptingDuringARoundAsksBeforeAbandoningIt) {
    struct Caso {
        bool enCurso;
        std::deque<int> respuestas;
        bool aceptado;
    };
    const Caso casos[] = {{true, {data::kBotonSi}, true}, {true, {data::kBotonNo}, false}, {false, {}, true}};
    for (const Caso& c : casos) {
        enCurso = c.enCurso;
        respuestas = c.respuestas;
        mensajes.clear();
        std::filesystem::remove(data::ArchivoIni());
        Guion guion;
        // A double click on an entry accepts it.
        guion.En<TfTemario>([](TfTemario& d) {
            QListWidget& lista = Lista(d);
            const QRect r = lista.visualItemRect(lista.findItems(QStringLiteral("ANIMALES"), Qt::MatchExactly).first());
            QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, r.center());
        });
        EXPECT_EQ(Abrir(), c.aceptado);
        EXPECT_TRUE(guion.Completo());
        EXPECT_EQ(mensajes, c.enCurso ? std::vector<std::string>{"¿Abandona el juego actual?"} : std::vector<std::string>{});
        EXPECT_EQ(data::LeerAjustes(data::ArchivoIni()).TemarioActual, "ANIMALES");
    }
}

TEST_F(Temarios, WithNothingSelectedTheButtonsForTheSelectionWait) {
    Guion guion;
    guion.En<TfTemario>([&](TfTemario& d) {
        // The topic set being played went missing: nothing is selected.
        EXPECT_TRUE(Elegidos(d).isEmpty());
        for (const char* boton : {"ColorBtn2", "ColorBtn4", "ColorBtn3", "ColorBtn6"}) EXPECT_FALSE(Activo(d, boton)) << boton;
        EXPECT_TRUE(Activo(d, "ColorBtn1"));
        Activar(d);
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        ClicEnItem(Lista(d), QStringLiteral("Original"));
        for (const char* boton : {"ColorBtn2", "ColorBtn4", "ColorBtn3", "ColorBtn6"}) EXPECT_TRUE(Activo(d, boton)) << boton;
        Clic(d, "ColorBtn4"); // "Ele&mentos..."
        Clic(d, "ColorBtn3"); // "&Opciones..."
        Clic(d, "ColorBtn5");
    });
    EXPECT_FALSE(Abrir("Borrado"));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(editados, std::vector<std::string>{"Original"});
    EXPECT_EQ(configurados, std::vector<std::string>{"Original"});
}

// The name being played may differ in case from its file (typed on the
// command line, say): the entry is selected and its listed spelling, the one
// that opens the file, is the one accepted.
TEST_F(Temarios, TheListedSpellingIsTheOneAccepted) {
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) {
        EXPECT_EQ(Elegidos(d), QStringList{"ANIMALES"});
        Clic(d, "ColorBtn6");
    });
    EXPECT_TRUE(Abrir("animales"));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(seleccionado, "ANIMALES");
}

} // namespace
