#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Setup/MatchSideBuilder.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::MatchSideBuilder;
using Game::PlayerRecord;
using Game::TeamInfo;
using MatchSideTesting::kFirstFielder;
using MatchSideTesting::kFirstPitcher;
using MatchSideTesting::List;
using MatchSideTesting::Placeholder;
using MatchSideTesting::RosterIds;
using MatchSideTesting::SideTables;
using MatchSideTesting::Source;
using ScriptApiTestSupport::RaisedBy;

class MatchSideBuilderTest : public ::testing::Test
{
protected:
    SideTables m_Tables;

    // Nine fielders (batting orders 1..9) and five pitchers (slots 0..4)
    // in mixed order.
    static ScriptingListOf<PlayerRecord*>* MixedList()
    {
        ScriptingListOf<PlayerRecord*>* list = ScriptListNew<PlayerRecord*>(0);
        for (int32_t i = 0; i < 9; ++i)
        {
            ScriptListAdd(list, Source(kFirstFielder + i, 2 + i % 8, i + 1));
            if (i % 2 == 0)
                ScriptListAdd(list, Source(kFirstPitcher + i / 2, 10, i / 2));
        }
        return list;
    }
};

TEST_F(MatchSideBuilderTest, FillTeamInfoTakesTheClubNameTheClampedStarterSlotAndTheLookRow)
{
    TeamInfo* info = MatchSideBuilder::BuildTeam(501, 3, List({}), 0, 0);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(ScriptingStringToUtf8(Game::LocalizedText::Get(4005)), ScriptingStringToUtf8(info->m_Name));
    EXPECT_EQ(501, info->m_TeamId);
    EXPECT_EQ(5, info->m_ClubId);
    EXPECT_EQ(3, info->m_StarterSlot);
    ASSERT_NE(nullptr, info->m_Roster);
    EXPECT_EQ(25, info->m_Roster->Length());
    EXPECT_EQ(std::vector<int32_t>(25, 0), RosterIds(info->m_Roster));
    EXPECT_EQ(7, info->get_LookId());
    EXPECT_EQ(74, info->m_VariantIdA) << "column 4 of the look row";
    EXPECT_EQ(73, info->m_VariantIdB) << "column 3 of the look row";
    EXPECT_FALSE(info->m_IsUser);
    EXPECT_EQ(0, info->m_OwnerKey);
    EXPECT_EQ(0, info->m_LineupValue) << "icon id left to the set-up operations";
    EXPECT_EQ(0, info->m_Side);
}

TEST_F(MatchSideBuilderTest, StarterSlotIsClampedAndTheLookOverrideWinsWhenNotZero)
{
    struct Case
    {
        int32_t teamId, starterSlot, lookOverride;
        int32_t slot, lookId, lookA, lookB;
    };
    const Case cases[] = {
        {501, -4, 0, 0, 7, 74, 73},  {501, 15, 0, 11, 7, 74, 73}, {501, 11, 9, 11, 9, 94, 93},
        {502, 2, 0, 2, 8, 0, 0},     {502, 2, 9, 2, 9, 94, 93},   {501, 0, 42, 0, 42, 0, 0},
    };
    for (const Case& c : cases)
    {
        TeamInfo* info = MatchSideBuilder::BuildTeam(c.teamId, c.starterSlot, List({}), c.lookOverride, 0);
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(c.slot, info->m_StarterSlot) << c.starterSlot;
        EXPECT_EQ(c.lookId, info->get_LookId()) << c.teamId << " override " << c.lookOverride;
        EXPECT_EQ(c.lookA, info->m_VariantIdA) << c.teamId << " override " << c.lookOverride << " (0 without a look row)";
        EXPECT_EQ(c.lookB, info->m_VariantIdB) << c.teamId << " override " << c.lookOverride;
    }
}

