#include "app/user_language.h"

#include <windows.h>

// Windows sets no LANG: a Russian Windows says so by the language of its user interface, whatever
// the country or the formats.
MessageLanguage usersLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? MessageLanguage::Russian
                                                                     : MessageLanguage::English;
}
