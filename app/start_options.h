#pragma once

#include "play/scan_pace.h"

#include <QString>
#include <QStringList>

#include <chrono>

// How the program was asked to start, from its command line.
struct StartOptions {
    // The board by keyboard for the whole run, whether or not an assistive technology is active.
    bool keyboard = false;
    // Scanning for one switch: the highlight moves by itself, Space or Enter presses it.
    bool scanning = false;
    std::chrono::milliseconds scanStep = ScanPace::kDefault;
};

// What the command line asks for: a window with these options, or only some text and an exit.
struct StartChoice {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    StartOptions options;
    // The help, the version, or a one-line error naming what was wrong.
    QString text;
};

// arguments: the whole command line, the program's name first. Works before any application
// object exists, so that --help and a wrong option need no display.
StartChoice ChooseStart(const QStringList& arguments, const QString& version);
