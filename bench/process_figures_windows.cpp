// The process's own figures on Windows: a stopwatch, and the working set, now
// and at its largest.
#include "bench/bench_common.h"

#include <windows.h>
#include <psapi.h>

namespace bench {
namespace {

// Windows counts a thread's processor time in whole clock ticks (about 15 ms,
// 10 ms under Wine), too coarse for reads of a few milliseconds: the
// stopwatch here is the performance counter, wall time.
qint64 counterNs() {
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return qint64(double(now.QuadPart) * 1e9 / double(frequency.QuadPart));
}

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

}  // namespace

void CpuTimer::start() { start_ = counterNs(); }

qint64 CpuTimer::nsecsElapsed() const { return counterNs() - start_; }

qint64 residentBytes() { return qint64(memoryCounters().WorkingSetSize); }

qint64 peakResidentBytes() { return qint64(memoryCounters().PeakWorkingSetSize); }

}  // namespace bench
