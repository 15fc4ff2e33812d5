#include "app/start_options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

const QString kSwitch = QStringLiteral("switch");
const QString kTwoSwitches = QStringLiteral("two-switches");
const QString kSwitchIgnore = QStringLiteral("switch-ignore");

// Qt's own options, which QApplication takes from the command line itself: given with one dash
// or two, those with a value as the next argument (or, where Qt allows it, after "=").
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array<QtOption, 19> kQtOptions{{
    {"style", true},          {"stylesheet", true},   {"platform", true},
    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"session", true},        {"display", true},      {"geometry", true},
    {"widgetcount", false},   {"reverse", false},     {"nograb", false},
    {"dograb", false},        {"sync", false},        {"qmljsdebugger", false},
    {"fontengine", false},
}};
// Given only as "-name=value".
constexpr std::array<std::string_view, 5> kQtEqualsOptions{"style", "stylesheet", "qmljsdebugger",
                                                           "dialogs", "fontengine"};

// The arguments with Qt's options left out: what is the program's own to read.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || argument == QStringLiteral("--")) {
            own << arguments.mid(i, i == 0 ? 1 : -1);
            if (i > 0)
                break;
            continue;
        }
        QString name = argument;
        if (name.startsWith(QStringLiteral("--")))
            name.remove(0, 1);
        if (!name.startsWith(QLatin1Char('-'))) {
            own << argument;
            continue;
        }
        name.remove(0, 1);
        const QByteArray bare = name.toUtf8();
        const std::string_view word(bare.constData(), static_cast<std::size_t>(bare.size()));
        const auto equals = word.find('=');
        if (equals != std::string_view::npos &&
            std::ranges::find(kQtEqualsOptions, word.substr(0, equals)) != kQtEqualsOptions.end())
            continue;
        const QtOption* qt = nullptr;
        for (const QtOption& option : kQtOptions) {
            if (option.name == word)
                qt = &option;
        }
        if (qt == nullptr) {
            own << argument;
            continue;
        }
        if (qt->takesValue)
            ++i;
    }
    return own;
}

// "1.5" or "1,5" (as a Russian teacher writes it); nothing else, not even a sign or an exponent.
bool ParseSeconds(const QString& text, double& seconds)
{
    static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,3}([.,][0-9]{1,3})?$"));
    if (!kDecimal.match(text).hasMatch())
        return false;
    QString point = text;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    seconds = point.toDouble(&ok);
    return ok;
}

std::chrono::milliseconds Milliseconds(double seconds)
{
    return std::chrono::milliseconds(static_cast<long long>(std::lround(seconds * 1000)));
}

StartChoice Refuse(const QString& program, const QString& what)
{
    return {StartChoice::Action::Refuse, {},
            program + QStringLiteral(": ") + what +
                QStringLiteral(" (try '%1 --help')").arg(program)};
}

// A number of seconds as the help's language writes it.
QString Seconds(double seconds, HelpLanguage language)
{
    QString text = QString::number(seconds);
    if (language == HelpLanguage::Russian)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The help, laid out as Qt's parser lays out its own (the options, then what they mean), in the
// user's language. %1 is the program's name; %2 to %6 the pace's limits and default and the
// ignore time's default and limit.
constexpr const char* kHelpEnglish =
    "Usage: %1 [options]\n"
    "A drill in the division of decimal fractions for school pupils.\n"
    "\n"
    "Options:\n"
    "  -h, --help               Show this help and exit.\n"
    "  -v, --version            Show the version and exit.\n"
    "  --keyboard               Play the board by keyboard: Tab reaches the board, the arrows\n"
    "                           move among its cells, Space or Enter presses one.\n"
    "  --switch[=SECONDS]       Play with one switch: the highlight moves by itself every\n"
    "                           SECONDS (%2 to %3; %4 when given as --switch alone), and Space,\n"
    "                           Enter or the keypad's Enter presses what it is on.\n"
    "  --two-switches           Play with two switches: Space moves the highlight on, Enter\n"
    "                           (or the keypad's Enter) presses what it is on; nothing moves\n"
    "                           by itself.\n"
    "  --switch-ignore=SECONDS  With --switch or --two-switches: a press of a switch within\n"
    "                           SECONDS of its last one counts as that one (0 to %6; %5\n"
    "                           unless given).\n"
    "\n"
    "A switch interface for these modes must send Space or Enter (one switch), or Space to\n"
    "move and Enter to press (two switches). Qt's standard options (-style, -platform, ...)\n"
    "are passed on to Qt.\n";

constexpr const char* kHelpRussian =
    "Использование: %1 [параметры]\n"
    "Тренажёр для школьников: деление десятичных дробей.\n"
    "\n"
    "Параметры:\n"
    "  -h, --help               Показать эту справку и выйти.\n"
    "  -v, --version            Показать версию программы и выйти.\n"
    "  --keyboard               Играть с клавиатуры: Tab переводит на поле, стрелки — по его\n"
    "                           клеткам, пробел или Enter нажимает клетку.\n"
    "  --switch[=СЕКУНДЫ]       Играть одной кнопкой: подсветка сама переходит дальше каждые\n"
    "                           СЕКУНДЫ (от %2 до %3; %4, если дано просто --switch), а пробел,\n"
    "                           Enter или Enter цифровой клавиатуры нажимает то, на чём она.\n"
    "  --two-switches           Играть двумя кнопками: пробел переводит подсветку дальше, Enter\n"
    "                           (или Enter цифровой клавиатуры) нажимает то, на чём она; сама\n"
    "                           подсветка не движется.\n"
    "  --switch-ignore=СЕКУНДЫ  Вместе с --switch или --two-switches: нажатие кнопки раньше,\n"
    "                           чем через СЕКУНДЫ после её последнего нажатия, считается тем же\n"
    "                           нажатием (от 0 до %6; без параметра %5).\n"
    "\n"
    "Устройство для игры кнопками должно посылать пробел или Enter (одна кнопка), либо пробел\n"
    "для перехода и Enter для нажатия (две кнопки). Стандартные параметры Qt (-style,\n"
    "-platform и другие) передаются Qt.\n";

QString HelpText(const QString& program, HelpLanguage language)
{
    const char* text = language == HelpLanguage::Russian ? kHelpRussian : kHelpEnglish;
    return QString::fromUtf8(text)
        .arg(program, Seconds(ScanPace::kMinSeconds, language),
             Seconds(ScanPace::kMaxSeconds, language),
             Seconds(ScanPace::kDefaultSeconds, language),
             Seconds(ScanPace::kIgnoreRepeatSeconds, language),
             Seconds(ScanPace::kMaxIgnoreSeconds, language));
}

}  // namespace

