// Runs the benchmarks, prints their medians against the targets, and fails if a target is missed.

#include "Bench.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace ZEL::Benchmarks {
namespace {

struct Target {
    const char* work;
    const char* measured;
    const char* baseline; ///< The figure is the ratio to this benchmark; null if it stands alone.
    double limit;
};

// The names must equal those under which the benchmarks are registered, because results are looked
// up by them. In the rows that compare two model sizes both figures are per step: equal cost gives
// a ratio of 1, while cost that grows in proportion to the model would give about 100.
constexpr auto targets = std::to_array<Target>({
    {"set and get six components, against a hash map", "componentsInLoad", "componentsInMap", 1.5},
    {"heap allocations in doing so", "allocationsForComponents", nullptr, 0},
    {"setTimes and getTimes, against two vector copies", "timesInTable", "timesInVector", 1.5},
    {"create, at 100,000 against 1,000", "create/large", "create/small", 3},
    {"open by name, likewise", "openByName/large", "openByName/small", 3},
    {"upgrade a scalar load, likewise", "upgradeScalarLoad/large", "upgradeScalarLoad/small", 3},
    {"upgrade a frequency table, likewise", "upgradeFrequencyTable/large", "upgradeFrequencyTable/small", 3},
    {"addEnforcedDisplacement, likewise", "addEnforcedDisplacement/large", "addEnforcedDisplacement/small", 3},
    {"addRegion, likewise", "addRegion/large", "addRegion/small", 3},
    {"delete a model of listed regions, likewise", "deleteModel/large", "deleteModel/small", 5},
    {"hasChildren, likewise", "hasChildren/large", "hasChildren/small", 3},
    {"setNameWithCount, likewise", "setNameWithCount/large", "setNameWithCount/small", 3},
    {"heap bytes per ForceMoment, at 100,000", "heapPerLoad", nullptr, 1500},
});

// Takes the place of the library's console output and keeps one number per benchmark for the table
// printed at the end.
class Medians final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        // The context goes to the error stream, which leaves standard output to the table.
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Medians are reported only for repeated benchmarks. With repetitions overridden to 1
            // there are none, and all targets count as missed.
            if (run.aggregate_name != "median")
                continue;
            const auto counter = run.counters.find(figure);
            // The function name leaves out suffixes such as "/iterations:1", so "create/large" is
            // found as it was registered. A reported figure takes precedence over the time per
            // iteration.
            medians_[run.run_name.function_name] =
                counter != run.counters.end() ? counter->second.value : run.GetAdjustedRealTime();
        }
    }

    /// Not a number, which meets no target, if the benchmark failed or did not run.
    double of(const std::string& name) const {
        const auto found = medians_.find(name);
        return found != medians_.end() ? found->second : std::nan("");
    }

private:
    std::map<std::string, double> medians_;
};

bool printTargets(const Medians& medians) {
    bool allMet = true;
    std::printf("\n%-50s %9s %7s\n", "work", "median", "limit");
    for (const Target& target : targets) {
        const double measured = medians.of(target.measured);
        // For example, 30 ns against a baseline of 20 ns gives 1.5, which still meets a limit of
        // 1.5. If either side is not a number, so is the ratio.
        const double value = target.baseline != nullptr ? measured / medians.of(target.baseline) : measured;
        // Comparisons with a value that is not a number are false, so a missing result is a miss.
        // Testing for `value > limit` instead would let it pass.
        const bool met = value <= target.limit;
        allMet = allMet && met;
        std::printf("%-50s %9.2f %7g  %s", target.work, value, target.limit, met ? "met" : "MISSED");
        if (target.baseline != nullptr)
            std::printf("  (%.0f ns against %.0f ns)", measured, medians.of(target.baseline));
        std::printf("\n");
    }
    return allMet;
}

} // namespace
} // namespace ZEL::Benchmarks

int main(int argc, char** argv) {
    // Interleaved, so that a busy spell of the machine hits both sides of a ratio. The command line can override.
    std::vector<std::string> defaults{"--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true",
                                      "--benchmark_min_time=0.2"};
    std::vector<char*> arguments(argv, argv + argc);
    // Inserted straight after the program name, the defaults come before the user's options, and
    // the last setting of a flag wins. The pointers lead into `defaults`, which must therefore
    // outlive the call of Initialize.
    for (std::string& option : defaults)
        arguments.insert(arguments.begin() + 1, option.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    ZEL::Benchmarks::Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();
    // The exit status lets a script or a build notice a missed target.
    return ZEL::Benchmarks::printTargets(medians) ? 0 : 1;
}
