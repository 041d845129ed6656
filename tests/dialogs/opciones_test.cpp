// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog through its real widgets: what it shows of a topic set,
// the rules between its controls, cancelling, accepting and saving, the
// high scores, the fonts and the new-topic wizard.
#include "components/ansi.h"
#include "components/highscore.h"
#include "components/msgdlg.h"
#include "components/msgdlg_form.h"
#include "data/cifrado.h"
#include "data/dalini.h"
#include "data/rutas.h"
#include "data/temario.h"
#include "data/textos.h"
#include "dialogs/fuentes.h"
#include "dialogs/opciones.h"
#include "support/carpeta_temporal.h"
#include "support/controles.h"
#include "support/guion.h"
#include "support/limite_archivo.h"
#include "support/manos.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

using dialogs::TfmCfgSopa;

class Opciones : public ::testing::Test {
protected:
    static constexpr const char* kTemario = "JUEGO";
    static constexpr const char* kArchivo = "JUEGO.tsl";

    void SetUp() override {
        data::IniciarClavePrograma();
        data::FijarCarpetaPrograma(carpeta.Carpeta());
        carpeta.Escribir(kArchivo, "[_Opciones]\r\nTamanoSopa=8\r\nFontCat=Liberation Mono\r\n\r\n"
                                   "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n");
        data::FijarPresentadorMensajes([this](const std::string& texto, unsigned) {
            mensajes.push_back(texto);
            return static_cast<int>(data::kBotonOk);
        });
        dialogs::TEnlaceOpciones enlace;
        enlace.TemarioEnJuego = [this] { return enJuego; };
        enlace.Aplicar = [this](const data::TOpciones& o) { aplicadas.push_back(o); };
        enlace.EditarElementos = [this](std::string_view t) {
            editados.emplace_back(t);
            if (editar) editar();
            return true;
        };
        enlace.RecordsVaciados = [this](std::string_view t) { vaciados.emplace_back(t); };
        enlace.Preguntar = [this](const QString& t) {
            preguntas.push_back(t);
            return true;
        };
        dialogo = std::make_unique<TfmCfgSopa>(std::move(enlace));
    }
    void TearDown() override { data::FijarPresentadorMensajes({}); }

    std::string Archivo() const { return carpeta.Leer(kArchivo); }
    data::TOpciones Leidas(const std::string& archivo = kArchivo) const {
        data::TDalIniFile ini(carpeta.Ruta(archivo));
        return data::LeerOpciones(ini);
    }
    // Configures the topic set and runs the dialog with the script's steps.
    int Ejecutar(const char* temario, Guion& guion) {
        dialogo->Configurar(temario);
        const int r = dialogo->exec();
        EXPECT_TRUE(guion.Completo());
        return r;
    }

    CarpetaTemporal carpeta;
    std::string enJuego = kTemario;
    std::vector<data::TOpciones> aplicadas;
    std::vector<std::string> editados, vaciados, mensajes;
    std::vector<QString> preguntas;
    std::function<void()> editar;
    std::unique_ptr<TfmCfgSopa> dialogo;
};

TEST_F(Opciones, UnTemarioNuevoMuestraLosValoresPorDefecto) {
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurando NUEVO"));
        EXPECT_EQ(d.cmbTama->currentText(), QStringLiteral("12x12"));
        EXPECT_TRUE(d.chkUsarTiempo->isChecked());
        EXPECT_EQ(d.spnTiempo->value(), 120);
        EXPECT_EQ(d.spnMinimo->value(), 60);
        for (QCheckBox* c : {d.chkLineal, d.chkDoblado, d.chkGusano, d.chkAdivina, d.chkOrdena, d.chkRecordar,
                             d.chkUnir, d.chkArmar, d.chkEstirar, d.chkOculPal, d.chkPermitirBusqueda,
                             d.chkEncontrarPalabras})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        for (QCheckBox* c : {d.chkLinealFacilitado, d.chkAnimar, d.chkPlano, d.chkOcultar, d.chkLocas,
                             d.chkEspacios, d.chkAzar})
            EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(d.cmbConv->currentText(), QStringLiteral("No convertir"));
        EXPECT_EQ(d.spnAclarar->value(), 60);
        EXPECT_EQ(d.spnMinPal->value(), 1);
        EXPECT_EQ(d.spnMaxPal->value(), 60);
        // The shipped picture, by its name within the program's folder.
        EXPECT_EQ(d.txtFondo->text(), QStringLiteral("fondo.jpg"));
        EXPECT_EQ(d.lblFonCat->text(), QStringLiteral("Arial"));
        EXPECT_EQ(d.lblFonElem->text(), QStringLiteral("Arial"));
        EXPECT_EQ(d.shpColor->palette().color(QPalette::Window), QColor(191, 191, 223));
        Clic(d, "btnCancelar");
    });
    EXPECT_EQ(Ejecutar("NUEVO", guion), QDialog::Rejected);
}

