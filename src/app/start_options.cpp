/*
 * Turns a command line into a StartChoice: run with options, show a help or version text, or
 * refuse with a message in the user's language. chooseStart takes out what is meant for Qt, writes
 * out the two options that may stand without a value, lets QCommandLineParser split the rest, and
 * then checks values, limits and combinations. The checks on values hand back an empty string when
 * all is well and a finished message otherwise, which refuse wraps with the program's name. The
 * first thing found wrong ends the reading. The desktop main calls chooseStart before the
 * application object exists, so nothing here may rely on one.
 */
#include "app/start_options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// Names without dashes, as QCommandLineOption wants them; the messages that show a name put the
// two dashes in front themselves.
const QString kSwitch = QStringLiteral("switch");
const QString kTwoSwitches = QStringLiteral("two-switches");
const QString kSwitchIgnore = QStringLiteral("switch-ignore");
const QString kNewTasks = QStringLiteral("new-tasks");
const QString kVariant = QStringLiteral("variant");
const QString kSwitchHold = QStringLiteral("switch-hold");

// Qt's own options, which QApplication takes from the command line itself: given with one dash
// or two, those with a value as the next argument (or, where Qt allows it, after "=").
struct QtOption {
    // Without dashes, and compared with the whole word: "platform" matches, while "platform=xcb"
    // does not and stays among the program's own arguments, where the parser knows no such option.
    std::string_view name;
    // True when the next argument is the option's value and has to be left out along with it.
    bool takesValue;
};
// The count has to follow the rows: a smaller one does not compile, a larger one adds rows with an
// empty name, which a lone "-" would match.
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
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList own;
    // Keeps the order of what stays: "kvadreli -platform xcb --switch=2" becomes "kvadreli
    // --switch=2".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program's name is kept unread. From "--" on everything is kept, "--" included, since
        // mid with a length of -1 takes the rest of the list: what follows is no option, so even
        // "-style" there is not Qt's.
        if (i == 0 || argument == QStringLiteral("--")) {
            own << arguments.mid(i, i == 0 ? 1 : -1);
            if (i > 0)
                break;
            continue;
        }
        QString name = argument;
        // Two dashes become one, so that both spellings pass through the same checks. An argument
        // still without a dash is a value or a stray word, and the parser is the one to tell
        // which.
        if (name.startsWith(QStringLiteral("--")))
            name.remove(0, 1);
        if (!name.startsWith(QLatin1Char('-'))) {
            own << argument;
            continue;
        }
        name.remove(0, 1);
        // word looks into the bytes of bare, so bare has to stay a named variable that lives as
        // long as word is used.
        const QByteArray bare = name.toUtf8();
        const std::string_view word(bare.constData(), static_cast<std::size_t>(bare.size()));
        // "-style=fusion" gives "style=fusion", whose part before the sign is in the table, so the
        // one argument is dropped. "switch=2" is not found there, nor as a whole word in
        // kQtOptions below, and is kept.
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
        // Left in, the "xcb" of "-platform xcb" would reach the parser as a stray argument. If the
        // option is the last argument, the extra step merely ends the loop.
        if (qt->takesValue)
            ++i;
    }
    return own;
}

// "1.5" or "1,5" (as a Russian teacher writes it); nothing else, not even a sign or an exponent.
bool parseSeconds(const QString& text, double& seconds)
{
    // Three digits at most on either side: no value passes 999.999, and the last decimal is a
    // whole millisecond, so toMilliseconds has nothing finer to lose. A digit is needed on both
    // sides of the point, so ".5" and "1." are refused.
    static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,3}([.,][0-9]{1,3})?$"));
    if (!kDecimal.match(text).hasMatch())
        return false;
    QString point = text;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    seconds = point.toDouble(&ok);
    return ok;
}

// Rounds rather than truncates, because decimals are rarely exact in binary: 1.005 * 1000 comes
// out just under 1005, and a plain cast would give 1004 ms.
std::chrono::milliseconds toMilliseconds(double seconds)
{
    return std::chrono::milliseconds(static_cast<long long>(std::lround(seconds * 1000)));
}

