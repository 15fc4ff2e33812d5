#include "app/user_language.h"

#include <QtGlobal>

MessageLanguage usersLanguage()
{
    return MessageLanguageOf([](const char* name) { return qEnvironmentVariable(name); });
}