TEST_F(Opciones, LaUltimaCasillaDeModoNoSeDesmarca) {
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        Pulsar(*d.chkLineal);
        Pulsar(*d.chkDoblado);
        Pulsar(*d.chkGusano);
        EXPECT_FALSE(d.chkLineal->isChecked());
        EXPECT_FALSE(d.chkDoblado->isChecked());
        EXPECT_TRUE(d.chkGusano->isChecked());
        // Another mode checked, the last one may go.
        Pulsar(*d.chkLineal);
        Pulsar(*d.chkGusano);
        EXPECT_TRUE(d.chkLineal->isChecked());
        EXPECT_FALSE(d.chkGusano->isChecked());
        EXPECT_EQ(d.Opciones().Modos, 1);
        Clic(d, "btnCancelar");
    });
    Ejecutar(kTemario, guion);
}

TEST_F(Opciones, UnArchivoSinModosMuestraElGusano) {
    carpeta.Escribir(kArchivo, "[_Opciones]\r\nModos=8\r\n[FRUTAS]\r\nUva\r\n");
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        EXPECT_TRUE(d.chkLineal->isChecked() || d.chkDoblado->isChecked() || d.chkGusano->isChecked());
        EXPECT_TRUE(d.chkLinealFacilitado->isChecked());
        Clic(d, "btnCancelar");
    });
    Ejecutar(kTemario, guion);
}

TEST_F(Opciones, BajarElLimiteArrastraElMinimo) {
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        PonerNumero(*d.spnMinimo, 100);
        EXPECT_EQ(d.spnMinimo->value(), 100);
        PonerNumero(*d.spnTiempo, 45);
        EXPECT_EQ(d.spnTiempo->value(), 45);
        EXPECT_EQ(d.spnMinimo->value(), 45);
        // The minimum cannot be raised past the limit either.
        PonerNumero(*d.spnMinimo, 90);
        EXPECT_EQ(d.spnMinimo->value(), 45);
        Clic(d, "btnCancelar");
    });
    Ejecutar(kTemario, guion);
}

// One dialog serves every topic set: a low limit of one does not clip the
// minimum of the next.
TEST_F(Opciones, ElLimiteDeUnTemarioNoRecortaElMinimoDelSiguiente) {
    carpeta.Escribir("CORTO.tsl", "[_Opciones]\r\nTiempoLimite=40\r\nTiempoMinimo=35\r\n[A]\r\nx\r\n");
    carpeta.Escribir("LARGO.tsl", "[_Opciones]\r\nTiempoLimite=300\r\nTiempoMinimo=250\r\n[A]\r\nx\r\n");
    for (const char* temario : {"CORTO", "LARGO"}) {
        Guion guion;
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) { Clic(d, "btnCancelar"); });
        Ejecutar(temario, guion);
    }
    EXPECT_EQ(dialogo->spnTiempo->value(), 300);
    EXPECT_EQ(dialogo->spnMinimo->value(), 250);
}