TEST_F(MatchSideBuilderTest, AMissingTeamRowClubRowOrListGivesNothing)
{
    ScriptingListOf<PlayerRecord*>* players = List({Source(kFirstPitcher, 10, 0)});
    EXPECT_EQ(nullptr, MatchSideBuilder::BuildTeam(999, 0, players, 0, 0)) << "no team row";
    EXPECT_EQ(nullptr, MatchSideBuilder::BuildTeam(503, 0, players, 0, 0)) << "no club row even with valid players";
    EXPECT_EQ(nullptr, MatchSideBuilder::BuildTeam(504, 0, players, 0, 0)) << "club id 0";
    EXPECT_EQ(nullptr, MatchSideBuilder::BuildTeam(501, 0, nullptr, 0, 0)) << "no list";
    EXPECT_EQ(nullptr, MatchSideBuilder::BuildTeamFromStore(503, 0, players));
    EXPECT_EQ(nullptr, MatchSideBuilder::BuildTeamFromStore(501, 0, nullptr));
}

TEST_F(MatchSideBuilderTest, PitchersComeFirstInListOrderThenTheFielders)
{
    TeamInfo* info = MatchSideBuilder::BuildTeam(501, 0, MixedList(), 0, 0);
    ASSERT_NE(nullptr, info);
    std::vector<int32_t> expected = {11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(info->m_Roster));
    PlayerRecord* pitcher = (*info->m_Roster)[2];
    EXPECT_EQ(2, pitcher->m_PitcherOrder);
    EXPECT_EQ(10, pitcher->m_PitcherPosition);
    EXPECT_EQ(-1, pitcher->m_BattingOrder) << "a pitcher gets no batting order of his own";
    PlayerRecord* fielder = (*info->m_Roster)[7];
    EXPECT_EQ(23, fielder->get_Id());
    EXPECT_EQ(3, fielder->m_BattingOrder);
    EXPECT_EQ(4, fielder->m_BatterPosition);
    EXPECT_EQ(-1, fielder->m_PitcherOrder);
}

TEST_F(MatchSideBuilderTest, TheCopiesAreNewRecordsAndTheCallersPlayersNeverChange)
{
    PlayerRecord* pitcher = Source(kFirstPitcher, 10, 0, 4);
    PlayerRecord* fielder = Source(kFirstFielder, 2, 1, 1);
    PlayerRecord* place = Placeholder(0, 9, 3);
    pitcher->set_Condition(5);
    TeamInfo* info = MatchSideBuilder::BuildTeam(501, 0, List({fielder, place, pitcher}), 0, 3);
    ASSERT_NE(nullptr, info);
    PlayerRecord* first = (*info->m_Roster)[0];
    EXPECT_NE(pitcher, first);
    EXPECT_NE(pitcher->get_Form(), first->get_Form()) << "a form of its own";
    EXPECT_EQ(3, first->get_FormCode()) << "the position-0 place's form code";
    EXPECT_EQ(9, first->m_BattingOrder);
    EXPECT_EQ(1, (*info->m_Roster)[1]->get_FormCode());
    // The sources are as they were.
    EXPECT_EQ(0, pitcher->m_PitcherOrder);
    EXPECT_EQ(-1, pitcher->m_BattingOrder);
    EXPECT_EQ(13, pitcher->m_BatterPosition);
    EXPECT_EQ(4, pitcher->get_FormCode());
    EXPECT_EQ(5, pitcher->get_Condition());
    EXPECT_EQ(0, pitcher->get_Stamina());
    EXPECT_EQ(1, fielder->m_BattingOrder);
    EXPECT_EQ(9, place->m_BattingOrder);
    EXPECT_EQ(3, place->get_FormCode());
}

TEST_F(MatchSideBuilderTest, SourcesThatDisqualifyThemselvesAreSkippedSilently)
{
    PlayerRecord* unknownPitcher = Placeholder(10, -1);
    unknownPitcher->m_BatterPosition = 10;  // a pitcher place without a player
    TeamInfo* info = MatchSideBuilder::BuildTeam(
        501, 0,
        List({Source(kFirstPitcher, 13, 0),  // a pitcher row assigned no pitcher position: a fielder place, kept as a fielder
              unknownPitcher,                // id 0 at a pitcher place
              Placeholder(5, 4),             // no player and not position 0
              Source(kFirstFielder, 1, 2)}),  // a fielder row assigned pitcher position 1: a pitcher
        0, 0);
    ASSERT_NE(nullptr, info);
    std::vector<int32_t> expected = {21, 11};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(info->m_Roster));
    EXPECT_EQ(1, (*info->m_Roster)[0]->m_PitcherPosition);
    EXPECT_EQ(13, (*info->m_Roster)[1]->m_BatterPosition);
}

