#include "app/page_address.h"

#include "play/scan_pace.h"

#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The address's names, in the order they are read: the mode, then what goes with it, so that a
// refusal is laid to the part that made it.
constexpr std::array<std::string_view, 3> kNames{"mode", "switch", "switch-ignore"};
constexpr std::array<std::string_view, 3> kModes{"keyboard", "switch", "two-switches"};

// The option that one name and value of the address stand for; empty for a mode there is not.
QString optionFor(const QString& name, const QString& value)
{
    if (name != QLatin1String("mode"))
        return QStringLiteral("--%1=%2").arg(name, value);
    for (std::string_view mode : kModes) {
        if (value == QLatin1String(mode.data(), static_cast<qsizetype>(mode.size())))
            return QStringLiteral("--") + value;
    }
    return {};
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
    const auto items = QUrlQuery(bare).queryItems(QUrl::FullyDecoded);
    // "mode=switch&switch=2" is one option, --switch=2: the pace names the mode too.
    const bool paced = std::any_of(items.begin(), items.end(), [](const auto& item) {
        return item.first == QLatin1String("switch");
    });
    QList<Part> parts;
    for (std::string_view known : kNames) {
        const QString name = QLatin1String(known.data(), static_cast<qsizetype>(known.size()));
        for (const auto& [itemName, value] : items) {
            if (itemName != name)
                continue;
            if (paced && name == QLatin1String("mode") && value == QLatin1String("switch"))
                continue;
            parts.append({itemName + QLatin1Char('=') + value, optionFor(itemName, value)});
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
               "В адресе страницы неверно задан режим игры: «%1».\n"
               "Можно так:\n"
               "?mode=keyboard — играть с клавиатуры;\n"
               "?mode=switch — одной кнопкой, и &switch=СЕКУНДЫ — как часто переходит подсветка, "
               "от %2 до %3 (без него %4);\n"
               "?mode=two-switches — двумя кнопками;\n"
               "с любой из кнопок &switch-ignore=СЕКУНДЫ — сколько после нажатия кнопки не "
               "считать её нажатий, от 0 до %6 (без него %5).")
        .arg(written, writtenSeconds(ScanPace::kMinSeconds),
             writtenSeconds(ScanPace::kMaxSeconds), writtenSeconds(ScanPace::kDefaultSeconds),
             writtenSeconds(ScanPace::kIgnoreRepeatSeconds),
             writtenSeconds(ScanPace::kMaxIgnoreSeconds));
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
    StartChoice choice = ChooseStart(arguments, version);
    for (const Part& part : partsOf(query)) {
        arguments << part.option;
        choice = part.option.isEmpty() ? StartChoice{StartChoice::Action::Refuse, {}, {}}
                                       : ChooseStart(arguments, version);
        if (choice.action != StartChoice::Action::Run)
            return {StartChoice::Action::Refuse, {}, refusal(part.written)};
    }
    return choice;
}