// Each box that rules others: while it is checked, the ones it rules are off
// (or on, for the time fields); unchecked, they come back.
TEST_F(Opciones, LasCasillasQueGobiernanOtras) {
    struct Caso {
        QCheckBox* TfmCfgSopa::*casilla;
        std::vector<QWidget*> gobernadas;
        bool activasMarcada;
    };
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        const Caso casos[] = {
            {&TfmCfgSopa::chkAzar, {d.chkOcultar, d.chkLocas, d.chkLineal, d.chkDoblado, d.chkGusano}, false},
            {&TfmCfgSopa::chkPlano, {d.chkAnimar}, false},
            {&TfmCfgSopa::chkUsarTiempo, {d.spnTiempo, d.spnMinimo}, true},
        };
        for (const Caso& c : casos) {
            QCheckBox& casilla = *(d.*c.casilla);
            const std::string nombre = casilla.objectName().toStdString();
            for (int vez = 0; vez < 2; ++vez) {
                Pulsar(casilla);
                const bool activas = casilla.isChecked() == c.activasMarcada;
                for (QWidget* w : c.gobernadas)
                    EXPECT_EQ(w->isEnabled(), activas) << nombre << " rules " << w->objectName().toStdString();
            }
        }
        // "Lineal facilitado" is not drawn at random.
        Pulsar(*d.chkAzar);
        EXPECT_TRUE(d.chkLinealFacilitado->isEnabled());
        Clic(d, "btnCancelar");
    });
    Ejecutar(kTemario, guion);
}

TEST_F(Opciones, CancelarNoEscribeNada) {
    const std::string antes = Archivo();
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        ElegirEntrada(*d.cmbTama, 10);
        Pulsar(*d.chkLineal);
        Pulsar(*d.chkEspacios);
        PonerNumero(*d.spnMaxPal, 9);
        Clic(d, "btnCancelar");
    });
    EXPECT_EQ(Ejecutar(kTemario, guion), QDialog::Rejected);
    EXPECT_EQ(Archivo(), antes);
    EXPECT_TRUE(aplicadas.empty());
}

// What the dialog writes is what the game reads, and the game being played
// gets it at once.
TEST_F(Opciones, AceptarEscribeLoQueElJuegoLee) {
    data::TOpciones elegidas;
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        EXPECT_EQ(d.cmbTama->currentText(), QStringLiteral("8x8"));
        EXPECT_EQ(d.lblFonCat->text(), QStringLiteral("Liberation Mono"));
        EXPECT_EQ(d.lblFonCat->font().family(), QStringLiteral("Liberation Mono"));
        ElegirEntrada(*d.cmbTama, 10); // 16x16
        Pulsar(*d.chkLineal);
        Pulsar(*d.chkDoblado);          // snakes only
        Pulsar(*d.chkLinealFacilitado);
        ElegirEntrada(*d.cmbConv, 2);   // MAYUSCULAS
        Pulsar(*d.chkUsarTiempo);
        PonerNumero(*d.spnAclarar, 25);
        Pulsar(*d.chkPlano);
        Pulsar(*d.chkLocas);
        Pulsar(*d.chkEspacios);
        Pulsar(*d.chkOculPal);
        Pulsar(*d.chkPermitirBusqueda);
        Pulsar(*d.chkEncontrarPalabras);
        Pulsar(*d.chkUnir);
        PonerNumero(*d.spnMinPal, 4);
        PonerNumero(*d.spnMaxPal, 9);
        elegidas = d.Opciones();
        Clic(d, "btnAceptar");
    });
    EXPECT_EQ(Ejecutar(kTemario, guion), QDialog::Accepted);
    EXPECT_TRUE(mensajes.empty());

    EXPECT_EQ(elegidas.TamanoSopa, 16);
    EXPECT_EQ(elegidas.Modos, 4 | 8);
    EXPECT_EQ(elegidas.Convertir, 2);
    const data::TOpciones r = Leidas();
    EXPECT_EQ(r.TamanoSopa, 16);
    EXPECT_EQ(r.Modos, 12);
    EXPECT_EQ(r.Convertir, 2);
    EXPECT_FALSE(r.UsaTmp);
    EXPECT_EQ(r.TiempoLimite, 120);
    EXPECT_EQ(r.Aclarar, 25);
    EXPECT_TRUE(r.Plano);
    EXPECT_TRUE(r.Locas);
    EXPECT_TRUE(r.Espacios);
    EXPECT_FALSE(r.OcultarPal);
    EXPECT_FALSE(r.Busquedas);
    EXPECT_FALSE(r.EncontrarDblClic);
    EXPECT_EQ(r.Bonus, 31 & ~8);
    EXPECT_EQ(r.MinPal, 4);
    EXPECT_EQ(r.MaxPal, 9);
    EXPECT_EQ(r.FontCat, "Liberation Mono");
    EXPECT_EQ(r.FontElem, "Arial");
    EXPECT_EQ(r.Fondo, "fondo.jpg");
    // The categories are still there.
    EXPECT_NE(Archivo().find("[FRUTAS]\r\nUva\r\nKiwi\r\n"), std::string::npos);

    // Live: the same options, the picture as a full path.
    ASSERT_EQ(aplicadas.size(), 1u);
    const data::TOpciones& v = aplicadas[0];
    EXPECT_EQ(v.TamanoSopa, 16);
    EXPECT_EQ(v.Modos, 12);
    EXPECT_EQ(v.Convertir, 2);
    EXPECT_EQ(v.MaxPal, 9);
    EXPECT_EQ(v.Fondo, carpeta.Carpeta() + "fondo.jpg");

    // Opened again, the dialog shows what it wrote.
    Guion otra;
    otra.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        const data::TOpciones o = d.Opciones();
        EXPECT_EQ(o.TamanoSopa, 16);
        EXPECT_EQ(o.Modos, 12);
        EXPECT_EQ(o.Bonus, 23);
        EXPECT_EQ(o.Fondo, "fondo.jpg");
        Clic(d, "btnCancelar");
    });
    Ejecutar(kTemario, otra);
}

