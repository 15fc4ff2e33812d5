#pragma once

#include "app/start_options.h"

#include <QString>

// How the page was asked to start, from its address: the query ("?mode=switch&switch=2", as a
// teacher's link gives it) read as the command line it stands for and chosen by chooseStart, so
// that the same rules and limits apply:
//
//   mode=keyboard            --keyboard
//   mode=switch              --switch
//   mode=two-switches        --two-switches
//   switch=SECONDS           --switch=SECONDS (with mode=switch or without: one option)
//   switch-ignore=SECONDS    --switch-ignore=SECONDS
//   tasks=new                --new-tasks
//   level=LEVEL              --new-tasks=LEVEL (with tasks=new; without it no option, refused)
//   variant=N                --variant=N
//
// Any other name is left alone: links from a school's gradebook or a mail carry names of their
// own. A start the command line would refuse is refused with a message in Russian for the page,
// naming the part of the address that was wrong and the modes there are.
StartChoice chooseStartFromAddress(const QString& query, const QString& version);

// The command line the query stands for, the program's name first.
QStringList argumentsFromAddress(const QString& query);
