// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog a TMsgBox builds each time it is shown.
#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;

namespace components {

class TColorBtn;
class TMsgBox;

class TMsgForm : public QDialog {
    Q_OBJECT
public:
    explicit TMsgForm(TMsgBox* box);

    // Closes with this result: ends the modal loop, or for a modeless dialog
    // hides it, hands the result to the box and frees itself.
    void Finish(int result);

    TMsgBox* Box;
    QLabel* Image = nullptr;
    QLabel* Message = nullptr;
    QCheckBox* CheckBox = nullptr;
    QProgressBar* Gauge = nullptr;
    QLabel* Countdown = nullptr;
    std::vector<TColorBtn*> ButtonList;
    // The result of the cancel button, or 0 when there is none.
    int CancelResult = 0;
    QString HelpFile;
    int HelpContext = 0;

public slots:
    // Esc and the window's close box answer as the cancel button does.
    void reject() override;

private:
    bool finished_ = false;
};

} // namespace components