TEST_F(Opciones, OtroTemarioSeGuardaSinTocarElJuego) {
    enJuego = "OTRO";
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        ElegirEntrada(*d.cmbTama, 0);
        Clic(d, "btnAceptar");
    });
    EXPECT_EQ(Ejecutar(kTemario, guion), QDialog::Accepted);
    EXPECT_EQ(Leidas().TamanoSopa, 6);
    EXPECT_TRUE(aplicadas.empty());
}

// The file is read anew on accepting: what the element editor saved while
// the dialog was open stays.
TEST_F(Opciones, LoQueGuardoElEditorSeConserva) {
    editar = [&] {
        data::TDalIniFile ini(carpeta.Ruta(kArchivo));
        ini.WriteSection("VERDURAS", {"Zapallo"});
    };
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        Clic(d, "btnEditar");
        ElegirEntrada(*d.cmbTama, 4);
        Clic(d, "btnAceptar");
    });
    Ejecutar(kTemario, guion);
    ASSERT_EQ(editados, std::vector<std::string>{kTemario});
    EXPECT_NE(Archivo().find("[VERDURAS]\r\nZapallo\r\n"), std::string::npos);
    EXPECT_EQ(Leidas().TamanoSopa, 10);
}

TEST_F(Opciones, UnGuardadoFallidoDejaElDialogoYElJuegoComoEstaban) {
    const std::string antes = Archivo();
    LimiteDeArchivo limite;
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        ElegirEntrada(*d.cmbTama, 14);
        limite.Poner(16);
        Clic(d, "btnAceptar");
        limite.Quitar();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.cmbTama->currentText(), QStringLiteral("20x20"));
        Clic(d, "btnCancelar");
    });
    EXPECT_EQ(Ejecutar(kTemario, guion), QDialog::Rejected);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].rfind("No se puede escribir", 0), 0u) << mensajes[0];
    EXPECT_EQ(Archivo(), antes);
    EXPECT_TRUE(aplicadas.empty());
}

// The file chosen in a file dialog, then its "Abrir" button clicked.
void Abrir(QFileDialog& f, const std::string& ruta) {
    f.selectFile(QString::fromStdString(ruta));
    auto* botones = f.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(botones, nullptr);
    QTest::mouseClick(botones->button(QDialogButtonBox::Open), Qt::LeftButton);
}

// "...": a picture in the program's folder is kept by its name there, any
// other by its full path; the game gets the full path either way.
TEST_F(Opciones, LaImagenElegidaSeGuardaRelativaALaCarpetaDelPrograma) {
    std::filesystem::create_directories(carpeta.Ruta("fotos"));
    carpeta.Escribir("fotos/playa.jpg", "");
    CarpetaTemporal otra;
    otra.Escribir("mar.bmp", "");
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        Clic(d, "btnFondo");
        EXPECT_EQ(d.txtFondo->text(), QStringLiteral("fotos/playa.jpg"));
        Clic(d, "btnFondo");
        EXPECT_EQ(d.txtFondo->text(), QString::fromStdString(otra.Ruta("mar.bmp")));
        Clic(d, "btnFondo");
        Clic(d, "btnAceptar");
    });
    guion.En<QFileDialog>([&](QFileDialog& f) {
        // It starts where the picture of the field is.
        EXPECT_EQ(QDir(f.directory()).canonicalPath(), QDir(QString::fromStdString(carpeta.Carpeta())).canonicalPath());
        Abrir(f, carpeta.Ruta("fotos/playa.jpg"));
    });
    guion.En<QFileDialog>([&](QFileDialog& f) { Abrir(f, otra.Ruta("mar.bmp")); });
    // Cancelled: the field keeps its picture.
    guion.En<QFileDialog>([&](QFileDialog& f) { f.reject(); });
    Ejecutar(kTemario, guion);
    EXPECT_EQ(Leidas().Fondo, otra.Ruta("mar.bmp"));
    ASSERT_EQ(aplicadas.size(), 1u);
    EXPECT_EQ(aplicadas[0].Fondo, otra.Ruta("mar.bmp"));
}

