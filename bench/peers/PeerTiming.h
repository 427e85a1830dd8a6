#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// Side-by-side timing of our code and a peer library on the same input, interleaved in
// one loop and measured in thread CPU time, so that the ratio is fair under a shared
// machine's load.
class PeerTiming {
public:
    template <typename Work>
    void TimeOurs(Work&& work)
    {
        ours += Timed(work);
    }
    template <typename Work>
    void TimePeer(Work&& work)
    {
        peer += Timed(work);
    }
    // Milliseconds per iteration of each side and ours / peer.
    void Report(benchmark::State& state, const char* peerName) const
    {
        const double n = static_cast<double>(state.iterations());
        state.counters["ours_ms"] = ours * 1e3 / n;
        state.counters[std::string(peerName) + "_ms"] = peer * 1e3 / n;
        state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    }

    // Seconds our side took in all.
    double Ours() const { return ours; }

private:
    static double ThreadSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    template <typename Work>
    static double Timed(Work& work)
    {
        const double start = ThreadSeconds();
        work();
        return ThreadSeconds() - start;
    }

    double ours = 0;
    double peer = 0;
};
