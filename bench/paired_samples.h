#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Times a subject against its baseline in the same run: every benchmark iteration measures one
// of each, the order swapped every other iteration, so that both see the same machine load and
// the same warm caches. The medians and their ratio go out as counters (subject_us, baseline_us,
// ratio); the iteration time that Google Benchmark reports is the subject's.
class PairedSamples {
public:
    // Each side is prepare() (untimed) and measure() (timed).
    template <typename BasePrepare, typename BaseMeasure, typename SubjPrepare,
              typename SubjMeasure>
    void run(benchmark::State& state, BasePrepare baselinePrepare, BaseMeasure baselineMeasure,
             SubjPrepare subjectPrepare, SubjMeasure subjectMeasure)
    {
        runTimed(
            state, [&] { return time(baselinePrepare, baselineMeasure); },
            [&] { return time(subjectPrepare, subjectMeasure); });
    }

    // Each side is one callable that returns the seconds it measured itself.
    template <typename Baseline, typename Subject>
    void runTimed(benchmark::State& state, Baseline baseline, Subject subject)
    {
        bool baselineFirst = true;
        for (auto _ : state) {
            double seconds = 0;
            if (baselineFirst) {
                baseline_.push_back(baseline());
                seconds = subject();
            } else {
                seconds = subject();
                baseline_.push_back(baseline());
            }
            subject_.push_back(seconds);
            state.SetIterationTime(seconds);
            baselineFirst = !baselineFirst;
        }
        const double subjectMedian = median(subject_);
        const double baselineMedian = median(baseline_);
        state.counters["subject_us"] = subjectMedian * 1e6;
        state.counters["baseline_us"] = baselineMedian * 1e6;
        state.counters["ratio"] = baselineMedian > 0 ? subjectMedian / baselineMedian : 0;
    }

private:
    template <typename Prepare, typename Measure>
    static double time(Prepare& prepare, Measure& measure)
    {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        measure();
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(end - start).count();
    }

    static double median(std::vector<double> samples)
    {
        if (samples.empty())
            return 0;
        const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
        std::nth_element(samples.begin(), middle, samples.end());
        return *middle;
    }

    std::vector<double> baseline_;
    std::vector<double> subject_;
};
