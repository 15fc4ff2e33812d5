/*
 * Picks the message language from the process's environment variables, read through Qt.
 */
#include "app/user_language.h"

#include <QtGlobal>

MessageLanguage usersLanguage()
{
    return messageLanguageOf([](const char* name) { return qEnvironmentVariable(name); });
}
