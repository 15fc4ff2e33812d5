// A click, from the mouse event on the window to the repainted window, against a click on the
// bare window that changes its label. Each measured click starts from the state a pupil would be
// in: a match or a miss right after choosing a task, a restart after a match and a miss.
#include "bare_window.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/score_column.h"
#include "desktop/appearance/colours.h"
#include "exercise/card_set.h"
#include "drill_window.h"
#include "paired_samples.h"
#include "shown_window.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

class ClickFixture {
public:
    ClickFixture()
    {
        shown_ = showAndSettle(window_) && showAndSettle(bare_);
        bareAt_ = bare_.label()->geometry().center();
    }

    bool shown() const { return shown_; }
    const MatchingGame& game() const { return window_.game(); }

    void cell(const BoardCell* cell)
    {
        const auto& widget = window_.board()->widgetFor(*cell);
        // Away from the text, as a pupil often hits it.
        clickAndRepaint(window_, widget.mapTo(&window_, QPoint(10, 85)));
    }
    void repeat()
    {
        const QPushButton* button = window_.scoreColumn()->repeatButton();
        clickAndRepaint(window_, button->mapTo(&window_, button->rect().center()));
    }
    void bare() { clickAndRepaint(bare_, bareAt_); }

    // Whether the window as it is on screen (offscreen: its backing store, nothing is painted
    // here) shows the cell in the colour: proof that a click was timed up to its repaint.
    bool shows(const BoardCell* cell, ColourRole colour) const
    {
        const QImage image = window_.screen()->grabWindow(window_.winId()).toImage();
        const QPoint corner = window_.board()->widgetFor(*cell).mapTo(&window_, QPoint(5, 90));
        return image.pixelColor(corner) == colourOf(colour);
    }

private:
    DrillWindow window_;
    BareWindow bare_;
    QPoint bareAt_;
    bool shown_ = false;
};

// The fixture outlives single benchmarks: windows are shown once.
ClickFixture& fixture()
{
    static auto* fixture = new ClickFixture;
    return *fixture;
}

template <typename Prepare, typename Measure, typename Check>
void runClick(benchmark::State& state, Prepare prepare, Measure measure, Check check)
{
    ClickFixture& f = fixture();
    if (!f.shown()) {
        state.SkipWithError("the windows did not show");
        return;
    }
    prepare();
    measure();
    if (!check()) {
        state.SkipWithError("the click did not have its effect on the window's image");
        return;
    }
    PairedSamples samples;
    samples.run(
        state, [] {}, [&] { f.bare(); }, prepare, measure);
}

const BoardCell* find(CellRole role, PairTag tag)
{
    const auto cells = CardSet::cells();
    const auto it = std::ranges::find_if(cells, [role, tag](const BoardCell& cell) {
        return cell.role == role && cell.tag == tag;
    });
    return it == cells.end() ? nullptr : &*it;
}
const BoardCell* task(PairTag tag) { return find(CellRole::Task, tag); }
const BoardCell* answer(PairTag tag) { return find(CellRole::Answer, tag); }

void BM_ClickMatch(benchmark::State& state)
{
    ClickFixture& f = fixture();
    runClick(
        state,
        [&] {
            f.repeat();
            f.cell(task(1));
        },
        [&] { f.cell(answer(1)); },
        [&] {
            return f.game().doneCount() == 1 && f.shows(task(1), ColourRole::AnswerFace) &&
                   f.shows(answer(1), ColourRole::TaskFace);
        });
}

void BM_ClickMiss(benchmark::State& state)
{
    ClickFixture& f = fixture();
    runClick(
        state,
        [&] {
            f.repeat();
            f.cell(task(1));
        },
        [&] { f.cell(answer(2)); },
        [&] { return f.game().errorCount() == 1 && f.shows(answer(2), ColourRole::Wrong); });
}

void BM_ClickRestart(benchmark::State& state)
{
    ClickFixture& f = fixture();
    runClick(
        state,
        [&] {
            f.cell(task(1));
            f.cell(answer(1));
            f.cell(task(2));
            f.cell(answer(3));
        },
        [&] { f.repeat(); },
        [&] {
            return f.game().doneCount() == 0 && f.game().errorCount() == 0 &&
                   f.shows(task(1), ColourRole::TaskFace) &&
                   f.shows(answer(1), ColourRole::AnswerFace) &&
                   f.shows(answer(3), ColourRole::AnswerFace);
        });
}

BENCHMARK(BM_ClickMatch)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickMiss)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickRestart)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
