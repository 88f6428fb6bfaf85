#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Ball/PitchLocationRecord.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::PitchLocationRecord;
using Game::PitchLocationTable;
using NuvexEngine::Vector3;

// One record's lines: id, name, n, n points of A (x = i, y = 10 + i, z =
// 20 + i), n of B (the same plus 100), then the five scalars from `base`.
std::string PitchPathTestRecord(int id, const std::string& name, int n, float base = 0.5f)
{
    std::string text = std::to_string(id) + "\n" + name + "\n" + std::to_string(n) + "\n";
    for (int variant = 0; variant < 2; ++variant)
        for (int i = 0; i < n; ++i)
            text += std::to_string(i + 100 * variant) + "\n" + std::to_string(10 + i + 100 * variant) + "\n" +
                    std::to_string(20 + i + 100 * variant) + "\n";
    for (int k = 0; k < 5; ++k)
        text += std::to_string(base + k) + "\n";
    return text;
}

std::string PitchPathTestText(int count, const std::string& records)
{
    return "1\n" + std::to_string(count) + "\n" + records;
}

struct PitchPathParsed
{
    ScriptingListOf<PitchLocationRecord*>* records = ScriptListNew<PitchLocationRecord*>(0);
    std::string error;
    bool ok = false;
};

PitchPathParsed PitchPathTestParse(const std::string& text)
{
    PitchPathParsed parsed;
    parsed.ok = Game::PitchPathText::Parse(text.data(), text.size(), parsed.records, parsed.error);
    return parsed;
}

