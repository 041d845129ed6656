// SPDX-License-Identifier: GPL-3.0-or-later
// TfmGpj: the small thank-you window the program sometimes shows as it closes.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace app {

class TfmGpj : public QDialog {
    Q_OBJECT

public:
    // foto: the picture at the top; an empty one leaves its place blank.
    explicit TfmGpj(const QImage& foto, QWidget* parent = nullptr);

    static constexpr int kAncho = 350;
    static constexpr int kAlto = 477;

    QLabel* lblFoto = nullptr;
    QLabel* lblGracias = nullptr;
    QLabel* lblVuelva = nullptr;
    QPushButton* btnCerrar = nullptr; // "X"
};

} // namespace app
