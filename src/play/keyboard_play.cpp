#include "play/keyboard_play.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/push_button.h"
#include "controls/score_column.h"
#include "controls/wrapped_text.h"
#include "main_window/drill.h"

#include <QApplication>
#include <QPushButton>

KeyboardPlay::KeyboardPlay(const Drill& drill, BoardFrame& board, ScoreColumn& column,
                           HelpPanel& panel)
    : QObject(board.window()), drill_(drill), board_(board), column_(column), panel_(panel)
{
    connect(&drill_, &Drill::helpOpened, this, &KeyboardPlay::helpOpened);
    // Once the panel has taken its new width, so that what it covers is known.
    connect(&panel_, &HelpPanel::shownChanged, this, &KeyboardPlay::helpShownChanged);
    connect(&drill_, &Drill::pressed, this, &KeyboardPlay::updateChosenMark);
}

void KeyboardPlay::setOn(bool on)
{
    requested_ = on;
    apply();
}

void KeyboardPlay::keepOn()
{
    kept_ = true;
    apply();
}

void KeyboardPlay::apply()
{
    const bool on = requested_ || kept_;
    if (on == on_)
        return;
    on_ = on;
    board_.setCellsTakeFocus(on);
    for (PushButton* button : {column_.helpButton(), column_.repeatButton(), column_.exitButton(),
                               panel_.closeButton()})
        button->setFocusRingShown(on);
    updatePanelStops();
    updateChosenMark();
    if (on)
        orderTabChain();
    rescueFocus();
}

void KeyboardPlay::updateChosenMark()
{
    // Until its pair is matched.
    const MatchingGame& game = drill_.game();
    const BoardCell* task = game.chosenTask();
    BoardCellWidget* chosen =
        on_ && task != nullptr && !game.isSolved(*task) ? &board_.widgetFor(*task) : nullptr;
    if (chosen == marked_)
        return;
    if (marked_ != nullptr)
        marked_->setChosenMark(false);
    marked_ = chosen;
    if (marked_ != nullptr)
        marked_->setChosenMark(true);
}

void KeyboardPlay::orderTabChain()
{
    if (chainOrdered_)
        return;
    chainOrdered_ = true;
    // "?", the cells row by row (only one of them a Tab stop at a time), "Повторить", "выход", the
    // help text, "закрыть". The four buttons keep the order they have when this is off. Qt places
    // only widgets that take the focus, so the help text and "закрыть" do for the moment.
    const Qt::FocusPolicy textPolicy = panel_.helpText()->focusPolicy();
    const Qt::FocusPolicy closePolicy = panel_.closeButton()->focusPolicy();
    panel_.helpText()->setFocusPolicy(Qt::StrongFocus);
    panel_.closeButton()->setFocusPolicy(Qt::StrongFocus);
    QWidget* previous = column_.helpButton();
    for (const BoardCell* cell : CardSet::rowByRow()) {
        QWidget* widget = &board_.widgetFor(*cell);
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    QWidget::setTabOrder(previous, column_.repeatButton());
    QWidget::setTabOrder(column_.exitButton(), panel_.helpText());
    QWidget::setTabOrder(panel_.helpText(), panel_.closeButton());
    panel_.helpText()->setFocusPolicy(textPolicy);
    panel_.closeButton()->setFocusPolicy(closePolicy);
}

void KeyboardPlay::helpOpened()
{
    // The pupil hears the instructions at once, and Tab goes on to "закрыть".
    if (on_)
        panel_.helpText()->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::helpShownChanged(bool shown)
{
    if (!on_)
        return;
    updatePanelStops();
    if (shown)
        board_.keepTabStopInView();
    rescueFocus();
}

void KeyboardPlay::updatePanelStops()
{
    // Off, "закрыть" stays a Tab stop while hidden, where the window puts it in its Tab chain.
    const bool shown = drill_.helpShown();
    panel_.closeButton()->setFocusPolicy(shown || !on_ ? Qt::StrongFocus : Qt::NoFocus);
    panel_.helpText()->setFocusPolicy(on_ && shown ? Qt::StrongFocus : Qt::NoFocus);
}

void KeyboardPlay::rescueFocus()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != column_.window())
        focused = column_.window()->focusWidget();
    if (focused != nullptr && focused->focusPolicy() == Qt::NoFocus)
        column_.helpButton()->setFocus(Qt::OtherFocusReason);
}
