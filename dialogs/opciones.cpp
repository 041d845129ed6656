// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's window: its four groups of controls, its colours and
// its buttons, and the wiring of the control rules.
#include "dialogs/opciones.h"

#include "components/ansi.h"
#include "components/colorbtn.h"
#include "data/traduccion.h"
#include "dialogs/fuentes.h"
#include "dialogs/piezas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dialogs {

using components::TextoQt;

namespace {

// Window colour of the whole dialog, under the white text set in the constructor.
const QColor kVerde(69, 186, 72);

// A check box with a translated caption and the object name it is found by.
QCheckBox* Casilla(QWidget* padre, const char* nombre, const char* texto) {
    auto* c = new QCheckBox(TextoQt(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

// A spin box held to [minimo, maximo]: QSpinBox keeps any value set or typed within that range.
QSpinBox* Numero(QWidget* padre, const char* nombre, int minimo, int maximo) {
    auto* s = new QSpinBox(padre);
    s->setObjectName(QString::fromLatin1(nombre));
    s->setRange(minimo, maximo);
    return s;
}

// A translated label. With a buddy, its &-mnemonic moves focus to that control.
QLabel* Texto(QWidget* padre, const char* texto, QWidget* companero = nullptr) {
    auto* l = new QLabel(TextoQt(texto), padre);
    if (companero) l->setBuddy(companero);
    return l;
}

// A caption, the number and its unit on one row of the grid.
void FilaNumero(QGridLayout& rejilla, int fila, QWidget* padre, const char* rotulo, QSpinBox* numero,
                const char* unidad) {
    // Caption in column 0, control in column 1 and unit in column 2, so every number row lines up
    // in the grid.
    rejilla.addWidget(Texto(padre, rotulo, numero), fila, 0);
    rejilla.addWidget(numero, fila, 1);
    rejilla.addWidget(Texto(padre, unidad), fila, 2);
}

// A label that works as a button: the dialog's event filter turns a left click on it into
// ElegirFuentes.
QLabel* EtiquetaFuente(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setToolTip(TextoQt(_("Clic para cambiar")));
    l->setCursor(Qt::PointingHandCursor);
    l->setMinimumWidth(140);
    return l;
}

} // namespace

// The palette and font are set before the controls are created, so every child takes them on.
// Controls must exist before ConectarReglas connects to them.
TfmCfgSopa::TfmCfgSopa(TEnlaceOpciones enlace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      enlace_(std::move(enlace)) {
    setObjectName(QStringLiteral("fmCfgSopa"));
    setWindowTitle(TextoQt(_("Configurar Sopa de letras")));
    // White letters on green, as on every screen of the game's own.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kVerde);
    paleta.setColor(QPalette::WindowText, Qt::white);
    // Disabled text gets a pale green instead of the style's grey, so it stays readable on the
    // green background.
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 225, 190));
    setPalette(paleta);
    // Without autofill, the Window colour set above would not be painted behind the dialog.
    setAutoFillBackground(true);
    QFont letra = font();
    // Only the family changes; the size stays the one the dialog already had.
    letra.setFamily(QStringLiteral("Tahoma"));
    setFont(letra);
    CrearComponentes();
    ConectarReglas();
}

TfmCfgSopa::~TfmCfgSopa() = default;

void TfmCfgSopa::CrearComponentes() {
    // ---- Juego ----
    auto* juego = new QGroupBox(TextoQt(_("Juego")), this);
    cmbTama = new QComboBox(juego);
    cmbTama->setObjectName(QStringLiteral("cmbTama"));
    // Fifteen sizes, from "6x6" to "20x20", so index = n − 6: index 4 is "10x10".
    for (int n = 6; n <= 20; ++n) cmbTama->addItem(QStringLiteral("%1x%1").arg(n));
    chkUsarTiempo = Casilla(juego, "chkUsarTiempo", _("Usar límite de tiempo"));
    // Each number's bounds come from the data layer's constants, the same ones that describe the
    // option.
    spnTiempo = Numero(juego, "spnTiempo", data::kTiempoLimiteMin, data::kTiempoLimiteMax);
    spnMinimo = Numero(juego, "spnMinimo", data::kTiempoMinimoMin, data::kTiempoMinimoMax);
    spnMinPal = Numero(juego, "spnMinPal", data::kMinPalMin, data::kMinPalMax);
    spnMaxPal = Numero(juego, "spnMaxPal", data::kMaxPalMin, data::kMaxPalMax);
    chkLineal = Casilla(juego, "chkLineal", _("Modo Lineal (fácil)"));
    chkDoblado = Casilla(juego, "chkDoblado", _("Modo Doblado (medio)"));
    chkGusano = Casilla(juego, "chkGusano", _("Modo Gusano (difícil)"));
    chkLinealFacilitado = Casilla(juego, "chkLinealFacilitado", _("Lineal facilitado"));
    chkEspacios = Casilla(juego, "chkEspacios", _("Permitir espacios en las sopas"));
    cmbConv = new QComboBox(juego);
    cmbConv->setObjectName(QStringLiteral("cmbConv"));
    // N_ only marks the captions for translation, and _ translates them as they are added. The
    // item order fixes the indices: 0 "No convertir" through 5 "aLeaToRiO".
    for (const char* c : {N_("No convertir"), N_("minúsculas"), N_("MAYUSCULAS"), N_("Nombre Propio"),
                          N_("iNtErCaLaR"), N_("aLeaToRiO")})
        cmbConv->addItem(TextoQt(_(c)));
    chkOcultar = Casilla(juego, "chkOcultar", _("Ocultar letras en lista (más difícil)"));
    chkLocas = Casilla(juego, "chkLocas", _("Letras giradas"));
    chkAzar = Casilla(juego, "chkAzar", _("Azar"));
    chkEncontrarPalabras = Casilla(juego, "chkEncontrarPalabras", _("Encontrar palabras con DobleClic"));

    auto* numeros = new QGridLayout;
    numeros->addWidget(Texto(juego, _("&Tamaño de la Sopa:"), cmbTama), 0, 0);
    numeros->addWidget(cmbTama, 0, 1, 1, 2);
    numeros->addWidget(chkUsarTiempo, 1, 0, 1, 3);
    FilaNumero(*numeros, 2, juego, _("Tiempo &Límite:"), spnTiempo, _("seg."));
    FilaNumero(*numeros, 3, juego, _("Mínimo Tiempo &Inicial:"), spnMinimo, _("seg."));
    FilaNumero(*numeros, 4, juego, _("Colocar al menos"), spnMinPal, _("elementos"));
    FilaNumero(*numeros, 5, juego, _("No colocar más de"), spnMaxPal, _("elementos"));
    numeros->addWidget(Texto(juego, _("Convertir a:"), cmbConv), 6, 0);
    numeros->addWidget(cmbConv, 6, 1, 1, 2);
    // The empty row below the last control takes the spare height, keeping the rows together at
    // the top.
    numeros->setRowStretch(7, 1);
    auto* casillas = new QVBoxLayout;
    for (QWidget* c : {chkLineal, chkDoblado, chkGusano, chkLinealFacilitado, chkEspacios, chkOcultar, chkLocas,
                       chkAzar, chkEncontrarPalabras})
        casillas->addWidget(c);
    casillas->setSpacing(1);
    auto* filaJuego = new QHBoxLayout(juego);
    filaJuego->addLayout(numeros);
    filaJuego->addSpacing(10);
    filaJuego->addLayout(casillas);

    // ---- Fondo ----
    auto* fondo = new QGroupBox(TextoQt(_("Fondo")), this);
    txtFondo = new QLineEdit(fondo);
    txtFondo->setObjectName(QStringLiteral("txtFondo"));
    // The picture path is only set through the "..." button (ElegirFondo), never typed.
    txtFondo->setReadOnly(true);
    btnFondo = NuevoBoton(fondo, "btnFondo", "...", _("Examinar"));
    // Screen readers get the tooltip "Examinar" as the name, since the caption "..." says nothing.
    btnFondo->setAccessibleName(btnFondo->toolTip());
    btnFondo->setFixedWidth(28);
    chkEstirar = Casilla(fondo, "chkEstirar", _("Estirar"));
    spnAclarar = Numero(fondo, "spnAclarar", 0, 100);
    chkAnimar = Casilla(fondo, "chkAnimar", _("Animar "));
    chkPlano = Casilla(fondo, "chkPlano", _("Color &plano"));
    shpColor = new QLabel(fondo);
    shpColor->setObjectName(QStringLiteral("shpColor"));
    shpColor->setToolTip(TextoQt(_("Color de fondo (click para cambiar)")));
    shpColor->setFixedSize(40, 20);
    shpColor->setFrameShape(QFrame::Box);
    // Autofill makes the label's palette colour show as a swatch. Clicks on it are caught by the
    // event filter.
    shpColor->setAutoFillBackground(true);
    shpColor->setCursor(Qt::PointingHandCursor);
    shpColor->installEventFilter(this);
    auto* rejillaFondo = new QGridLayout(fondo);
    auto* filaFoto = new QHBoxLayout;
    filaFoto->addWidget(txtFondo, 1);
    filaFoto->addWidget(btnFondo);
    rejillaFondo->addLayout(filaFoto, 0, 0, 1, 4);
    rejillaFondo->addWidget(chkEstirar, 1, 0);
    rejillaFondo->addWidget(Texto(fondo, _("Aclarar:"), spnAclarar), 1, 1, Qt::AlignRight);
    rejillaFondo->addWidget(spnAclarar, 1, 2);
    rejillaFondo->addWidget(Texto(fondo, "%"), 1, 3);
    rejillaFondo->addWidget(chkAnimar, 2, 0);
    rejillaFondo->addWidget(chkPlano, 2, 1);
    rejillaFondo->addWidget(shpColor, 2, 2);

    // ---- Subjuegos ----
    auto* subjuegos = new QGroupBox(TextoQt(_("Subjuegos:")), this);
    chkAdivina = Casilla(subjuegos, "chkAdivina", _("Adivinar Palabra"));
    chkOrdena = Casilla(subjuegos, "chkOrdena", _("Ordenar Letras"));
    chkRecordar = Casilla(subjuegos, "chkRecordar", _("Recordar Lista"));
    chkUnir = Casilla(subjuegos, "chkUnir", _("Pares de Palabras"));
    chkArmar = Casilla(subjuegos, "chkArmar", _("Armar la sopa"));
    auto* rejillaSub = new QGridLayout(subjuegos);
    rejillaSub->setVerticalSpacing(1);
    rejillaSub->addWidget(chkAdivina, 0, 0);
    rejillaSub->addWidget(chkOrdena, 1, 0);
    rejillaSub->addWidget(chkRecordar, 2, 0);
    rejillaSub->addWidget(chkUnir, 0, 1);
    rejillaSub->addWidget(chkArmar, 1, 1);

    // ---- Fuentes ----
    auto* fuentes = new QGroupBox(TextoQt(_("Fuentes:")), this);
    lblFonCat = EtiquetaFuente(fuentes, "lblFonCat");
    lblFonElem = EtiquetaFuente(fuentes, "lblFonElem");
    // Both font labels pass their mouse events through this dialog's eventFilter.
    lblFonCat->installEventFilter(this);
    lblFonElem->installEventFilter(this);
    auto* rejillaFuentes = new QGridLayout(fuentes);
    rejillaFuentes->addWidget(Texto(fuentes, _("Categorías:")), 0, 0);
    rejillaFuentes->addWidget(lblFonCat, 0, 1);
    rejillaFuentes->addWidget(Texto(fuentes, _("Elementos:")), 1, 0);
    rejillaFuentes->addWidget(lblFonElem, 1, 1);

    // ---- Outside the groups, and the buttons ----
    chkOculPal = Casilla(this, "chkOculPal", _("Ocultar una palabra para Bonus"));
    chkPermitirBusqueda = Casilla(this, "chkPermitirBusqueda", _("Permitir búsquedas en navegador"));
    // The tooltip warns that accepting restarts the game with the selected topic set.
    auto* aceptar = NuevoBoton(this, "btnAceptar", _("&Aceptar"), _("Reinicia el juego con el temario seleccionado"));
    aceptar->setDefault(true);
    auto* cancelar = NuevoBoton(this, "btnCancelar", _("&Cancelar"));
    auto* editar = NuevoBoton(this, "btnEditar", _("&Editar Palabras y Categorías"));
    auto* ayuda = NuevoBoton(this, "btnAyuda", _("Ay&uda"));
    auto* vaciar = NuevoBoton(this, "btnVaciar", _("Vaciar Records"), _("Vuelve todos los records a cero"));

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(subjuegos);
    derecha->addWidget(fuentes);
    auto* medio = new QHBoxLayout;
    medio->addWidget(fondo, 1);
    medio->addLayout(derecha);
    auto* sueltas = new QHBoxLayout;
    sueltas->addWidget(chkOculPal);
    sueltas->addWidget(chkPermitirBusqueda);
    sueltas->addStretch();
    auto* botones = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(editar), static_cast<QWidget*>(vaciar), static_cast<QWidget*>(ayuda)})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->setSpacing(4);
    columna->addWidget(juego);
    columna->addLayout(medio);
    columna->addLayout(sueltas);
    columna->addLayout(botones);
    // Starting size; the layouts may still grow it to fit their contents.
    resize(493, 450);

