#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchRecordText.h"
#include "Game/Match/Actors/PlayRecord.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
namespace fs = std::filesystem;

std::string g_RecordStoreTestData;
std::vector<std::string> g_RecordStoreTestReports;

ScriptingStringPtr RecordStoreTestDataFolder()
{
    return g_RecordStoreTestData.empty() ? nullptr : ScriptingStringNew(g_RecordStoreTestData.c_str());
}

void RecordStoreTestLog(Game::GameLogKind, ScriptingStringPtr text, ScriptingObjectArray*)
{
    g_RecordStoreTestReports.push_back(text != nullptr ? ScriptingStringToUtf8(text) : std::string());
}

std::string RecordStoreTestRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void RecordStoreTestWrite(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A record with a header, both sides with players in each map, and plays:
// the first with a runner on first holding two path points, the second
// with none.
Game::MatchRecord* RecordStoreTestRecord(int32_t seed)
{
    auto* record = ScriptNew<Game::MatchRecord>();
    record->Reset();
    Game::MatchRecordHeader* header = record->m_Header;
    for (int32_t i = 0; i < Game::MatchRecordHeader::kValueCount; ++i)
        (*header->m_Values)[i] = seed * 100 + i;
    header->m_FlagA = 1;
    header->m_FlagB = 0;
    for (int32_t s = 0; s < 2; ++s)
    {
        Game::TeamRecordData* side = (*record->m_Sides)[s];
        side->m_TeamId = 7 + s;
        side->m_FirstSide = s == 0 ? 1 : 0;
        side->m_SideFlag = 1;
        side->m_ValueA = 1;
        side->m_ValueB = -2;
        side->m_ValueC = 3;
        side->Add(true, Game::MatchNew<Game::PlayerRecordEntry>(1000 + s, 4, 5));
        side->Add(false, Game::MatchNew<Game::PlayerRecordEntry>(2000 + s, 6, 7));
    }
    auto* play = ScriptNew<Game::PlayRecord>();
    play->m_Sequence = 0;
    play->m_ResultCode = 12;
    play->m_Situation->m_Inning = 3;
    play->m_Pitch->m_BatterId = 50;
    play->m_Pitch->m_PitchFlag = 1;
    play->m_Pitch->m_PitchPoint = NuvexEngine::Vector2(0.1f, -0.25f);
    play->m_Pitch->m_BallPoint = NuvexEngine::Vector3(1.5f, 0.0f, 1e-7f);
    play->m_Pitch->m_PitchFloat1 = 2.7f;
    play->m_Pitcher->m_PitcherId = 1;
    auto* runner = Game::MatchNew<Game::RunnerRecord>(60, 1, 1.25f);
    runner->m_StealFlag = 1;
    runner->AddPoint(Game::MatchNew<Game::PathPoint>(2, NuvexEngine::Vector3(1.0f, 0.5f, -3.0f), 8, 9));
    runner->AddPoint(Game::MatchNew<Game::PathPoint>(3, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), 0, 1));
    play->m_Runners->Set(runner, true);
    record->AddPlay(play);
    auto* quiet = ScriptNew<Game::PlayRecord>();
    quiet->m_Sequence = 1;
    record->AddPlay(quiet);
    return record;
}

// Each test has a data folder of its own; the store's current record and
// holder start empty.
class MatchRecordStoreTest : public ::testing::Test
{
protected:
    fs::path m_Data;