// A picture whose stored path would not fit its line in the file is refused
// when chosen, saying why: cut short, it would name no picture when read back.
TEST_F(Opciones, UnaImagenDeRutaDemasiadoLargaSeRechazaAlElegirla) {
    // Outside the program's folder, so the full path is what would be stored.
    CarpetaTemporal otra;
    std::string carpetaLarga = otra.Carpeta();
    while (carpetaLarga.size() < data::LargoMaximoFondo()) {
        carpetaLarga += std::string(40, 'c') + "/";
        std::filesystem::create_directory(carpetaLarga);
    }
    CarpetaTemporal::EscribirEn(carpetaLarga + "foto.jpg", "");
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        const QString antes = d.txtFondo->text();
        Clic(d, "btnFondo");
        EXPECT_EQ(d.txtFondo->text(), antes);
        Clic(d, "btnCancelar");
    });
    guion.En<QFileDialog>([&](QFileDialog& f) { Abrir(f, carpetaLarga + "foto.jpg"); });
    Ejecutar(kTemario, guion);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], "La ruta de esa imagen es demasiado larga para que un temario la guarde (más de " +
                               std::to_string(data::LargoMaximoFondo()) +
                               " caracteres). Elija una imagen en una carpeta de ruta más corta.");
}

// "Vaciar Records" resets the table of the topic set configured, whichever
// is being played, to 15 placeholder entries.
TEST_F(Opciones, VaciarRecordsReiniciaLaTablaDeEseTemario) {
    enJuego = "OTRO";
    {
        components::THighScore propia(data::RutaRecords(kTemario), 15);
        propia.AddScore("ANA", 5000, 1);
        components::THighScore otra(data::RutaRecords("OTRO"), 15);
        otra.AddScore("LUIS", 7000, 2);
    }
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        Clic(d, "btnVaciar");
        Clic(d, "btnCancelar");
    });
    Ejecutar(kTemario, guion);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0], QStringLiteral("¿Desea poner a cero los Mejores Puntajes?"));
    EXPECT_EQ(vaciados, std::vector<std::string>{kTemario});
    components::THighScore tabla(data::RutaRecords(kTemario), 15);
    ASSERT_EQ(tabla.Count(), 15);
    for (int i = 0; i < 15; ++i) {
        const components::THighScoreEntry& e = tabla.Entry(14 - i);
        EXPECT_EQ(e.Score, i + 1);
        EXPECT_EQ(e.Name, std::string("Sopa de Letras").substr(0, static_cast<std::size_t>(i)));
        EXPECT_EQ(e.Level, i % 3);
    }
    components::THighScore otra(data::RutaRecords("OTRO"), 15);
    ASSERT_EQ(otra.Count(), 1);
    EXPECT_EQ(otra.Entry(0).Name, "LUIS");
}

