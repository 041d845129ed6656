// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the main window: command line, settings, resources,
// bitmaps, and the loading of the current topic set.
#include "app/escritorio.h"
#include "app/nombre_record.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "components/titulo.h"
#include "data/ajustes.h"
#include "data/azar.h"
#include "data/cifrado.h"
#include "data/colocacion.h"
#include "data/rutas.h"
#include "data/temario.h"
#include "data/temas_ayuda.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"
#include "dialogs/palabras.h"
#include "platform/ayuda.h"
#include "platform/textos_qt.h"
#include "platform/visorayuda.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include <filesystem>

namespace app {

using components::DeAnsi;

namespace {

constexpr int kAnchoInicial = 623;
constexpr int kAltoInicial = 497;
components::TPaintGrid* NuevoBoton(QWidget* padre, const char* nombre, const char* pista) {
    auto* boton = new components::TPaintGrid(padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->SetColCount(1);
    boton->SetRowCount(1);
    boton->resize(24, 25);
    boton->setCursor(Qt::PointingHandCursor);
    boton->setToolTip(components::TextoQt(pista));
    return boton;
}

} // namespace

TfmPrincipal::TfmPrincipal(const QStringList& argumentos, data::TReloj reloj, QWidget* parent)
    : QWidget(parent), reloj_(std::move(reloj)), ronda_(reloj_, AvisosRonda()), Animacion(0),
      tiempoAnimacion_(reloj_) {
    // 1. Unscrambling key, catalog (found through the unscrambled container
    // name) and Qt's own texts in its language, application title, the
    // desktop entry and icon, random source.
    data::IniciarClavePrograma();
    data::IniciarCatalogo();
    textosQt_ = platform::TextosQt(data::IdiomaTextos());
    if (textosQt_) QCoreApplication::installTranslator(textosQt_.get());
    TituloAplicacion = components::TituloAplicacion();
    TituloUnaLinea = components::TituloUnaLinea();
    QGuiApplication::setApplicationDisplayName(TituloUnaLinea);
    PresentarAlEscritorio();
    data::Randomize();

    setObjectName(QString::fromLatin1(kNombreVentana));
    setWindowTitle(components::TextoQt(_("Sopa")));
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from the back buffer
    setMouseTracking(true); // the pointer leaving the board for the window's own surface
    setMinimumSize(358, 300);
    resize(kAnchoInicial, kAltoInicial);
    CrearComponentes();
    PrepararAccesibilidad();
    InstalarPresentador();

    // 2-3. Command line and "sopa.ini".
    bool sinOpciones = false, sinAyuda = false;
    LeerLineaDeComandos(argumentos, sinOpciones, sinAyuda);
    pgCmd2->setVisible(!sinOpciones);
    pgCmd4->setVisible(!sinAyuda);

    // 4. The help system on the shipped help file.
    if (!sinAyuda)
        ayuda_ = std::make_unique<platform::THookHelpSystem>(QString::fromStdString(data::RutaDatos("zendra.chm")));

    // 5. A topic set that is not there falls back to the default one; so does
    // a name that could not be a topic set's file in its folder ("../x").
    const bool primeraVez = TemarioActual.empty();
    if (!TemarioActual.empty() && (!data::NombreTemarioValido(TemarioActual) ||
                                   !std::filesystem::exists(data::RutaTemario(TemarioActual)))) {
        MostrarMensaje(*MsgError, components::TextoQt(_("No se encuentra %s")).replace(QStringLiteral("%s"), DeAnsi(TemarioActual)));
        TemarioActual.clear();
    }
    // 6. First run: no topic set was ever chosen. One that went missing
    // since is no first run.
    if (TemarioActual.empty()) {
        TemarioActual = data::NombreTemarioOriginal();
        if (primeraVez && !pgCmd4->isHidden() &&
            MostrarMensaje(*MsgSiNo, components::TextoQt(_("Parece que es la primera vez que usa este programa\r\n\r\n"
                                         "¿Desea ver la ayuda?"))) == components::trYes)
            platform::AyudaContexto(data::kAyudaBienvenida);
    }

    // 7. Placement.
    data::TColocacion c{y(), x(), width(), height(), data::kVentanaNormal};
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    bool colocacionInicial = true;
    try {
        colocacionInicial = data::LeerColocacion(data::ArchivoIni(), kNombreVentana, c, pantalla.width(), pantalla.height());
    } catch (const std::exception&) {
        // Already said when the settings were read: the default placement.
    }
    if (colocacionInicial) {
        move(pantalla.x() + (pantalla.width() - width()) / 2, pantalla.y() + (pantalla.height() - height()) / 2);
    } else {
        move(c.Left, c.Top);
        resize(c.Width, c.Height);
        if (c.Show == data::kVentanaMaximizada) setWindowState(Qt::WindowMaximized);
    }

    // 8. Pictures and sounds.
    if (!CargarRecursos()) {
        MostrarMensaje(*MsgError, components::TextoQt(_("Instalación Incorrecta")));
        Terminar(1);
        return;
    }
    Pantallas = std::make_unique<TPantallas>(FondoPresentacion, FondoPausa, CapaPausa, *Iconos[kIconoMarca]);
    Pantallas->SonarEnBucle = [this](int sonido) { Sonar(sonido, platform::kSndAsync | platform::kSndLoop); };
    CrearMenuLista();

    // 9-11. Off-screen bitmaps, the status strip and the first layout.
    CrearBitmaps();
    {
        QPainter p(&BackBuffer);
        components::TileDraw(p, components::LogicalRect(BackBuffer), FondoPresentacion, 0, 0);
    }
    Maquetar();

    // 12. The attract cycle, and the window on screen.
    ConectarEventos();
    jgSopa->Presentacion();
    show();

    // 13. The topic set. Leaving the empty-topic-set loop ends the program;
    // a topic set chosen in it counts as confirmed.
    try {
        std::string nombre = TemarioActual;
        if (!PedirTemarioValido(nombre)) {
            Terminar(0);
            return;
        }
        if (nombre != TemarioActual) TemarioElegido = true;
        TemarioActual = nombre;
        CargarTemario();
    } catch (const std::exception& e) {
        jgSopa->SetActivo(false);
        QMessageBox::critical(this, TituloUnaLinea,
                              components::TextoQt(_("Hubo un problema:\r\n")) + QString::fromUtf8(e.what()) + QStringLiteral("(0)"));
        Terminar(1);
    }
}

TfmPrincipal::~TfmPrincipal() {
    data::FijarPresentadorMensajes({});
    if (jgSopa) jgSopa->SetActivo(false);
}

void TfmPrincipal::Terminar(int codigo) {
    terminado_ = true;
    codigoSalida_ = codigo;
    if (jgSopa) jgSopa->SetActivo(false);
    hide();
}

void TfmPrincipal::CrearComponentes() {
    pg = new components::TPaintGrid(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->SetColCount(13);
    pg->SetRowCount(13);
    pg->setVisible(false);

    pg2 = new components::TPaintGrid(this);
    pg2->setObjectName(QStringLiteral("pg2"));
    pg2->Direccion = components::tgdVertical;
    pg2->SetColCount(1);
    pg2->SetRowCount(22);
    pg2->setVisible(false);

    pg3 = new components::TPaintGrid(this);
    pg3->setObjectName(QStringLiteral("pg3"));
    pg3->SetColCount(3);
    pg3->SetRowCount(1);
    pg3->resize(60, 20);

    pgCmd1 = NuevoBoton(this, "pgCmd1", _("Nueva Sopa (F5)"));
    pgCmd2 = NuevoBoton(this, "pgCmd2", _("Opciones (F9)"));
    pgCmd3 = NuevoBoton(this, "pgCmd3", _("Pausa"));
    pgCmd4 = NuevoBoton(this, "pgCmd4", _("Ayuda (F1)"));
    pgcmd5 = NuevoBoton(this, "pgcmd5", _("Imprimir"));
    pgcmd5->setVisible(false);

    gauge = new TGauge(this);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setVisible(false);
    mensa = new components::TAnunciador(this, components::TextoQt(_("Avisos")));
    mensa->setObjectName(QStringLiteral("mensa"));
    mensa->setVisible(false);
    mensa->resize(400, 17);

    MsgInfo = new components::TMsgBox(this);
    MsgInfo->SetDlgType(components::mtInformation);
    MsgError = new components::TMsgBox(this);
    MsgError->SetDlgType(components::mtError);
    MsgSiNo = new components::TMsgBox(this);
    MsgSiNo->SetDlgType(components::mtConfirmation);
    MsgSiNo->SetButtons({components::mbYes, components::mbNo});

    components::TEventosForm eventos;
    eventos.OnMouseDown = [this](Qt::MouseButton, components::TShiftState, int, int) { ClicEnVentana(); };
    jgSopa = new components::TJuego(this, std::move(eventos));
    jgSopa->SetReloj(reloj_);
    jgSopa->SetFrecuenciaJuego(55);
    jgSopa->DuracionPresentacion = 18;
    jgSopa->DuracionHighScore = 16;
}

void TfmPrincipal::LeerLineaDeComandos(const QStringList& argumentos, bool& sinOpciones, bool& sinAyuda) {
    QStringList parametros;
    for (const QString& a : argumentos) {
        if (a.size() >= 2 && (a[0] == QLatin1Char('-') || a[0] == QLatin1Char('/'))) {
            const QString s = a.mid(1).toLower();
            if (s == QLatin1String("s")) SinSonidoForzado = true;
            else if (s == QLatin1String("o")) sinOpciones = true;
            else if (s == QLatin1String("a")) sinAyuda = true;
        } else {
            parametros << a;
        }
    }
    // Switches alone name no topic set: "sopa.ini" says which one, as without
    // any argument.
    if (parametros.isEmpty()) {
        // A "sopa.ini" that cannot be read (too large, unreadable) is said
        // once, and the game starts on its defaults.
        data::TAjustes ajustes;
        try {
            ajustes = data::LeerAjustes(data::ArchivoIni());
        } catch (const std::exception& e) {
            MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
        }
        TemarioActual = ajustes.TemarioActual;
        Sonido = ajustes.Sonido;
        Elegir = ajustes.Elegir;
    } else {
        TemarioActual = components::AAnsi(parametros.first());
        TemarioElegido = true;
        Sonido = true;
    }
    if (SinSonidoForzado) Sonido = false;
}

bool TfmPrincipal::CargarRecursos() {
    data::TStreams streams;
    try {
        streams.LoadFromFile(data::RutaDatos(data::Descifrado(data::Cifrado::NombreContenedor)));
    } catch (const std::exception&) {
        return false;
    }
    auto imagen = [&](const std::string& clave) {
        auto bitmap = platform::GetBitmap(streams, clave);
        return bitmap ? *bitmap : QImage();
    };
    for (int m = 0; m < 3; ++m)
        FondosModo[m] = imagen("B:f" + std::to_string(m)).convertToFormat(components::kDefaultFormat);
    FondoPresentacion = imagen("B:" + data::Descifrado(data::Cifrado::FondoPresentacion));
    FondoPausa = imagen("B:" + data::Descifrado(data::Cifrado::FondoPausa));
    CapaPausa = imagen("B:gir");
    FotoDespedida = imagen("B:adios"); // the exit window does without it
    const char* iconos[kCantidadIconos] = {"B:b0", "B:b1", "B:b2", "B:b3", "B:b4", "B:e", "B:bv", "B:x"};
    for (const char* clave : iconos) {
        QImage pic = imagen(clave).convertToFormat(components::kDefaultFormat);
        if (pic.isNull()) return false;
        auto sprite = std::make_unique<components::TMultiBitmap>(pic.width(), pic.height());
        sprite->Image() = pic;
        sprite->MaskFromColor(components::clRed); // colour 255 is the transparent key
        Iconos.push_back(std::move(sprite));
    }
    for (int i = 0; i < data::kCantidadSonidos; ++i)
        Sonidos[static_cast<std::size_t>(i)] = platform::GetWave(streams, "W:" + std::to_string(i));
    for (const QImage* fondo : {&FondosModo[0], &FondosModo[1], &FondosModo[2], &FondoPresentacion, &FondoPausa, &CapaPausa})
        if (fondo->isNull()) return false;
    return true;
}

void TfmPrincipal::CrearBitmaps() {
    // Every off-screen picture is drawn at the screen's device pixel ratio,
    // in logical pixels: on a high-density screen letters and lines get its
    // full sharpness while the layout stays the same.
    const qreal ratio = devicePixelRatioF();
    BackBuffer = components::NewBitmapAt(width(), height(), ratio);
    AjustarFondoModo();
    if (FondoUsuario) CargarFondo();
    CapaFija = components::NewBitmapAt(16, 16, ratio);
    TiraGauge = components::NewBitmapAt(16, 16, ratio);
    // The status line's text, rendered once, black on white.
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(components::MulDiv(10, 96, 72));
    fuente.setBold(true);
    fuente.setItalic(true);
    const QString texto =
        components::TextoQt(_("Cuando encuentre una palabra, presione el botón del mouse en la primera "
                              "letra y suéltelo en la última... ")) +
        components::TextoQt(_("O con el teclado: mueva el cursor con las flechas y pulse Intro o Espacio "
                              "en la primera letra y en la última; Tab pasa a la lista... "));
    const QFontMetrics metricas(fuente);
    TiraEstado = components::NewBitmapAt(metricas.horizontalAdvance(texto), metricas.height(), ratio);
    TiraEstado.fill(Qt::white);
    QPainter p(&TiraEstado);
    p.setFont(fuente);
    p.setPen(Qt::black);
    p.drawText(0, metricas.ascent(), texto);
}

void TfmPrincipal::CargarTemario() {
    data::TTemarioAbierto temario = data::AbrirTemario(TemarioActual);
    ronda_.FijarOpciones(data::LeerOpciones(*temario.Ini));
    Categorias = temario.Categorias;
    NumCategorias = static_cast<int>(Categorias.size());
    NumElementos = data::ContarElementos(*temario.Ini, Categorias);
    OrdenCategorias = data::OrdenCategorias(NumCategorias);
    CursorCategoria = 0;
    setWindowTitle(DeAnsi(TemarioActual) + QStringLiteral(" - ") + TituloUnaLinea);
    if (ronda_.Opciones().Fondo != FondoCargado) CargarFondo();

    // A table never played gets the default entries, in memory only: nothing
    // is written until a record is stored, so a table that cannot be written
    // (a read-only file, a full disk) never keeps the game from starting.
    HighScore = std::make_unique<components::THighScore>(data::RutaRecords(TemarioActual), 15);
    if (HighScore->Count() == 0) {
        const std::string nombre = "Sopa de Letras";
        std::vector<components::THighScoreEntry> inicial;
        for (int i = 0; i < 15; ++i) inicial.push_back({(i + 1) * 10000, nombre.substr(0, static_cast<std::size_t>(i)), i % 3});
        HighScore->Sembrar(inicial);
    }
}

} // namespace app
