// Reading a 100,000-row table of ten int32 columns through TextTableReader
// into a keyed table, against a plain memchr split and std::from_chars loop
// over the same bytes (the physical limit), in the same run; then the
// start-up load of every table over the packed sample data. After the usual
// table it prints rows per second of both and the reader's time divided by
// the peer's (target: at most 3). On a busy machine run it with
// --benchmark_repetitions=N: the ratio then uses the fastest run of each.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "Game/Data/DataTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/GameBootstrap.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace DataTableBench
{
class WideRow : public ScriptingObject
{
public:
    int32_t m_Values[10];
};
}  // namespace DataTableBench

NUVEX_SCRIPT_CLASS(DataTableBench::WideRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, "DataTableBench", "WideRow");

namespace
{
using DataTableBench::WideRow;

constexpr int kBenchRows = 100000;
constexpr int kBenchColumns = 10;

const std::string& BenchTableBytes()
{
    static const std::string bytes = [] {
        std::string text;
        text.reserve(kBenchRows * 60);
        uint32_t state = 12345;
        for (int row = 0; row < kBenchRows; ++row)
        {
            text += std::to_string(row + 1);
            for (int column = 1; column < kBenchColumns; ++column)
            {
                state = state * 1664525u + 1013904223u;
                text += '\t';
                text += std::to_string(static_cast<int32_t>(state >> 8) - (1 << 23));
            }
            text += '\n';
        }
        return text;
    }();
    return bytes;
}

void DataTableReadKeyed(benchmark::State& state)
{
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("Wide", BenchTableBytes());
    for (auto _ : state)
    {
        Game::DataTableMap* map = Game::DataTables::NewMap();
        const bool loaded = Game::DataTables::LoadRows(ScriptingStringNew("Bench"), ScriptingStringNew("Wide"), [map](Game::TableRow* row) {
            WideRow* r = ScriptNew<WideRow>();
            for (int32_t i = 0; i < kBenchColumns; ++i)
                r->m_Values[i] = Game::DataColumns::Int32(row, i);
            map->Add(r->m_Values[0], r);
        });
        if (!loaded || map->get_Count() != kBenchRows)
            state.SkipWithError("the table did not load");
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * kBenchRows);
}

struct BenchPlainRow
{
    int32_t values[kBenchColumns];
};

void DataTablePlainSplit(benchmark::State& state)
{
    const std::string& bytes = BenchTableBytes();
    std::vector<BenchPlainRow> rows;
    for (auto _ : state)
    {
        rows.clear();
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (p < end)
        {
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (lineEnd == nullptr)
                lineEnd = end;
            BenchPlainRow row{};
            for (int column = 0; column < kBenchColumns && p < lineEnd; ++column)
            {
                const char* cut = static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(lineEnd - p)));
                if (cut == nullptr)
                    cut = lineEnd;
                std::from_chars(p, cut, row.values[column]);
                p = cut + 1;
            }
            rows.push_back(row);
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kBenchRows);
}

void DataTableLoadAllSample(benchmark::State& state)
{
    char pattern[] = "/tmp/nuvex-bench-data-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = pattern;
    const DataBuilder::PackResult packed = DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", folder);
    Game::FolderTextAssetSource source(folder);
    Game::SetTextAssetSource(&source);
    for (auto _ : state)
    {
        Game::GameBootstrap::UnloadTables();
        benchmark::DoNotOptimize(Game::GameBootstrap::LoadTables());
    }
    state.counters["tables"] = packed.tables;
    Game::GameBootstrap::UnloadTables();
    Game::SetTextAssetSource(nullptr);
    std::filesystem::remove_all(folder);
}

BENCHMARK(DataTableReadKeyed)->Unit(benchmark::kMillisecond);
BENCHMARK(DataTablePlainSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(DataTableLoadAllSample)->Unit(benchmark::kMicrosecond);

class DataTableRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const std::string name = run.run_name.str();
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto found = m_Fastest.find(name);
            if (found == m_Fastest.end() || seconds < found->second)
                m_Fastest[name] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        auto ours = m_Fastest.find("DataTableReadKeyed");
        auto peer = m_Fastest.find("DataTablePlainSplit");
        if (ours == m_Fastest.end() || peer == m_Fastest.end() || peer->second <= 0.0)
            return;
        std::printf("\nTextTableReader into a keyed table: %.0f rows/s\n", kBenchRows / ours->second);
        std::printf("memchr split + std::from_chars:     %.0f rows/s\n", kBenchRows / peer->second);
        std::printf("reader time / physical limit time: %.2f (target: at most 3)\n", ours->second / peer->second);
    }

private:
    std::map<std::string, double> m_Fastest;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    DataTableRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
