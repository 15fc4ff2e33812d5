/*
 * Builds the baseline window from the drill's own layout constants and rewrites its label on every
 * mouse release, whichever the button.
 */
#include "bare_window.h"

#include "layout/window_layout.h"

#include <QLabel>

BareWindow::BareWindow()
{
    resize(Layout::kClientWidth, Layout::kClientHeight);
    setWindowTitle(QString::fromUtf8(Layout::kTitle));
    label_ = new QLabel(QString::fromUtf8(Layout::kBoardCaption), this);
    label_->setGeometry(16, 16, 400, 30);
}

void BareWindow::mouseReleaseEvent(QMouseEvent*)
{
    label_->setNum(++clicks_);
}
