#include "desktop/appearance/character_set.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

void useUtf8CharacterSet()
{
    // Qt hands its texts to the C library as UTF-8 whatever the locale, and the title reaches
    // the desktop twice: once as UTF-8, once converted through the C library's character set
    // into the older title property that some window managers and tools read. Without a UTF-8
    // set that conversion garbles the Cyrillic title. Only the character set changes; the
    // program formats nothing by locale. Qt 6.5 and later switch to C.UTF-8 the same way in
    // QApplication; this does it on the Qt versions before, and is a no-op after them.
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
