// The console reporter of the benchmarks that run the engine and its peer
// library side by side: benchmarks named "Nuvex/<work>" are paired with
// "Peer/<work>" (or another peer prefix) and, after the usual table, the
// engine/peer time ratio of each pair is printed. With repetitions only the
// medians count.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace BenchSupport
{
struct PeerRatioOptions
{
    const char* peerPrefix = "Peer/";
    const char* ratioLabel = "engine/peer";
    int nameWidth = 28;
    // Pair by function name only (arguments dropped), and fall back to the
    // peer of the first name segment: "Nuvex/A/B" against "Peer/A".
    bool byFunctionName = false;
    // Keep every run's CPU time instead of the medians' real time.
    bool cpuTime = false;
};

class PeerRatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit PeerRatioReporter(PeerRatioOptions options = {}) : m_Options(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (m_Options.cpuTime)
            {
                m_Times[run.benchmark_name()] = run.GetAdjustedCPUTime();
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = m_Options.byFunctionName ? run.run_name.function_name : run.run_name.str();
            m_Times[name] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const
    {
        const std::string engine = "Nuvex/";
        for (const auto& [name, time] : m_Times)
        {
            if (name.rfind(engine, 0) != 0)
                continue;
            const std::string work = name.substr(engine.size());
            auto peer = m_Times.find(m_Options.peerPrefix + work);
            if (peer == m_Times.end() && m_Options.byFunctionName)
                peer = m_Times.find(m_Options.peerPrefix + work.substr(0, work.find('/')));
            if (peer != m_Times.end() && peer->second > 0)
            {
                const std::string shown = work.substr(0, work.find("/repeats"));
                std::printf("%-*s %s = %.2f\n", m_Options.nameWidth, shown.c_str(), m_Options.ratioLabel,
                            time / peer->second);
            }
        }
    }

    // Medians (or CPU times) by benchmark name, in each benchmark's unit.
    const std::map<std::string, double>& Times() const { return m_Times; }

private:
    PeerRatioOptions m_Options;
    std::map<std::string, double> m_Times;
};
} // namespace BenchSupport
