#pragma once

// What the benchmarks share to turn their runs into figures.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <ctime>
#include <vector>

// The median of a list of figures: the middle one, or the mean of the two
// middle ones when the count is even; 0 for no figures.
template <typename Figures> double median(Figures figures) {
    if (figures.empty())
        return 0;
    std::sort(figures.begin(), figures.end());
    const auto n = figures.size();
    return n % 2 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2.0;
}

// A process's peak resident memory (VmHWM) in kB, by default this process's;
// -1 when it cannot be read.
inline qint64 peakMemoryKb(qint64 pid = 0) {
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The processor time this process has used so far, in ms. Other programs on
// a busy machine lengthen the wall clock of a run, but not this.
inline double processCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

inline double wallMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall clock and processor time of a piece of work, in ms.
struct Times {
    double wall = 0;
    double cpu = 0;
};

// The medians of both times over so many runs of work, each run timed on
// its own: work() returns the times of one run.
template <typename Work> Times medianTimes(int runs, Work work) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const Times t = work();
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    return {median(wall), median(cpu)};
}

// The times of one run of work in this process.
template <typename Work> Times timeInProcess(Work work) {
    const double wall0 = wallMs();
    const double cpu0 = processCpuMs();
    work();
    return {wallMs() - wall0, processCpuMs() - cpu0};
}
