// The focus ring of the keyboard play, measured on the rendered window: on every colour a cell
// takes and on the four push buttons, under the desktop palettes that change those colours, the
// ring is at least two pixels wide and stands out from the colours on both sides of it by at
// least 3 : 1 (WCAG's figure for a focus indicator). Started plainly, a focused button is the
// style's alone.
#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "desktop_palette.h"
#include "exercise/card_set.h"
#include "desktop/appearance/colours.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"
#include "controls/wrapped_text.h"
#include "measured_contrast.h"
#include "play/switch_scanning.h"
#include "shown_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using MeasuredContrast::contrast;

constexpr double kRingContrast = 3.0;
constexpr int kRingWidth = 2;

struct PaletteCase {
    const char* name;
    QRgb window;  // 0, 0, 0: the palette the program started with
    QRgb button;
    QRgb text;
};

void PrintTo(const PaletteCase& c, std::ostream* out) { *out << c.name; }

constexpr PaletteCase kPalettes[] = {
    {"reference", 0, 0, 0},
    {"dark theme", 0x353535, 0x353535, 0xEEEEEC},
    {"high contrast white on black", 0x000000, 0x000000, 0xFFFFFF},
    {"light theme with dark grey text", 0xF6F5F4, 0xF6F5F4, 0x2E3436},
    {"dark buttons with black text", 0xEFEFEF, 0x5E5C5B, 0x000000},
};

const QPalette& startPalette() { return DesktopPalette::start(); }

QPalette paletteOf(const PaletteCase& c) { return DesktopPalette::of(c.window, c.button, c.text); }

std::string hex(QRgb rgb)
{
    std::ostringstream out;
    out << '#' << std::hex << (rgb & 0xFFFFFFu);
    return out.str();
}

