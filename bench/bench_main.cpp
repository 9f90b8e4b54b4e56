// Runs the core and ops benchmarks, then prints the ratios that the goals are
// stated in, all taken from this one run (medians with --benchmark_repetitions):
//   Float_String at most 1.0x the time of the x87 version it replaced and at
//   most 1.3x that of std::to_chars(float); each float operation at most 1.2x
//   its x87 version (flags read, environment reset); no command dearer than a
//   report build. snprintf("%.15Lg") is printed beside them for scale.
// The line "report_build_ns_per_word N" is read by bench/run_benchmarks.sh.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "core/float_settings.h"

namespace {

// The console table as usual, and the wall-clock ns per iteration of each benchmark.
class Summary_Reporter : public benchmark::ConsoleReporter {
  public:
    explicit Summary_Reporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With --benchmark_repetitions the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.str();
            if (!median && medians_.contains(name)) continue;
            if (median) medians_.insert(name);
            const double to_ns = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            ns_[name] = run.GetAdjustedRealTime() * to_ns;
        }
    }

    const std::map<std::string, double>& Ns() const { return ns_; }

  private:
    std::map<std::string, double> ns_;
    std::set<std::string> medians_;
};

void Print_Summary(const std::map<std::string, double>& ns) {
    auto get = [&](const std::string& name) {
        const auto found = ns.find(name);
        return found == ns.end() ? 0.0 : found->second;
    };
    std::printf("\nSummary (ns per call, this run)\n");
    const double mine = get("BM_Float_String");
    const double printf_time = get("BM_Snprintf_Lg15");
    const double to_chars_time = get("BM_To_Chars_Shortest");
    if (mine > 0) std::printf("  Float_String              %8.1f ns\n", mine);
    if (mine > 0 && to_chars_time > 0) {
        std::printf(
            "  std::to_chars(float)      %8.1f ns   Float_String takes %.2fx its time (goal <= "
            "1.3x): %s\n",
            to_chars_time, mine / to_chars_time, mine / to_chars_time <= 1.3 ? "met" : "MISSED");
    }
    // The portable versions beside the x87 ones they replaced (x86-64 builds with tests).
    const double x87_text = get("BM_Float_String_X87");
    if (mine > 0 && x87_text > 0) {
        std::printf(
            "  Float_String, x87 version %8.1f ns   Float_String takes %.2fx its time (goal <= "
            "1.0x): %s\n",
            x87_text, mine / x87_text, mine / x87_text <= 1.0 ? "met" : "MISSED");
    }
    if (mine > 0 && printf_time > 0) {
        std::printf("  snprintf(\"%%.15Lg\")        %8.1f ns   Float_String %.2fx faster\n",
                    printf_time, printf_time / mine);
    }
    for (const auto& [name, time] : ns) {
        if (!name.starts_with("BM_Float_Operation/")) continue;
        const double x87 = get("BM_Float_Operation_X87/" + name.substr(19));
        if (x87 <= 0) continue;
        std::printf("    %-8s portable %7.1f ns, x87 %7.1f ns: %.2fx (goal <= 1.2x): %s\n",
                    name.c_str() + 19, time, x87, time / x87, time / x87 <= 1.2 ? "met" : "MISSED");
    }

    // The Steps text of one word or operation, hardest case first.
    double slowest_steps = 0;
    std::string slowest_name;
    for (const auto& [name, time] : ns) {
        if (!name.starts_with("BM_Steps_") || time <= slowest_steps) continue;
        slowest_steps = time;
        slowest_name = name.substr(3);
    }
    if (slowest_steps > 0) {
        std::printf("  slowest steps: %s at %.1f us (goal < 1000 us): %s\n", slowest_name.c_str(),
                    slowest_steps / 1000, slowest_steps < 1e6 ? "met" : "MISSED");
    }

    const double load = get("BM_Load_Word");
    const double report = get("BM_Report_Build");
    if (report <= 0) return;
    const double report_net = report - load;
    std::printf(
        "  report build per word     %8.1f ns   (load the word %.1f ns + Build_Report %.1f ns)\n",
        report, load, report_net);
    std::printf("report_build_ns_per_word %.3f\n", report);

    bool header = false;
    double worst = 0;
    std::string worst_name;
    for (const auto& [name, time] : ns) {
        if (!name.starts_with("BM_Command/")) continue;
        if (!header) {
            std::printf("  command (net of loading the word)  ns    / Build_Report\n");
            header = true;
        }
        const double net = time - load;
        const double ratio = net / report_net;
        std::printf("    %-10s %12.1f %12.2f\n", name.c_str() + 11, net, ratio);
        if (ratio > worst) {
            worst = ratio;
            worst_name = name.substr(11);
        }
    }
    if (header) {
        std::printf("  dearest command: %s at %.2fx a report build (goal <= 1x): %s\n",
                    worst_name.c_str(), worst, worst <= 1 ? "met" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    vantrel::Establish_Float_Settings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colours only on a terminal, so that a saved run stays plain text.
    Summary_Reporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                    : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Print_Summary(reporter.Ns());
    return 0;
}