// The fonts dialog: the lists hold the installed fonts; an installed font
// chosen reaches the labels; a font not installed here keeps its name.
TEST_F(Opciones, LasFuentesElegidasLleganALasEtiquetas) {
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        QTest::mouseClick(d.lblFonCat, Qt::LeftButton);
        EXPECT_EQ(d.lblFonCat->text(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(d.lblFonCat->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(d.lblFonElem->text(), QStringLiteral("Arial"));
        Clic(d, "btnAceptar");
    });
    guion.En<dialogs::TfmFonts>([&](dialogs::TfmFonts& f) {
        // "Liberation Mono" is installed; "Arial" is only a name the system
        // stands another font in for.
        EXPECT_EQ(f.Categorias(), QStringLiteral("Liberation Mono"));
        EXPECT_EQ(f.FontElem->currentIndex(), -1);
        const int dejavu = f.FontCat->findText(QStringLiteral("DejaVu Sans"));
        ASSERT_GE(dejavu, 0);
        ElegirEntrada(*f.FontCat, dejavu);
        EXPECT_EQ(f.Categorias(), QStringLiteral("DejaVu Sans"));
        Clic(f, "ColorBtn6");
    });
    Ejecutar(kTemario, guion);
    EXPECT_EQ(Leidas().FontCat, "DejaVu Sans");
    EXPECT_EQ(Leidas().FontElem, "Arial");
}

// A stored font that is not installed shows its name, and which family is
// drawn in its place; an installed one shows as its entry, with no such note.
// The families come from Qt: a name made up for the test, and the first
// family the system lists.
TEST_F(Opciones, UnaFuenteNoInstaladaMuestraSuNombreYLaQueSeDibuja) {
    const QString falta = QStringLiteral("Sopa Fuente Inventada Qz");
    ASSERT_FALSE(QFontDatabase::families().contains(falta, Qt::CaseInsensitive));
    // The first one a topic set can write.
    QString instalada;
    for (const QString& familia : QFontDatabase::families())
        if (instalada.isEmpty() && components::DeAnsi(components::AAnsi(familia)) == familia) instalada = familia;
    ASSERT_FALSE(instalada.isEmpty());
    const QString dibujada = QFontInfo(QFont(falta)).family();
    ASSERT_NE(dibujada, falta);
    carpeta.Escribir(kArchivo, "[_Opciones]\r\nFontCat=" + falta.toStdString() + "\r\nFontElem=" +
                                   components::AAnsi(instalada) + "\r\n\r\n[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n");
    const auto aviso = [](dialogs::TfmFonts& f, const char* nombre) {
        return f.findChild<QLabel*>(QString::fromLatin1(nombre));
    };
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        QTest::mouseClick(d.lblFonCat, Qt::LeftButton);
        Clic(d, "btnAceptar");
    });
    guion.En<dialogs::TfmFonts>([&](dialogs::TfmFonts& f) {
        EXPECT_EQ(f.FontCat->currentIndex(), -1);
        EXPECT_EQ(f.FontCat->TextoMostrado(), falta);
        QLabel* cat = aviso(f, "lblSustitutaCat");
        ASSERT_TRUE(cat);
        EXPECT_TRUE(cat->isVisibleTo(&f));
        EXPECT_TRUE(cat->text().contains(falta)) << cat->text().toStdString();
        EXPECT_TRUE(cat->text().contains(dibujada)) << cat->text().toStdString();

        EXPECT_GE(f.FontElem->currentIndex(), 0);
        EXPECT_EQ(f.FontElem->TextoMostrado(), instalada);
        QLabel* elem = aviso(f, "lblSustitutaElem");
        ASSERT_TRUE(elem);
        EXPECT_FALSE(elem->isVisibleTo(&f));

        // An installed font chosen instead: the note goes.
        ElegirEntrada(*f.FontCat, f.FontCat->findText(instalada));
        EXPECT_EQ(f.FontCat->TextoMostrado(), instalada);
        EXPECT_FALSE(cat->isVisibleTo(&f));
        Clic(f, "ColorBtn5");
    });
    Ejecutar(kTemario, guion);
    // Cancelled: the stored name stays.
    EXPECT_EQ(Leidas().FontCat, falta.toStdString());
}

