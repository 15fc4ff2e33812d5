#include "main_window/main_window.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "controls/utf8.h"
#include "desktop/appearance/colours.h"
#include "desktop/window_keeping/window_keeper.h"
#include "layout/window_layout.h"
#include "main_window/event_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent,
              // A fixed dialog frame with a close box only, above ordinary windows.
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                  Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(Layout::kWindowName));
    setWindowTitle(QString::fromUtf8(Layout::kTitle));
    setFixedSize(Layout::kClientWidth, Layout::kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowPalette();
    // The window's one application-wide filter: it follows the palette and hands every event on
    // to the watchers.
    QCoreApplication::instance()->installEventFilter(this);

    scoreColumn_ = new ScoreColumn(this);
    board_ = new BoardFrame(this);
    helpPanel_ = new HelpPanel(this);
    // Shown, the help panel lies over the board.
    helpPanel_->raise();

    connect(board_, &BoardFrame::cellClicked, this, &MainWindow::CellClicked);
    connect(scoreColumn_->helpButton(), &QPushButton::clicked, this, &MainWindow::HelpClicked);
    connect(scoreColumn_->repeatButton(), &QPushButton::clicked, this, &MainWindow::RepeatClicked);
    connect(scoreColumn_->exitButton(), &QPushButton::clicked, this, &QWidget::close);

    QWidget::setTabOrder(scoreColumn_->helpButton(), scoreColumn_->repeatButton());
    QWidget::setTabOrder(scoreColumn_->repeatButton(), scoreColumn_->exitButton());
    QWidget::setTabOrder(scoreColumn_->exitButton(), helpPanel_->closeButton());
    scoreColumn_->helpButton()->setFocus();

    FormCreate();
}

void MainWindow::FormCreate()
{
    (new WindowKeeper(this, {Layout::kScreenLeft, Layout::kScreenTop}))->Open();
    helpPanel_->setShown(false);
    game_.Start();
}

void MainWindow::FollowPalette()
{
    const QPalette wanted = WindowPalette();
    // Setting the palette reports a palette change again; by then it is the one wanted.
    if (palette() != wanted)
        setPalette(wanted);
    // The cells, frames and texts paint from the colours decided anew, also where the palette
    // that the widgets inherit stayed the same.
    update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's colours may change while the program runs (a theme switched, a settings
    // tool's palette applied): the application hears of it, the window itself only where its
    // inherited palette changed.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        FollowPalette();
    // Every watcher sees the event, also when one before it has taken it. A copy, as a watcher may
    // add another.
    bool taken = false;
    const std::vector<QPointer<EventWatcher>> watchers = watchers_;
    for (const QPointer<EventWatcher>& watcher : watchers) {
        if (watcher)
            taken = watcher->watchEvent(watched, event) || taken;
    }
    return taken || QWidget::eventFilter(watched, event);
}

void MainWindow::watchEvents(EventWatcher& watcher)
{
    std::erase_if(watchers_, [](const QPointer<EventWatcher>& w) { return w.isNull(); });
    watchers_.emplace_back(&watcher);
}

void MainWindow::routeCellActions(std::function<void(BoardCellWidget&)> route)
{
    cellActionRoute_ = std::move(route);
}

void MainWindow::pressByAction(BoardCellWidget& cell)
{
    if (cellActionRoute_)
        cellActionRoute_(cell);
    else
        cell.press();
}

void MainWindow::CellClicked(const BoardCell& cell)
{
    // A blank cell is neither: the game reports that it did nothing.
    emit pressed(cell.role == CellRole::Task ? game_.SelectTask(cell) : game_.TryAnswer(cell));
}

void MainWindow::HelpClicked()
{
    helpPanel_->setShown(true);
    emit helpOpened();
}

void MainWindow::RepeatClicked() { emit pressed(game_.Restart()); }

void MainWindow::SetCellCaption(const BoardCell& cell, std::string_view text)
{
    board_->widgetFor(cell).setCaption(FromUtf8(text));
}

void MainWindow::SetCellColour(const BoardCell& cell, ColourRole colour)
{
    board_->widgetFor(cell).setColour(colour);
}

void MainWindow::SetDoneText(std::string_view text) { scoreColumn_->setDoneText(FromUtf8(text)); }

void MainWindow::SetErrorText(std::string_view text)
{
    scoreColumn_->setErrorText(FromUtf8(text));
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(ColourRole::clWhite));
}
