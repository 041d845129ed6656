// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/msgdlg.h"

#include "components/ansi.h"
#include "components/msgdlg_form.h"
#include "data/dalini.h"
#include "data/rutas.h"
#include "data/traduccion.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <memory>

namespace components {

namespace {

// Indexed by TMsgDlgBtn in declaration order, so Yes gives 6, OK gives 1 and Help gives 0; the
// values equal those of TTimeOutResult, which lets a time-out result be compared with a button
// directly.
constexpr int kModalResults[kButtonKinds] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 0};

// The last answer sits beside the suppression flag, under the item's name with a prefix: item
// "Salir" keeps its flag in "Salir" and its answer in "LastValOfSalir".
QString LastValueKey(const QString& item) { return QStringLiteral("LastValOf") + item; }

// The remembered state of one message: whether it is suppressed and its last answer.
struct StoredAnswer {
    bool suppressed = false;
    int result = 0;
};

// The per-user settings store, under a key named like a registry path.
std::unique_ptr<QSettings> OpenUserStore(const QString& key) {
    // Registry-style backslashes become slashes, and the whole path is handed to QSettings as the
    // organization name, with no application name.
    QString path = key;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, path);
}

StoredAnswer ReadAnswer(bool registry, const QString& file, const QString& section, const QString& item) {
    if (registry) {
        const auto store = OpenUserStore(file);
        store->beginGroup(section);
        // An absent entry reads as not suppressed, with answer 0.
        return {store->value(item, false).toBool(), store->value(LastValueKey(item), 0).toInt()};
    }
    // The file name goes through the local 8-bit encoding, and section and item go through AAnsi,
    // so they match what WriteAnswer stores.
    data::TDalIniFile ini(QFile::encodeName(file).toStdString());
    return {ini.ReadBool(AAnsi(section), AAnsi(item), false),
            ini.ReadInteger(AAnsi(section), AAnsi(LastValueKey(item)), 0)};
}

void WriteAnswer(bool registry, const QString& file, const QString& section, const QString& item,
                 const StoredAnswer& answer) {
    if (registry) {
        const auto store = OpenUserStore(file);
        store->beginGroup(section);
        store->setValue(item, answer.suppressed);
        store->setValue(LastValueKey(item), answer.result);
        store->endGroup();
        store->sync();
        // Only sync reports a failed write; it becomes an EInOutError that names the store's file.
        if (store->status() != QSettings::NoError)
            throw data::EInOutError(QString::fromUtf8(_("No se puede escribir \"%1\""))
                                        .arg(store->fileName())
                                        .toStdString());
        return;
    }
    data::TDalIniFile ini(QFile::encodeName(file).toStdString());
    ini.WriteBool(AAnsi(section), AAnsi(item), answer.suppressed);
    ini.WriteInteger(AAnsi(section), AAnsi(LastValueKey(item)), answer.result);
    ini.UpdateFile();
}

} // namespace

// Indexes the table unchecked, so button must be one of the eleven enum values.
int ButtonModalResult(TMsgDlgBtn button) { return kModalResults[button]; }

TMsgBox::TMsgBox(QObject* parent)
    : QObject(parent),
      buttonFont_(QStringLiteral("Arial"), 8),
      font_(QStringLiteral("Arial"), 8),
      checkBoxCaption_(QString::fromUtf8(_("No mostrar este mensaje de nuevo."))) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TMsgBox::CountdownTick);
}

TMsgBox::~TMsgBox() { delete form_.data(); }

void TMsgBox::SetMsg(const QString& text) {
    msg_ = text;
    if (form_ && form_->Message) form_->Message->setText(text);
}

void TMsgBox::SetButtons(TMsgDlgButtons buttons) {
    buttons_ = buttons;
    FollowButtons();
}

void TMsgBox::SetTimeOutResult(TTimeOutResult result) {
    timeOutResult_ = result;
    FollowButtons();
}

