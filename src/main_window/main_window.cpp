/*
 * Builds the window around a Drill and joins the two by signals. A click travels from a control to
 * the drill, and the resulting change comes back as a signal that refreshes just the control
 * concerned. The exit button bypasses the drill and closes the window directly. The controls have
 * to exist before the connections and the tab order that use them.
 */
#include "main_window/main_window.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/push_button.h"
#include "controls/score_column.h"
#include "desktop/appearance/colours.h"
#include "desktop/window_keeping/window_keeper.h"
#include "layout/window_layout.h"
#include "main_window/drill.h"

#include <QPainter>

MainWindow::MainWindow(Drill& drill, QWidget* parent)
    : QWidget(parent,
              // A fixed dialog frame with a close box only, above ordinary windows.
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                  Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(Layout::kWindowName));
    setWindowTitle(QString::fromUtf8(Layout::kTitle));
    setFixedSize(Layout::kClientWidth, Layout::kClientHeight);
    // Qt no longer clears the background before painting, so paintEvent() has to cover the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The desktop's colours as far as they stay readable here; PaletteFollower keeps them so.
    setPalette(windowPalette());

    const MatchingGame& game = drill.game();
    scoreColumn_ = new ScoreColumn(game, this);
    board_ = new BoardFrame(game, this);
    helpPanel_ = new HelpPanel(this);
    // Shown, the help panel lies over the board.
    helpPanel_->raise();
    // The drill signals only changes of the help, so the state it already has is applied here
    // once.
    helpPanel_->setShown(drill.helpShown());

    // What the pupil does goes to the drill...
    connect(board_, &BoardFrame::cellClicked, &drill, &Drill::press);
    connect(scoreColumn_->helpButton(), &QPushButton::clicked, &drill, &Drill::openHelp);
    connect(scoreColumn_->repeatButton(), &QPushButton::clicked, &drill, &Drill::restart);
    connect(helpPanel_->closeButton(), &QPushButton::clicked, &drill, &Drill::closeHelp);
    connect(scoreColumn_->exitButton(), &QPushButton::clicked, this, &QWidget::close);
    // ... and what it changes shows.
    connect(&drill, &Drill::cellChanged, board_,
            [this](const BoardCell& cell) { board_->widgetFor(cell).showChange(); });
    // The count signals carry no number; they only prompt the panel to update.
    connect(&drill, &Drill::doneCountChanged, scoreColumn_->donePanel(), &CounterPanel::showChange);
    connect(&drill, &Drill::errorCountChanged, scoreColumn_->errorPanel(),
            &CounterPanel::showChange);
    connect(&drill, &Drill::helpShownChanged, helpPanel_, &HelpPanel::setShown);

    // Each call links one pair, so the order of calls builds the chain: help, repeat, exit, then
    // the help panel's close button.
    QWidget::setTabOrder(scoreColumn_->helpButton(), scoreColumn_->repeatButton());
    QWidget::setTabOrder(scoreColumn_->repeatButton(), scoreColumn_->exitButton());
    QWidget::setTabOrder(scoreColumn_->exitButton(), helpPanel_->closeButton());
    scoreColumn_->helpButton()->setFocus();

    (new WindowKeeper(this, {Layout::kScreenLeft, Layout::kScreenTop}))->open();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills all of rect(), not just the exposed part, which keeps the promise of
    // WA_OpaquePaintEvent.
    painter.fillRect(rect(), colourOf(ColourRole::Background));
}
