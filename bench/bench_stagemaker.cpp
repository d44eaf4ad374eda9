// The daily stage is made on the frame thread when the game screen opens it: its cost per
// weekday (Monday the gentlest, Sunday the hardest), over a run of dates.
#include "core/stagemaker/DailyStage.h"

#include <benchmark/benchmark.h>

namespace {

void MakeDailyStage(benchmark::State& state) {
    // 2027-01-04 is a Monday; each iteration takes the same weekday a week further on.
    const int monday = Stages::CalendarDay{2027, 1, 4}.Number();
    int week = 0;
    for (auto _ : state) {
        const auto day =
            Stages::CalendarDay::FromNumber(monday + static_cast<int>(state.range(0)) + 7 * (week++ % 52));
        benchmark::DoNotOptimize(Stages::DailyStage::Make(day));
    }
}
BENCHMARK(MakeDailyStage)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace
