// SPDX-License-Identifier: GPL-3.0-or-later
// Message box: buttons, answers, the remembered "do not show again" state,
// time-out, modeless mode and layout. Modal dialogs are driven from timers.
#include "components/colorbtn.h"
#include "components/msgdlg.h"
#include "components/msgdlg_form.h"

#include "data/dalini.h"
#include "data/textos.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace components;

namespace {

// Returns nullptr when the dialog has no button with that object name.
TColorBtn* Button(TMsgForm* form, const char* name) {
    return form->findChild<TColorBtn*>(QString::fromLatin1(name));
}

// Counts the message dialogs shown while it lives.
class ShowWatch : public QObject {
public:
    // Filtering on the application sees the Show event of every widget, including each message
    // dialog.
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<TMsgForm*>(watched)) ++count;
        // Returning false lets every event go on unchanged: the watch only counts.
        return false;
    }
};

QStringList ButtonNames(TMsgForm* form) {
    QStringList names;
    // Names in ButtonList order, which is the order the buttons are laid out.
    for (TColorBtn* b : form->ButtonList) names << b->objectName();
    return names;
}

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the program folder at a fresh temporary directory, so the settings file starts
        // absent in each test.
        data::FijarCarpetaPrograma(dir.path().toStdString());
        // The object name becomes the settings item under which the answer and the tick are
        // stored.
        box.setObjectName(QStringLiteral("MsgSiNo"));
        box.SetMsg(QStringLiteral("¿Seguro?"));
    }
    // Runs action on the modal dialog as soon as it is up. A watch that never
    // fires ends with the test.
    void WhenShown(std::function<void(TMsgForm*)> action) {
        // Parented to scope, so a poll that never fires is deleted with the fixture.
        auto* poll = new QTimer(&scope);
        QObject::connect(poll, &QTimer::timeout, [poll, action] {
            // Execute blocks in a modal loop, so the action can only run from a timer inside that
            // loop. The poll stops and is deleted before the action runs, because the action may
            // close the dialog.
            if (auto* form = qobject_cast<TMsgForm*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                action(form);
            }
        });
        poll->start(10);
    }
    QString ProgramIni() const {
        // Program folder plus the executable's base name with ".ini".
        return dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".ini");
    }
    QTemporaryDir dir;
    TMsgBox box;
    QObject scope;
};

} // namespace