TEST_F(MatchSideBuilderTest, APositionZeroPlaceGoesToThePitcherInTheStarterSlot)
{
    ScriptingListOf<PlayerRecord*>* players =
        List({Source(kFirstPitcher, 10, 1), Source(kFirstPitcher + 1, 10, 2), Source(kFirstFielder, 2, 1), Placeholder(0, 9, 4)});
    TeamInfo* info = MatchSideBuilder::BuildTeam(501, 2, players, 0, 0);
    ASSERT_NE(nullptr, info);
    std::vector<int32_t> expected = {11, 12, 21};
    expected.resize(25, 0);
    EXPECT_EQ(expected, RosterIds(info->m_Roster)) << "no extra player";
    PlayerRecord* starter = (*info->m_Roster)[1];
    EXPECT_EQ(9, starter->m_BattingOrder);
    EXPECT_EQ(0, starter->m_BatterPosition);
    EXPECT_EQ(4, starter->get_FormCode());
    EXPECT_EQ(-1, (*info->m_Roster)[0]->m_BattingOrder);

    // No pitcher in slot 2: nothing changes, no error.
    TeamInfo* none = MatchSideBuilder::BuildTeam(501, 2, List({Source(kFirstPitcher, 10, 1), Placeholder(0, 9, 4)}), 0, 0);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(-1, (*none->m_Roster)[0]->m_BattingOrder);
    EXPECT_EQ(13, (*none->m_Roster)[0]->m_BatterPosition);
}

TEST_F(MatchSideBuilderTest, AStarterSlotPastElevenLoadsNobodyAndHandsThePlaceToSlotEleven)
{
    SideTables::SetTuning({{27, 2.0f}, {28, 2.0f}, {31, 50.0f}, {32, 3.0f}, {33, 3.0f}});
    ScriptingListOf<PlayerRecord*>* players = List({Source(kFirstPitcher, 10, 11), Source(kFirstPitcher + 1, 10, 15), Placeholder(0, 9)});
    TeamInfo* info = MatchSideBuilder::BuildTeam(501, 15, players, 0, 10);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(11, info->m_StarterSlot);
    PlayerRecord* slot11 = (*info->m_Roster)[0];
    PlayerRecord* slot15 = (*info->m_Roster)[1];
    EXPECT_EQ(0, slot11->get_Stamina()) << "slot 11 is not the argument as given";
    EXPECT_EQ(20, slot15->get_Stamina()) << "slot 15 equals the argument as given";
    EXPECT_EQ(9, slot11->m_BattingOrder) << "the place goes to the clamped starter slot";
    EXPECT_EQ(0, slot11->m_BatterPosition);
    EXPECT_EQ(-1, slot15->m_BattingOrder);
}

