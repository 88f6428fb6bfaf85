#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Season/AwardTable.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/TitleCategory.h"
#include "Game/Season/testing/LeadersTestSupport.h"

using namespace LeadersTesting;
using Game::AwardPick;
using Game::AwardTable;
using Game::DataModelRecord;

namespace AwardTableTest
{
// A candidate pool of fixed picks per group key (and per kind for the
// best-of queries); it records the rebuilds.
class FakePool : public ScriptingObject, public Game::IAwardPool
{
public:
    std::map<int32_t, AwardPick>* groups = nullptr;
    std::map<int32_t, AwardPick>* overall = nullptr;
    bool hasGroups = true;
    int rebuilds = 0;
    std::vector<int32_t>* askedTeams = nullptr;

    void RebuildIfEmpty() override { ++rebuilds; }
    bool HasGroups() override { return hasGroups; }
    bool BestInGroup(int32_t key, int32_t teamId, AwardPick& pick) override
    {
        askedTeams->push_back(teamId);
        auto found = groups->find(key);
        if (found == groups->end())
            return false;
        pick = found->second;
        return true;
    }
    bool BestOverall(int32_t teamId, int32_t kind, AwardPick& pick) override
    {
        askedTeams->push_back(teamId);
        auto found = overall->find(kind);
        if (found == overall->end())
            return false;
        pick = found->second;
        return true;
    }
};
}  // namespace AwardTableTest

NUVEX_SCRIPT_CLASS(AwardTableTest::FakePool, ScriptingObject, NUVEX_GAME_ASSEMBLY, "AwardTableTest", "FakePool");

namespace
{
std::vector<int32_t> AwardTableCategories(ScriptingListOf<DataModelRecord*>* list)
{
    std::vector<int32_t> categories;
    for (int32_t i = 0; list != nullptr && i < ScriptListCount(list); ++i)
        categories.push_back(ScriptListGet(list, i)->m_FirstValue * 10 + ScriptListGet(list, i)->m_Rank);
    return categories;
}

class AwardTableFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Clubs = NewClubs();
        m_User = AddClub(m_Clubs, 301, 1, 1, true);
        m_Other = AddClub(m_Clubs, 302, 1, 1);
        m_Table = Game::MatchNew<AwardTable>(static_cast<ScriptingObject*>(nullptr));
    }

    Game::SeasonClubList* m_Clubs = nullptr;
    Game::SeasonClub* m_User = nullptr;
    Game::SeasonClub* m_Other = nullptr;
    AwardTable* m_Table = nullptr;
};
}  // namespace

// Setting a category or rank again replaces the entry, appended at the end.
TEST_F(AwardTableFixture, EntriesAreReplacedAndAppended)
{
    Game::BatterStatLine* a = AddBatter(m_User, 1, {});
    Game::BatterStatLine* b = AddBatter(m_Other, 2, {});
    EXPECT_EQ(64, ScriptListCapacity(m_Table->m_Entries));
    EXPECT_FALSE(m_Table->HasEntries());
    EXPECT_FALSE(m_Table->SetCategory(5, AwardPick{nullptr, 9})) << "no candidate";
    ASSERT_TRUE(m_Table->SetCategory(5, AwardPick{a, 40}));
    ASSERT_TRUE(m_Table->SetCategory(6, AwardPick{b, 30}));
    ASSERT_TRUE(m_Table->SetCategory(5, AwardPick{b, 50}));
    EXPECT_EQ((std::vector<int32_t>{61, 51}), AwardTableCategories(m_Table->m_Entries));
    DataModelRecord* five = m_Table->Find(5, 1);
    ASSERT_NE(nullptr, five);
    EXPECT_EQ(b, five->m_Line);
    EXPECT_EQ(50, five->m_Value);
    EXPECT_EQ(302, five->get_TeamId());
    EXPECT_EQ(2, five->get_InstanceId());
    EXPECT_EQ(1002, five->get_PlayerId());

    EXPECT_FALSE(m_Table->SetRanked(12, nullptr, 2));
    Game::TitleRankEntry* entry = Game::MatchNew<Game::TitleRankEntry>(117, static_cast<Game::StatLineBase*>(a), 2, true);
    ASSERT_TRUE(m_Table->SetRanked(12, entry, 2));
    ASSERT_TRUE(m_Table->SetRanked(12, entry, 3));
    ASSERT_TRUE(m_Table->SetRanked(12, entry, 2));
    EXPECT_EQ((std::vector<int32_t>{61, 51, 123, 122}), AwardTableCategories(m_Table->m_Entries));
    EXPECT_EQ(-1, m_Table->Find(12, 2)->m_Value);
    EXPECT_EQ(nullptr, m_Table->Find(12, 1));
    m_Table->Clear();
    EXPECT_FALSE(m_Table->HasEntries());
}