    void SetUp() override
    {
        m_Data = fs::temp_directory_path() /
                 ("match-records-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Data);
        fs::create_directories(m_Data);
        g_RecordStoreTestData = m_Data.string();
        g_RecordStoreTestReports.clear();
        Game::MatchRecordStore::s_DataFolder = &RecordStoreTestDataFolder;
        Game::MatchRecordStore::s_Current = nullptr;
        Game::MatchRecordHolder::s_Instance = nullptr;
        Game::SetGameLogObserver(&RecordStoreTestLog);
    }
    void TearDown() override
    {
        Game::SetGameLogObserver(nullptr);
        Game::MatchRecordStore::s_DataFolder = nullptr;
        Game::MatchRecordStore::s_Current = nullptr;
        Game::MatchRecordHolder::s_Instance = nullptr;
        fs::remove_all(m_Data);
    }
    fs::path Root() const { return m_Data / "Debug" / "MatchRecords"; }
    size_t FileCount() const
    {
        size_t files = 0;
        if (fs::is_directory(Root()))
            for (const auto& entry : fs::recursive_directory_iterator(Root()))
                files += entry.is_regular_file() ? 1 : 0;
        return files;
    }
    static ScriptingStringPtr Key(const char* text) { return ScriptingStringNew(text); }
};

TEST_F(MatchRecordStoreTest, SetCurrentEmptiesTheCurrentRecordThenCopiesTheGivenOne)
{
    Game::MatchRecord* current = Game::MatchRecordStore::get_Current();
    current->AddPlay(ScriptNew<Game::PlayRecord>());
    current->AddPlay(ScriptNew<Game::PlayRecord>());
    current->AddPlay(ScriptNew<Game::PlayRecord>());
    Game::MatchRecord* given = RecordStoreTestRecord(1);
    Game::MatchRecordStore::SetCurrent(given);
    EXPECT_EQ(current, Game::MatchRecordStore::get_Current()) << "the current record is filled in place";
    EXPECT_EQ(2, current->get_PlayCount());
    EXPECT_NE(given->GetPlay(0), current->GetPlay(0)) << "plays are copies";
    EXPECT_EQ(Game::MatchRecordText::Write(given), Game::MatchRecordText::Write(current));
}

TEST_F(MatchRecordStoreTest, AddFilesTheCurrentRecordOnceAndTheRecordsMirrorTheFiles)
{
    auto* store = ScriptNew<Game::MatchRecordStore>();
    EXPECT_EQ(0, store->get_Count()) << "no root yet";
    Game::MatchRecordStore::SetCurrent(RecordStoreTestRecord(1));
    const std::string filed = Game::MatchRecordText::Write(Game::MatchRecordStore::get_Current());

    store->Add(Key("match_record_20261218_031700/record.txt"));
    EXPECT_EQ(1u, FileCount());
    EXPECT_EQ(filed, RecordStoreTestRead(Root() / "match_record_20261218_031700" / "record.txt"));
    EXPECT_EQ(0, Game::MatchRecordStore::get_Current()->get_PlayCount()) << "the current record is emptied";
    ASSERT_EQ(1, store->get_Count());
    Game::MatchRecord* loaded = store->TryGet(Key("match_record_20261218_031700/record.txt"));
    ASSERT_NE(nullptr, loaded) << "the loaded record is keyed as Add keyed it";
    EXPECT_EQ(filed, Game::MatchRecordText::Write(loaded));

    // The same key again: nothing is copied, reset or written.
    Game::MatchRecordStore::SetCurrent(RecordStoreTestRecord(2));
    store->Add(Key("match_record_20261218_031700/record.txt"));
    EXPECT_EQ(1u, FileCount());
    EXPECT_EQ(2, Game::MatchRecordStore::get_Current()->get_PlayCount());
    EXPECT_EQ(filed, RecordStoreTestRead(Root() / "match_record_20261218_031700" / "record.txt"));

    // A second match keeps its own record beside the first.
    store->Add(Key("match_record_20261218_041700/record.txt"));
    EXPECT_EQ(2u, FileCount());
    EXPECT_EQ(2, store->get_Count());
    EXPECT_NE(nullptr, store->TryGet(Key("match_record_20261218_041700/record.txt")));
    EXPECT_NE(nullptr, store->TryGet(Key("match_record_20261218_031700/record.txt")));
}

TEST_F(MatchRecordStoreTest, TheFileFormatLineByLineInEveryLocale)
{
    // A locale with a decimal comma (the test run's), where the host has one.
    const char* comma = std::getenv("NUVEX_COMMA_LOCALE");
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, comma != nullptr ? comma : "de_DE.UTF-8");
    const std::string text = Game::MatchRecordText::Write(RecordStoreTestRecord(1));
    std::setlocale(LC_ALL, previous.c_str());
    const std::string expected =
        "100,101,102,103,104,105,106,107,108,109,1,0,\n"
        "7,1,1,1,-2,3,\n"
        "1,\n"
        "1000,4,5,\n"
        "1,\n"
        "2000,6,7,\n"
        "8,0,1,1,-2,3,\n"
        "1,\n"
        "1001,4,5,\n"
        "1,\n"
        "2001,6,7,\n"
        "2,\n"
        "0,12,\n"
        "-1,3,-1,-1,-1,-1,\n"
        "50,-1,-1,1,0.1,-0.25,1.5,0,1e-07,2.7,-1,-1,\n"
        "1,-1,-1,8,0,0,3,\n"
        "1,\n"
        "60,1,1.25,-1,1,-1,-1,2,2,1,0.5,-3,8,9,3,0,0,0,0,1,\n"
        "1,-1,\n"
        "-1,-1,-1,-1,-1,-1,\n"
        "-1,-1,-1,0,0,0,0,0,0,-1,-1,-1,\n"
        "-1,-1,-1,8,0,0,3,\n"
        "0,\n";
    EXPECT_EQ(expected, text);
}

