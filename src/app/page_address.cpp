#include "app/page_address.h"

#include "exercise/task_dealer.h"
#include "play/scan_pace.h"

#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The address's names, in the order they are read: the mode, then what goes with it, then the
// tasks and what goes with them, so that a refusal is laid to the part that made it.
constexpr std::array<std::string_view, 7> kNames{"mode",  "switch", "switch-ignore", "switch-hold",
                                                 "tasks", "level",  "variant"};
constexpr std::array<std::string_view, 3> kModes{"keyboard", "switch", "two-switches"};

bool is(const QString& text, std::string_view written)
{
    return text == QLatin1String(written.data(), static_cast<qsizetype>(written.size()));
}

using Items = QList<std::pair<QString, QString>>;

// Whether the address has the name, with the value if one is given.
bool has(const Items& items, std::string_view name, std::string_view value = {})
{
    return std::ranges::any_of(items, [&](const auto& item) {
        return is(item.first, name) && (value.empty() || is(item.second, value));
    });
}

// The option that one name and value of the address stand for; empty for none.
QString optionFor(const Items& items, const QString& name, const QString& value)
{
    if (is(name, "mode")) {
        const bool known =
            std::ranges::any_of(kModes, [&](std::string_view mode) { return is(value, mode); });
        return known ? QStringLiteral("--") + value : QString();
    }
    if (is(name, "tasks"))
        return is(value, "new") ? QStringLiteral("--new-tasks") : QString();
    // The level is --new-tasks's own value: with "tasks=new", or no option at all.
    if (is(name, "level"))
        return has(items, "tasks", "new") ? QStringLiteral("--new-tasks=") + value : QString();
    return QStringLiteral("--%1=%2").arg(name, value);
}

// A choice that another part's option holds: "mode=switch&switch=2" is --switch=2 (the pace
// names the mode), "tasks=new&level=2" --new-tasks=2.
bool heldByAnother(const Items& items, const QString& name, const QString& value)
{
    return (is(name, "mode") && is(value, "switch") && has(items, "switch")) ||
           (is(name, "tasks") && is(value, "new") && has(items, "level"));
}

struct Part {
    QString written;  // as the address has it, "switch=2"
    QString option;
};

QList<Part> partsOf(const QString& query)
{
    QString bare = query;
    if (bare.startsWith(QLatin1Char('?')))
        bare.remove(0, 1);
    const Items items = QUrlQuery(bare).queryItems(QUrl::FullyDecoded);
    QList<Part> parts;
    for (std::string_view known : kNames) {
        for (const auto& [name, value] : items) {
            if (is(name, known) && !heldByAnother(items, name, value))
                parts.append({name + QLatin1Char('=') + value, optionFor(items, name, value)});
        }
    }
    return parts;
}

// Seconds as a Russian reader writes them: "0,5".
QString writtenSeconds(double seconds)
{
    return QString::number(seconds).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString refusal(const QString& written)
{
    return QString::fromUtf8(
               "В адресе страницы неверно задан режим игры или заданий: «%1».\n"
               "Можно так:\n"
               "?mode=keyboard — играть с клавиатуры;\n"
               "?mode=switch — одной кнопкой, и &switch=СЕКУНДЫ — как часто переходит подсветка, "
               "от %2 до %3 (без него %4);\n"
               "?mode=two-switches — двумя кнопками;\n"
               "с любой из кнопок &switch-ignore=СЕКУНДЫ — сколько после нажатия кнопки не "
               "считать её нажатий, от 0 до %6 (без него %5), и &switch-hold=СЕКУНДЫ — сколько "
               "держать кнопку, чтобы нажатие засчиталось, от 0 до %11 (без него 0);\n"
               "?tasks=new — новые задания при запуске и после каждого «Повторить», "
               "и &level=УРОВЕНЬ — их уровень, от %9 до %10, &variant=N — вариант, от %7 до %8: "
               "с одним N у всех учеников одни и те же задания.")
        .arg(written, writtenSeconds(ScanPace::kMinSeconds),
             writtenSeconds(ScanPace::kMaxSeconds), writtenSeconds(ScanPace::kDefaultSeconds),
             writtenSeconds(ScanPace::kIgnoreRepeatSeconds),
             writtenSeconds(ScanPace::kMaxIgnoreSeconds))
        .arg(TaskDealer::kFirstVariant)
        .arg(TaskDealer::kLastVariant)
        .arg(static_cast<int>(TaskLevel::WholeDivisor))
        .arg(static_cast<int>(TaskLevel::TwoOrThreeDecimals))
        .arg(writtenSeconds(ScanPace::kMaxHoldSeconds));
}

}  // namespace

QStringList argumentsFromAddress(const QString& query)
{
    QStringList arguments{QStringLiteral("kvadreli")};
    for (const Part& part : partsOf(query))
        arguments << part.option;
    return arguments;
}

StartChoice chooseStartFromAddress(const QString& query, const QString& version)
{
    // Read part by part: the first part after which the command line is refused is the wrong one.
    QStringList arguments{QStringLiteral("kvadreli")};
    StartChoice choice = chooseStart(arguments, version);
    for (const Part& part : partsOf(query)) {
        arguments << part.option;
        choice = part.option.isEmpty() ? StartChoice{StartChoice::Action::Refuse, {}, {}}
                                       : chooseStart(arguments, version);
        if (choice.action != StartChoice::Action::Run)
            return {StartChoice::Action::Refuse, {}, refusal(part.written)};
    }
    return choice;
}
