#pragma once

// Goal ratios computed inside a benchmark: two sides doing the same work are
// run one after the other in every iteration (interleaved, so that a busy
// moment of the machine hits both alike) and timed on the thread's CPU clock
// (time spent waiting for other processes is not counted). The ratio of the
// two sides' total times is set as a counter, beside each side's time per
// call; with --benchmark_repetitions the library adds mean, median, stddev
// and cv of every counter over the repetitions.

#include <benchmark/benchmark.h>

#include <time.h>
#include <string>

namespace hp::bench {

inline double thread_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Interleaved {
    double a_seconds = 0, b_seconds = 0;
    long long calls = 0;
    double ratio() const { return b_seconds > 0 ? a_seconds / b_seconds : 0; }
    double a_us() const { return calls ? a_seconds * 1e6 / static_cast<double>(calls) : 0; }
    double b_us() const { return calls ? b_seconds * 1e6 / static_cast<double>(calls) : 0; }
};

// Calls a() and then b() once per benchmark iteration and sets the counters
// `ratio_name` (a's time / b's time), `ratio_name`_a_us and _b_us (per call).
template <class A, class B>
Interleaved interleave(benchmark::State& state, const std::string& ratio_name, A&& a, B&& b) {
    Interleaved r;
    for (auto _ : state) {
        const double t0 = thread_seconds();
        a();
        const double t1 = thread_seconds();
        b();
        const double t2 = thread_seconds();
        r.a_seconds += t1 - t0;
        r.b_seconds += t2 - t1;
        ++r.calls;
    }
    state.counters[ratio_name] = r.ratio();
    state.counters[ratio_name + "_a_us"] = r.a_us();
    state.counters[ratio_name + "_b_us"] = r.b_us();
    return r;
}

// Reading the thread's CPU clock is a system call: half a microsecond or more
// on a virtual machine, and each timed interval holds about one reading's
// worth of it. For sides of a few microseconds that is no longer small and
// pulls the ratio towards 1. NetTimer times the two sides in turn as
// interleave() does and, after every pair, an empty interval as well; each
// side's time less the empty intervals' is its own.
struct NetTimer {
    double a_seconds = 0, b_seconds = 0, empty_seconds = 0;
    long long calls = 0;

    template <class A, class B>
    void round(A&& a, B&& b) {
        const double t0 = thread_seconds();
        a();
        const double t1 = thread_seconds();
        b();
        const double t2 = thread_seconds();
        const double t3 = thread_seconds();
        a_seconds += t1 - t0;
        b_seconds += t2 - t1;
        empty_seconds += t3 - t2;
        ++calls;
    }
    double a_net() const { return a_seconds - empty_seconds; }
    double b_net() const { return b_seconds - empty_seconds; }
    double ratio() const { return b_net() > 0 ? a_net() / b_net() : 0; }
    double per_call_us(double seconds) const {
        return calls ? seconds * 1e6 / static_cast<double>(calls) : 0;
    }
};

// interleave() with the clock's cost taken out (NetTimer): sets `ratio_name`,
// `ratio_name`_a_us and _b_us (per call, net) and clock_read_us (the cost
// taken out of each call).
template <class A, class B>
NetTimer interleave_net(benchmark::State& state, const std::string& ratio_name, A&& a, B&& b) {
    NetTimer r;
    for (auto _ : state) r.round(a, b);
    state.counters[ratio_name] = r.ratio();
    state.counters[ratio_name + "_a_us"] = r.per_call_us(r.a_net());
    state.counters[ratio_name + "_b_us"] = r.per_call_us(r.b_net());
    state.counters["clock_read_us"] = r.per_call_us(r.empty_seconds);
    return r;
}

}  // namespace hp::bench
