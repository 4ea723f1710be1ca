// The process's own figures on Linux: the thread's processor time, and its
// resident memory from /proc and getrusage.
#include "bench/bench_common.h"

#include <QFile>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {
namespace {
qint64 threadCpuNs() {
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
}  // namespace

void CpuTimer::start() { start_ = threadCpuNs(); }

qint64 CpuTimer::nsecsElapsed() const { return threadCpuNs() - start_; }

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

qint64 peakResidentBytes() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

}  // namespace bench
