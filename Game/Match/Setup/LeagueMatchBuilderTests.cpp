#include <gtest/gtest.h>
#include <string>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Setup/LeagueMatchBuilder.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"

namespace
{
using Game::LeagueMatchBuilder;
using Game::LeagueMatchSide;
using Game::MatchInfo;
using Game::ModeRecordStore;
using Game::PlayerStore;
using Game::TeamInfo;
using MatchSideTesting::kFirstFielder;
using MatchSideTesting::kFirstPitcher;
using MatchSideTesting::SideTables;

// A club's main group: pitcher `pitcher` in pitching slot 0 and fielders
// batting 0 to 8.
PlayerStore* LeagueBuilderStore(int32_t pitcher)
{
    PlayerStore* store = ScriptNew<PlayerStore>();
    store->AddMain(pitcher, pitcher, 0, 1);
    for (int32_t i = 0; i < 8; ++i)
        store->AddMain(kFirstFielder + i, kFirstFielder + i, i, 2 + i);
    return store;
}

void LeagueBuilderSide(LeagueMatchSide* side, int32_t sideFlag, bool user, int32_t teamId, int32_t level, PlayerStore* players)
{
    side->m_SideFlag = sideFlag;
    side->m_IsUser = user ? 1 : 0;
    side->m_IsUserSide = side->m_IsUser;
    side->m_TeamId = user ? 55 : 1;
    side->m_ValueC = teamId;
    side->m_IconId = user ? 9 : 0;
    side->m_DrawnValue = user ? 4 : 2;
    side->m_Level = level;
    side->m_Name = ScriptingStringNew(user ? "Owner" : ModeRecordStore::kComputerClubName);
    side->m_Players = players;
}

std::string LeagueBuilderText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(none)");
}

class LeagueMatchBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Hub = Game::DataHub::get_Instance();
        m_SavedStore = m_Hub->get_MatchStore();
        m_Hub->set_MatchStore(ScriptNew<Game::MatchStore>());
    }
    void TearDown() override { m_Hub->set_MatchStore(m_SavedStore); }

    MatchInfo* StoreInfo() { return static_cast<MatchInfo*>(m_Hub->get_MatchStore()->m_MatchInfo); }

    SideTables m_Tables;
    Game::DataHub* m_Hub = nullptr;
    Game::MatchStore* m_SavedStore = nullptr;
};

