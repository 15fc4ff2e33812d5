// Twenty thousand random mouse and keyboard actions on the real window, each followed by a check
// of everything the rules allow it to show.

#include "card_lookup.h"
#include "click_oracle.h"
#include "close_guard.h"
#include "controls/board_frame.h"
#include "game_replay.h"
#include "random_pupil.h"
#include "rules_model.h"
#include "shown_window.h"
#include "window_probe.h"
#include "window_rules.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kActions = 40000;
// How many of the last actions a failure report lists.
constexpr std::size_t kRecentActions = 40;

QPoint centreOf(const WindowProbe& probe, const QWidget* widget)
{
    return probe.inWindow(widget).center();
}

// Brings a window to the state that a fresh one is in after the same steps: help closed, the
// exercise restarted by "Повторить", the pointer over a blank cell, and the focus moved by Tab
// round to "?". Focus and help are not part of the game, but they show in the picture.
void bringToRest(const WindowProbe& probe)
{
    QWindow* handle = probe.window->windowHandle();
    if (probe.helpPanel->isShown())
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                          centreOf(probe, probe.closeButton));
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, centreOf(probe, probe.repeatButton));
    QTest::mouseMove(handle, centreOf(probe, probe.cell(*CardLookup::findByName("GroupBox73"))));
    for (int tabs = 0; tabs < 8; ++tabs) {
        QTest::keyClick(handle, Qt::Key_Tab);
        if (probe.window->focusWidget() == probe.helpButton)
            break;
    }
}

std::string pixelDifference(const QImage& seen, const QImage& expected)
{
    if (seen.size() != expected.size())
        return "the pictures differ in size";
    long count = 0;
    QRect where;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return {};
    std::ostringstream text;
    text << count << " pixels differ, within x " << where.left() << ".." << where.right()
         << ", y " << where.top() << ".." << where.bottom();
    return text.str();
}

std::string nameOf(const QWidget* widget)
{
    return widget != nullptr ? widget->objectName().toStdString() : std::string("nothing");
}

// Which button Tab and Shift+Tab lead to from each: "?", "Повторить", "выход", "закрыть" and
// round again, the hidden "закрыть" included.
const QWidget* afterFocusMove(const WindowProbe& probe, const QWidget* from,
                              PupilAction::FocusMove move)
{
    const std::array<const QWidget*, 4> ring{probe.helpButton, probe.repeatButton,
                                             probe.exitButton, probe.closeButton};
    const std::size_t step = move == PupilAction::FocusMove::Next ? 1 : ring.size() - 1;
    const auto* at = std::ranges::find(ring, from);
    if (at == ring.end())
        return nullptr;
    const auto index = static_cast<std::size_t>(at - ring.begin());
    return ring.at((index + step) % ring.size());
}

// What happened in the window during one action, as its signals report it, and the model of the
// rules played along with the cell clicks and restarts.
struct Observed {
    explicit Observed(const WindowProbe& probe)
    {
        QObject::connect(probe.window->board(), &BoardFrame::cellClicked, &context,
                         [this](const BoardCell& cell) {
                             reported.push_back(&cell);
                             applyToModel({ClickStep::Kind::Press, &cell}, model);
                             ++cellClicks;
                         });
        QObject::connect(probe.repeatButton, &QPushButton::clicked, &context, [this] {
            model.restart();
            restarted = true;
            ++restarts;
        });
        QObject::connect(probe.helpButton, &QPushButton::clicked, &context, [this] {
            helpShown = true;
            ++helpOpened;
        });
        QObject::connect(probe.closeButton, &QPushButton::clicked, &context, [this] {
            helpShown = false;
            ++helpClosed;
        });
    }

    void nextAction()
    {
        reported.clear();
        restarted = false;
    }

    QObject context;  // the connections end with it
    RulesModel::Game model;
    bool helpShown = false;
    std::vector<const BoardCell*> reported;
    bool restarted = false;
    long cellClicks = 0;
    long restarts = 0;
    long helpOpened = 0;
    long helpClosed = 0;
};

TEST(RandomInputTest, WindowKeepsToTheRulesWhateverThePupilDoes)
{
    // The picture to come back to, from a fresh window brought to rest the same way.
    QImage reference;
    {
        const OpenDrill fresh = shownWindow();
        ASSERT_NE(fresh.window, nullptr);
        const WindowProbe probe(*fresh.drill, *fresh.window);
        ASSERT_EQ(probe.missing(), "");
        bringToRest(probe);
        reference = fresh.window->grab().toImage();
    }

    const OpenDrill open = shownWindow();
    MainWindow* window = open.window.get();
    ASSERT_NE(window, nullptr);
    const WindowProbe probe(*open.drill, *window);
    ASSERT_EQ(probe.missing(), "");
    CloseGuard guard(*window);
    ClickOracle oracle(probe);
    Observed observed(probe);
    WindowRules rules(probe);
    RandomPupil pupil(kSeed, probe);
    // QTest remembers held buttons across windows: a failed run must not leave them down for the
    // tests after it.
    const std::unique_ptr<RandomPupil, void (*)(RandomPupil*)> letGo(&pupil,
                                                                     [](RandomPupil* p) {
                                                                         p->letGo();
                                                                     });
    std::deque<std::string> recent;

    const auto check = [&](const PupilAction& action,
                           const QWidget* focusBefore) -> std::optional<std::string> {
        if (guard.closeTried())
            return "the window was asked to close";
        if (auto broken = rules.check(observed.restarted))
            return broken;
        if (auto wrong = compareClicks(oracle.takeClicks(), observed.reported))
            return wrong;
        if (action.focusMove != PupilAction::FocusMove::None &&
            window->focusWidget() != afterFocusMove(probe, focusBefore, action.focusMove))
            return "the focus went from " + nameOf(focusBefore) + " to " +
                   nameOf(window->focusWidget());
        return compareWithModel(probe, observed.model, observed.helpShown);
    };

    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= kActions + 1; ++i) {
        observed.nextAction();
        const QWidget* focusBefore = window->focusWidget();
        PupilAction action;
        if (i <= kActions) {
            action = pupil.act();
        } else {
            pupil.letGo();
            action.text = "let go of every button and key";
        }
        recent.push_back("  " + std::to_string(i) + ". " + action.text);
        if (recent.size() > kRecentActions)
            recent.pop_front();
        if (auto broken = check(action, focusBefore)) {
            std::string last;
            for (const std::string& line : recent)
                last += line + "\n";
            FAIL() << "seed " << kSeed << ", action " << i << " (" << action.text
                   << "): " << *broken << "\nThe last actions:\n"
                   << last;
        }
    }
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    std::cout << "seed " << kSeed << ": " << kActions << " actions, " << oracle.windowEvents()
              << " mouse and key events reached the window in " << seconds << " s; "
              << observed.cellClicks << " cell clicks, " << observed.restarts << " restarts, "
              << "help opened " << observed.helpOpened << " and closed " << observed.helpClosed
              << " times; counts ended at " << open.drill->game().doneCount() << " and "
              << open.drill->game().errorCount() << "\n";
    // Each of these must have happened often, or the run proved little.
    EXPECT_GT(observed.cellClicks, 500);
    EXPECT_GT(observed.restarts, 20);
    EXPECT_GT(observed.helpOpened, 20);
    EXPECT_GT(observed.helpClosed, 20);

    bringToRest(probe);
    EXPECT_FALSE(guard.closeTried());
    EXPECT_EQ(pixelDifference(window->grab().toImage(), reference), "")
        << "after Повторить the window does not look as a fresh one";
}

}  // namespace