// What the program says when it refuses a command line, in each language it speaks: each
// message once, its arguments %1, %2, ... as the comment before it names them.
enum class Message {
    Refusal,            // the program's name, what was wrong
    UnknownOption,      // the option as given
    MissingValue,       // the option
    UnexpectedValue,    // the option
    StrayArgument,      // the argument
    PaceAfterSpace,     // the pace given after a space
    GivenTwice,         // the option's name
    NotSeconds,         // the option's name, its value
    PaceOutOfRange,     // the option's name, its value, the limits
    // Shared by the ignore time and the hold time; the pace has a wording of its own.
    TimeOutOfRange,     // the option's name, its value, the limits
    OneSwitchOrTwo,
    WithoutScan,        // the option's name
    NotALevel,          // the value
    VariantOutOfRange,  // the value, the first and the last variant
    VariantWithoutNewTasks,
};

// One message in both languages. The same arguments are filled in for either, so both texts need
// the same placeholder numbers; their places may differ.
struct MessageText {
    Message message;
    const char* english;
    const char* russian;
};

constexpr MessageText kMessages[] = {
    {Message::Refusal, "%1: %2 (try '%1 --help')", "%1: %2 (подробнее: «%1 --help»)"},
    {Message::UnknownOption, "Unknown option '%1'", "неизвестный параметр «%1»"},
    {Message::MissingValue, "Missing value after '%1'", "не указано значение после «%1»"},
    {Message::UnexpectedValue, "Unexpected value after '%1'",
     "параметр «%1» задаётся без значения"},
    {Message::StrayArgument, "unexpected argument '%1'", "лишний аргумент «%1»"},
    {Message::PaceAfterSpace, "unexpected argument '%1' (the pace is given as --switch=%1)",
     "лишний аргумент «%1» (темп задаётся так: --switch=%1)"},
    {Message::GivenTwice, "--%1 given more than once", "--%1 указан больше одного раза"},
    {Message::NotSeconds, "--%1=%2: not a number of seconds", "--%1=%2: это не число секунд"},
    {Message::PaceOutOfRange, "--%1=%2: the pace must lie between %3 and %4 seconds",
     "--%1=%2: темп должен быть от %3 до %4 секунд"},
    {Message::TimeOutOfRange, "--%1=%2: the time must lie between %3 and %4 seconds",
     "--%1=%2: время должно быть от %3 до %4 секунд"},
    {Message::OneSwitchOrTwo, "--switch and --two-switches: choose one",
     "--switch и --two-switches: выберите что-то одно"},
    {Message::WithoutScan, "--%1 goes with --switch or --two-switches",
     "--%1 задаётся только вместе с --switch или --two-switches"},
    {Message::NotALevel, "--new-tasks=%1: the level is 1, 2 or 3",
     "--new-tasks=%1: уровень — 1, 2 или 3"},
    {Message::VariantOutOfRange, "--variant=%1: the variant is a whole number from %2 to %3",
     "--variant=%1: вариант — целое число от %2 до %3"},
    {Message::VariantWithoutNewTasks, "--variant goes with --new-tasks",
     "--variant задаётся только вместе с --new-tasks"},
};

// Every message has its row, in the order of the enumeration.
constexpr bool eachMessageInItsRow()
{
    int row = 0;
    for (const MessageText& text : kMessages) {
        if (static_cast<int>(text.message) != row++)
            return false;
    }
    // The loop finds a row out of place, this comparison a row missing at the end. It names the
    // last enumerator, so a message added after VariantWithoutNewTasks has to take its place here.
    return row == static_cast<int>(Message::VariantWithoutNewTasks) + 1;
}
static_assert(eachMessageInItsRow());

// The text comes back with its placeholders still in it; the caller fills them in the order noted
// beside each enumerator.
QString messageText(Message message, MessageLanguage language)
{
    // The enumerator's number serves as the row's index, which the static_assert above has proved
    // at compile time.
    const MessageText& text = kMessages[static_cast<std::size_t>(message)];
    return QString::fromUtf8(language == MessageLanguage::Russian ? text.russian : text.english);
}

// Both arguments go into one arg call, which fills them at once: a "%1" that the user typed, and
// that now stands inside what, is not taken for a placeholder. The text ends without a line break,
// which the desktop main adds.
StartChoice refuse(const QString& program, const QString& what, MessageLanguage language)
{
    return {StartChoice::Action::Refuse, {}, messageText(Message::Refusal, language).arg(program, what)};
}

