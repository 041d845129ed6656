// SPDX-License-Identifier: GPL-3.0-or-later
// TfmEdit: the small dialog in which the player types a topic set's name (for
// a new topic set, or a copy). With "Bloquear caracteres extraños" ticked the
// keys give only capitals and blanks; whatever reaches the box (a paste, the
// filter switched off) is checked on "Aceptar", since the name becomes a
// file name: a name that cannot be one is refused with the reason and the
// dialog stays open.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;

namespace components {
class TColorBtn;
}

namespace dialogs {

class TfmEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfmEdit(QWidget* parent = nullptr);

    // Asks under that caption. The name in Windows-1252, without the blanks
    // around it; nothing when the player cancelled.
    std::optional<std::string> Pedir(const QString& titulo);

    // The caller's own check of an acceptable name (Windows-1252): the reason
    // to refuse it (UTF-8), or empty. Whether the name is taken, say.
    std::function<std::string(const std::string&)> Comprobar;

    QLineEdit* Plb = nullptr;
    QCheckBox* BloqCar = nullptr;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // Upper-case mode: the text in capitals, the cursor where it was.
    void AMayusculas();

    std::string texto_;
};

} // namespace dialogs