TEST_F(LeagueMatchBuilderTest, TheDrawBecomesTheStoresMatchDescriptionSide1HomeAndSide0Away)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        bool userOnSide1;
        int32_t rangeA;
        int32_t rangeB;
        int32_t kindValue;
        int32_t entryValue;   // numbered values 2 and 3
        int32_t startInning;
        int32_t inningCount;
    };
    const Case cases[] = {
        {"kind 3, user home", 3, true, 2, 9, 1, 0, 2, 9},
        {"kind 4, user away", 4, false, 3, 6, 3, 2, 3, 6},
        {"no value-range row: the set-up's own range", 3, false, 0, 0, 1, 0, 1, 12},
    };
    for (const Case& c : cases)
    {
        m_Hub->set_MatchStore(ScriptNew<Game::MatchStore>());
        ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
        draw->m_Record->m_A = c.kind;
        draw->m_Record->m_RangeValueA = c.rangeA;
        draw->m_Record->m_RangeValueB = c.rangeB;
        draw->m_Record->m_VenueId = 12;
        draw->m_Record->m_ValueB = 5;
        draw->m_Record->m_ValueC = 6;
        draw->m_Record->m_FlagA = 1;
        PlayerStore* userPlayers = LeagueBuilderStore(kFirstPitcher);
        PlayerStore* cpuPlayers = LeagueBuilderStore(kFirstPitcher + 1);
        LeagueBuilderSide(draw->GetSide1(), 1, c.userOnSide1, c.userOnSide1 ? 501 : 502, 7, c.userOnSide1 ? userPlayers : cpuPlayers);
        LeagueBuilderSide(draw->GetSide0(), 0, !c.userOnSide1, c.userOnSide1 ? 502 : 501, 8, c.userOnSide1 ? cpuPlayers : userPlayers);

        LeagueMatchBuilder::Build(draw);
        MatchInfo* info = StoreInfo();
        ASSERT_NE(nullptr, info) << c.name << ": made on first use";
        EXPECT_EQ(2, info->m_Mode) << c.name;
        EXPECT_EQ(10, info->m_SubMode) << c.name;
        EXPECT_EQ(c.kindValue, info->m_KindValue) << c.name;
        Game::MatchRules* rules = info->m_Rules;
        EXPECT_EQ(c.startInning, rules->m_StartInning) << c.name;
        EXPECT_EQ(c.inningCount, rules->m_InningCount) << c.name;
        EXPECT_EQ(12, rules->m_StadiumId) << c.name << ": the venue";
        EXPECT_EQ(5, rules->m_RuleValue4) << c.name << ": ValueB";
        EXPECT_EQ(6, rules->m_RuleValue5) << c.name << ": ValueC";
        EXPECT_TRUE(rules->m_RuleFlag2) << c.name << ": FlagA";
        EXPECT_TRUE(rules->m_RuleFlag3) << c.name << ": the last flag";
        EXPECT_EQ(2, rules->m_ThirdValue) << c.name << ": the description's own rule value";

        TeamInfo* home = info->m_Teams->FindSide(1);
        TeamInfo* away = info->m_Teams->FindSide(0);
        ASSERT_NE(nullptr, home) << c.name;
        ASSERT_NE(nullptr, away) << c.name;
        LeagueMatchSide* side1 = draw->GetSide1();
        EXPECT_EQ(side1->m_ValueC, home->m_TeamId) << c.name << ": side 1 is the home team";
        EXPECT_EQ(draw->GetSide0()->m_ValueC, away->m_TeamId) << c.name;
        EXPECT_EQ(c.userOnSide1, home->m_IsUser) << c.name;
        EXPECT_EQ(side1->m_TeamId, home->m_OwnerKey) << c.name;
        EXPECT_EQ(side1->m_IconId, home->m_LineupValue) << c.name;
        EXPECT_EQ(side1->m_DrawnValue, home->m_ExtraValue) << c.name;
        EXPECT_EQ(LeagueBuilderText(side1->m_Name), LeagueBuilderText(home->m_Name)) << c.name;
        EXPECT_EQ(9, home->m_Roster->Length()) << c.name << ": the store's main players";
        EXPECT_EQ(c.userOnSide1 ? kFirstPitcher : kFirstPitcher + 1, home->GetStartingPitcher()->get_Id()) << c.name;
        EXPECT_EQ(home->GetStartingPitcher(), LeagueMatchBuilder::MarkedPlayer(1)) << c.name;
        EXPECT_EQ(away->GetStartingPitcher(), LeagueMatchBuilder::MarkedPlayer(0)) << c.name;
        EXPECT_NE(userPlayers->FindPlayer(kFirstPitcher), (c.userOnSide1 ? home : away)->GetStartingPitcher())
            << c.name << ": the match plays copies, not the club's records";

        Game::MatchEntry* entry = info->m_Entry;
        ASSERT_NE(nullptr, entry) << c.name;
        EXPECT_EQ(7, entry->m_HomeSide->m_SideValue) << c.name << ": side 1's level";
        EXPECT_EQ(8, entry->m_AwaySide->m_SideValue) << c.name << ": side 0's level";
        EXPECT_EQ(0, entry->GetNumberedValue(1)) << c.name;
        EXPECT_EQ(c.entryValue, entry->GetNumberedValue(2)) << c.name;
        EXPECT_EQ(c.entryValue, entry->GetNumberedValue(3)) << c.name;
    }
}

TEST_F(LeagueMatchBuilderTest, TheStoresDescriptionIsReusedAndResetAndARefusedSideIsLeftOut)
{
    MatchInfo* existing = Game::MatchNew<MatchInfo>(2, 10);
    existing->m_Rules->m_StartInning = 4;
    existing->m_Rules->m_FirstValue = 31;
    m_Hub->get_MatchStore()->m_MatchInfo = existing;
    ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
    draw->m_Record->m_A = 3;
    draw->m_Record->m_RangeValueA = 2;
    draw->m_Record->m_RangeValueB = 9;
    LeagueBuilderSide(draw->GetSide1(), 1, true, 501, 3, LeagueBuilderStore(kFirstPitcher));
    // No opponent list drew team 0, which has no roster and no team row.
    LeagueBuilderSide(draw->GetSide0(), 0, false, 0, 3, PlayerStore::CreateForTeam(0));
    LeagueMatchBuilder::Build(draw);
    EXPECT_EQ(existing, StoreInfo()) << "the store's description is reused";
    EXPECT_EQ(0, existing->m_Rules->m_FirstValue) << "reset before the set-up";
    EXPECT_EQ(nullptr, existing->m_Teams->FindSide(0)) << "team 0 is refused";
    ASSERT_NE(nullptr, existing->m_Teams->FindSide(1)) << "the other side still comes in";
    EXPECT_NE(nullptr, existing->m_Entry) << "the entry is attached either way";
    EXPECT_EQ(nullptr, LeagueMatchBuilder::MarkedPlayer(0));

    m_Hub->set_MatchStore(nullptr);
    LeagueMatchBuilder::Build(draw);
    EXPECT_EQ(nullptr, LeagueMatchBuilder::MarkedPlayer(1)) << "no store: nothing built, nothing marked";
    EXPECT_EQ(nullptr, LeagueMatchBuilder::StoreMatch());
}

TEST_F(LeagueMatchBuilderTest, TheAccessHandsTheDrawBothOperations)
{
    const Game::LeagueMatchAccess access = LeagueMatchBuilder::Access();
    EXPECT_EQ(&LeagueMatchBuilder::Build, access.build);
    EXPECT_EQ(&LeagueMatchBuilder::MarkedPlayer, access.markedPlayer);
}
}  // namespace
