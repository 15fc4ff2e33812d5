// The texts of dealt task sets fit their cells as the built-in texts do: measured in the font the
// cells draw their texts with, none is wider than the widest built-in one, which fits.
#include "desktop/appearance/fonts.h"
#include "exercise/card_set.h"
#include "exercise/task_dealer.h"
#include "layout/window_layout.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The advance is the distance the pen moves over the whole text, so spaces and digits count in
// full, and an empty text gives 0.
int widthOf(const QFontMetrics& metrics, const std::string& text)
{
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

TEST(DealtTexts, NoneIsWiderThanTheWidestBuiltInText)
{
    const QFont& font = fontOf(Layout::kTextFont);
    // QFontInfo names the family really matched, which may differ from the one asked for; a
    // failure then shows whose widths were measured.
    SCOPED_TRACE("drawn in " + QFontInfo(font).family().toStdString());
    const QFontMetrics metrics(font);

    // Starts empty, at width 0, so the first text with any width replaces it; on a tie the earlier
    // text stays.
    std::string widest;
    for (const TaskPair& pair : CardSet::builtInTasks().pairs)
        for (const std::string& text : {pair.task, pair.answer})
            if (widthOf(metrics, text) > widthOf(metrics, widest))
                widest = text;
    const int room = widthOf(metrics, widest);
    // Pins the yardstick: if another text becomes widest, the test stops here, before the long
    // deal.
    ASSERT_EQ(widest, "0,3248 : 0,016");
    ASSERT_LT(room, Layout::kCellWidth);

    // A set, so a text dealt many times is measured and reported once.
    std::set<std::string> texts;
    for (const TaskLevel level : {TaskLevel::Mixed, TaskLevel::WholeDivisor, TaskLevel::OneDecimal,
                                  TaskLevel::TwoOrThreeDecimals}) {
        // 4 levels by 9999 variants by 2 sets makes 79,992 sets dealt.
        for (int variant = 1; variant <= 9999; ++variant) {
            TaskDealer dealer(level, variant);
            for (int set = 0; set < 2; ++set) {
                const TaskSet dealt = dealer.next();
                for (const TaskPair& pair : dealt.pairs) {
                    texts.insert(pair.task);
                    texts.insert(pair.answer);
                }
            }
        }
    }
    int tooWide = 0;
    for (const std::string& text : texts) {
        const int width = widthOf(metrics, text);
        // The count rises for each text too wide, but only the first 8 are printed; with 20, the
        // check below still reports 20.
        if (width > room && ++tooWide <= 8)
            ADD_FAILURE() << "\"" << text << "\" is " << width << " px wide, \"" << widest
                          << "\" " << room << " px";
    }
    EXPECT_EQ(tooWide, 0) << "of " << texts.size() << " texts";
}

}  // namespace