TEST(PitchPathText, ARecordTakes3Plus6nPlus5LinesAndNoPointsIsValid)
{
    const std::string text = PitchPathTestText(3, PitchPathTestRecord(7, "Four seam", 2) + PitchPathTestRecord(8, "Empty", 0, 3.0f) +
                                                      PitchPathTestRecord(9, "Slider  with spaces ", 1)) +
                             "anything after the last record\n";
    EXPECT_EQ(static_cast<size_t>(2 + (3 + 12 + 5) + 8 + (3 + 6 + 5) + 1), static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
    PitchPathParsed parsed = PitchPathTestParse(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(3, ScriptListCount(parsed.records));
    PitchLocationRecord* first = ScriptListGet(parsed.records, 0);
    EXPECT_EQ(7, first->m_Id);
    EXPECT_EQ("Four seam", ScriptingStringToUtf8(first->m_Name));
    EXPECT_EQ(2, first->m_Count);
    EXPECT_EQ(Vector3(1, 11, 21), (*first->m_PointsA)[1]);
    EXPECT_EQ(Vector3(100, 110, 120), (*first->m_PointsB)[0]);
    EXPECT_EQ(0.5f, first->m_EndParamA);
    EXPECT_EQ(1.5f, first->m_EndParamB);
    EXPECT_EQ(2.5f, first->m_RangeLow);
    EXPECT_EQ(3.5f, first->m_RangeHigh);
    EXPECT_EQ(4.5f, first->m_TimeFactor);
    PitchLocationRecord* empty = ScriptListGet(parsed.records, 1);
    EXPECT_EQ(0, empty->m_Count);
    EXPECT_EQ(0, empty->m_PointsA->Length());
    EXPECT_EQ(7.0f, empty->m_TimeFactor);
    EXPECT_EQ("Slider  with spaces ", ScriptingStringToUtf8(ScriptListGet(parsed.records, 2)->m_Name)) << "the whole line";

    // Written back, it reads the same.
    const std::string written = Game::PitchPathText::Write(parsed.records);
    PitchPathParsed again = PitchPathTestParse(written);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(written, Game::PitchPathText::Write(again.records));
    EXPECT_EQ(Vector3(1, 11, 21), (*ScriptListGet(again.records, 0)->m_PointsA)[1]);
}

TEST(PitchPathText, BadTextStopsTheParseAndKeepsTheRecordsBeforeIt)
{
    struct Case
    {
        std::string text;
        size_t kept;
        const char* error;
    };
    const std::string good = PitchPathTestRecord(1, "Good", 1);
    const Case cases[] = {
        {"", 0, "line 1: no format number"},
        {"1\nx\n", 0, "line 2: no record count"},
        {"1\n-1\n", 0, "line 2: no record count"},
        {PitchPathTestText(2147483647, good), 1, "line 16: more records than lines"},
        {PitchPathTestText(2, good + "2\nHuge\n2147483647\n1\n2\n3\n4\n5\n"), 1, "line 19: more points than lines"},
        {PitchPathTestText(2, good + "2\nBad\n0\n0.5\nnot a number\n3\n4\n5\n6\n7\n8\n"), 1, "line 21: not a number"},
        {PitchPathTestText(2, good + "2\nCut\n1\n1\n2\n3\n4\n5\n6\n"), 1, "line 19: more points than lines"},
        {PitchPathTestText(1, "1.5\nName\n0\n1\n2\n3\n4\n5\n"), 0, "line 3: no record id"},
    };
    for (const Case& c : cases)
    {
        PitchPathParsed parsed = PitchPathTestParse(c.text);
        EXPECT_FALSE(parsed.ok) << c.text;
        EXPECT_EQ(c.error, parsed.error) << c.text;
        EXPECT_EQ(c.kept, static_cast<size_t>(ScriptListCount(parsed.records))) << c.text;
    }
}

TEST(PitchPathText, CrLfLineEndsReadTheSame)
{
    std::string text = PitchPathTestText(1, PitchPathTestRecord(4, "Sinker", 2));
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    PitchPathParsed parsed = PitchPathTestParse(crlf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ("Sinker", ScriptingStringToUtf8(ScriptListGet(parsed.records, 0)->m_Name));
}

TEST(PitchLocationRecord, TheEndParameterBlendsFromBToAClamped)
{
    auto* record = ScriptNew<PitchLocationRecord>();
    record->m_EndParamA = 0.9f;
    record->m_EndParamB = 0.5f;
    EXPECT_FLOAT_EQ(0.5f, record->GetEndParam(0.0f));
    EXPECT_FLOAT_EQ(0.9f, record->GetEndParam(1.0f));
    EXPECT_FLOAT_EQ(0.7f, record->GetEndParam(0.5f));
    EXPECT_FLOAT_EQ(0.9f, record->GetEndParam(3.0f));
    EXPECT_FLOAT_EQ(0.5f, record->GetEndParam(-1.0f));

    auto* component = ScriptNew<Game::PitchPathRecordComponent>();
    record->m_Id = 12;
    record->m_PointsA = ScriptNewArray<Vector3>(1);
    component->CopyFrom(record);
    EXPECT_EQ(12, component->m_Id);
    EXPECT_EQ(record->m_PointsA, component->m_PointsA) << "shared, not copied";
    EXPECT_EQ(0.5f, component->m_EndParamB);
}

class PitchLocationTableTest : public ::testing::Test
{
protected:
    DataTableTesting::ScopedTableAssets m_Assets;
    PitchLocationTable* m_Table = nullptr;

    void SetUp() override
    {
        m_Table = PitchLocationTable::get_Instance();
        m_Table->Clear();
        m_Assets.Set(PitchLocationTable::kAssetA, PitchPathTestText(3, PitchPathTestRecord(5, "A five", 1) + PitchPathTestRecord(6, "A six", 2) +
                                                                           PitchPathTestRecord(5, "A five again", 1)));
        m_Assets.Set(PitchLocationTable::kAssetB, PitchPathTestText(1, PitchPathTestRecord(5, "B five", 3)));
    }
    void TearDown() override { m_Table->Clear(); }
};

TEST_F(PitchLocationTableTest, TheTwoSetsLoadAndTheFirstRecordOfAnIdWins)
{
    EXPECT_TRUE(m_Table->Init());
    PitchLocationRecord* record = nullptr;
    ASSERT_TRUE(m_Table->TryGet(5, false, record));
    EXPECT_EQ("A five", ScriptingStringToUtf8(record->m_Name));
    ASSERT_TRUE(m_Table->TryGet(5, true, record));
    EXPECT_EQ("B five", ScriptingStringToUtf8(record->m_Name));
    EXPECT_FALSE(m_Table->TryGet(6, true, record));
    EXPECT_EQ(nullptr, record);
    EXPECT_EQ("A 3, B 1", ScriptingStringToUtf8(m_Table->CountsText()));
    EXPECT_EQ("B five", ScriptingStringToUtf8(PitchLocationTable::Get(5, 1)->m_Name)) << "table 1 is set B";
    EXPECT_EQ("A six", ScriptingStringToUtf8(PitchLocationTable::Get(6, 0)->m_Name));

    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, m_Table->GetRecord(7, true));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"A 3, B 1", PitchLocationTable::kAssetB, "7"}), log.Entries()[0].args);

    EXPECT_TRUE(m_Table->Load()) << "a second load appends";
    EXPECT_EQ("A 6, B 2", ScriptingStringToUtf8(m_Table->CountsText()));
    m_Table->Clear();
    EXPECT_EQ("A 0, B 0", ScriptingStringToUtf8(m_Table->CountsText()));
}

TEST_F(PitchLocationTableTest, AMissingOrBrokenAssetStopsTheLoadKeepingWhatWasParsed)
{
    GameLogTesting::Recorder log;
    m_Assets.Set(PitchLocationTable::kAssetA, PitchPathTestText(2, PitchPathTestRecord(5, "A five", 1) + "6\nBroken\nx\n"));
    EXPECT_FALSE(m_Table->Load());
    EXPECT_EQ("A 1, B 0", ScriptingStringToUtf8(m_Table->CountsText())) << "set B is not reached";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::Error));
    m_Table->Clear();
    m_Assets.Remove(PitchLocationTable::kAssetB);
    m_Assets.Set(PitchLocationTable::kAssetA, PitchPathTestText(1, PitchPathTestRecord(5, "A five", 1)));
    EXPECT_FALSE(m_Table->Load());
    EXPECT_EQ("A 1, B 0", ScriptingStringToUtf8(m_Table->CountsText()));
    EXPECT_TRUE(m_Table->Init()) << "Init answers true whatever the load";
}
}  // namespace
