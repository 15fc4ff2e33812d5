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
        shown_ = ShowAndSettle(window_) && ShowAndSettle(bare_);
        bareAt_ = bare_.label()->geometry().center();
    }

    bool shown() const { return shown_; }
    const MatchingGame& game() const { return window_.game(); }

    void Cell(const BoardCell* cell)
    {
        const auto& widget = window_.board()->widgetFor(*cell);
        // Away from the text, as a pupil often hits it.
        ClickAndRepaint(window_, widget.mapTo(&window_, QPoint(10, 85)));
    }
    void Repeat()
    {
        const QPushButton* button = window_.scoreColumn()->repeatButton();
        ClickAndRepaint(window_, button->mapTo(&window_, button->rect().center()));
    }
    void Bare() { ClickAndRepaint(bare_, bareAt_); }

    // Whether the window as it is on screen (offscreen: its backing store, nothing is painted
    // here) shows the cell in the colour: proof that a click was timed up to its repaint.
    bool Shows(const BoardCell* cell, ColourRole colour) const
    {
        const QImage image = window_.screen()->grabWindow(window_.winId()).toImage();
        const QPoint corner = window_.board()->widgetFor(*cell).mapTo(&window_, QPoint(5, 90));
        return image.pixelColor(corner) == ColourOf(colour);
    }

private:
    DrillWindow window_;
    BareWindow bare_;
    QPoint bareAt_;
    bool shown_ = false;
};

// The fixture outlives single benchmarks: windows are shown once.
ClickFixture& Fixture()
{
    static auto* fixture = new ClickFixture;
    return *fixture;
}

template <typename Prepare, typename Measure, typename Check>
void RunClick(benchmark::State& state, Prepare prepare, Measure measure, Check check)
{
    ClickFixture& f = Fixture();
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
    samples.Run(
        state, [] {}, [&] { f.Bare(); }, prepare, measure);
}

const BoardCell* Find(CellRole role, PairTag tag)
{
    const auto cells = CardSet::Cells();
    const auto it = std::ranges::find_if(cells, [role, tag](const BoardCell& cell) {
        return cell.role == role && cell.tag == tag;
    });
    return it == cells.end() ? nullptr : &*it;
}
const BoardCell* Task(PairTag tag) { return Find(CellRole::Task, tag); }
const BoardCell* Answer(PairTag tag) { return Find(CellRole::Answer, tag); }

void BM_ClickMatch(benchmark::State& state)
{
    ClickFixture& f = Fixture();
    RunClick(
        state,
        [&] {
            f.Repeat();
            f.Cell(Task(1));
        },
        [&] { f.Cell(Answer(1)); },
        [&] {
            return f.game().doneCount() == 1 && f.Shows(Task(1), ColourRole::AnswerFace) &&
                   f.Shows(Answer(1), ColourRole::TaskFace);
        });
}

void BM_ClickMiss(benchmark::State& state)
{
    ClickFixture& f = Fixture();
    RunClick(
        state,
        [&] {
            f.Repeat();
            f.Cell(Task(1));
        },
        [&] { f.Cell(Answer(2)); },
        [&] { return f.game().errorCount() == 1 && f.Shows(Answer(2), ColourRole::Wrong); });
}

void BM_ClickRestart(benchmark::State& state)
{
    ClickFixture& f = Fixture();
    RunClick(
        state,
        [&] {
            f.Cell(Task(1));
            f.Cell(Answer(1));
            f.Cell(Task(2));
            f.Cell(Answer(3));
        },
        [&] { f.Repeat(); },
        [&] {
            return f.game().doneCount() == 0 && f.game().errorCount() == 0 &&
                   f.Shows(Task(1), ColourRole::TaskFace) &&
                   f.Shows(Answer(1), ColourRole::AnswerFace) &&
                   f.Shows(Answer(3), ColourRole::AnswerFace);
        });
}

BENCHMARK(BM_ClickMatch)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickMiss)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickRestart)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
