// The answer cells start in Windows' colour of inactive title bars, as Windows gives it: the red,
// green and blue of the user's setting, each where it belongs. The tests' Wine prefix sets a
// light colour whose red and blue differ (tools/wine/wine-run), so that the two read the wrong
// way round show.
#include "app/drill_window.h"
#include "card_lookup.h"
#include "exercise/card_set.h"

#include <QImage>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <string_view>

namespace {

// The setting as the user made it: "R G B" in the registry.
QColor inactiveTitleSetting()
{
    const QSettings colours(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\Colors"),
                            QSettings::NativeFormat);
    const QStringList parts =
        colours.value(QStringLiteral("InactiveTitle")).toString().split(QLatin1Char(' '));
    if (parts.size() != 3)
        return {};
    return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

}  // namespace

TEST(InactiveCaptionTest, AnswerCellsStartInTheUsersInactiveTitleColour)
{
    const QColor setting = inactiveTitleSetting();
    ASSERT_TRUE(setting.isValid()) << "the prefix sets no inactive title colour";
    ASSERT_NE(setting.red(), setting.blue()) << "red and blue alike would hide a swap";
    ASSERT_GT(setting.lightness(), 180) << "a light colour, which the window takes";

    const OpenDrill open = openDrillWindow();
    MainWindow& window = *open.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int answers = 0;
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role != CellRole::Answer)
            continue;
        const std::string_view name = CardLookup::nameOf(cell);
        auto* widget = window.findChild<QWidget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        ASSERT_NE(widget, nullptr) << name;
        // Inside the outline, clear of the text.
        const QImage painted = widget->grab().toImage();
        EXPECT_EQ(painted.pixelColor(2, 2), setting)
            << name << ": " << painted.pixelColor(2, 2).name().toStdString() << " against "
            << setting.name().toStdString();
        ++answers;
    }
    EXPECT_EQ(answers, 6);
}
