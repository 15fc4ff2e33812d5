#pragma once

#include "app/start_options.h"

// The language the user reads the program's messages in: on Linux the locale of messages, as
// gettext chooses it (messageLanguageOf); on Windows the user interface's language.
MessageLanguage usersLanguage();