TEST_F(MsgBoxTest, DefaultsAndFixedProperties) {
    EXPECT_EQ(box.Buttons(), TMsgDlgButtons{mbOK});
    EXPECT_EQ(box.TimeOutResult(), trCancel);
    EXPECT_EQ(box.DlgType(), mtWarning);
    EXPECT_EQ(box.GaugeForeColor(), TColor(16711680));
    EXPECT_TRUE(box.GaugeShowText());
    EXPECT_EQ(box.Font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(box.ButtonFont().pointSize(), 8);
    // The initial caption has no accelerator. An empty caption is replaced by a default that has
    // one.
    EXPECT_EQ(box.CheckBoxCaption(), QStringLiteral("No mostrar este mensaje de nuevo."));
    box.SetCheckBoxCaption(QString());
    EXPECT_EQ(box.CheckBoxCaption(), QStringLiteral("No &mostrar este mensaje de nuevo."));
    box.SetVersion(QStringLiteral("9.9"));
    // The setter leaves the version unchanged.
    EXPECT_EQ(box.Version(), QStringLiteral("0.2"));
}

TEST_F(MsgBoxTest, ModelessAndCheckBoxExcludeEachOther) {
    box.SetCheckBox(true);
    // Turning modeless on clears the check box.
    box.SetModeless(true);
    EXPECT_FALSE(box.CheckBox());
    // While modeless, the check box cannot be turned back on.
    box.SetCheckBox(true);
    EXPECT_FALSE(box.CheckBox());
    box.SetModeless(false);
    box.SetCheckBox(true);
    EXPECT_TRUE(box.CheckBox());
}

TEST_F(MsgBoxTest, TimeOutResultFollowsThePresentButtons) {
    box.SetTimeOut(5);
    box.SetButtons({mbYes, mbNo});
    // trCancel is the default, and with no Cancel button the result moves to the first present
    // button.
    EXPECT_EQ(box.TimeOutResult(), trYes); // cancel is not there: the first present button
    box.SetTimeOutResult(trNo);
    EXPECT_EQ(box.TimeOutResult(), trNo); // a present button stays
    box.SetButtons({mbOK});
    EXPECT_EQ(box.TimeOutResult(), trOk);
    box.SetTimeOutResult(trNone);
    box.SetButtons({mbYes});
    // trNone is kept even though no matching button exists.
    EXPECT_EQ(box.TimeOutResult(), trNone);
}

TEST_F(MsgBoxTest, ButtonsComeInTableOrderWithSpanishCaptions) {
    // The buttons are given in scrambled order, but the form places them by its own fixed table.
    box.SetButtons({mbHelp, mbCancel, mbNo, mbOK, mbYes, mbYesToAll, mbNoToAll, mbAll, mbIgnore, mbRetry, mbAbort});
    std::unique_ptr<TMsgForm> form(box.BuildDialog());
    EXPECT_EQ(ButtonNames(form.get()),
              QStringList({"Si", "No", "Aceptar", "Cancelar", "Abortar", "Reintentar", "Ignorar", "Todo", "NoATodo",
                           "SiATodo", "Ayuda"}));
    QStringList captions;
    int lastX = -1;
    for (TColorBtn* b : form->ButtonList) {
        captions << b->text();
        // Strictly rising x values: the row runs left to right in list order.
        EXPECT_GT(b->x(), lastX);
        lastX = b->x();
        EXPECT_EQ(b->ButtonColor(), box.ButtonFaceColor());
    }
    // Every caption has an accelerator except Aceptar, Cancelar and Ayuda.
    EXPECT_EQ(captions, QStringList({"&Sí", "&No", "Aceptar", "Cancelar", "&Abortar", "&Reintentar", "&Ignorar",
                                     "&Todo", "N&o a Todo", "Sí a To&do", "Ayuda"}));
}

// Esc answers as the cancel button; Enter as the default one.
TEST_F(MsgBoxTest, DefaultAndCancelButtons) {
    struct Case {
        TMsgDlgButtons buttons;
        const char* defaultButton;
        int escape;
    };
    // With Yes and No only, Esc gives No's answer (7). With OK alone, Esc gives OK's (1). Abort,
    // Retry and Ignore give the same 2 that Cancelar returns elsewhere.
    const Case cases[] = {
        {{mbYes, mbNo}, "Si", 7},
        {{mbOK, mbCancel}, "Aceptar", 2},
        {{mbYes, mbNo, mbCancel}, "Si", 2},
        {{mbOK}, "Aceptar", 1},
        {{mbAbort, mbRetry, mbIgnore}, "Reintentar", 2},
    };
    for (const Case& c : cases) {
        box.SetButtons(c.buttons);
        QString shownDefault;
        WhenShown([&](TMsgForm* form) {
            for (TColorBtn* b : form->ButtonList)
                if (b->isDefault()) shownDefault = b->objectName();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        EXPECT_EQ(box.Execute(), c.escape) << c.defaultButton;
        EXPECT_EQ(shownDefault, QString::fromLatin1(c.defaultButton));

        WhenShown([](TMsgForm* form) { QTest::keyClick(form, Qt::Key_Return); });
        // The value Enter should give, found from the name of the default button.
        const int expected = std::string(c.defaultButton) == "Si" ? 6 : std::string(c.defaultButton) == "Aceptar" ? 1 : 4;
        EXPECT_EQ(box.Execute(), expected) << c.defaultButton;
    }
}

TEST_F(MsgBoxTest, AButtonReturnsItsModalResult) {
    box.SetButtons({mbAbort, mbRetry, mbIgnore, mbNoToAll});
    WhenShown([](TMsgForm* form) { Button(form, "NoATodo")->click(); });
    // ExecuteMsg sets the message, and it stays set after the dialog closes.
    EXPECT_EQ(box.ExecuteMsg(QStringLiteral("Otra vez")), 9);
    EXPECT_EQ(box.Msg(), QStringLiteral("Otra vez"));
}

TEST_F(MsgBoxTest, HelpButtonAsksForHelpAndStaysOpen) {
    box.SetButtons({mbOK, mbHelp});
    box.SetHelpFile(QStringLiteral("zendra.chm"));
    box.SetHelpContext(42);
    QString file;
    int context = 0;
    // Help is reported through this signal, carrying the file and context set on the box.
    QObject::connect(&box, &TMsgBox::helpRequested, [&](const QString& f, int c) {
        file = f;
        context = c;
    });
    bool openAfterHelp = false;
    WhenShown([&](TMsgForm* form) {
        Button(form, "Ayuda")->click();
        // Read straight after the Help click, so a close caused by that click would show here.
        openAfterHelp = form->isVisible();
        Button(form, "Aceptar")->click();
    });
    EXPECT_EQ(box.Execute(), 1);
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(file, QStringLiteral("zendra.chm"));
    EXPECT_EQ(context, 42);
}

// The tick is stored in the program's settings file, and the next Execute
// gives the remembered answer without showing anything.
TEST_F(MsgBoxTest, TickedBoxRemembersTheAnswerInTheProgramSettingsFile) {
    box.SetButtons({mbYes, mbNo});
    box.SetCheckBox(true);
    // Counts showings, so the suppressed call below can be proved to show no dialog.
    ShowWatch shows;
    WhenShown([](TMsgForm* form) {
        ASSERT_NE(form->CheckBox, nullptr);
        EXPECT_EQ(form->CheckBox->text(), QStringLiteral("No mostrar este mensaje de nuevo."));
        form->CheckBox->setChecked(true);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    EXPECT_EQ(box.Execute(), 7);
    EXPECT_EQ(shows.count, 1);
    // With nothing set, the file is the program's settings file, the section is DIALOG, and the
    // item is the object name.
    EXPECT_EQ(box.IniFile(), ProgramIni());
    EXPECT_EQ(box.IniSection(), QStringLiteral("DIALOG"));
    EXPECT_EQ(box.IniItem(), QStringLiteral("MsgSiNo"));
    {
        // The reader lives in its own block, so it is gone before the box uses the file again.
        data::TDalIniFile ini(ProgramIni().toStdString());
        EXPECT_TRUE(ini.ReadBool("DIALOG", "MsgSiNo", false));
        // The answer is stored under the item name with "LastValOf" in front.
        EXPECT_EQ(ini.ReadInteger("DIALOG", "LastValOfMsgSiNo", 0), 7);
    }

    // Suppressed, no dialog shows at all. (Should one show, it is closed
    // rather than left to hang the test.)
    WhenShown([](TMsgForm* form) { form->reject(); });
    // The stored answer comes back without any dialog.
    EXPECT_EQ(box.Execute(), 7);
    EXPECT_TRUE(box.Suppressed());
    EXPECT_EQ(shows.count, 1);
}

TEST_F(MsgBoxTest, UntickedBoxStoresTheAnswerButAsksAgain) {
    box.SetButtons({mbYes, mbNo});
    box.SetCheckBox(true);
    WhenShown([](TMsgForm* form) { Button(form, "Si")->click(); });
    // The check box is left unticked, so the answer is stored but the question is asked again.
    EXPECT_EQ(box.Execute(), 6);
    bool shown = false;
    WhenShown([&](TMsgForm* form) {
        shown = true;
        Button(form, "No")->click();
    });
    EXPECT_EQ(box.Execute(), 7);
    EXPECT_TRUE(shown);
    data::TDalIniFile ini(ProgramIni().toStdString());
    // The stored tick is false even though the default read here is true.
    EXPECT_FALSE(ini.ReadBool("DIALOG", "MsgSiNo", true));
    EXPECT_EQ(ini.ReadInteger("DIALOG", "LastValOfMsgSiNo", 0), 7);
}

TEST_F(MsgBoxTest, UseRegistryKeepsTheStateInTheUserSettings) {
    // Test mode keeps QStandardPaths away from the real user locations. The process id keeps the
    // name apart from concurrent runs.
    QStandardPaths::setTestModeEnabled(true);
    box.SetUseRegistry(true);
    box.SetIniFile(QStringLiteral("Sopa\\Pruebas%1").arg(QCoreApplication::applicationPid()));
    box.SetButtons({mbOK, mbCancel});
    box.SetCheckBox(true);
    WhenShown([](TMsgForm* form) {
        form->CheckBox->setChecked(true);
        Button(form, "Cancelar")->click();
    });
    EXPECT_EQ(box.Execute(), 2);
    // Opens the same user-scope store to read back what the box wrote.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QString(box.IniFile()).replace(QLatin1Char(0x5C), QLatin1Char(0x2F)));
    EXPECT_TRUE(store.value("DIALOG/MsgSiNo").toBool());
    EXPECT_EQ(store.value("DIALOG/LastValOfMsgSiNo").toInt(), 2);
    EXPECT_EQ(box.Execute(), 2);
    EXPECT_TRUE(box.Suppressed());
    // Removes the store, so nothing is left behind after the run.
    QFile::remove(store.fileName());
}

TEST_F(MsgBoxTest, BlankNamesStayBlankWhenAllowedAndNothingIsStored) {
    // With blank names allowed, the file name is not filled in and the answer is not saved, even
    // with the box ticked.
    box.SetAllowBlankINI(true);
    box.SetCheckBox(true);
    WhenShown([](TMsgForm* form) {
        form->CheckBox->setChecked(true);
        Button(form, "Aceptar")->click();
    });
    EXPECT_EQ(box.Execute(), 1);
    EXPECT_TRUE(box.IniFile().isEmpty());
    EXPECT_FALSE(QFile::exists(ProgramIni()));
}

TEST_F(MsgBoxTest, TimeOutCountsDownAndClosesWithItsResult) {
    box.SetTimeOut(2);
    box.SetShowCountdown(true);
    box.SetButtons({mbYes, mbNo});
    box.SetTimeOutResult(trNo);
    // The seconds are stepped by hand, all in one call of the watch. Started
    // first and due far sooner, the watch always runs before the box's own
    // one-second timer, and nothing handles events in between.
    QStringList seen;
    bool openAtOne = false;
    WhenShown([&](TMsgForm* form) {
        ASSERT_NE(form->Countdown, nullptr);
        seen << form->Countdown->text();
        // Called directly, with no timer, each tick lowers the shown count by one.
        box.CountdownTick();
        seen << form->Countdown->text();
        openAtOne = form->isVisible();
        box.CountdownTick(); // the last second closes it with the time-out result
    });
    EXPECT_EQ(box.Execute(), 7);
    EXPECT_EQ(seen, QStringList({"2", "1"}));
    EXPECT_TRUE(openAtOne);
}

TEST_F(MsgBoxTest, WithoutATimeOutResultTheCountWrapsAndTheDialogStays) {
    box.SetModeless(true);
    box.SetTimeOut(1);
    box.SetShowCountdown(true);
    box.SetTimeOutResult(trNone);
    // A modeless Execute returns 0 at once and leaves the form open.
    EXPECT_EQ(box.Execute(), 0);
    ASSERT_NE(box.Form(), nullptr);
    box.CountdownTick();
    // From 1, the first tick reaches 0 and the second wraps to 255. With trNone, nothing closes.
    box.CountdownTick();
    ASSERT_NE(box.Form(), nullptr);
    EXPECT_TRUE(box.Form()->isVisible());
    EXPECT_EQ(box.Form()->Countdown->text(), QStringLiteral("255"));
}

TEST_F(MsgBoxTest, ModelessDialogStaysOpenUntilAButtonIsPressed) {
    box.SetModeless(true);
    box.SetButtons({mbOK});
    box.SetGaugeMaxValue(10);
    EXPECT_EQ(box.Execute(), 0);
    // QPointer turns null once the form is deleted.
    QPointer<TMsgForm> form = box.Form();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    // Both updates reach the form that is already open.
    box.SetMsg(QStringLiteral("Cargando..."));
    EXPECT_EQ(form->Message->text(), QStringLiteral("Cargando..."));
    box.SetGaugeProgress(4);
    EXPECT_EQ(form->Gauge->value(), 4);
    // The button hides the form, the box lets go of it, and deletion is deferred.
    Button(form, "Aceptar")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(box.Form(), nullptr);
    // Runs the pending deferred deletes, so the form is actually destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(MsgBoxTest, TitleRules) {
    QApplication::setApplicationDisplayName(QStringLiteral("Sopa de letras"));
    struct Case {
        TMsgDlgType type;
        bool defaultCaption;
        const char* custom;
        const char* title;
    };
    // With the default caption on, each type has its own title, and mtCustom uses the custom text.
    // With it off, the custom text is used, or the application display name when that text is
    // empty.
    const Case cases[] = {
        {mtError, true, "Mío", "Error"},
        {mtWarning, true, "", "Atención"},
        {mtInformation, true, "", "Información"},
        {mtConfirmation, true, "", "Confirmación"},
        {mtCustom, true, "Mío", "Mío"},
        {mtError, false, "Mío", "Mío"},
        {mtError, false, "", "Sopa de letras"},
    };
    for (const Case& c : cases) {
        box.SetDlgType(c.type);
        box.SetDefaultCaption(c.defaultCaption);
        box.SetCustomCaption(QString::fromUtf8(c.custom));
        std::unique_ptr<TMsgForm> form(box.BuildDialog());
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
    }
}

TEST_F(MsgBoxTest, LayoutFollowsTheFontMeasures) {
    box.SetButtons({mbYes, mbNo});
    box.SetCheckBox(true);
    box.SetGaugeMaxValue(50);
    box.SetTimeOut(3);
    box.SetShowCountdown(true);
    std::unique_ptr<TMsgForm> form(box.BuildDialog());

    const QFontMetrics m(box.Font());
    // Average character width over the 52 letters. Horizontal units are quarters of it and
    // vertical units are eighths of the line height.
    const int aw = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    const int ah = m.height();
    // With aw = 8 and ah = 16: margins 16 and 16, spacings 20 and 20 + 26 = 46, button height 30,
    // button gap 10, and minimum button width 100.
    const int horzMargin = MulDiv(8, aw, 4), vertMargin = MulDiv(8, ah, 8);
    // The extra 26 leaves room for the check box row above the buttons.
    const int horzSpacing = MulDiv(10, aw, 4), vertSpacing = MulDiv(10, ah, 8) + 26;
    const int buttonHeight = MulDiv(15, ah, 8), buttonSpacing = MulDiv(5, aw, 4);
    // The text block is at least the icon's 32 pixels high.
    const int iconTextHeight = std::max(m.height(), 32);

    ASSERT_NE(form->Image, nullptr);
    EXPECT_EQ(form->Image->geometry(), QRect(horzMargin, vertMargin, 32, 32));
    EXPECT_EQ(form->Message->pos(), QPoint(horzMargin + 32 + horzSpacing, vertMargin));
    const TColorBtn* si = Button(form.get(), "Si");
    const TColorBtn* no = Button(form.get(), "No");
    EXPECT_EQ(si->y(), iconTextHeight + vertMargin + vertSpacing);
    EXPECT_EQ(si->height(), buttonHeight);
    EXPECT_EQ(no->x() - si->x(), si->width() + buttonSpacing);
    EXPECT_GE(si->width(), MulDiv(50, aw, 4));
    // The gauge and the countdown add no height: both sit inside the bottom edge.
    EXPECT_EQ(form->height(), iconTextHeight + buttonHeight + vertSpacing + 2 * vertMargin);
    // The row is centred when the gap on the left equals the gap on the right.
    EXPECT_EQ((form->width() - (no->x() + no->width())), si->x()); // the row is centred
    // The check box sits 12 from the left edge and 26 above the buttons, inside the extra spacing.
    EXPECT_EQ(form->CheckBox->pos(), QPoint(12, si->y() - 26));
    EXPECT_EQ(form->Gauge->geometry(), QRect(0, form->height() - 12, form->width(), 12));
    EXPECT_EQ(form->Gauge->maximum(), 50);
    // The countdown's right edge is 10 pixels in from the form's right edge.
    EXPECT_EQ(form->Countdown->geometry().right() + 1, form->width() - 10);
    EXPECT_EQ(form->Countdown->y(), form->height() - 20);
    EXPECT_EQ(form->Countdown->height(), 13);
}

TEST_F(MsgBoxTest, NoButtonsMeansNoButtonRow) {
    box.SetButtons({});
    std::unique_ptr<TMsgForm> form(box.BuildDialog());
    EXPECT_TRUE(form->ButtonList.empty());
    const QFontMetrics m(box.Font());
    const int ah = m.height();
    // With no buttons, the height loses the button row and the 26 kept for the check box.
    EXPECT_EQ(form->height(), std::max(ah, 32) + MulDiv(10, ah, 8) + 2 * MulDiv(8, ah, 8));
}

TEST_F(MsgBoxTest, LongMessagesWrapAtHalfTheScreen) {
    QString text;
    // About 640 characters, far wider than half of any common screen.
    for (int i = 0; i < 80; ++i) text += QStringLiteral("palabra ");
    box.SetMsg(text);
    std::unique_ptr<TMsgForm> form(box.BuildDialog());
    const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
    EXPECT_LE(form->Message->width(), half);
    // The wrapped line fills most of the half-screen width, within 80 pixels.
    EXPECT_GT(form->Message->width(), half - 80);
    // At least three lines high, which shows the message wrapped.
    EXPECT_GE(form->Message->height(), 3 * QFontMetrics(box.Font()).height());
}