// Every query keeps the table's order and filters by rank only above 0.
TEST_F(AwardTableFixture, QueriesFilterByCategoryTeamAndRank)
{
    Game::BatterStatLine* user = AddBatter(m_User, 1, {});
    Game::BatterStatLine* other = AddBatter(m_Other, 2, {});
    auto rank = [&](int32_t category, Game::BatterStatLine* line, int32_t r) {
        m_Table->SetRanked(category, Game::MatchNew<Game::TitleRankEntry>(0, static_cast<Game::StatLineBase*>(line), r, false), r);
    };
    m_Table->SetCategory(2, AwardPick{user, 1});
    m_Table->SetCategory(10, AwardPick{other, 1});
    rank(11, user, 1);
    rank(11, other, 2);
    rank(18, user, 3);
    rank(19, user, 2);
    rank(25, other, 1);
    m_Table->SetCategory(28, AwardPick{user, 1});

    ScriptingListOf<DataModelRecord*>* list = nullptr;
    EXPECT_TRUE(m_Table->GetByRank(list, 0));
    EXPECT_EQ(8, ScriptListCount(list)) << "rank 0: every entry";
    EXPECT_TRUE(m_Table->GetByRank(list, 2));
    EXPECT_EQ((std::vector<int32_t>{112, 192}), AwardTableCategories(list));
    EXPECT_FALSE(m_Table->GetByRank(list, 4));
    ASSERT_NE(nullptr, list) << "an empty list, not null";

    EXPECT_TRUE(m_Table->GetByCategory(11, list, -1));
    EXPECT_EQ((std::vector<int32_t>{111, 112}), AwardTableCategories(list));
    EXPECT_TRUE(m_Table->GetByCategory(11, list, 2));
    EXPECT_EQ((std::vector<int32_t>{112}), AwardTableCategories(list));

    EXPECT_TRUE(m_Table->GetByTeam(301, list, 0));
    EXPECT_EQ((std::vector<int32_t>{21, 111, 183, 192, 281}), AwardTableCategories(list));
    EXPECT_EQ(30, ScriptListCapacity(list));
    EXPECT_TRUE(m_Table->GetPositionAwards(301, list, 0));
    EXPECT_EQ((std::vector<int32_t>{21}), AwardTableCategories(list));
    EXPECT_FALSE(m_Table->GetPositionAwards(303, list, 0)) << "a team without awards";
    EXPECT_EQ(0, ScriptListCount(list));
    EXPECT_TRUE(m_Table->GetBattingTitles(301, list, 0));
    EXPECT_EQ((std::vector<int32_t>{111, 183}), AwardTableCategories(list));
    EXPECT_TRUE(m_Table->GetBattingTitles(301, list, 3));
    EXPECT_EQ((std::vector<int32_t>{183}), AwardTableCategories(list));
    EXPECT_TRUE(m_Table->GetPitchingTitles(302, list, 0));
    EXPECT_EQ((std::vector<int32_t>{251}), AwardTableCategories(list));

    ScriptingArrayOf<int32_t>* categories = ScriptNewArray<int32_t>(3);
    (*categories)[0] = 11;
    (*categories)[1] = 19;
    (*categories)[2] = 28;
    EXPECT_TRUE(m_Table->GetFirstPlacesOfTeam(301, list, categories));
    EXPECT_EQ((std::vector<int32_t>{111, 281}), AwardTableCategories(list)) << "19 is rank 2";
}