// ApplyStarterLoad's rule over a table of cases.
TEST_F(MatchSideBuilderTest, StarterLoadFollowsTheTuningWithValuesTruncatedTowardZero)
{
    struct Case
    {
        const char* name;
        int32_t assignedPosition;  // the row position is 1
        int32_t starterLoad, bonus, condition;
        int32_t load, conditionAfter;
    };
    // Tuning: 27 = 2.9 (same position), 28 = -1.5, 31 = 50.7, 32 = 3.2, 33 = 7.9.
    const Case cases[] = {
        {"the worked example", 1, 10, 5, 20, 20, 50},
        {"below the cap", 1, 3, 0, 1, 6, 19},
        {"excess 0 stops", 1, 5, 10, 7, 10, 7},
        {"load 0", 1, 0, 0, 4, 0, 4},
        {"another position uses 28 and 33", 10, -4, 0, 0, 4, 28},
        {"a negative load stops", 10, 4, 0, 3, -4, 3},
        {"a high condition is lowered to the cap", 1, 1, 0, 80, 2, 50},
    };
    SideTables::SetTuning({{27, 2.9f}, {28, -1.5f}, {31, 50.7f}, {32, 3.2f}, {33, 7.9f}});
    for (const Case& c : cases)
    {
        PlayerRecord* player = PlayerRecord::CreateById(MatchSideTesting::kValuedPitcher);
        player->m_PitcherPosition = c.assignedPosition;
        player->set_Condition(c.condition);
        if (c.bonus != 0)
        {
            player->get_ValueTable()->Ensure(3, true);
            player->GetGroup(3)->Set(16, c.bonus);
        }
        ASSERT_EQ(c.bonus, player->SumBonusSecondary(16)) << c.name;
        MatchSideBuilder::ApplyStarterLoad(player, c.starterLoad);
        EXPECT_EQ(c.load, player->get_Stamina()) << c.name;
        EXPECT_EQ(c.conditionAfter, player->get_Condition()) << c.name;
    }
}

TEST_F(MatchSideBuilderTest, TheStarterCarriesTheLoadInTheBuild)
{
    SideTables::SetTuning({{27, 2.0f}, {31, 50.0f}, {32, 3.0f}});
    PlayerRecord* source = Source(kFirstPitcher, 1, 2);
    TeamInfo* info = MatchSideBuilder::BuildTeam(501, 2, List({Source(kFirstPitcher + 1, 1, 1), source}), 0, 10);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(0, (*info->m_Roster)[0]->get_Stamina());
    EXPECT_EQ(20, (*info->m_Roster)[1]->get_Stamina());
    EXPECT_EQ(50, (*info->m_Roster)[1]->get_Condition()) << "min(0 + 3 x 20, 50)";
}

TEST_F(MatchSideBuilderTest, ErrorsStopTheBuild)
{
    ScriptingListOf<PlayerRecord*>* many = ScriptListNew<PlayerRecord*>(0);
    for (int32_t i = 0; i < 26; ++i)
        ScriptListAdd(many, Source(kFirstFielder + i % 9, 2, i));
    EXPECT_NE(std::string::npos, RaisedBy([many] { MatchSideBuilder::BuildTeam(501, 0, many, 0, 0); }).find("IndexOutOfRangeException"));
    ScriptingListOf<PlayerRecord*>* holed = List({Source(kFirstFielder, 2, 1), nullptr});
    EXPECT_NE(std::string::npos, RaisedBy([holed] { MatchSideBuilder::BuildTeam(501, 0, holed, 0, 0); }).find("NullReferenceException"));
    // Twenty-five is the most a side holds.
    ScriptListRemoveAt(many, 0);
    TeamInfo* full = MatchSideBuilder::BuildTeam(501, 0, many, 0, 0);
    ASSERT_NE(nullptr, full);
    EXPECT_NE(nullptr, (*full->m_Roster)[24]);
}

TEST_F(MatchSideBuilderTest, CloneIntoSlotTakesTheReplacedPlayersFourLineupFields)
{
    PlayerRecord* incoming = Source(kFirstFielder, 2, 5, 4);
    PlayerRecord* replaced = Source(kFirstFielder + 1, 6, 3);
    replaced->m_PitcherOrder = 7;
    replaced->m_PitcherPosition = 11;
    PlayerRecord* copy = MatchSideBuilder::CloneIntoSlot(incoming, replaced);
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(incoming, copy);
    EXPECT_EQ(kFirstFielder, copy->get_Id());
    EXPECT_EQ(3, copy->m_BattingOrder);
    EXPECT_EQ(6, copy->m_BatterPosition);
    EXPECT_EQ(7, copy->m_PitcherOrder);
    EXPECT_EQ(11, copy->m_PitcherPosition);
    EXPECT_EQ(4, copy->get_FormCode());
    EXPECT_EQ(5, incoming->m_BattingOrder) << "the incoming player keeps his own fields";
}