// What Qt's parser found wrong, told in the user's language. Its own texts name the option in
// quotes: "Unknown option 'x'.", "Missing value after '--switch-ignore'.", "Unexpected value
// after '--keyboard'."; anything else it says stays as it says it.
QString parserError(const QCommandLineParser& parser, MessageLanguage language)
{
    // Of several unknown options the first is named, without its dashes: "--foo --bar" is answered
    // with 'foo'.
    if (!parser.unknownOptionNames().isEmpty())
        return messageText(Message::UnknownOption, language).arg(parser.unknownOptionNames().first());
    QString error = parser.errorText();
    // The first quoted piece is the option with its dashes; if the text quotes nothing, captured
    // gives an empty string.
    static const QRegularExpression kQuoted(QStringLiteral("'([^']*)'"));
    const QString option = kQuoted.match(error).captured(1);
    if (error.startsWith(QStringLiteral("Missing value")))
        return messageText(Message::MissingValue, language).arg(option);
    if (error.startsWith(QStringLiteral("Unexpected value")))
        return messageText(Message::UnexpectedValue, language).arg(option);
    // refuse puts "(try ...)" after this text, so its full stop has to go.
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    return error;
}

// A number of seconds as the help's language writes it.
QString secondsText(double seconds, MessageLanguage language)
{
    // number writes a point and no trailing zeros: 0.5 gives "0.5", and "0,5" in Russian.
    QString text = QString::number(seconds);
    if (language == MessageLanguage::Russian)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The help, laid out as Qt's parser lays out its own (the options, then what they mean), in the
// user's language. %1 is the program's name; %2 to %6 the pace's limits and default and the
// ignore time's default and limit; %7 and %8 the first and the last variant; %9 the pace with a
// screen reader, %10 the hold's limit.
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
    "                           SECONDS (%2 to %3; given as --switch alone, %4, and %9 while\n"
    "                           a screen reader runs), and Space, Enter or the keypad's Enter\n"
    "                           presses what it is on.\n"
    "  --two-switches           Play with two switches: Space moves the highlight on, Enter\n"
    "                           (or the keypad's Enter) presses what it is on; nothing moves\n"
    "                           by itself.\n"
    "  --switch-ignore=SECONDS  With --switch or --two-switches: a press of a switch within\n"
    "                           SECONDS of its last one counts as that one (0 to %6; %5\n"
    "                           unless given).\n"
    "  --switch-hold=SECONDS    With --switch or --two-switches: a press counts once the\n"
    "                           switch has been held SECONDS, a shorter touch doing nothing\n"
    "                           (0 to %10; 0 unless given: every press counts at once).\n"
    "  --new-tasks[=LEVEL]      Fresh tasks at start and at every Repeat, their answers in\n"
    "                           another order each time. LEVEL, by the divisor: 1 a whole\n"
    "                           number from 2 to 9 (8,4 : 4), 2 one digit after the comma\n"
    "                           (3,2 : 0,4), 3 two or three (2,4 : 0,12); without LEVEL, 2 and\n"
    "                           3 mixed, as in the built-in tasks.\n"
    "  --variant=N              With --new-tasks: the same N (%7 to %8) gives the same tasks\n"
    "                           in the same order on every machine, so a class works on one\n"
    "                           set; without it, every start deals its own.\n"
    "\n"
    "A switch interface for these modes must send Space or Enter (one switch), or Space to\n"
    "move and Enter to press (two switches). Qt's standard options (-style, -platform, ...)\n"
    "are passed on to Qt.\n";

// Has to carry the same %1 to %10 as the English text, since helpText fills either one with the
// same calls.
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
    "                           СЕКУНДЫ (от %2 до %3; если дано просто --switch, %4, а при\n"
    "                           работающей программе чтения с экрана %9), а пробел, Enter или\n"
    "                           Enter цифровой клавиатуры нажимает то, на чём она.\n"
    "  --two-switches           Играть двумя кнопками: пробел переводит подсветку дальше, Enter\n"
    "                           (или Enter цифровой клавиатуры) нажимает то, на чём она; сама\n"
    "                           подсветка не движется.\n"
    "  --switch-ignore=СЕКУНДЫ  Вместе с --switch или --two-switches: нажатие кнопки раньше,\n"
    "                           чем через СЕКУНДЫ после её последнего нажатия, считается тем же\n"
    "                           нажатием (от 0 до %6; без параметра %5).\n"
    "  --switch-hold=СЕКУНДЫ    Вместе с --switch или --two-switches: нажатие считается, когда\n"
    "                           кнопку продержали СЕКУНДЫ, а более короткое касание ничего не\n"
    "                           делает (от 0 до %10; без параметра 0: каждое нажатие сразу).\n"
    "  --new-tasks[=УРОВЕНЬ]    Новые задания при запуске и после каждого «Повторить», ответы\n"
    "                           каждый раз в другом порядке. УРОВЕНЬ по делителю: 1 — целое\n"
    "                           число от 2 до 9 (8,4 : 4), 2 — одна цифра после запятой\n"
    "                           (3,2 : 0,4), 3 — две или три (2,4 : 0,12); без уровня 2 и 3\n"
    "                           вперемешку, как во встроенных заданиях.\n"
    "  --variant=N              Вместе с --new-tasks: одно и то же N (от %7 до %8) даёт одни\n"
    "                           и те же задания в том же порядке на любом компьютере — весь\n"
    "                           класс решает один вариант; без него каждый запуск свой.\n"
    "\n"
    "Устройство для игры кнопками должно посылать пробел или Enter (одна кнопка), либо пробел\n"
    "для перехода и Enter для нажатия (две кнопки). Стандартные параметры Qt (-style,\n"
    "-platform и другие) передаются Qt.\n";

// The level and the variant of --new-tasks, each given once, as options; what was wrong, if
// anything.
QString chooseNewTasks(const QCommandLineParser& parser, const QCommandLineOption& newTasks,
                       const QCommandLineOption& variant, MessageLanguage language,
                       StartOptions& options)
{
    // The caller has made sure that --new-tasks is there; --variant may be absent and then has no
    // values to count.
    for (const QCommandLineOption* option : {&newTasks, &variant}) {
        if (parser.values(*option).size() > 1)
            return messageText(Message::GivenTwice, language).arg(option->names().constFirst());
    }
    // Nine digits at most keep toInt from overflowing: 999999999 still fits a 32-bit int.
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,9}$"));
    StartOptions::NewTasks chosen;
    const QString level = parser.value(newTasks);
    // An empty level is what chooseStart writes for --new-tasks alone, and it leaves chosen.level
    // as NewTasks sets it. Anything but digits counts as 0 and is refused by the range check just
    // as 7 is, the message showing the value as typed.
    if (!level.isEmpty()) {
        const int number = kDigits.match(level).hasMatch() ? level.toInt() : 0;
        if (number < 1 || number > 3)
            return messageText(Message::NotALevel, language).arg(level);
        chosen.level = static_cast<TaskLevel>(number);
    }
    if (parser.isSet(variant)) {
        const QString given = parser.value(variant);
        // As with the level, what is not a number counts as 0, so refusing it here depends on
        // kFirstVariant being above 0.
        const int number = kDigits.match(given).hasMatch() ? given.toInt() : 0;
        if (number < TaskDealer::kFirstVariant || number > TaskDealer::kLastVariant)
            return messageText(Message::VariantOutOfRange, language)
                .arg(given)
                .arg(TaskDealer::kFirstVariant)
                .arg(TaskDealer::kLastVariant);
        chosen.variant = number;
    }
    // Reached only when both values have passed, so a refusal leaves options untouched.
    options.newTasks = chosen;
    return {};
}

