#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Ball/PitchPathRecordSet.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::PitchLocationRecord;
using Game::PitchPathRecordSet;
using NuvexEngine::Vector3;

ScriptingArrayOf<uint8_t>* RecordSetTestBytes(const std::string& text)
{
    auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(text.size()));
    std::copy(text.begin(), text.end(), bytes->Begin());
    return bytes;
}

// Records with the given ids, each without points.
std::string RecordSetTestText(std::initializer_list<int> ids)
{
    std::string text = "1\n" + std::to_string(ids.size()) + "\n";
    for (int id : ids)
        text += std::to_string(id) + "\nRecord " + std::to_string(id) + "\n0\n0.9\n0.8\n0.1\n0.6\n1\n";
    return text;
}

ScriptingArrayOf<Vector3>* RecordSetTestPoints(int n, float offset)
{
    auto* points = ScriptNewArray<Vector3>(n);
    for (int i = 0; i < n; ++i)
        points->Begin()[i] = Vector3(offset + i, 1.5f - 0.1f * i, 18.0f - i);
    return points;
}

std::string RecordSetTestName(PitchLocationRecord* record)
{
    return ScriptingStringToUtf8(record->m_Name);
}

class PitchPathRecordSetTest : public ::testing::Test
{
protected:
    std::filesystem::path m_Folder;
    std::string m_SavedFolder;

