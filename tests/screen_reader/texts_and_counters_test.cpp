#include "window_fixture.h"
#include "layout/window_layout.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/text_label.h"
#include "controls/wrapped_text.h"

#include <QAccessibleValueInterface>

namespace {

using TextsAndCountersTest = WindowTest;

TEST_F(TextsAndCountersTest, CountersReadAsTheirLabelAndTheirCount)
{
    struct Counter {
        const char* panel;
        std::string name;
    };
    const Counter counters[] = {{Layout::kDonePanel.name, "выполнено: 0"},
                                {Layout::kErrorPanel.name, "ошибки: 0"}};
    for (const Counter& counter : counters) {
        SCOPED_TRACE(counter.panel);
        QAccessibleInterface* iface = accessibleOf(find<CounterPanel>(counter.panel));
        EXPECT_EQ(iface->role(), QAccessible::StaticText);
        // The name is what every screen reader reads of a text, in flat review too.
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), counter.name);
        EXPECT_TRUE(iface->state().readOnly);
        // No value to set or step: the game keeps the counts.
        EXPECT_EQ(iface->valueInterface(), nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
    }

    // One match and eleven misses; the names follow the panels, past one digit too.
    pressByAction(task(5));
    pressByAction(answer(5));
    for (int i = 0; i < 11; ++i)
        pressByAction(answer(1));
    EXPECT_EQ(name(find<CounterPanel>(Layout::kDonePanel.name)), "выполнено: 1");
    EXPECT_EQ(name(find<CounterPanel>(Layout::kErrorPanel.name)), "ошибки: 11");
}

TEST_F(TextsAndCountersTest, WindowLabelsAndFramesReadAsWhatTheyShow)
{
    struct Text {
        const char* label;
        std::string name;
    };
    const Text texts[] = {
        {Layout::kHelpLabel.name, "справка"},
        {Layout::kDoneLabel.name, "выполнено"},
        {Layout::kErrorLabel.name, "ошибки"},
        {Layout::kHelpHeading.name, "справка"},  // the help panel's heading
    };
    for (const Text& text : texts) {
        SCOPED_TRACE(text.label);
        QAccessibleInterface* iface = accessibleOf(find<TextLabel>(text.label));
        EXPECT_EQ(iface->role(), QAccessible::StaticText);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), text.name);
    }

    QAccessibleInterface* top = accessibleOf(window_);
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(top->text(QAccessible::Name).toStdString(), "КВАДРЕЛИ (Деление десятичных дробей)");

    QAccessibleInterface* board = accessibleOf(window_->board());
    EXPECT_EQ(board->role(), QAccessible::Grouping);
    EXPECT_EQ(board->text(QAccessible::Name).toStdString(), "Деление десятичной дроби на дробь");
    EXPECT_EQ(board->childCount(), CardSet::kCellCount);

    // The owl is decoration: a picture with nothing to read.
    QAccessibleInterface* owl = accessibleOf(find(Layout::kOwl.name));
    EXPECT_EQ(owl->role(), QAccessible::Graphic);
    EXPECT_EQ(owl->text(QAccessible::Name).toStdString(), "");

    // The buttons are Qt's own and read as their captions.
    EXPECT_EQ(name(window_->scoreColumn()->repeatButton()), "Повторить");
    EXPECT_EQ(name(window_->scoreColumn()->exitButton()), "выход");
    EXPECT_EQ(name(window_->helpPanel()->closeButton()), "закрыть");
}

TEST_F(TextsAndCountersTest, HelpTextReadsOnlyWhileThePanelShows)
{
    QAccessibleInterface* panel = accessibleOf(window_->helpPanel());
    QAccessibleInterface* heading = accessibleOf(find<TextLabel>(Layout::kHelpHeading.name));
    QAccessibleInterface* help = accessibleOf(find<WrappedText>(Layout::kHelpText.name));
    EXPECT_EQ(help->role(), QAccessible::StaticText);
    // Each paragraph once, without the indent that the window shows.
    EXPECT_EQ(help->text(QAccessible::Name).toStdString(),
              "При выполнении работы следует нажать на фигуру с выражением задания и затем на "
              "фигуру с ответом.\n"
              "При верном решении прямоугольники поменяются местами.");

    // Hidden at width 0, the panel and its texts are there but cannot be seen.
    EXPECT_TRUE(panel->state().invisible);
    EXPECT_TRUE(heading->state().invisible);
    EXPECT_TRUE(help->state().invisible);

    click(window_->scoreColumn()->helpButton());
    ASSERT_TRUE(window_->helpPanel()->isShown());
    EXPECT_FALSE(panel->state().invisible);
    EXPECT_FALSE(heading->state().invisible);
    EXPECT_FALSE(help->state().invisible);

    click(window_->helpPanel()->closeButton());
    EXPECT_TRUE(help->state().invisible);
    // Texts elsewhere in the window stay visible throughout.
    EXPECT_FALSE(accessibleOf(find<TextLabel>(Layout::kHelpLabel.name))->state().invisible);
}

}  // namespace