QString helpText(const QString& program, MessageLanguage language)
{
    const char* text = language == MessageLanguage::Russian ? kHelpRussian : kHelpEnglish;
    // Each arg call fills the lowest numbers still left: the first takes %1 to %6, the two
    // integers %7 and %8, the last call %9 and %10. A number missing from a text would shift all
    // the later ones, so a new value needs the next number in both languages and its place at the
    // end of this chain.
    return QString::fromUtf8(text)
        .arg(program, secondsText(ScanPace::kMinSeconds, language),
             secondsText(ScanPace::kMaxSeconds, language),
             secondsText(ScanPace::kDefaultSeconds, language),
             secondsText(ScanPace::kIgnoreRepeatSeconds, language),
             secondsText(ScanPace::kMaxIgnoreSeconds, language))
        .arg(TaskDealer::kFirstVariant)
        .arg(TaskDealer::kLastVariant)
        .arg(secondsText(ScanPace::kSpokenDefaultSeconds, language),
             secondsText(ScanPace::kMaxHoldSeconds, language));
}

}  // namespace

// The environment is read through the function passed in, so the choice depends on nothing but its
// answers. An empty answer counts as a variable that is not set.
MessageLanguage messageLanguageOf(QString (*variable)(const char* name))
{
    QString locale;
    // The first of these that is not empty decides, so LC_ALL overrides LC_MESSAGES, and that
    // overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    // The C locale's messages are the program's own, whatever LANGUAGE says; C.UTF-8 is not C.
    if (locale.isEmpty() || locale == QStringLiteral("C") || locale == QStringLiteral("POSIX"))
        return MessageLanguage::English;
    // LANGUAGE is a list in order of preference and replaces the locale when given. With
    // LANG=en_US.UTF-8 and LANGUAGE=de:ru:en, "de" is passed over and "ru" gives Russian. With
    // LANG=ru_RU.UTF-8 and LANGUAGE=de the answer is English, as the locale is no longer asked.
    const QString languages = variable("LANGUAGE");
    const QStringList wanted = languages.isEmpty() ? QStringList{locale}
                                                   : languages.split(QLatin1Char(':'));
    // "ru_RU.UTF-8@modifier": the language is what stands before the country, the character set
    // and the modifier.
    static const QRegularExpression kAfterLanguage(QStringLiteral("[_.@]"));
    for (const QString& entry : wanted) {
        // An entry with no separator, such as "ru", comes back whole. The comparison is exact, so
        // a longer code that merely begins with "ru" does not count.
        const QString language = entry.section(kAfterLanguage, 0, 0);
        if (language == QStringLiteral("ru"))
            return MessageLanguage::Russian;
        if (language == QStringLiteral("en"))
            return MessageLanguage::English;
    }
    return MessageLanguage::English;
}

