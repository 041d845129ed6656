// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/visorayuda.h"

#include <QAction>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/traduccion.h"
#include "platform/temasayuda.h"

namespace platform {

namespace {

// Translates through _ and builds the QString from the UTF-8 result.
QString Texto(const char* texto) { return QString::fromUtf8(_(texto)); }

} // namespace

// Qt::Window makes this a top-level window of its own even when it has a parent. navegador_ is
// built in the initializer list, so the body can already set it up.
TVisorAyuda::TVisorAyuda(QWidget* parent) : QWidget(parent, Qt::Window), navegador_(new QTextBrowser(this)) {
    setWindowTitle(Texto(N_("Ayuda de Sopa")));
    resize(780, 600);

    // Links to other sites go to the web browser; help pages stay here.
    navegador_->setOpenExternalLinks(true);
    navegador_->setFrameShape(QFrame::NoFrame);
    navegador_->document()->setDocumentMargin(16);

    auto* barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra->setIconSize(QSize(18, 18));
    // Back and forward drive the browser's history directly. They start disabled and follow
    // backwardAvailable and forwardAvailable, so each is enabled only while there is history that
    // way.
    QAction* atras = barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack), Texto(N_("Atrás")),
                                      navegador_, &QTextBrowser::backward);
    QAction* adelante = barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward), Texto(N_("Adelante")),
                                         navegador_, &QTextBrowser::forward);
    barra->addSeparator();
    // Home and Contents load fixed pages, each in the language Pagina picks for it.
    barra->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), Texto(N_("Inicio")), this,
                     [this] { navegador_->setSource(PaginaInicio()); });
    barra->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), Texto(N_("Contenido")), this,
                     [this] { navegador_->setSource(PaginaContenido()); });
    atras->setShortcut(QKeySequence::Back);
    adelante->setShortcut(QKeySequence::Forward);
    atras->setEnabled(false);
    adelante->setEnabled(false);
    connect(navegador_, &QTextBrowser::backwardAvailable, atras, &QAction::setEnabled);
    connect(navegador_, &QTextBrowser::forwardAvailable, adelante, &QAction::setEnabled);

    // The window's title names the page on show.
    connect(navegador_, &QTextBrowser::sourceChanged, this, [this] {
        // documentTitle is the title the loaded page declares. With none, the window shows the
        // plain title; otherwise the page's title follows it after " - ".
        const QString pagina = navegador_->documentTitle();
        setWindowTitle(pagina.isEmpty() ? Texto(N_("Ayuda de Sopa")) : Texto(N_("Ayuda de Sopa")) + QStringLiteral(" - ") + pagina);
    });

    auto* capas = new QVBoxLayout(this);
    // Zero margins and spacing put the toolbar right above the browser.
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(barra);
    capas->addWidget(navegador_);
}

void TVisorAyuda::Mostrar(const QUrl& pagina) {
    // Loads the page before showing the window. A minimized window is first restored, since show
    // alone leaves it minimized, then raise and activateWindow bring it forward.
    navegador_->setSource(pagina);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

} // namespace platform