class FocusRingTest : public ::testing::TestWithParam<PaletteCase> {
protected:
    static void SetUpTestSuite() { startPalette(); }
    void SetUp() override
    {
        QApplication::setPalette(paletteOf(GetParam()));
        open_ = shownWindow(StartOptions{.keyboard = true});
        window_ = open_.window.get();
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override
    {
        open_ = {};
        window_ = nullptr;
        QApplication::setPalette(startPalette());
    }

    BoardCellWidget& cell(const BoardCell& cell) const { return window_->board()->widgetFor(cell); }

    QImage render(QWidget* focus) const
    {
        focus->setFocus(Qt::TabFocusReason);
        QTest::mouseMove(window_->windowHandle(), QPoint(2, 2));
        return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Walks in from the cell's edge along one line (from, step) and checks the ring it crosses:
    // the pixels the focus changed. Returns what is wrong, empty if nothing is.
    static std::string checkSide(const QImage& focused, const QImage& plain, QPoint from,
                                 QPoint step, int depth, const char* side)
    {
        std::vector<QPoint> line;
        line.reserve(static_cast<std::size_t>(depth));
        for (int i = 0; i < depth; ++i)
            line.push_back(from + step * i);
        int begin = -1;
        int end = -1;
        for (int i = 0; i < depth; ++i) {
            if (focused.pixel(line[i]) != plain.pixel(line[i])) {
                if (begin < 0)
                    begin = i;
                end = i + 1;
            }
        }
        std::ostringstream wrong;
        if (begin < 0)
            return std::string(side) + ": no ring";
        if (begin == 0 || end == depth)
            return std::string(side) + ": the ring is not inside the cell";
        if (end - begin < kRingWidth)
            wrong << side << ": ring " << (end - begin) << " px wide; ";
        const QRgb outside = focused.pixel(line[begin - 1]);
        const QRgb inside = focused.pixel(line[end]);
        for (int i = begin; i < end; ++i) {
            const QRgb ring = focused.pixel(line[i]);
            for (const QRgb beside : {outside, inside, plain.pixel(line[i])}) {
                if (contrast(ring, beside) < kRingContrast) {
                    wrong << side << ": ring " << hex(ring) << " beside " << hex(beside) << " "
                          << contrast(ring, beside) << " : 1; ";
                    return wrong.str();
                }
            }
        }
        return wrong.str();
    }

    // The ring of the cell, on all four sides, away from its text.
    void expectPlainRing(BoardCellWidget& cell, const char* what)
    {
        const QImage focused = render(&cell);
        ASSERT_TRUE(cell.hasFocus()) << what;
        const QImage plain = render(window_->scoreColumn()->helpButton());
        const QRect r(cell.mapTo(window_, QPoint(0, 0)), cell.size());
        const int depth = std::min(r.width(), r.height()) / 4;
        const int across = r.height() / 4;
        const int along = r.width() / 4;
        std::string wrong;
        wrong += checkSide(focused, plain, {r.left(), r.top() + across}, {1, 0}, depth, "left");
        wrong += checkSide(focused, plain, {r.right(), r.top() + across}, {-1, 0}, depth, "right");
        wrong += checkSide(focused, plain, {r.left() + along, r.top()}, {0, 1}, depth, "top");
        wrong += checkSide(focused, plain, {r.left() + along, r.bottom()}, {0, -1}, depth,
                           "bottom");
        EXPECT_EQ(wrong, "") << what;
    }

    // The ring of a push button on all four sides, walking in from a few pixels outside it (the
    // frame it stands on) across its edge to its face, away from the caption; `plainFocus` takes
    // the focus for the picture without the ring. Only the outermost pixels the focus changed
    // count as the ring: the style's own focus marks further in are not the ring.
    void expectPlainButtonRing(QWidget& button, QWidget& plainFocus, const char* what)
    {
        const QImage focused = render(&button);
        ASSERT_TRUE(button.hasFocus()) << what;
        const QImage plain = render(&plainFocus);
        ASSERT_TRUE(plainFocus.hasFocus()) << what;
        const QRect r(button.mapTo(window_, QPoint(0, 0)), button.size());
        ASSERT_TRUE(window_->rect().contains(r.adjusted(-kOutside, -kOutside, kOutside, kOutside)))
            << what;
        const int depth = kOutside + std::min(r.width(), r.height()) / 4;
        const int across = r.height() / 4;
        const int along = std::min(r.width() / 4, 8);
        std::string wrong;
        wrong += checkButtonSide(focused, plain, {r.left() - kOutside, r.top() + across}, {1, 0},
                                 depth, "left");
        wrong += checkButtonSide(focused, plain, {r.right() + kOutside, r.top() + across},
                                 {-1, 0}, depth, "right");
        wrong += checkButtonSide(focused, plain, {r.left() + along, r.top() - kOutside}, {0, 1},
                                 depth, "top");
        wrong += checkButtonSide(focused, plain, {r.left() + along, r.bottom() + kOutside},
                                 {0, -1}, depth, "bottom");
        EXPECT_EQ(wrong, "") << what;
    }

    // Walks along one line (from, step), from the frame outside the button across its edge, and
    // checks the ring it crosses. The style's own focus marks (a tinted face, a faint outline) are
    // changes too, so the ring is the band, from the first pixel the focus changed, of pixels that
    // the focus changed plainly (by 3 : 1). Returns what is wrong, empty if nothing is.
    static std::string checkButtonSide(const QImage& focused, const QImage& plain, QPoint from,
                                       QPoint step, int depth, const char* side)
    {
        const auto at = [&](const QImage& image, int i) { return image.pixel(from + step * i); };
        int begin = 0;
        while (begin < depth && at(focused, begin) == at(plain, begin))
            ++begin;
        if (begin == depth)
            return std::string(side) + ": no ring; ";
        if (begin < kOutside)
            return std::string(side) + ": the ring is outside the button; ";
        int end = begin;
        while (end < depth && contrast(at(focused, end), at(plain, end)) >= kRingContrast)
            ++end;
        std::ostringstream wrong;
        if (end == begin) {
            wrong << side << ": ring " << hex(at(focused, begin)) << " where "
                  << hex(at(plain, begin)) << " was, "
                  << contrast(at(focused, begin), at(plain, begin)) << " : 1; ";
            return wrong.str();
        }
        if (end == depth)
            return std::string(side) + ": the ring does not end on the button; ";
        if (end - begin < kRingWidth)
            wrong << side << ": ring " << (end - begin) << " px wide; ";
        const QRgb outside = at(focused, begin - 1);
        const QRgb inside = at(focused, end);
        for (int i = begin; i < end; ++i) {
            const QRgb ring = at(focused, i);
            for (const QRgb beside : {outside, inside}) {
                if (contrast(ring, beside) < kRingContrast) {
                    wrong << side << ": ring " << hex(ring) << " beside " << hex(beside) << " "
                          << contrast(ring, beside) << " : 1; ";
                    return wrong.str();
                }
            }
        }
        return wrong.str();
    }

    static constexpr int kOutside = 3;
    OpenDrill open_;
    MainWindow* window_ = nullptr;
};

TEST_P(FocusRingTest, PlainOnEveryCellColour)
{
    const BoardCell* blank =
        CardLookup::findIf([](const BoardCell& cell) { return cell.role == CellRole::Blank; });
    ASSERT_NE(blank, nullptr);
    expectPlainRing(cell(*blank), "blank cell (white)");
    expectPlainRing(cell(*CardLookup::taskFor(1)), "task at start (button face)");
    expectPlainRing(cell(*CardLookup::answerFor(1)), "answer at start (inactive caption)");

    // A wrong answer turns red; a right pair swaps the two colours.
    cell(*CardLookup::taskFor(1)).press();
    cell(*CardLookup::answerFor(2)).press();
    ASSERT_EQ(open_.drill->game().colour(*CardLookup::answerFor(2)), ColourRole::Wrong);
    expectPlainRing(cell(*CardLookup::answerFor(2)), "wrong answer (red)");
    cell(*CardLookup::answerFor(1)).press();
    ASSERT_EQ(open_.drill->game().colour(*CardLookup::taskFor(1)), ColourRole::AnswerFace);
    expectPlainRing(cell(*CardLookup::taskFor(1)), "solved task (inactive caption)");
    expectPlainRing(cell(*CardLookup::answerFor(1)), "solved answer (button face)");
}

TEST_P(FocusRingTest, PlainOnEveryButton)
{
    const ScoreColumn& column = *window_->scoreColumn();
    expectPlainButtonRing(*column.helpButton(), *column.repeatButton(), "«?»");
    expectPlainButtonRing(*column.repeatButton(), *column.helpButton(), "«Повторить»");
    expectPlainButtonRing(*column.exitButton(), *column.helpButton(), "«выход»");
    // The help panel open, "закрыть" on it.
    column.helpButton()->click();
    const HelpPanel& panel = *window_->helpPanel();
    ASSERT_TRUE(panel.isShown());
    expectPlainButtonRing(*panel.closeButton(), *panel.helpText(), "«закрыть»");
}

// WCAG 2.4.13 (focus appearance): the pixels the focus changes by 3 : 1 cover at least the area of
// a line two pixels wide round the control (4 (w + h) - 16 pixels), on every cell colour and every
// button.
TEST_P(FocusRingTest, RingCoversATwoPixelPerimeter)
{
    const auto expectArea = [&](QWidget& control, QWidget& elsewhere, const char* what) {
        const QImage focused = render(&control);
        ASSERT_TRUE(control.hasFocus()) << what;
        const QImage plain = render(&elsewhere);
        const QRect r(control.mapTo(window_, QPoint(0, 0)), control.size());
        int changed = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (contrast(focused.pixel(x, y), plain.pixel(x, y)) >= kRingContrast)
                    ++changed;
        const int perimeter = 4 * (r.width() + r.height()) - 16;
        EXPECT_GE(changed, perimeter) << what << ": " << r.width() << "x" << r.height();
    };
    QWidget& help = *window_->scoreColumn()->helpButton();
    const BoardCell* blank =
        CardLookup::findIf([](const BoardCell& cell) { return cell.role == CellRole::Blank; });
    ASSERT_NE(blank, nullptr);
    expectArea(cell(*blank), help, "blank cell (white)");
    expectArea(cell(*CardLookup::taskFor(1)), help, "task (button face)");
    expectArea(cell(*CardLookup::answerFor(1)), help, "answer (inactive caption)");
    cell(*CardLookup::taskFor(1)).press();
    cell(*CardLookup::answerFor(2)).press();
    expectArea(cell(*CardLookup::answerFor(2)), help, "wrong answer (red)");
    const ScoreColumn& column = *window_->scoreColumn();
    expectArea(help, *column.repeatButton(), "«?»");
    expectArea(*column.repeatButton(), help, "«Повторить»");
    expectArea(*column.exitButton(), help, "«выход»");
    column.helpButton()->click();
    expectArea(*window_->helpPanel()->closeButton(), *window_->helpPanel()->helpText(), "«закрыть»");
}

// The chosen task's mark, drawn on a cell of each colour: a solid corner, unlike the ring, whose
// every pixel stands out from the cell's colour by 3 : 1, in the corner clear of the text.
TEST_P(FocusRingTest, ChosenMarkPlainOnEveryCellColour)
{
    const auto expectMark = [&](BoardCellWidget& cell, const char* what) {
        const QImage plain = render(window_->scoreColumn()->helpButton());
        cell.setChosenMark(true);
        const QImage marked = render(window_->scoreColumn()->helpButton());
        cell.setChosenMark(false);
        const QRect r(cell.mapTo(window_, QPoint(0, 0)), cell.size());
        int changed = 0;
        int faint = 0;
        QRect bounds;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (marked.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++changed;
                bounds |= QRect(x, y, 1, 1);
                if (contrast(marked.pixel(x, y), plain.pixel(x, y)) < kRingContrast)
                    ++faint;
            }
        }
        EXPECT_EQ(faint, 0) << what << ": mark pixels under 3 : 1 against the cell";
        // At least a corner of 20 by 20 pixels' half, filled: plain to see from across the room.
        EXPECT_GE(changed, 200) << what;
        // In the top-left quarter, away from the text in the middle and unlike a ring round the
        // whole cell.
        EXPECT_TRUE(QRect(r.topLeft(), r.size() / 2).contains(bounds))
            << what << ": the mark spreads over " << bounds.x() - r.x() << "," << bounds.y() - r.y()
            << " " << bounds.width() << "x" << bounds.height();
    };
    const BoardCell* blank =
        CardLookup::findIf([](const BoardCell& cell) { return cell.role == CellRole::Blank; });
    ASSERT_NE(blank, nullptr);
    expectMark(cell(*blank), "blank cell (white)");
    expectMark(cell(*CardLookup::taskFor(1)), "task at start (button face)");
    expectMark(cell(*CardLookup::answerFor(1)), "answer at start (inactive caption)");
    cell(*CardLookup::taskFor(1)).press();
    cell(*CardLookup::answerFor(2)).press();
    ASSERT_EQ(open_.drill->game().colour(*CardLookup::answerFor(2)), ColourRole::Wrong);
    expectMark(cell(*CardLookup::answerFor(2)), "wrong answer (red)");
    cell(*CardLookup::answerFor(1)).press();
    expectMark(cell(*CardLookup::taskFor(1)), "solved task (inactive caption)");
    expectMark(cell(*CardLookup::answerFor(1)), "solved answer (button face)");
}

INSTANTIATE_TEST_SUITE_P(Palettes, FocusRingTest, ::testing::ValuesIn(kPalettes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Started plainly, the focused "?" is what the style draws: the same pixels as in the window
// with no keyboard-play layer attached at all.
TEST(PlainStartFocusTest, FocusedHelpButtonIsTheStylesAlone)
{
    const auto focusedHelp = [](MainWindow& w) {
        w.scoreColumn()->helpButton()->setFocus(Qt::TabFocusReason);
        QTest::mouseMove(w.windowHandle(), QPoint(2, 2));
        EXPECT_TRUE(w.scoreColumn()->helpButton()->hasFocus());
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QImage bare;
    {
        Drill drill;
        MainWindow layerless(drill);
        layerless.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&layerless));
        layerless.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&layerless));
        bare = focusedHelp(layerless);
    }
    const OpenDrill open = shownWindow();
    MainWindow* plain = open.window.get();
    ASSERT_NE(plain, nullptr);
    const QImage shown = focusedHelp(*plain);
    ASSERT_EQ(shown.size(), bare.size());
    const QRect r(plain->scoreColumn()->helpButton()->mapTo(plain, QPoint(0, 0)),
                  plain->scoreColumn()->helpButton()->size());
    EXPECT_TRUE(shown.copy(r.adjusted(-3, -3, 3, 3)) == bare.copy(r.adjusted(-3, -3, 3, 3)));
    EXPECT_TRUE(shown == bare);
}

}  // namespace

