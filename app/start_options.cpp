/*
 * Turns a command line into a StartChoice: a run with options, or a text in place of one.
 * ChooseStart first gives a bare --switch its value, then lets Qt's parser split the arguments.
 * Its checks run in a fixed order and the first that applies returns: parser errors, stray
 * arguments, help, version, and last the pace. So --help beside an unknown option is refused,
 * while --help beside a pace out of range still shows the help. Nothing here prints or exits; the
 * caller gets the text.
 */
#include "app/start_options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kSwitch = QStringLiteral("switch");

// "1.5" or "1,5" (as a Russian teacher writes it); nothing else, not even a sign or an exponent.
bool ParseSeconds(const QString& text, double& seconds)
{
    // At most three digits on each side: the value stays below 1000 and comes to whole
    // milliseconds.
    static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,3}([.,][0-9]{1,3})?$"));
    if (!kDecimal.match(text).hasMatch())
        return false;
    QString point = text;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    seconds = point.toDouble(&ok);
    return ok;
}

StartChoice Refuse(const QString& program, const QString& what)
{
    // The program's name is put into the hint alone, so a %1 that the user typed stays as it is
    // inside what.
    return {StartChoice::Action::Refuse, {},
            program + QStringLiteral(": ") + what +
                QStringLiteral(" (try '%1 --help')").arg(program)};
}

}  // namespace

StartChoice ChooseStart(const QStringList& arguments, const QString& version)
{
    const QString program = arguments.isEmpty()
                                ? QStringLiteral("kvadreli")
                                : QFileInfo(arguments.first()).fileName();
    // "--switch" alone takes the default pace; Qt's parser knows only options with a value or
    // without one, so the bare form is given its value here.
    QStringList given = arguments;
    const QString defaultStep = QString::number(ScanPace::kDefaultSeconds);
    for (qsizetype i = 1; i < given.size(); ++i) {
        // Everything after "--" is positional, so a --switch there is left as typed.
        if (given[i] == QStringLiteral("--"))
            break;
        if (given[i] == QStringLiteral("--switch"))
            given[i] = QStringLiteral("--switch=") + defaultStep;
    }

    QCommandLineParser parser;
    // Makes -help mean --help; by default Qt would read it as the short options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A drill in the division of decimal fractions for school pupils."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
    const QCommandLineOption keyboard(
        QStringLiteral("keyboard"),
        QStringLiteral("Play the board by keyboard: Tab reaches the board, the arrows move "
                       "among its cells, Space or Enter presses one."));
    const QCommandLineOption scanning(
        kSwitch,
        QStringLiteral("Play with one switch: the highlight moves by itself every SECONDS "
                       "(%1 to %2; %3 when given as --switch alone) and Space or Enter presses "
                       "what it is on.")
            .arg(ScanPace::kMinSeconds)
            .arg(ScanPace::kMaxSeconds)
            .arg(ScanPace::kDefaultSeconds),
        QStringLiteral("SECONDS"));
    parser.addOptions({help, showVersion, keyboard, scanning});

    // parse() only reports a failure, where process() would print it and end the program itself.
    if (!parser.parse(given)) {
        // One line, without the parser's full stop, before the hint.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return Refuse(program, error);
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().first();
        // "--switch 2": the pace goes with an equals sign, as the option is also given alone.
        const qsizetype bare = arguments.indexOf(QStringLiteral("--switch"));
        // Looked up in the arguments as typed, since given no longer holds the bare form. For
        // "kvadreli --switch 2" bare is 1 and the argument after it is the stray "2"; value()
        // gives an empty string past the end.
        if (bare > 0 && arguments.value(bare + 1) == stray)
            return Refuse(program, QStringLiteral("unexpected argument '%1' (the pace is given "
                                                  "as --switch=%1)")
                                       .arg(stray));
        return Refuse(program, QStringLiteral("unexpected argument '%1'").arg(stray));
    }
    if (parser.isSet(help)) {
        // The parser names the program only once an application object exists.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        // The value may be left out, which the parser's own wording does not show.
        text.replace(QStringLiteral("--switch <SECONDS>"), QStringLiteral("--switch[=SECONDS]"));
        return {StartChoice::Action::ShowHelp, {}, text};
    }
    if (parser.isSet(showVersion))
        return {StartChoice::Action::ShowVersion, {},
                program + QLatin1Char(' ') + version + QLatin1Char('\n')};

    StartChoice choice;
    choice.options.keyboard = parser.isSet(keyboard);
    if (parser.isSet(scanning)) {
        const QStringList values = parser.values(scanning);
        double seconds = 0;
        // Each occurrence adds a value, so "--switch --switch=2" arrives here with two.
        if (values.size() > 1)
            return Refuse(program, QStringLiteral("--switch given more than once"));
        if (!ParseSeconds(values.first(), seconds))
            return Refuse(program, QStringLiteral("--switch=%1: not a number of seconds")
                                       .arg(values.first()));
        // Both limits are themselves allowed.
        if (seconds < ScanPace::kMinSeconds || seconds > ScanPace::kMaxSeconds)
            return Refuse(program, QStringLiteral("--switch=%1: the pace must lie between %2 and "
                                                  "%3 seconds")
                                       .arg(values.first())
                                       .arg(ScanPace::kMinSeconds)
                                       .arg(ScanPace::kMaxSeconds));
        choice.options.scanning = true;
        // Rounded, as a product such as 1.001 * 1000 may fall just under the whole number, and
        // truncation would lose a millisecond.
        choice.options.scanStep =
            std::chrono::milliseconds(static_cast<long long>(std::lround(seconds * 1000)));
    }
    return choice;
}
