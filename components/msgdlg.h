// SPDX-License-Identifier: GPL-3.0-or-later
// TMsgBox: a message dialog built on the fly each time it is shown: an icon, a
// word-wrapped message, a row of colour buttons with Spanish captions, and
// optionally a "do not show again" check box remembered in a settings file or
// the per-user settings store, a time-out with a countdown, a progress gauge
// and a modeless mode.
#pragma once

#include "components/graficos_color.h"

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <initializer_list>

namespace components {

class TMsgForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons, in the order they are shown.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
inline constexpr int kButtonKinds = mbHelp + 1;

class TMsgDlgButtons {
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons) bits_ |= Bit(b);
    }
    bool Has(TMsgDlgBtn b) const { return (bits_ & Bit(b)) != 0; }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const TMsgDlgButtons&) const = default;

private:
    static std::uint16_t Bit(TMsgDlgBtn b) { return static_cast<std::uint16_t>(1u << b); }
    std::uint16_t bits_ = 0;
};

// Equal to the modal results of the buttons.
enum TTimeOutResult { trNone, trOk, trCancel, trAbort, trRetry, trIgnore, trYes, trNo, trAll, trNoToAll, trYesToAll };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The modal result of a button (0 for help, which does not close).
int ButtonModalResult(TMsgDlgBtn button);

class TMsgBox : public QObject {
    Q_OBJECT
public:
    explicit TMsgBox(QObject* parent = nullptr);
    ~TMsgBox() override;

    // Shows the dialog and returns the pressed button's modal result, the
    // time-out result, 0 for a modeless dialog, or the remembered answer when
    // the user asked not to see this message again.
    int Execute();
    int ExecuteMsg(const QString& text);
    // Stops the countdown and remembers the answer when the box has a check box.
    void SaveState(int result);
    // The new dialog, laid out; the caller owns it.
    TMsgForm* BuildDialog();
    // One second of the countdown.
    void CountdownTick();

    bool AllowBlankINI() const { return allowBlankIni_; }
    void SetAllowBlankINI(bool on) { allowBlankIni_ = on; }
    const QString& CustomCaption() const { return customCaption_; }
    void SetCustomCaption(const QString& text) { customCaption_ = text; }
    std::uint8_t TimeOut() const { return timeOut_; }
    void SetTimeOut(std::uint8_t seconds) { timeOut_ = seconds; }
    const QString& Msg() const { return msg_; }
    // Also updates the text of an open dialog.
    void SetMsg(const QString& text);
    TMsgDlgType DlgType() const { return dlgType_; }
    void SetDlgType(TMsgDlgType type) { dlgType_ = type; }
    TMsgDlgButtons Buttons() const { return buttons_; }
    void SetButtons(TMsgDlgButtons buttons);
    bool CheckBox() const { return checkBox_; }
    // Stays False while Modeless.
    void SetCheckBox(bool on) { checkBox_ = on && !modeless_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    const QFont& ButtonFont() const { return buttonFont_; }
    void SetButtonFont(const QFont& font) { buttonFont_ = font; }
    TColor ButtonFaceColor() const { return buttonFaceColor_; }
    void SetButtonFaceColor(TColor color) { buttonFaceColor_ = color; }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }
    const QString& IniFile() const { return iniFile_; }
    void SetIniFile(const QString& name) { iniFile_ = name; }
    const QString& IniSection() const { return iniSection_; }
    void SetIniSection(const QString& name) { iniSection_ = name; }
    const QString& IniItem() const { return iniItem_; }
    void SetIniItem(const QString& name) { iniItem_ = name; }
    bool UseRegistry() const { return useRegistry_; }
    void SetUseRegistry(bool on) { useRegistry_ = on; }
    TTimeOutResult TimeOutResult() const { return timeOutResult_; }
    void SetTimeOutResult(TTimeOutResult result);
    const QString& CheckBoxCaption() const { return checkBoxCaption_; }
    void SetCheckBoxCaption(const QString& text);
    const QIcon& CustomIcon() const { return customIcon_; }
    void SetCustomIcon(const QIcon& icon) { customIcon_ = icon; }
    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& name) { helpFile_ = name; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    int GaugeMaxValue() const { return gaugeMaxValue_; }
    void SetGaugeMaxValue(int value) { gaugeMaxValue_ = value; }
    TColor GaugeForeColor() const { return gaugeForeColor_; }
    void SetGaugeForeColor(TColor color) { gaugeForeColor_ = color; }
    TColor GaugeBackColor() const { return gaugeBackColor_; }
    void SetGaugeBackColor(TColor color) { gaugeBackColor_ = color; }
    bool GaugeShowText() const { return gaugeShowText_; }
    void SetGaugeShowText(bool on) { gaugeShowText_ = on; }
    // Moves the gauge of the open dialog.
    void SetGaugeProgress(int value);
    bool Modeless() const { return modeless_; }
    // Switching to modeless drops the check box.
    void SetModeless(bool on);
    bool ShowCountdown() const { return showCountdown_; }
    void SetShowCountdown(bool on) { showCountdown_ = on; }
    const QString& Version() const { return version_; }
    void SetVersion(const QString&) {} // fixed
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
    bool DefaultCaption() const { return defaultCaption_; }
    void SetDefaultCaption(bool on) { defaultCaption_ = on; }

    bool Suppressed() const { return suppressed_; }
    // The open dialog, if any.
    TMsgForm* Form() const { return form_; }

signals:
    // The help button was pressed.
    void helpRequested(const QString& helpFile, int helpContext);

private:
    friend class TMsgForm;
    // Called by a modeless dialog when one of its buttons closes it.
    void ModelessClosed(int result);
    // Keeps the time-out result on one of the present buttons.
    void FollowButtons();
    void FillBlankStoreNames();
    bool HasStore() const;

    bool allowBlankIni_ = false;
    QString customCaption_;
    std::uint8_t timeOut_ = 0;
    QString msg_;
    TMsgDlgType dlgType_ = mtWarning;
    TMsgDlgButtons buttons_{mbOK};
    bool checkBox_ = false;
    TColor color_ = clWindow;
    QFont buttonFont_;
    TColor buttonFaceColor_ = clBtnFace;
    QFont font_;
    QString iniFile_, iniSection_, iniItem_;
    bool useRegistry_ = false;
    TTimeOutResult timeOutResult_ = trCancel;
    QString checkBoxCaption_;
    QIcon customIcon_;
    QString helpFile_;
    int helpContext_ = 0;
    int gaugeMaxValue_ = 0;
    TColor gaugeForeColor_ = clBlue;
    TColor gaugeBackColor_ = clWindow;
    bool gaugeShowText_ = true;
    bool modeless_ = false;
    bool showCountdown_ = false;
    const QString version_ = QStringLiteral("0.2");
    TAlignment alignment_ = taLeftJustify;
    bool defaultCaption_ = false;

    bool suppressed_ = false;
    std::uint8_t counter_ = 0;
    QTimer timer_;
    QPointer<TMsgForm> form_;
};

} // namespace components
