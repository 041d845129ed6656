// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the message dialog, measured from the dialog's font.
#include "components/msgdlg.h"

#include "components/colorbtn.h"
#include "components/msgdlg_form.h"
#include "data/traduccion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

namespace components {

namespace {

// Pairs the object name each button gets with its caption, which Caption passes through _ for
// translation.
struct ButtonText {
    const char* name;
    const char* caption;
};

// Indexed by TMsgDlgBtn, so entry b must describe button kind b and the order must follow the
// enum's values.
constexpr ButtonText kButtonTexts[kButtonKinds] = {
    {"Si", N_("&Sí")},           {"No", N_("&No")},
    {"Aceptar", N_("Aceptar")},  {"Cancelar", N_("Cancelar")},
    {"Abortar", N_("&Abortar")}, {"Reintentar", N_("&Reintentar")},
    {"Ignorar", N_("&Ignorar")}, {"Todo", N_("&Todo")},
    {"NoATodo", N_("N&o a Todo")}, {"SiATodo", N_("Sí a To&do")},
    {"Ayuda", N_("Ayuda")},
};

QString Caption(TMsgDlgBtn b) { return QString::fromUtf8(_(kButtonTexts[b].caption)); }

// Width of a caption as shown, the mnemonic marker left out.
int ShownWidth(const QFontMetrics& metrics, const QString& caption) {
    // Measured with TextShowMnemonic so the ampersand marking the shortcut takes no width: "&No"
    // is measured as "No".
    return metrics.boundingRect(QRect(), Qt::TextShowMnemonic, caption).width();
}

// mtCustom gets an empty title here, but BuildDialog never asks for it: the custom caption or the
// application name is used instead.
QString Title(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return QString::fromUtf8(_("Atención"));
    case mtError: return QString::fromUtf8(_("Error"));
    case mtInformation: return QString::fromUtf8(_("Información"));
    case mtConfirmation: return QString::fromUtf8(_("Confirmación"));
    case mtCustom: break;
    }
    return {};
}

// mtCustom and any style without the icon give a null QIcon, which BuildDialog treats as having no
// icon unless the dialog is custom.
QIcon StockIcon(TMsgDlgType type) {
    QStyle* style = QApplication::style();
    switch (type) {
    case mtWarning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case mtError: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case mtInformation: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case mtConfirmation: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case mtCustom: break;
    }
    return {};
}

// Any value other than right or centre, taLeftJustify included, falls back to left alignment.
Qt::Alignment TextAlignment(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

// The colour's #rrggbb name, used to fill the gauge's style sheet.
QString CssColor(TColor color) { return ToQColor(color).name(); }

} // namespace

TMsgForm* TMsgBox::BuildDialog() {
    auto* form = new TMsgForm(this);
    form->setFont(font_);
    form->setLayoutDirection(QGuiApplication::layoutDirection());
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    form->setPalette(palette);
    form->setAutoFillBackground(true);

    const QFontMetrics metrics(font_);
    // Average character width: the advance of the 52 letters divided by 52, so a run of 312 pixels
    // gives aw = 6. Margins, spacing and the minimum button width below are all scaled from aw and
    // ah, so a larger font gives a larger dialog.
    const int aw = metrics.horizontalAdvance(
                       QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    const int ah = metrics.height();
    const int horzMargin = MulDiv(8, aw, 4);
    const int vertMargin = MulDiv(8, ah, 8);
    const int horzSpacing = MulDiv(10, aw, 4);
    int vertSpacing = MulDiv(10, ah, 8);
    int buttonWidth = MulDiv(50, aw, 4);

    // An empty file name or a context of 0 or less leaves the form's own defaults.
    if (!helpFile_.isEmpty()) form->HelpFile = helpFile_;
    if (helpContext_ > 0) form->HelpContext = helpContext_;

    // Caption widths are measured once per run.
    static std::array<int, kButtonKinds> captionWidths{};
    int count = 0;
    for (int b = 0; b < kButtonKinds; ++b) {
        if (!buttons_.Has(TMsgDlgBtn(b))) continue;
        ++count;
        if (captionWidths[b] == 0) captionWidths[b] = ShownWidth(metrics, Caption(TMsgDlgBtn(b))) + 8;
        // Every button gets the same width: the widest caption present, but never less than the
        // scaled minimum.
        buttonWidth = std::max(buttonWidth, captionWidths[b]);
    }
    // With no buttons the button row has no height, though vertSpacing is still added below the
    // text.
    const int buttonHeight = count > 0 ? MulDiv(15, ah, 8) : 0;
    const int buttonSpacing = MulDiv(5, aw, 4);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Qt::Alignment alignment = TextAlignment(alignment_);
    const int textFlags = Qt::TextWordWrap | Qt::TextExpandTabs | alignment;
    // The message wraps at half the primary screen's width. Its height grows with the number of
    // wrapped lines, and tabs are expanded.
    const QRect textRect = metrics.boundingRect(QRect(0, 0, screen.width() / 2, 0), textFlags, msg_);
    const QIcon icon = dlgType_ == mtCustom ? customIcon_ : StockIcon(dlgType_);
    // A custom dialog always has its icon object, empty or not.
    const bool hasIcon = dlgType_ == mtCustom || !icon.isNull();
    int iconTextWidth = textRect.width();
    int iconTextHeight = textRect.height();
    if (hasIcon) {
        iconTextWidth += 32 + horzSpacing;
        iconTextHeight = std::max(iconTextHeight, 32);
    }
    // Three buttons 60 wide with spacing 10 give 3*60 + 2*10 = 200.
    const int buttonGroupWidth = count > 0 ? count * buttonWidth + (count - 1) * buttonSpacing : 0;
    // The 26 extra pixels above the button row are where the check box is placed later, at
    // buttonTop - 26.
    if (checkBox_) vertSpacing += 26;

    // The dialog is as wide as the wider of the icon-and-text block and the button row, plus a
    // margin on each side.
    const int clientWidth = std::max(iconTextWidth, buttonGroupWidth) + 2 * horzMargin;
    const int clientHeight = iconTextHeight + buttonHeight + vertSpacing + 2 * vertMargin;
    form->setFixedSize(clientWidth, clientHeight);
    // Centred on the primary screen, the same screen whose width limited the text.
    form->move(screen.left() + screen.width() / 2 - clientWidth / 2,
               screen.top() + screen.height() / 2 - clientHeight / 2);

    // The title comes from the first of these that applies: the stock title of a non-custom type,
    // the custom caption if it is not empty, or the application's display name.
    if (defaultCaption_ && dlgType_ != mtCustom)
        form->setWindowTitle(Title(dlgType_));
    else if (!customCaption_.isEmpty())
        form->setWindowTitle(customCaption_);
    else
        form->setWindowTitle(QGuiApplication::applicationDisplayName());

    const bool rightToLeft = form->layoutDirection() == Qt::RightToLeft;
    // Mirrors x for right-to-left layouts: a widget at x 10 and 50 wide in a 300-wide dialog goes
    // to x 240.
    const auto place = [&](QWidget* widget, int x, int y, int w, int h) {
        widget->setGeometry(rightToLeft ? clientWidth - x - w : x, y, w, h);
    };

    if (hasIcon) {
        form->Image = new QLabel(form);
        form->Image->setObjectName(QStringLiteral("Image"));
        // A custom dialog with a null icon still gets an empty label and keeps the 32-pixel space.
        if (!icon.isNull()) form->Image->setPixmap(icon.pixmap(32, 32));
        place(form->Image, horzMargin, vertMargin, 32, 32);
    }

    form->Message = new QLabel(msg_, form);
    form->Message->setObjectName(QStringLiteral("Message"));
    form->Message->setTextFormat(Qt::PlainText);
    form->Message->setWordWrap(true);
    form->Message->setAlignment(alignment | Qt::AlignTop);
    place(form->Message, horzMargin + (hasIcon ? 32 + horzSpacing : 0), vertMargin, textRect.width(),
          textRect.height());

    // OK, then Yes, then Retry. When none of the three is shown, no button is made default or
    // given focus.
    const TMsgDlgBtn defaultButton = buttons_.Has(mbOK) ? mbOK : buttons_.Has(mbYes) ? mbYes : mbRetry;
    // Cancel, then No, then OK. With none of them CancelResult stays 0, and reject then answers
    // trCancel.
    const int cancelButton = buttons_.Has(mbCancel) ? mbCancel : buttons_.Has(mbNo) ? mbNo
                             : buttons_.Has(mbOK)   ? mbOK
                                                    : -1;
    form->CancelResult = cancelButton >= 0 ? ButtonModalResult(TMsgDlgBtn(cancelButton)) : 0;

    // Centres the button row; place mirrors each position for right-to-left layouts.
    int x = (clientWidth - buttonGroupWidth) / 2;
    // The row starts below the text block and vertSpacing, which includes the check box strip when
    // there is one.
    const int buttonTop = iconTextHeight + vertMargin + vertSpacing;
    for (int b = 0; b < kButtonKinds; ++b) {
        const auto kind = TMsgDlgBtn(b);
        if (!buttons_.Has(kind)) continue;
        auto* button = new TColorBtn(Caption(kind), form);
        button->setObjectName(QString::fromLatin1(kButtonTexts[b].name));
        button->SetButtonColor(buttonFaceColor_);
        button->setFont(buttonFont_);
        place(button, x, buttonTop, buttonWidth, buttonHeight);
        x += buttonWidth + buttonSpacing;
        if (kind == defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
        const int result = ButtonModalResult(kind);
        // Help does not close the dialog. It reports the form's help file and context, which fall
        // back to the form's defaults when the box set none.
        if (kind == mbHelp)
            connect(button, &QPushButton::clicked, this,
                    [this, form] { emit helpRequested(form->HelpFile, form->HelpContext); });
        else
            connect(button, &QPushButton::clicked, form, [form, result] { form->Finish(result); });
        // The empty ButtonList marks the first button shown, so the check box is created exactly
        // once, and only when there is at least one button.
        if (checkBox_ && form->ButtonList.empty()) {
            form->CheckBox = new QCheckBox(checkBoxCaption_, form);
            form->CheckBox->setObjectName(QStringLiteral("CheckBox"));
            const QRect caption = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, checkBoxCaption_);
            // Room for the tick box itself besides the caption.
            const QStyle* style = form->CheckBox->style();
            const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            // The width is the caption plus 10 pixels plus the tick box and its gap. It sits at x
            // 12, inside the strip reserved above the buttons.
            place(form->CheckBox, 12, buttonTop - 26, caption.width() + 10 + indicator, caption.height() + 10);
        }
        form->ButtonList.push_back(button);
    }

    // A maximum of 0 or less means no gauge.
    if (gaugeMaxValue_ > 0) {
        form->Gauge = new QProgressBar(form);
        form->Gauge->setObjectName(QStringLiteral("Gauge"));
        form->Gauge->setRange(0, gaugeMaxValue_);
        form->Gauge->setValue(0);
        form->Gauge->setTextVisible(gaugeShowText_);
        // The style sheet sets the bar's background and chunk colours from the box's gauge colours
        // and removes the border.
        form->Gauge->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; text-align: center; }"
                                                  "QProgressBar::chunk { background: %2; }")
                                       .arg(CssColor(gaugeBackColor_), CssColor(gaugeForeColor_)));
        // Laid over the bottom 12 pixels across the full width; the dialog's height is not
        // increased for it.
        form->Gauge->setGeometry(0, clientHeight - 12, clientWidth, 12);
    }

    // A countdown is shown only when there is a time-out and it was asked for.
    if (timeOut_ > 0 && showCountdown_) {
        form->Countdown = new QLabel(form);
        form->Countdown->setObjectName(QStringLiteral("Countdown"));
        form->Countdown->setAlignment(Qt::AlignRight | Qt::AlignTop);
        const int width = metrics.horizontalAdvance(QStringLiteral("888"));
        // Sized for three digits in the dialog's font and placed at the bottom right with
        // setGeometry directly, so it is not mirrored for right-to-left layouts.
        form->Countdown->setGeometry(clientWidth - 10 - width, clientHeight - 20, width, 13);
    }
    return form;
}

} // namespace components
