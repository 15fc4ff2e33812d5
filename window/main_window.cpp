/*
 * Builds the window and joins its controls to the game. Clicks on the board go to the game by the
 * role of the cell, and the game answers through the BoardView methods, which pass captions,
 * colours and counter texts to the controls. The controls therefore have to exist before the game
 * starts.
 */
#include "main_window.h"

#include "accessibility.h"
#include "board_cell.h"
#include "board_frame.h"
#include "colours.h"
#include "fixed_window.h"
#include "help_panel.h"
#include "score_column.h"
#include "utf8.h"
#include "window_layout.h"

#include <QPainter>
#include <QPushButton>

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent,
              // A fixed dialog frame with a close box only, above ordinary windows.
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                  Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Before any control exists, so that a screen reader meets each one with its own interface.
    InstallAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(Layout::kTitle));
    setFixedSize(Layout::kClientWidth, Layout::kClientHeight);
    // Qt then skips clearing the background, which relies on paintEvent filling the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Created in this order so that the help panel lies above the board.
    scoreColumn_ = new ScoreColumn(this);
    board_ = new BoardFrame(this);
    helpPanel_ = new HelpPanel(this);

    connect(board_, &BoardFrame::cellClicked, this, &MainWindow::CellClicked);
    connect(scoreColumn_->helpButton(), &QPushButton::clicked, this,
            [this] { helpPanel_->setShown(true); });
    connect(scoreColumn_->repeatButton(), &QPushButton::clicked, this, [this] { game_.Restart(); });
    connect(scoreColumn_->exitButton(), &QPushButton::clicked, this, &QWidget::close);

    // Each call links one pair, so together they give the order help, repeat, exit, close.
    QWidget::setTabOrder(scoreColumn_->helpButton(), scoreColumn_->repeatButton());
    QWidget::setTabOrder(scoreColumn_->repeatButton(), scoreColumn_->exitButton());
    QWidget::setTabOrder(scoreColumn_->exitButton(), helpPanel_->closeButton());
    scoreColumn_->helpButton()->setFocus();

    // Comes last because starting the game may call back into the board and the score column,
    // whose pointers are null until set above.
    FormCreate();
}

void MainWindow::FormCreate()
{
    (new FixedWindow(this, {Layout::kScreenLeft, Layout::kScreenTop}))->Open();
    helpPanel_->setShown(false);
    game_.Start();
}

// Cells of other roles ignore the click.
void MainWindow::CellClicked(const BoardCell& cell)
{
    if (cell.role == CellRole::Task)
        game_.SelectTask(cell);
    else if (cell.role == CellRole::Answer)
        game_.TryAnswer(cell);
}

// The game's texts are UTF-8 and become QString here, at the border to the widgets.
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
