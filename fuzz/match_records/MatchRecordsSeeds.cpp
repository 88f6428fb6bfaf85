// Writes the seed corpus of the match_records target into the folder named
// on the command line: record files filed by the store's own dump (an empty
// record, a record with players and plays with and without runners), then a
// few texts in the format's corners (CR LF line ends, a count larger than
// the file, a cut file).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchRecordText.h"
#include "Game/Match/Actors/PlayRecord.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
std::string g_MatchRecordsSeedData;

ScriptingStringPtr MatchRecordsSeedDataFolder()
{
    return ScriptingStringNew(g_MatchRecordsSeedData.c_str());
}

Game::MatchRecord* MatchRecordsSeedRecord(int32_t plays)
{
    auto* record = ScriptNew<Game::MatchRecord>();
    record->Reset();
    for (int32_t i = 0; i < Game::MatchRecordHeader::kValueCount; ++i)
        (*record->m_Header->m_Values)[i] = i * 3;
    record->m_Header->m_FlagA = 1;
    for (int32_t s = 0; s < 2; ++s)
    {
        Game::TeamRecordData* side = (*record->m_Sides)[s];
        side->m_TeamId = 100 + s;
        side->m_FirstSide = s == 0 ? 1 : 0;
        for (int32_t p = 0; p < 3; ++p)
            side->Add(p != 2, Game::MatchNew<Game::PlayerRecordEntry>(s * 10 + p + 1, p, 9 - p));
    }
    for (int32_t i = 0; i < plays; ++i)
    {
        auto* play = ScriptNew<Game::PlayRecord>();
        play->m_Sequence = i;
        play->m_ResultCode = 10 + i;
        play->m_Situation->m_Inning = 1 + i / 6;
        play->m_Pitch->m_PitchPoint = NuvexEngine::Vector2(0.125f * i, -0.5f);
        play->m_Pitch->m_PitchFloat1 = 141.5f;
        if (i % 2 == 1)
        {
            auto* runner = Game::MatchNew<Game::RunnerRecord>(20 + i, 1 + i % 3, 2.75f);
            runner->AddPoint(Game::MatchNew<Game::PathPoint>(1, NuvexEngine::Vector3(27.4f, 0.0f, 0.1f * i), 1, 2));
            play->m_Runners->Set(runner, true);
        }
        record->AddPlay(play);
    }
    return record;
}

std::string MatchRecordsSeedRead(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void MatchRecordsSeedWrite(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::filesystem::path data = out / "seed-data";
    g_MatchRecordsSeedData = data.string();
    Game::MatchRecordStore::s_DataFolder = &MatchRecordsSeedDataFolder;

    const struct
    {
        const char* name;
        int32_t plays;
    } records[] = {{"empty-record", 0}, {"two-plays", 2}, {"nine-plays", 9}};
    for (const auto& seed : records)
    {
        const std::string key = std::string("seed/") + seed.name;
        auto* record = seed.plays == 0 ? ScriptNew<Game::MatchRecord>() : MatchRecordsSeedRecord(seed.plays);
        if (seed.plays == 0)
            record->Reset();
        if (!Game::MatchRecordStore::DebugRecordDump(record, ScriptingStringNew(key.c_str())))
            return 1;
        std::filesystem::copy_file(Game::MatchRecordStore::RecordRoot() + "/" + key, out / seed.name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(data);

    const std::string nine = MatchRecordsSeedRead(out / "nine-plays");
    std::string crlf;
    for (char c : nine)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    MatchRecordsSeedWrite(out / "nine-plays-crlf", crlf);
    MatchRecordsSeedWrite(out / "nine-plays-cut", nine.substr(0, nine.size() * 2 / 3));
    MatchRecordsSeedWrite(out / "play-count-past-the-end",
                          MatchRecordsSeedRead(out / "empty-record").substr(0, MatchRecordsSeedRead(out / "empty-record").rfind("0,")) + "99999,\n");
    return 0;
}
