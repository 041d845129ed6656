// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/msgdlg_form.h"

#include "components/msgdlg.h"
#include "data/textos.h"

#include <exception>

namespace components {

TMsgForm::TMsgForm(TMsgBox* box)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), Box(box) {}

void TMsgForm::Finish(int result) {
    if (!Box->Modeless()) {
        done(result);
        return;
    }
    if (finished_) return;
    finished_ = true;
    hide();
    deleteLater();
    // Called from the event loop: a store that cannot be written is reported,
    // not thrown through it.
    try {
        Box->ModelessClosed(result);
    } catch (const std::exception& e) {
        data::Aviso(e.what());
    }
}

void TMsgForm::reject() { Finish(CancelResult != 0 ? CancelResult : trCancel); }

} // namespace components