// A result that names a present button stays; otherwise the first present
// button in table order gives it.
void TMsgBox::FollowButtons() {
    // SetTimeOut does not call this, so a time-out set after the buttons or result leaves the
    // result unadjusted.
    if (timeOut_ == 0 || timeOutResult_ == trNone) return;
    for (int b = 0; b < kButtonKinds; ++b)
        if (buttons_.Has(TMsgDlgBtn(b)) && kModalResults[b] == timeOutResult_) return;
    // With buttons {mbYes, mbNo} and trCancel (2), no button has 2, so mbYes, first in table
    // order, makes it trYes (6).
    for (int b = 0; b < kButtonKinds; ++b)
        if (buttons_.Has(TMsgDlgBtn(b)) && kModalResults[b] != 0) {
            timeOutResult_ = TTimeOutResult(kModalResults[b]);
            return;
        }
}

void TMsgBox::SetCheckBoxCaption(const QString& text) {
    checkBoxCaption_ = text.isEmpty() ? QString::fromUtf8(_("No &mostrar este mensaje de nuevo.")) : text;
}

void TMsgBox::SetModeless(bool on) {
    modeless_ = on;
    // With no check box, HasStore is false, so a modeless answer is never stored.
    if (on) checkBox_ = false;
}

void TMsgBox::SetGaugeProgress(int value) {
    if (form_ && form_->Gauge) form_->Gauge->setValue(value);
}

void TMsgBox::FillBlankStoreNames() {
    if (allowBlankIni_) return;
    if (iniFile_.isEmpty()) {
        // For a program /usr/bin/juego this is juego.ini under the configuration path.
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        iniFile_ = QString::fromStdString(data::RutaConfiguracion((program + QStringLiteral(".ini")).toStdString()));
    }
    if (iniSection_.isEmpty()) iniSection_ = QStringLiteral("DIALOG");
    // An unnamed object leaves the item empty, and HasStore then stays false.
    if (iniItem_.isEmpty()) iniItem_ = objectName();
}

bool TMsgBox::HasStore() const {
    return checkBox_ && !iniFile_.isEmpty() && !iniSection_.isEmpty() && !iniItem_.isEmpty();
}

int TMsgBox::Execute() {
    suppressed_ = false;
    int result = 0;
    if (checkBox_) {
        FillBlankStoreNames();
        if (HasStore()) {
            const StoredAnswer stored = ReadAnswer(useRegistry_, iniFile_, iniSection_, iniItem_);
            suppressed_ = stored.suppressed;
            result = stored.result;
        }
    }
    // A suppressed message shows nothing and returns the stored answer.
    if (suppressed_) return result;

    std::unique_ptr<TMsgForm> form(BuildDialog());
    form_ = form.get();
    if (timeOut_ > 0) {
        if (showCountdown_ && form->Countdown) form->Countdown->setText(QString::number(timeOut_));
        counter_ = timeOut_;
        timer_.start();
    }
    if (modeless_) {
        form->show();
        form->repaint();
        // Ownership passes to the dialog; ModelessClosed later stops the countdown and saves.
        form.release(); // frees itself when a button closes it
        return 0;
    }
    try {
        result = form->exec();
    } catch (...) {
        // The timer must not tick into a dialog that the unique_ptr is about to delete.
        timer_.stop();
        throw;
    }
    // The check box dies with the form, so it is read before the reset.
    if (form->CheckBox) suppressed_ = form->CheckBox->isChecked();
    form.reset();
    SaveState(result);
    return result;
}

int TMsgBox::ExecuteMsg(const QString& text) {
    SetMsg(text);
    return Execute();
}

void TMsgBox::SaveState(int result) {
    // The timer was only started when a time-out was set.
    if (timeOut_ > 0) timer_.stop();
    if (HasStore()) WriteAnswer(useRegistry_, iniFile_, iniSection_, iniItem_, {suppressed_, result});
}

void TMsgBox::ModelessClosed(int result) {
    // Cleared first so CountdownTick and SetGaugeProgress stop reaching the closing dialog.
    form_ = nullptr;
    SaveState(result);
}

void TMsgBox::CountdownTick() {
    --counter_; // with no time-out result the count goes on and wraps to 255
    if (showCountdown_ && form_ && form_->Countdown) form_->Countdown->setText(QString::number(counter_));
    // With TimeOut 5 the label shows 4, 3, 2, 1, 0, and the fifth tick ends the dialog with the
    // time-out result; a dialog already gone is left alone.
    if (counter_ == 0 && timeOutResult_ != trNone && form_) form_->Finish(timeOutResult_);
}

} // namespace components
