# What the program says of itself in more than one place, each written here once. The code takes
# these from headers the build writes (a header.h.in beside where header.h would stand, see
# src/CMakeLists.txt); the manual pages, the desktop entry, the software-centre description, the
# Windows resources and the Windows packages from files configured the same way. The version is
# the project's own, in CMakeLists.txt.

# The program's name, as pupils, teachers and administrators read it, and the team that makes it:
# the publisher in Windows' Add/Remove Programs and the program's file properties, the developer
# in software centres.
set(KVADRELI_NAME "КВАДРЕЛИ")
set(KVADRELI_PUBLISHER "The KVADRELI team")
set(KVADRELI_PUBLISHER_RU "Команда КВАДРЕЛИ")
# One id for the menu entry, the software-centre description, the icon and the window, so that
# desktops match them to one another.
set(KVADRELI_APP_ID ru.kvadreli.Kvadreli)

# The scan for one switch, in seconds: its pace, from the fastest to the slowest, the one it takes
# when none is given, the one it takes then while a screen reader speaks each highlight, and the
# slow one the menu offers; the time within which a second press of a switch is the first one
# again (its default and its longest; 0 counts every press); and the longest time a switch may
# have to be held before its press counts (0 counts a press as the switch goes down).
set(KVADRELI_SWITCH_PACE_MIN 0.5)
set(KVADRELI_SWITCH_PACE_MAX 20)
set(KVADRELI_SWITCH_PACE_DEFAULT 1.5)
set(KVADRELI_SWITCH_PACE_SPOKEN 7.5)
set(KVADRELI_SWITCH_PACE_SLOW 3)
set(KVADRELI_SWITCH_IGNORE_DEFAULT 0.5)
set(KVADRELI_SWITCH_IGNORE_MAX 5)
set(KVADRELI_SWITCH_HOLD_MAX 2)

# The variants of fresh tasks a teacher can choose from (--variant).
set(KVADRELI_VARIANT_FIRST 1)
set(KVADRELI_VARIANT_LAST 9999)

# The numbers of seconds as Russian texts write them, with a decimal comma: "0,5".
foreach(fact SWITCH_PACE_MIN SWITCH_PACE_MAX SWITCH_PACE_DEFAULT SWITCH_PACE_SPOKEN
        SWITCH_PACE_SLOW SWITCH_IGNORE_DEFAULT SWITCH_IGNORE_MAX SWITCH_HOLD_MAX)
    string(REPLACE "." "," KVADRELI_${fact}_RU "${KVADRELI_${fact}}")
endforeach()