HelpLanguage HelpLanguageOf(QString (*variable)(const char* name))
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QStringLiteral("C") || locale.startsWith(QStringLiteral("C.")) ||
        locale == QStringLiteral("POSIX"))
        return HelpLanguage::English;
    const QString languages = variable("LANGUAGE");
    const QString first = languages.isEmpty() ? locale : languages.section(QLatin1Char(':'), 0, 0);
    return first.startsWith(QStringLiteral("ru")) ? HelpLanguage::Russian : HelpLanguage::English;
}

StartChoice ChooseStart(const QStringList& arguments, const QString& version,
                        HelpLanguage language)
{
    const QString program = arguments.isEmpty()
                                ? QStringLiteral("kvadreli")
                                : QFileInfo(arguments.first()).fileName();
    const QStringList own = WithoutQtOptions(arguments);
    // "--switch" alone takes the default pace; Qt's parser knows only options with a value or
    // without one, so the bare form is given its value here.
    QStringList given = own;
    const QString defaultStep = QString::number(ScanPace::kDefaultSeconds);
    for (qsizetype i = 1; i < given.size(); ++i) {
        if (given[i] == QStringLiteral("--"))
            break;
        if (given[i] == QStringLiteral("--switch") || given[i] == QStringLiteral("-switch"))
            given[i] = QStringLiteral("--switch=") + defaultStep;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption keyboard(QStringLiteral("keyboard"));
    const QCommandLineOption oneSwitch(kSwitch, QString(), QStringLiteral("SECONDS"));
    const QCommandLineOption twoSwitches(kTwoSwitches);
    const QCommandLineOption ignore(kSwitchIgnore, QString(), QStringLiteral("SECONDS"));
    parser.addOptions({help, showVersion, keyboard, oneSwitch, twoSwitches, ignore});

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
        const qsizetype bare = own.indexOf(QStringLiteral("--switch"));
        if (bare > 0 && own.value(bare + 1) == stray)
            return Refuse(program, QStringLiteral("unexpected argument '%1' (the pace is given "
                                                  "as --switch=%1)")
                                       .arg(stray));
        return Refuse(program, QStringLiteral("unexpected argument '%1'").arg(stray));
    }
    if (parser.isSet(help))
        return {StartChoice::Action::ShowHelp, {}, HelpText(program, language)};
    if (parser.isSet(showVersion))
        return {StartChoice::Action::ShowVersion, {},
                program + QLatin1Char(' ') + version + QLatin1Char('\n')};

    // A number of seconds given once, within its limits.
    const auto seconds = [&](const QCommandLineOption& option, double min, double max,
                             const char* what, std::chrono::milliseconds& out) -> QString {
        const QStringList values = parser.values(option);
        const QString name = option.names().constFirst();
        if (values.size() > 1)
            return QStringLiteral("--%1 given more than once").arg(name);
        double value = 0;
        if (!ParseSeconds(values.first(), value))
            return QStringLiteral("--%1=%2: not a number of seconds").arg(name, values.first());
        if (value < min || value > max)
            return QStringLiteral("--%1=%2: %3 must lie between %4 and %5 seconds")
                .arg(name, values.first(), QString::fromUtf8(what))
                .arg(min)
                .arg(max);
        out = Milliseconds(value);
        return {};
    };

    StartChoice choice;
    choice.options.keyboard = parser.isSet(keyboard);
    if (parser.isSet(oneSwitch) && parser.isSet(twoSwitches))
        return Refuse(program, QStringLiteral("--switch and --two-switches: choose one"));
    if (parser.isSet(ignore) && !parser.isSet(oneSwitch) && !parser.isSet(twoSwitches))
        return Refuse(program,
                      QStringLiteral("--switch-ignore goes with --switch or --two-switches"));
    if (parser.isSet(oneSwitch) || parser.isSet(twoSwitches)) {
        ScanSettings scan;
        if (parser.isSet(oneSwitch)) {
            if (QString wrong = seconds(oneSwitch, ScanPace::kMinSeconds, ScanPace::kMaxSeconds,
                                        "the pace", scan.pace);
                !wrong.isEmpty())
                return Refuse(program, wrong);
        } else {
            scan.switches = ScanSettings::Switches::Two;
        }
        if (parser.isSet(ignore)) {
            if (QString wrong = seconds(ignore, 0, ScanPace::kMaxIgnoreSeconds, "the time",
                                        scan.ignoreRepeat);
                !wrong.isEmpty())
                return Refuse(program, wrong);
        }
        choice.options.scan = scan;
    }
    return choice;
}