TEST_F(MatchRecordStoreTest, AFiledRecordReadsBackEqual)
{
    Game::MatchRecord* record = RecordStoreTestRecord(3);
    record->m_Header->m_FlagA = 1;
    record->m_Header->m_FlagB = 0;
    const std::string text = Game::MatchRecordText::Write(record);
    auto* back = ScriptNew<Game::MatchRecord>();
    back->Reset();
    std::string error;
    ASSERT_TRUE(Game::MatchRecordText::Read(text.data(), text.size(), back, error)) << error;
    EXPECT_EQ(1, back->m_Header->m_FlagA);
    EXPECT_EQ(0, back->m_Header->m_FlagB);
    EXPECT_EQ(309, (*back->m_Header->m_Values)[9]);
    ASSERT_EQ(2, back->get_PlayCount());
    Game::RunnerRecord* runner = (*back->GetPlay(0)->m_Runners->m_Entries)[1];
    EXPECT_EQ(60, runner->m_PlayerId);
    EXPECT_EQ(2, ScriptListCount(runner->m_Points));
    EXPECT_FLOAT_EQ(1e-7f, back->GetPlay(0)->m_Pitch->m_BallPoint.z);
    for (int32_t slot = 0; slot < Game::RunnerRecordSet::kSlots; ++slot)
        EXPECT_FALSE((*back->GetPlay(1)->m_Runners->m_Entries)[slot]->get_IsSet()) << "a play without runners has none";
    EXPECT_TRUE((*back->m_Sides)[1]->m_SecondMap->ContainsKey(2001)) << "second-map players go back to the second map";
    EXPECT_EQ(text, Game::MatchRecordText::Write(back));
}