    void SetUp() override
    {
        m_SavedFolder = PitchPathRecordSet::s_SaveFolder;
        // A fresh folder of this run's own: a fixed name would be shared
        // with the same test of another run on the machine (ctest shards,
        // other build trees), which could write or remove it meanwhile.
        std::string pattern = (std::filesystem::temp_directory_path() / "pitch-path-set-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        m_Folder = pattern;
        PitchPathRecordSet::s_SaveFolder = (m_Folder / "saved").string();
    }
    void TearDown() override
    {
        PitchPathRecordSet::s_SaveFolder = m_SavedFolder;
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder);
    }
    std::string ReadSaved(const std::string& name)
    {
        std::ifstream in(m_Folder / "saved" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(PitchPathRecordSetTest, NewIdsFollowTheLastLoadedRecord)
{
    auto* set = Game::MatchNew<PitchPathRecordSet>(RecordSetTestBytes(RecordSetTestText({1000004, 1000010})));
    EXPECT_EQ(2, ScriptListCount(set->m_Records));
    EXPECT_EQ(1000011, set->m_NextId) << "the last id, then one more";
    PitchLocationRecord* added = set->Add(ScriptingStringNew("Splitter"), 2, RecordSetTestPoints(3, 0), RecordSetTestPoints(2, 5), 0.9f, 0.8f,
                                          0.2f, 0.7f, 1.1f);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(1000012, added->m_Id);
    EXPECT_EQ(2, added->m_PointsA->Length()) << "the first n points";
    EXPECT_EQ(Vector3(6, 1.4f, 17), (*added->m_PointsB)[1]);
    EXPECT_EQ(1000013, set->AddEmpty(ScriptingStringNew("Blank"))->m_Id);
    EXPECT_EQ(1000014, set->AllocateId());

    auto* empty = ScriptNew<PitchPathRecordSet>();
    EXPECT_EQ(PitchPathRecordSet::kFirstId, empty->m_NextId);
    EXPECT_EQ(1000001, empty->AddEmpty(ScriptingStringNew("First"))->m_Id);
}

TEST_F(PitchPathRecordSetTest, ShortPointArraysAddNothing)
{
    GameLogTesting::Recorder log;
    auto* set = ScriptNew<PitchPathRecordSet>();
    EXPECT_EQ(nullptr, set->Add(ScriptingStringNew("Short"), 3, RecordSetTestPoints(3, 0), RecordSetTestPoints(2, 0), 0, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, set->Add(ScriptingStringNew("None"), 1, nullptr, RecordSetTestPoints(2, 0), 0, 0, 0, 0, 0));
    EXPECT_EQ(0, ScriptListCount(set->m_Records));
    EXPECT_EQ(PitchPathRecordSet::kFirstId, set->m_NextId) << "no id spent";
    EXPECT_EQ(2, log.Count(Game::GameLogKind::Error));
}

TEST_F(PitchPathRecordSetTest, BrowsingWrapsBothWaysAndAnEmptySetRaises)
{
    auto* set = Game::MatchNew<PitchPathRecordSet>(RecordSetTestBytes(RecordSetTestText({1, 2, 3})));
    EXPECT_EQ("Record 1", RecordSetTestName(set->First()));
    EXPECT_EQ("Record 3", RecordSetTestName(set->Previous())) << "below 0 wraps to the last";
    EXPECT_EQ("Record 1", RecordSetTestName(set->Next())) << "past the end wraps to the first";
    EXPECT_EQ("Record 2", RecordSetTestName(set->Next()));
    set->m_Cursor = 7;
    EXPECT_EQ("Record 1", RecordSetTestName(set->Current())) << "a cursor past the end becomes 0";
    set->m_Cursor = -2;
    EXPECT_EQ("Record 1", RecordSetTestName(set->Current()));

    set->m_Cursor = 2;
    set->RemoveByName(ScriptingStringNew("Record 2"));
    EXPECT_EQ(0, set->m_Cursor);
    EXPECT_EQ(2, ScriptListCount(set->m_Records));
    set->RemoveByName(ScriptingStringNew("record 1"));
    EXPECT_EQ(2, ScriptListCount(set->m_Records)) << "names compare exactly";

    set->Clear();
    for (auto browse : {&PitchPathRecordSet::First, &PitchPathRecordSet::Current, &PitchPathRecordSet::Previous, &PitchPathRecordSet::Next})
        EXPECT_EQ("ArgumentException: The pitch path set is empty.", ScriptApiTestSupport::RaisedBy([&] { (set->*browse)(); }));
}

TEST_F(PitchPathRecordSetTest, SaveWritesWhatLoadReads)
{
    auto* set = ScriptNew<PitchPathRecordSet>();
    set->Add(ScriptingStringNew("Fastball"), 4, RecordSetTestPoints(4, 0.25f), RecordSetTestPoints(4, -0.125f), 0.95f, 0.9f, 0.2f, 0.8f, 1.0f);
    set->AddEmpty(ScriptingStringNew("Nothing yet"));
    ASSERT_TRUE(set->Save(ScriptingStringNew("paths.txt")));
    const std::string saved = ReadSaved("paths.txt");
    EXPECT_EQ("1\n2\n1000001\nFastball\n4\n", saved.substr(0, 23));

    auto* loaded = Game::MatchNew<PitchPathRecordSet>(RecordSetTestBytes(saved));
    ASSERT_EQ(2, ScriptListCount(loaded->m_Records));
    PitchLocationRecord* first = ScriptListGet(loaded->m_Records, 0);
    EXPECT_EQ(Vector3(3.25f, 1.2f, 15), (*first->m_PointsA)[3]);
    EXPECT_EQ(Vector3(-0.125f, 1.5f, 18), (*first->m_PointsB)[0]);
    EXPECT_EQ(0.95f, first->m_EndParamA);
    EXPECT_EQ(1.0f, first->m_TimeFactor);
    EXPECT_EQ(0, ScriptListGet(loaded->m_Records, 1)->m_Count);
    EXPECT_EQ(1000003, loaded->m_NextId);
    ASSERT_TRUE(loaded->Save(ScriptingStringNew("again/paths.txt")));
    EXPECT_EQ(saved, ReadSaved("again/paths.txt")) << "a sub-folder of the save folder is fine";
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "saved" / "paths.txt.tmp"));
}

TEST_F(PitchPathRecordSetTest, SaveRefusesNamesOutsideItsFolderAndKeepsTheOldFileOnAFailedWrite)
{
    GameLogTesting::Recorder log;
    auto* set = Game::MatchNew<PitchPathRecordSet>(RecordSetTestBytes(RecordSetTestText({5})));
    for (const char* name : {"", "/tmp/paths.txt", "../paths.txt", "a/../../paths.txt", "a\\b.txt"})
        EXPECT_FALSE(set->Save(ScriptingStringNew(name))) << name;
    EXPECT_FALSE(set->Save(nullptr));
    EXPECT_EQ(6, log.Count(Game::GameLogKind::Error));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "paths.txt"));

    ASSERT_TRUE(set->Save(ScriptingStringNew("kept.txt")));
    const std::string old = ReadSaved("kept.txt");
    // The temporary file cannot be made: the write fails.
    std::filesystem::create_directories(m_Folder / "saved" / "kept.txt.tmp");
    set->AddEmpty(ScriptingStringNew("New"));
    EXPECT_FALSE(set->Save(ScriptingStringNew("kept.txt")));
    EXPECT_EQ(old, ReadSaved("kept.txt"));
}

TEST_F(PitchPathRecordSetTest, ALoadErrorKeepsTheRecordsBeforeIt)
{
    GameLogTesting::Recorder log;
    std::string text = RecordSetTestText({1, 2});
    text = "1\n3\n" + text.substr(4) + "3\nBroken\nnope\n";
    auto* set = ScriptNew<PitchPathRecordSet>();
    EXPECT_FALSE(set->Load(RecordSetTestBytes(text)));
    EXPECT_EQ(2, ScriptListCount(set->m_Records));
    EXPECT_EQ(3, set->m_NextId);
    EXPECT_FALSE(set->Load(nullptr));
    EXPECT_EQ(0, ScriptListCount(set->m_Records));
    EXPECT_EQ(2, log.Count(Game::GameLogKind::Error));
}
}  // namespace
