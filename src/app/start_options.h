#pragma once

#include "exercise/task_dealer.h"
#include "play/scan_settings.h"

#include <QString>
#include <QStringList>

#include <optional>

// How the program was asked to start, from its command line.
struct StartOptions {
    // The board by keyboard for the whole run, whether or not an assistive technology is active.
    bool keyboard = false;
    // Play with switches (--switch, --two-switches): how the scan goes. Keyboard play is on with
    // it. None for every other start.
    std::optional<ScanSettings> scan = std::nullopt;
    // Fresh tasks at start and at each "Повторить" (--new-tasks): of which level, and the variant
    // (--variant) that deals the same sequence everywhere, or none for a sequence of this run's
    // own. None: the built-in tasks.
    struct NewTasks {
        TaskLevel level = TaskLevel::Mixed;
        std::optional<int> variant = std::nullopt;
    };
    std::optional<NewTasks> newTasks = std::nullopt;
};

// What the command line asks for: a window with these options, or only some text and an exit.
struct StartChoice {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    StartOptions options;
    // The help, the version, or a one-line error naming what was wrong.
    QString text;
};

// The language of the help and of a refused command line: Russian where the user reads Russian,
// English otherwise.
enum class MessageLanguage { English, Russian };

// As gettext chooses: the locale of messages (LC_ALL, else LC_MESSAGES, else LANG); where that is
// set and not C or POSIX (C.UTF-8 is neither), the first language of LANGUAGE's list (without
// LANGUAGE, the locale's own) that the program has its messages in, English or Russian; others
// are passed over, and English stands where none is left. variable(name) gives the
// environment's value, empty when unset.
MessageLanguage messageLanguageOf(QString (*variable)(const char* name));

// arguments: the whole command line, the program's name first. Works before any application
// object exists, so that --help and a wrong option need no display. Qt's own options (-style,
// -platform, ...) are passed over here and left to Qt. The help and a refusal are in language.
StartChoice chooseStart(const QStringList& arguments, const QString& version,
                        MessageLanguage language = MessageLanguage::English);