TEST_F(MatchRecordStoreTest, UnreadableTextsAreRefusedBeforeTheySizeAnything)
{
    const std::string good = Game::MatchRecordText::Write(RecordStoreTestRecord(1));
    const std::string header = "0,0,0,0,0,0,0,0,0,0,1,0,\n";
    const std::string side = "1,0,0,1,1,1,\n0,\n0,\n";
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"a short header", "1,2,3,\n"},
        {"not a number", "1,2,3,4,5,6,7,8,9,x,1,0,\n"},
        {"a number past the int range", "1,2,3,4,5,6,7,8,9,99999999999,1,0,\n"},
        {"a map count past the end", header + "1,0,0,1,1,1,\n2000000000,\n"},
        {"a negative count", header + "1,0,0,1,1,1,\n-1,\n"},
        {"a play count past the end", header + side + side + "400000000,\n"},
        {"a runner slot out of range", header + side + side +
                                           "1,\n0,1,\n0,0,0,0,0,0,\n0,0,0,0,0,0,0,0,0,0,0,0,\n0,0,0,0,0,0,0,\n1,\n5,7,1,1,0,1,1,0,\n"},
        {"a point count past the line", header + side + side +
                                            "1,\n0,1,\n0,0,0,0,0,0,\n0,0,0,0,0,0,0,0,0,0,0,0,\n0,0,0,0,0,0,0,\n1,\n5,1,1,1,0,1,1,300000000,\n"},
        {"cut short", good.substr(0, good.size() / 2)},
    };
    for (const Case& c : cases)
    {
        auto* record = ScriptNew<Game::MatchRecord>();
        record->Reset();
        std::string error;
        EXPECT_FALSE(Game::MatchRecordText::Read(c.text.data(), c.text.size(), record, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST_F(MatchRecordStoreTest, LoadAllReadsEveryFolderAndSkipsAnUnreadableFileWithAReport)
{
    const std::string good = Game::MatchRecordText::Write(RecordStoreTestRecord(1));
    RecordStoreTestWrite(Root() / "a" / "record.txt", good);
    RecordStoreTestWrite(Root() / "b" / "record.txt", good);
    RecordStoreTestWrite(Root() / "b" / "other.txt", good);
    RecordStoreTestWrite(Root() / "c" / "record.txt", "1,2,\n");
    RecordStoreTestWrite(Root() / "loose.txt", good);
    auto* store = ScriptNew<Game::MatchRecordStore>();
    EXPECT_EQ(3, store->get_Count()) << "files in folders of the root only, the unreadable one skipped";
    EXPECT_NE(nullptr, store->TryGet(Key("b/other.txt")));
    EXPECT_EQ(nullptr, store->TryGet(Key("c/record.txt")));
    EXPECT_EQ(nullptr, store->TryGet(Key("loose.txt")));
    bool reported = false;
    for (const std::string& report : g_RecordStoreTestReports)
        reported = reported || report.find("c/record.txt") != std::string::npos || report.find("c\\record.txt") != std::string::npos;
    EXPECT_TRUE(reported) << "the skipped file is reported";

    fs::remove_all(Root());
    store->LoadAll();
    EXPECT_EQ(0, store->get_Count()) << "without the root the records are empty";
}

TEST_F(MatchRecordStoreTest, AStoreThatCannotFileReportsAndTheMatchEndGoesOn)
{
    struct Case
    {
        const char* name;
        const char* key;
        bool blockRoot;
        bool noDataFolder;
    };
    const Case cases[] = {
        {"root cannot be made", "m/record.txt", true, false},
        {"no data folder", "m/record.txt", false, true},
        {"a key out of the root", "../escape.txt", false, false},
        {"a key with a deeper path", "m/n/record.txt", false, false},
        {"a key without a folder", "record.txt", false, false},
    };
    for (const Case& c : cases)
    {
        fs::remove_all(m_Data / "Debug");
        fs::remove(m_Data / "escape.txt");
        g_RecordStoreTestReports.clear();
        if (c.blockRoot)
            RecordStoreTestWrite(m_Data / "Debug", "a file where the folder should be");
        g_RecordStoreTestData = c.noDataFolder ? std::string() : m_Data.string();
        auto* store = ScriptNew<Game::MatchRecordStore>();
        Game::MatchRecordStore::SetCurrent(RecordStoreTestRecord(1));
        store->Add(Key(c.key));
        EXPECT_EQ(0, Game::MatchRecordStore::get_Current()->get_PlayCount()) << c.name;
        EXPECT_EQ(0, store->get_Count()) << c.name;
        EXPECT_FALSE(fs::exists(m_Data / "escape.txt")) << c.name;
        EXPECT_FALSE(g_RecordStoreTestReports.empty()) << c.name << ": the failure is reported";
        g_RecordStoreTestData = m_Data.string();
    }
}

TEST_F(MatchRecordStoreTest, TryGetOfAMissingKeyIsNull)
{
    auto* store = ScriptNew<Game::MatchRecordStore>();
    EXPECT_EQ(nullptr, store->TryGet(Key("none/record.txt")));
    EXPECT_EQ(nullptr, store->TryGet(nullptr));
}

TEST_F(MatchRecordStoreTest, EachHolderIsNewWithItsOwnStoreAndCurrentRecordLoadedFromTheFiles)
{
    RecordStoreTestWrite(Root() / "a" / "record.txt", Game::MatchRecordText::Write(RecordStoreTestRecord(1)));
    Game::MatchRecordHolder* first = Game::MatchRecordHolder::Create();
    Game::MatchRecord* firstCurrent = Game::MatchRecordStore::get_Current();
    firstCurrent->AddPlay(ScriptNew<Game::PlayRecord>());
    Game::MatchRecordHolder* second = Game::MatchRecordHolder::Create();
    EXPECT_NE(first, second);
    EXPECT_NE(first->m_Store, second->m_Store);
    EXPECT_EQ(second, Game::MatchRecordHolder::get_Instance());
    EXPECT_EQ(second->m_Store, Game::MatchRecordHolder::get_Store());
    EXPECT_NE(nullptr, second->m_Companion);
    EXPECT_NE(nullptr, second->m_Note);
    EXPECT_EQ(1, second->m_Store->get_Count()) << "the new store loads the files";
    EXPECT_EQ(0, Game::MatchRecordStore::get_Current()->get_PlayCount()) << "a new current record";
}
}  // namespace
