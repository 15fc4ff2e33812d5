/*
 * Forwards presses to the game and signals each report after the game's own change signals.
 */
#include "main_window/drill.h"

Drill::Drill(MatchingGame::TaskDeal deal, QObject* parent)
    : QObject(parent), game_(relay_, std::move(deal))
{
}

void Drill::press(const BoardCell& cell) { emit pressed(game_.press(cell)); }

void Drill::restart() { emit pressed(game_.restart()); }

void Drill::openHelp()
{
    // The state changes first, so helpOpened() listeners already find helpShown() true.
    setHelpShown(true);
    emit helpOpened();
}

void Drill::closeHelp() { setHelpShown(false); }

void Drill::setHelpShown(bool shown)
{
    if (shown == helpShown_)
        return;
    helpShown_ = shown;
    emit helpShownChanged(shown);
}