namespace {

QImage picture(MainWindow& window)
{
    QTest::mouseMove(window.windowHandle(), QPoint(2, 2));
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Which cells show the chosen task's mark, read from the window as drawn: the corner in the
// text's colour, just inside the cell's top-left outline.
std::vector<std::string> marked(MainWindow& window)
{
    const QImage image = picture(window);
    const QColor text = colourOf(ColourRole::Text);
    std::vector<std::string> marked;
    for (const BoardCell& cell : CardSet::cells()) {
        const BoardCellWidget& w = window.board()->widgetFor(cell);
        if (image.pixelColor(w.mapTo(&window, QPoint(3, 3))) == text)
            marked.emplace_back(CardLookup::nameOf(cell));
    }
    return marked;
}

void clickCell(MainWindow& window, const BoardCell& cell)
{
    const BoardCellWidget& w = window.board()->widgetFor(cell);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w.mapTo(&window, QPoint(20, 80)));
}

// The mark follows the choice in keyboard play: shown on the task chosen, kept through a miss,
// moved to another task chosen, gone with the match and with «Повторить».
TEST(ChosenMarkTest, ShowsTheChosenTaskUntilItIsMatchedOrTheGameStartsAgain)
{
    const OpenDrill open = shownWindow(StartOptions{.keyboard = true});
    MainWindow* window = open.window.get();
    ASSERT_NE(window, nullptr);
    const auto name = [](const BoardCell* cell) { return std::string(CardLookup::nameOf(*cell)); };
    EXPECT_EQ(marked(*window), std::vector<std::string>{});
    clickCell(*window, *CardLookup::taskFor(1));
    EXPECT_EQ(marked(*window), std::vector{name(CardLookup::taskFor(1))});
    clickCell(*window, *CardLookup::answerFor(2));
    EXPECT_EQ(marked(*window), std::vector{name(CardLookup::taskFor(1))}) << "a miss keeps it";
    clickCell(*window, *CardLookup::taskFor(3));
    EXPECT_EQ(marked(*window), std::vector{name(CardLookup::taskFor(3))});
    clickCell(*window, *CardLookup::answerFor(3));
    EXPECT_EQ(marked(*window), std::vector<std::string>{}) << "matched";
    clickCell(*window, *CardLookup::taskFor(2));
    ASSERT_EQ(marked(*window), std::vector{name(CardLookup::taskFor(2))});
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window->scoreColumn()->repeatButton()->mapTo(
                          window, window->scoreColumn()->repeatButton()->rect().center()));
    EXPECT_EQ(marked(*window), std::vector<std::string>{}) << "«Повторить»";
}

// Started plainly, choosing a task changes no pixel and no cell takes the focus.
TEST(ChosenMarkTest, ThePlainStartShowsNoMark)
{
    const OpenDrill open = shownWindow();
    MainWindow* window = open.window.get();
    ASSERT_NE(window, nullptr);
    const QImage before = picture(*window);
    clickCell(*window, *CardLookup::taskFor(1));
    ASSERT_EQ(open.drill->game().chosenTask(), CardLookup::taskFor(1));
    EXPECT_EQ(marked(*window), std::vector<std::string>{});
    EXPECT_TRUE(picture(*window) == before);
    EXPECT_EQ(qobject_cast<BoardCellWidget*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(window->findChild<SwitchScanning*>(), nullptr) << "no scan, no timer";
}

}  // namespace