    // "Aceptar" goes through the dialog's own Aceptar slot, while "Cancelar" rejects at once.
    connect(aceptar, &QPushButton::clicked, this, &TfmCfgSopa::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(editar, &QPushButton::clicked, this, &TfmCfgSopa::EditarPalabras);
    connect(vaciar, &QPushButton::clicked, this, &TfmCfgSopa::VaciarRecords);
    connect(btnFondo, &QPushButton::clicked, this, &TfmCfgSopa::ElegirFondo);
    // The "Ay&uda" button is handed to ConectarAyuda along with the options help topic.
    ConectarAyuda(*this, data::kAyudaOpciones, ayuda);
}

void TfmCfgSopa::ConectarReglas() {
    // clicked is emitted only for the player's clicks, not for setChecked, so ModoPulsado is not
    // run when settings are loaded. It is told which of the three modes was clicked.
    for (QCheckBox* modo : {chkLineal, chkDoblado, chkGusano})
        connect(modo, &QCheckBox::clicked, this, [this, modo] { ModoPulsado(modo); });
    // toggled, unlike clicked, also fires when the code sets the box, so the dependent rule runs
    // on loaded values too.
    connect(chkUsarTiempo, &QCheckBox::toggled, this, &TfmCfgSopa::UsarTiempoCambiado);
    connect(spnTiempo, &QSpinBox::valueChanged, this, &TfmCfgSopa::TiempoLimiteCambiado);
    connect(chkPlano, &QCheckBox::toggled, this, &TfmCfgSopa::PlanoCambiado);
    connect(chkAzar, &QCheckBox::toggled, this, &TfmCfgSopa::AzarCambiado);
}

// A left-button release on the colour swatch or on either font label opens its chooser. Returning
// true keeps the label from handling the event; every other event goes on to QDialog.
bool TfmCfgSopa::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (objeto == shpColor) {
            ElegirColor();
            return true;
        }
        // Both labels open the same fonts chooser, which edits the category and element fonts
        // together.
        if (objeto == lblFonCat || objeto == lblFonElem) {
            ElegirFuentes();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace dialogs