// Keeps nothing from one call to the next: chooseStartFromAddress calls it again for each part it
// adds and blames the part after which the answer is no longer Run. Every shorter list is
// therefore judged as a complete command line of its own.
StartChoice chooseStart(const QStringList& arguments, const QString& version,
                        MessageLanguage language)
{
    // The name without its folder, "kvadreli" for "/usr/bin/kvadreli", as the messages, the help
    // and the version line show it.
    const QString program = arguments.isEmpty()
                                ? QStringLiteral("kvadreli")
                                : QFileInfo(arguments.first()).fileName();
    const QStringList own = withoutQtOptions(arguments);
    // "--switch" alone takes the default pace; Qt's parser knows only options with a value or
    // without one, so the bare form is given its value here.
    QStringList given = own;
    // Read back by parseSeconds like a typed pace, so the default needs at most three decimals and
    // has to lie within the pace's limits; otherwise --switch alone would be refused.
    const QString defaultStep = QString::number(ScanPace::kDefaultSeconds);
    // Turns false once --switch stands alone. A second --switch with a value cannot confuse it,
    // since two values are refused further down.
    bool paceGiven = true;
    for (qsizetype i = 1; i < given.size(); ++i) {
        // What follows "--" is no option and stays as typed; the parser will list it among the
        // positional arguments, which are refused.
        if (given[i] == QStringLiteral("--"))
            break;
        if (given[i] == QStringLiteral("--switch") || given[i] == QStringLiteral("-switch")) {
            given[i] = QStringLiteral("--switch=") + defaultStep;
            paceGiven = false;
        }
        // Likewise "--new-tasks" alone: no level, an empty one.
        if (given[i] == QStringLiteral("--new-tasks") || given[i] == QStringLiteral("-new-tasks"))
            given[i] = QStringLiteral("--new-tasks=");
    }

    QCommandLineParser parser;
    // By default the parser would read "-switch" as a bundle of one-letter options; this makes it
    // the same as "--switch".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption keyboard(QStringLiteral("keyboard"));
    // The value's name is what makes an option take a value; those declared without one are plain
    // flags. The descriptions stay empty because helpText supplies the help.
    const QCommandLineOption oneSwitch(kSwitch, QString(), QStringLiteral("SECONDS"));
    const QCommandLineOption twoSwitches(kTwoSwitches);
    const QCommandLineOption ignore(kSwitchIgnore, QString(), QStringLiteral("SECONDS"));
    const QCommandLineOption newTasks(kNewTasks, QString(), QStringLiteral("LEVEL"));
    const QCommandLineOption variant(kVariant, QString(), QStringLiteral("N"));
    const QCommandLineOption hold(kSwitchHold, QString(), QStringLiteral("SECONDS"));
    parser.addOptions(
        {help, showVersion, keyboard, oneSwitch, twoSwitches, ignore, hold, newTasks, variant});

    if (!parser.parse(given))
        return refuse(program, parserError(parser, language), language);
    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().first();
        // "--switch 2": the pace goes with an equals sign, as the option is also given alone.
        const qsizetype bare = own.indexOf(QStringLiteral("--switch"));
        // For "--switch 2" the parser saw the default pace and a loose "2". own still has the bare
        // --switch at 1 and "2" right after it, so the hint about the equals sign is given.
        // indexOf gives -1 when there is no bare --switch, and value gives an empty string past
        // the end.
        if (bare > 0 && own.value(bare + 1) == stray)
            return refuse(program, messageText(Message::PaceAfterSpace, language).arg(stray), language);
        return refuse(program, messageText(Message::StrayArgument, language).arg(stray), language);
    }
    // Asked after the form of the command line but before its values: "--help --switch=999" shows
    // the help, "--help extra" is refused. Help comes before version when both are given.
    if (parser.isSet(help))
        return {StartChoice::Action::ShowHelp, {}, helpText(program, language)};
    if (parser.isSet(showVersion))
        return {StartChoice::Action::ShowVersion, {},
                program + QLatin1Char(' ') + version + QLatin1Char('\n')};

    // A number of seconds given once, within its limits.
    const auto seconds = [&](const QCommandLineOption& option, double min, double max,
                             Message outOfRange, std::chrono::milliseconds& out) -> QString {
        // first() below needs at least one value, so every caller asks isSet beforehand.
        const QStringList values = parser.values(option);
        const QString name = option.names().constFirst();
        if (values.size() > 1)
            return messageText(Message::GivenTwice, language).arg(name);
        double value = 0;
        if (!parseSeconds(values.first(), value))
            return messageText(Message::NotSeconds, language).arg(name, values.first());
        // The limits themselves are allowed. out is written only once the value has passed, so
        // after a refusal it still holds what it held before.
        if (value < min || value > max)
            return messageText(outOfRange, language)
                .arg(name, values.first(), secondsText(min, language), secondsText(max, language));
        out = toMilliseconds(value);
        return {};
    };

    // The action is not set anywhere below: on success the caller gets the one a new StartChoice
    // starts with.
    StartChoice choice;
    choice.options.keyboard = parser.isSet(keyboard);
    if (parser.isSet(oneSwitch) && parser.isSet(twoSwitches))
        return refuse(program, messageText(Message::OneSwitchOrTwo, language), language);
    // Without this check an ignore or hold time given with no scan would be dropped in silence, as
    // both are read only inside the scan's branch.
    for (const QCommandLineOption* option : {&ignore, &hold}) {
        if (parser.isSet(*option) && !parser.isSet(oneSwitch) && !parser.isSet(twoSwitches))
            return refuse(program,
                          messageText(Message::WithoutScan, language).arg(option->names().constFirst()),
                          language);
    }
    if (parser.isSet(oneSwitch) || parser.isSet(twoSwitches)) {
        // Whatever is not given on the command line keeps the value ScanSettings starts with.
        ScanSettings scan;
        if (parser.isSet(oneSwitch)) {
            // After a bare --switch this receives the default written in above, which is checked
            // like any other pace but not passed on.
            std::chrono::milliseconds pace{0};
            if (QString wrong = seconds(oneSwitch, ScanPace::kMinSeconds, ScanPace::kMaxSeconds,
                                        Message::PaceOutOfRange, pace);
                !wrong.isEmpty())
                return refuse(program, wrong, language);
            // Given as --switch alone, the scan chooses the pace: longer with a screen reader.
            if (paceGiven)
                scan.pace = pace;
        } else {
            scan.switches = ScanSettings::Switches::Two;
        }
        if (parser.isSet(ignore)) {
            if (QString wrong = seconds(ignore, 0, ScanPace::kMaxIgnoreSeconds,
                                        Message::TimeOutOfRange, scan.ignoreRepeat);
                !wrong.isEmpty())
                return refuse(program, wrong, language);
        }
        if (parser.isSet(hold)) {
            if (QString wrong = seconds(hold, 0, ScanPace::kMaxHoldSeconds,
                                        Message::TimeOutOfRange, scan.hold);
                !wrong.isEmpty())
                return refuse(program, wrong, language);
        }
        // Set only in this branch: openDrillWindow creates the switch scanning just when
        // options.scan holds something.
        choice.options.scan = scan;
    }
    // Has to be asked here, since chooseNewTasks runs only when --new-tasks was given.
    if (parser.isSet(variant) && !parser.isSet(newTasks))
        return refuse(program, messageText(Message::VariantWithoutNewTasks, language), language);
    // Independent of the scan and the keyboard, so fresh tasks can be combined with any way of
    // playing.
    if (parser.isSet(newTasks)) {
        if (QString wrong = chooseNewTasks(parser, newTasks, variant, language, choice.options);
            !wrong.isEmpty())
            return refuse(program, wrong, language);
    }
    return choice;
}
