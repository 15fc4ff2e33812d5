// Building the window and painting its first complete frame into an image, against the same for
// the bare window.
//
// Cold: the first window of a process, right after its QApplication, so fonts, glyphs, the
// style's caches and the owl are loaded on the way; this is what a pupil waits for, less the
// program's loading and the window system (startup.py measures those). Warm: one more window in
// a process that has already drawn one, the work that is done per window.
#include "bare_window.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "desktop/appearance/colours.h"
#include "exercise/card_set.h"
#include "first_frame_child.h"
#include "drill_window.h"
#include "paired_samples.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <type_traits>

namespace {

QImage frameImage()
{
    return {Layout::kClientWidth, Layout::kClientHeight, QImage::Format_ARGB32_Premultiplied};
}

// A frame that misses its children would make the figures meaningless: every cell must show its
// colour.
bool looksComplete(const DrillWindow& window, const QImage& image)
{
    for (const BoardCell& cell : CardSet::cells()) {
        const auto& widget = window.board()->widgetFor(cell);
        const QPoint corner = widget.mapTo(&window, QPoint(5, 90));
        if (image.pixelColor(corner) != colourOf(window.game().colour(cell)))
            return false;
    }
    return true;
}

// Seconds that a fresh window_bench process took to build and render the window, or a negative
// number when the child failed.
double coldFirstFrame(const char* window)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kFirstFrameChildFlag), QString::fromLatin1(window)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

void BM_FirstFrameCold(benchmark::State& state)
{
    bool failed = false;
    auto measure = [&](const char* window) {
        const double seconds = coldFirstFrame(window);
        failed = failed || seconds < 0;
        return seconds;
    };
    PairedSamples samples;
    samples.runTimed(
        state, [&] { return measure("bare"); }, [&] { return measure("kvadreli"); });
    if (failed)
        state.SkipWithError("a child process failed");
}
BENCHMARK(BM_FirstFrameCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_FirstFrameWarm(benchmark::State& state)
{
    QImage image = frameImage();
    {
        DrillWindow window;
        window.render(&image);
        if (!looksComplete(window, image)) {
            state.SkipWithError("the rendered frame does not show the board");
            return;
        }
    }
    std::optional<BareWindow> bare;
    std::optional<DrillWindow> window;
    PairedSamples samples;
    samples.run(
        state, [&] { bare.reset(); },
        [&] {
            bare.emplace();
            bare->render(&image);
        },
        [&] { window.reset(); },
        [&] {
            window.emplace();
            window->render(&image);
        });
}
BENCHMARK(BM_FirstFrameWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

template <typename Window>
double buildAndRender()
{
    QImage image = frameImage();
    const auto start = std::chrono::steady_clock::now();
    Window window;
    window.render(&image);
    const auto end = std::chrono::steady_clock::now();
    if constexpr (std::is_same_v<Window, DrillWindow>) {
        if (!looksComplete(window, image))
            return -1;
    }
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int runFirstFrameChild(const char* window)
{
    double seconds = -1;
    if (std::strcmp(window, "bare") == 0)
        seconds = buildAndRender<BareWindow>();
    else if (std::strcmp(window, "kvadreli") == 0)
        seconds = buildAndRender<DrillWindow>();
    if (seconds < 0)
        return 1;
    std::printf("%.9f\n", seconds);
    return 0;
}