// A font whose family name has letters outside the topic sets' code page is
// refused with a message, instead of being saved as "?"s. The font is DejaVu
// Sans renamed "ŁejaVu Sans" in its name table (same length in UTF-16).
TEST_F(Opciones, UnaFuenteDeNombreQueNoSePuedeGuardarSeRechaza) {
    QFile dejavu(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(dejavu.open(QIODevice::ReadOnly));
    QByteArray fuente = dejavu.readAll();
    const auto u16 = [&](int p) { return (uchar(fuente[p]) << 8) | uchar(fuente[p + 1]); };
    const auto u32 = [&](int p) { return (u16(p) << 16) | u16(p + 2); };
    int nombres = -1;
    for (int t = 0; t < u16(4); ++t)
        if (fuente.mid(12 + 16 * t, 4) == "name") nombres = u32(12 + 16 * t + 8);
    ASSERT_GE(nombres, 0);
    const int textos = nombres + u16(nombres + 4);
    for (int r = 0; r < u16(nombres + 2); ++r) {
        const int registro = nombres + 6 + 12 * r;
        const int plataforma = u16(registro), id = u16(registro + 6), inicio = textos + u16(registro + 10);
        if ((id != 1 && id != 4 && id != 16) || u16(registro + 8) == 0) continue;
        if (plataforma == 3 || plataforma == 0) {
            fuente[inicio] = char(0x01); // "D" (0x0044) becomes "Ł" (0x0141)
            fuente[inicio + 1] = char(0x41);
        } else if (plataforma == 1) {
            fuente[inicio] = char(0xC6); // the Macintosh code page's "∆"
        }
    }
    const QString renombrada = QStringLiteral("\u0141ejaVu Sans");
    const int id = QFontDatabase::addApplicationFontFromData(fuente);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(renombrada))
        << QFontDatabase::applicationFontFamilies(id).join(',').toStdString();
    // The options dialog made before the font was added lists it too: its
    // fonts dialog is made on first use.
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        QTest::mouseClick(d.lblFonCat, Qt::LeftButton);
        EXPECT_EQ(d.lblFonCat->text(), QStringLiteral("Liberation Mono"));
        Clic(d, "btnAceptar");
    });
    guion.En<dialogs::TfmFonts>([&](dialogs::TfmFonts& f) {
        const int i = f.FontCat->findText(renombrada);
        ASSERT_GE(i, 0);
        ElegirEntrada(*f.FontCat, i);
        Clic(f, "ColorBtn6");
    });
    Ejecutar(kTemario, guion);
    QFontDatabase::removeApplicationFont(id);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], "El nombre de la fuente \"" + renombrada.toStdString() +
                               "\" tiene letras que un temario no puede guardar. Elija otra fuente.");
    EXPECT_EQ(Leidas().FontCat, "Liberation Mono");
}

// Each font's entry shows its name in that font: two fonts, two pictures.
TEST(Fuentes, CadaFuenteSeMuestraEnSuLetra) {
    const QStringList familias{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Serif"),
                               QStringLiteral("Liberation Mono")};
    const dialogs::TMuestrasFuentes muestras(familias, 200, Qt::white, Qt::black);
    ASSERT_EQ(muestras.Familias().size(), 3);
    EXPECT_EQ(muestras.Muestra(0).size(), QSize(200, 17));
    EXPECT_EQ(muestras.Muestra(0), muestras.Muestra(2));
    EXPECT_NE(muestras.Muestra(0), muestras.Muestra(1));
    // The name is written in it.
    EXPECT_NE(muestras.Muestra(0).copy(0, 0, 60, 17), QImage(60, 17, QImage::Format_RGB32));
}

TEST_F(Opciones, ElAsistenteLlevaDelEditorALasOpciones) {
    Guion guion;
    guion.En<components::TMsgForm>([&](components::TMsgForm& caja) {
        EXPECT_EQ(caja.windowTitle(), QStringLiteral("Nuevo Temario - Paso 1"));
        EXPECT_TRUE(editados.empty());
        caja.Finish(components::trOk);
    });
    guion.En<components::TMsgForm>([&](components::TMsgForm& caja) {
        EXPECT_EQ(caja.windowTitle(), QStringLiteral("Nuevo Temario - Paso 2"));
        EXPECT_EQ(editados, std::vector<std::string>{"NUEVO"});
        caja.Finish(components::trOk);
    });
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurando NUEVO"));
        EXPECT_EQ(d.cmbTama->currentText(), QStringLiteral("12x12"));
        Clic(d, "btnAceptar");
    });
    editar = [&] {
        data::TDalIniFile ini(carpeta.Ruta("NUEVO.tsl"));
        ini.WriteSection("PECES", {"Mero"});
    };
    dialogo->NuevoTemario("NUEVO");
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(Leidas("NUEVO.tsl").TamanoSopa, 12);
    EXPECT_NE(carpeta.Leer("NUEVO.tsl").find("[PECES]\r\nMero\r\n"), std::string::npos);
}

} // namespace