// Position awards run all thirteen steps with the user's team and answer
// false when one found nobody; a pool without groups answers false.
TEST_F(AwardTableFixture, PositionAwardsRunEveryStep)
{
    std::map<int32_t, AwardPick> groups;
    std::map<int32_t, AwardPick> overall;
    std::vector<int32_t> asked;
    for (int32_t key = 0; key <= 8; ++key)
        groups[key] = AwardPick{AddBatter(m_User, key + 10, {}), key + 100};
    overall[1] = AwardPick{AddBatter(m_Other, 30, {}), 301};
    overall[2] = AwardPick{AddBatter(m_Other, 31, {}), 302};
    overall[0] = AwardPick{AddBatter(m_Other, 32, {}), 303};
    AwardTableTest::FakePool* pool = ScriptNew<AwardTableTest::FakePool>();
    pool->groups = &groups;
    pool->overall = &overall;
    pool->askedTeams = &asked;

    EXPECT_FALSE(m_Table->BuildPositionAwards(pool, 301)) << "group 9 is empty";
    EXPECT_EQ(1, pool->rebuilds);
    EXPECT_EQ(13u, asked.size());
    for (int32_t team : asked)
        EXPECT_EQ(301, team);
    EXPECT_EQ((std::vector<int32_t>{11, 21, 31, 41, 51, 61, 71, 81, 101, 261, 271, 281}), AwardTableCategories(m_Table->m_Entries));
    EXPECT_EQ(100, m_Table->Find(10, 1)->m_Value) << "the designated hitter is group 0";
    EXPECT_EQ(303, m_Table->Find(28, 1)->m_Value);

    groups[9] = AwardPick{AddBatter(m_User, 40, {}), 109};
    EXPECT_TRUE(m_Table->BuildPositionAwards(pool, 301));
    EXPECT_EQ(13, ScriptListCount(m_Table->m_Entries));

    pool->hasGroups = false;
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Table->BuildPositionAwards(pool, 301));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_FALSE(m_Table->BuildPositionAwards(nullptr, 301));
}

// Titles: the top three of each code at ranks 1, 2, 3 by position in the
// top list; a title of two lines has no rank 3.
TEST_F(AwardTableFixture, TitleAwardsTakeTheTopThree)
{
    Game::StatLeaders* leaders = Game::MatchNew<Game::StatLeaders>(1);
    leaders->Setup(m_Clubs, 5);
    // One game each: 3 plate appearances are not above 3.1.
    AddBatter(m_User, 1, {{kPlateAppearances, 3}, {kHomeRuns, 4}});
    AddBatter(m_Other, 2, {{kPlateAppearances, 3}, {kHomeRuns, 4}});
    AddPitcher(m_Other, 3, {{kOuts, 3}, {kWins, 1}});
    ASSERT_TRUE(m_Table->BuildTitleAwards(leaders, 301));
    EXPECT_TRUE(leaders->IsTitleBoardUpdated()) << "a stale board is updated first";

    DataModelRecord* first = m_Table->Find(13, 1);
    ASSERT_NE(nullptr, first) << "107 is category 13";
    EXPECT_EQ(301, first->get_TeamId()) << "the user's line first of the tie";
    ASSERT_NE(nullptr, m_Table->Find(13, 2));
    EXPECT_EQ(302, m_Table->Find(13, 2)->get_TeamId()) << "rank 2 by its place in the list, although tied";
    EXPECT_EQ(nullptr, m_Table->Find(13, 3));
    EXPECT_EQ(-1, first->m_Value);
    ASSERT_NE(nullptr, m_Table->Find(19, 1)) << "wins are category 19";
    EXPECT_EQ(3, m_Table->Find(19, 1)->get_InstanceId());
    EXPECT_EQ(nullptr, m_Table->Find(11, 1)) << "nobody qualified for the average";

    EXPECT_EQ(11, AwardTable::BattingTitleCategory(0));
    EXPECT_EQ(120, AwardTable::BattingTitleCode(7));
    EXPECT_EQ(25, AwardTable::PitchingTitleCategory(6));
    EXPECT_EQ(222, AwardTable::PitchingTitleCode(6));
}

// The team best comes from the installed picker over the club's second
// sheet; without a picker or a club nothing is set.
TEST_F(AwardTableFixture, TeamBestUsesTheSecondSheet)
{
    EXPECT_FALSE(m_Table->SetTeamBest(nullptr));
    EXPECT_FALSE(m_Table->SetTeamBest(m_User)) << "no picker installed";

    static Game::TeamStatSheet* s_Sheet = nullptr;
    static Game::BatterStatLine* s_Line = nullptr;
    s_Line = AddBatter(m_User, 5, {});
    AwardTable::s_SheetBestPicker = [](Game::TeamStatSheet* sheet, ScriptingObject*, AwardPick& pick) {
        s_Sheet = sheet;
        pick = AwardPick{s_Line, 77};
        return true;
    };
    EXPECT_TRUE(m_Table->SetTeamBest(m_User));
    AwardTable::s_SheetBestPicker = nullptr;
    EXPECT_EQ(m_User->m_SecondStats, s_Sheet);
    ASSERT_NE(nullptr, m_Table->Find(29, 1));
    EXPECT_EQ(77, m_Table->Find(29, 1)->m_Value);
}