TEST_F(MatchSideBuilderTest, PitcherRoleForSlotGoesByBand)
{
    const std::pair<int32_t, int32_t> cases[] = {{-1, 10}, {0, 10}, {4, 10}, {5, 11}, {9, 11}, {10, 12}, {25, 12}};
    for (const auto& [slot, role] : cases)
        EXPECT_EQ(role, MatchSideBuilder::PitcherRoleForSlot(slot)) << slot;
}

class MatchSideBuilderStoreTest : public MatchSideBuilderTest
{
protected:
    void SetUp() override
    {
        m_Previous = Game::DataHub::get_Instance()->get_Players();
        m_Store = ScriptNew<Game::PlayerStore>();
        Game::DataHub::get_Instance()->set_Players(m_Store);
    }
    void TearDown() override { Game::DataHub::get_Instance()->set_Players(m_Previous); }
    // A stored player with instance id `instanceId`.
    PlayerRecord* Store(int32_t instanceId, int32_t playerId, int32_t position, int32_t order, int32_t group = 1)
    {
        PlayerRecord* player = PlayerRecord::Create(instanceId, playerId);
        player->SetAssignedPosition(position);
        player->SetAssignedOrder(order);
        m_Store->AddPlayer(group, player);
        return player;
    }
    Game::PlayerStore* m_Store = nullptr;
    Game::PlayerStore* m_Previous = nullptr;
};

TEST_F(MatchSideBuilderStoreTest, EachLineupPlayerIsClonedFromTheStoreIntoItsSlotWithItsOwnFields)
{
    SideTables::SetTuning({{27, 2.0f}, {31, 50.0f}, {32, 3.0f}});
    PlayerRecord* fielder = Store(7001, kFirstFielder, 4, 3);
    PlayerRecord* pitcher = Store(7002, kFirstPitcher, 10, 0, 2);
    pitcher->set_Condition(9);
    // The lineup names the players by instance id; its own fields are not read.
    PlayerRecord* first = PlayerRecord::Create(7001, kFirstFielder + 5);
    first->m_BattingOrder = 8;
    TeamInfo* info = MatchSideBuilder::BuildTeamFromStore(501, 0, List({first, PlayerRecord::Create(7002, kFirstPitcher)}));
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(7, info->get_LookId()) << "no look override";
    PlayerRecord* slot0 = (*info->m_Roster)[0];
    PlayerRecord* slot1 = (*info->m_Roster)[1];
    ASSERT_NE(nullptr, slot0);
    ASSERT_NE(nullptr, slot1);
    EXPECT_NE(fielder, slot0) << "a clone";
    EXPECT_EQ(kFirstFielder, slot0->get_Id());
    EXPECT_EQ(3, slot0->m_BattingOrder);
    EXPECT_EQ(4, slot0->m_BatterPosition);
    EXPECT_EQ(kFirstPitcher, slot1->get_Id()) << "lineup order, not pitchers first";
    EXPECT_EQ(0, slot1->get_Stamina()) << "no starter load";
    EXPECT_EQ(nullptr, (*info->m_Roster)[2]);
}

TEST_F(MatchSideBuilderStoreTest, AMissingStoredPlayerOrMoreThanTwentyFiveStopTheBuild)
{
    ScriptingListOf<PlayerRecord*>* missing = List({PlayerRecord::Create(8888, kFirstFielder)});
    EXPECT_NE(std::string::npos, RaisedBy([missing] { MatchSideBuilder::BuildTeamFromStore(501, 0, missing); }).find("NullReferenceException"));
    ScriptingListOf<PlayerRecord*>* many = ScriptListNew<PlayerRecord*>(0);
    Store(7001, kFirstFielder, 2, 1);
    for (int32_t i = 0; i < 26; ++i)
        ScriptListAdd(many, PlayerRecord::Create(7001, kFirstFielder));
    EXPECT_NE(std::string::npos, RaisedBy([many] { MatchSideBuilder::BuildTeamFromStore(501, 0, many); }).find("IndexOutOfRangeException"));
}
}  // namespace
