// The player table, side by side in one run:
// - lookups: PlayerTable::GetRow over a table of 100 rows and one of 10,000
//   rows (each lookup must be one map look-up, so the cost stays flat: the
//   ratio of the two should stay near 1);
// - loading: PlayerTable::Load of 10,000 rows (24 columns, both maps)
//   against splitting the same text into columns alone through the same
//   reader (the floor; target within 3x), and against a plain memchr split
//   for reference.
// Run in a release build; with --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/TextTableReader.h"
#include "PeerRatioReporter.h"

namespace
{
constexpr int kPlayerBenchLoadRows = 10000;

// `rows` player rows of 24 columns; every third row shares its person with
// the row before (several cards of one person).
std::string PlayerBenchText(int rows)
{
    std::string text;
    text.reserve(static_cast<size_t>(rows) * 120);
    for (int i = 0; i < rows; ++i)
    {
        const int id = 100001 + i;
        const int person = 1 + i - i / 3;
        text += std::to_string(id);
        for (int k = 1; k < 24; ++k)
        {
            text += '\t';
            if (k == 4)
                text += std::to_string(person);
            else if (k == 8)
                text += "Player " + std::to_string(id);
            else if (k >= 18 && k <= 21)
                text += "t" + std::to_string(k);
            else
                text += std::to_string((id * 7 + k * 13) % 1000);
        }
        text += '\n';
    }
    return text;
}

void PlayerBenchLoad(DataTableTesting::ScopedTableAssets& assets, int rows)
{
    assets.Set(Game::PlayerTable::kAssetName, PlayerBenchText(rows));
    Game::PlayerTable::get_Instance()->Unload();
    Game::PlayerTable::get_Instance()->Load();
}

void PlayerBenchGetRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    DataTableTesting::ScopedTableAssets assets;
    PlayerBenchLoad(assets, rows);
    if (Game::PlayerTable::get_Count() != rows)
        state.SkipWithError("the table did not load");
    // The same 100 ids in both tables (spread over the larger one).
    std::vector<int32_t> ids;
    for (int i = 0; i < 100; ++i)
        ids.push_back(100001 + (i * (rows / 100)));
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Game::PlayerTable::GetRow(ids[next]));
        next = next + 1 == ids.size() ? 0 : next + 1;
    }
    Game::PlayerTable::get_Instance()->Unload();
}

void PlayerBenchLoadTable(benchmark::State& state)
{
    DataTableTesting::ScopedTableAssets assets;
    assets.Set(Game::PlayerTable::kAssetName, PlayerBenchText(kPlayerBenchLoadRows));
    Game::PlayerTable* table = Game::PlayerTable::get_Instance();
    for (auto _ : state)
    {
        table->Unload();
        if (!table->Load() || Game::PlayerTable::get_Count() != kPlayerBenchLoadRows)
            state.SkipWithError("the table did not load");
    }
    table->Unload();
    state.SetItemsProcessed(state.iterations() * kPlayerBenchLoadRows);
}

void PlayerBenchReaderSplit(benchmark::State& state)
{
    DataTableTesting::ScopedTableAssets assets;
    assets.Set(Game::PlayerTable::kAssetName, PlayerBenchText(kPlayerBenchLoadRows));
    for (auto _ : state)
    {
        Game::TextTableReader* reader = ScriptNew<Game::TextTableReader>();
        if (!reader->Open(ScriptingStringNew("Bench"), ScriptingStringNew(Game::PlayerTable::kAssetName)))
            state.SkipWithError("no asset");
        ScriptingListOf<ScriptingStringPtr>* columns = nullptr;
        int read = 0;
        while (reader->ReadRow(columns))
            read += columns->m_Size > 0 ? 1 : 0;
        reader->Close();
        if (read != kPlayerBenchLoadRows)
            state.SkipWithError("short read");
    }
    state.SetItemsProcessed(state.iterations() * kPlayerBenchLoadRows);
}

void PlayerBenchPlainSplit(benchmark::State& state)
{
    const std::string text = PlayerBenchText(kPlayerBenchLoadRows);
    std::vector<std::string_view> columns;
    for (auto _ : state)
    {
        const char* p = text.data();
        const char* end = p + text.size();
        int read = 0;
        while (p < end)
        {
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (lineEnd == nullptr)
                lineEnd = end;
            columns.clear();
            for (const char* c = p;;)
            {
                const char* cut = static_cast<const char*>(std::memchr(c, '\t', static_cast<size_t>(lineEnd - c)));
                columns.emplace_back(c, static_cast<size_t>((cut != nullptr ? cut : lineEnd) - c));
                if (cut == nullptr)
                    break;
                c = cut + 1;
            }
            benchmark::DoNotOptimize(columns.data());
            ++read;
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * kPlayerBenchLoadRows);
}

BENCHMARK(PlayerBenchGetRow)->Name("Nuvex/GetRow")->Arg(10000);
BENCHMARK(PlayerBenchGetRow)->Name("Peer/GetRow")->Arg(100);
BENCHMARK(PlayerBenchLoadTable)->Name("Nuvex/Load10000")->Unit(benchmark::kMillisecond);
BENCHMARK(PlayerBenchReaderSplit)->Name("Peer/Load10000")->Unit(benchmark::kMillisecond);
BENCHMARK(PlayerBenchLoadTable)->Name("Nuvex/Load10000VsMemchr")->Unit(benchmark::kMillisecond);
BENCHMARK(PlayerBenchPlainSplit)->Name("Peer/Load10000VsMemchr")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "ours/peer";
    options.nameWidth = 24;
    options.byFunctionName = true;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nGetRow: 10,000-row table / 100-row table (flat cost: near 1)\n"
                "Load10000: PlayerTable::Load / the reader's column split alone (target: at most 3)\n"
                "Load10000VsMemchr: PlayerTable::Load / a plain memchr split (reference)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
