// The process's own figures on Windows: the thread's processor time, and its
// working set, now and at its largest.
#include "bench/bench_common.h"

#include <windows.h>
#include <psapi.h>

namespace bench {
namespace {

qint64 hundredsOfNs(const FILETIME &time) { return qint64((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime); }

qint64 threadCpuNs() {
    FILETIME created, ended, kernel, user;
    if (!::GetThreadTimes(::GetCurrentThread(), &created, &ended, &kernel, &user))
        return 0;
    return (hundredsOfNs(kernel) + hundredsOfNs(user)) * 100;
}

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

}  // namespace

void CpuTimer::start() { start_ = threadCpuNs(); }

qint64 CpuTimer::nsecsElapsed() const { return threadCpuNs() - start_; }

qint64 residentBytes() { return qint64(memoryCounters().WorkingSetSize); }

qint64 peakResidentBytes() { return qint64(memoryCounters().PeakWorkingSetSize); }

}  // namespace bench
