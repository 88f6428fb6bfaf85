#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/testing/BoostTableRows.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/TeamBonus.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::MatchPlayerCard;
using Game::TeamBonus;

void TeamBonusTestUnload()
{
    Game::TeamTable::get_Instance()->Unload();
    Game::CoachTable::get_Instance()->Unload();
    Game::CoachSkillTable::get_Instance()->Unload();
    Game::AbilityBonusTable::get_Instance()->Unload();
    Game::SlotConditionTable::get_Instance()->Unload();
    Game::ItemBoostTable::get_Instance()->Unload();
}

// Players 7 (a pitcher), 8 and 9 (batters) with the lineup boost tables
// (coach 501, item 910). Cards, each with growth value g = 10 + g:
// 0 player 7 in pitching slot 0, 1 player 8 batting first (order 0), 2
// player 9 batting fourth, 3 player 7 in pitching slot 2, 4 player 99 (no
// row), 5 none.
class TeamBonusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto [id, position] : {std::pair{7, 1}, std::pair{8, 2}, std::pair{9, 3}})
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            desc.position = position;
            m_Tables.AddCompletePlayer(desc);
        }
        m_Tables.Load();
        TeamBonusTestUnload();
        DataTableTesting::ScopedTableAssets assets;
        for (const auto& [name, rows] : BoostTesting::LineupBoostAssets())
            assets.Set(name, rows);
        ASSERT_TRUE(Game::TeamTable::get_Instance()->Load());
        ASSERT_TRUE(Game::CoachTable::get_Instance()->Load());
        ASSERT_TRUE(Game::CoachSkillTable::get_Instance()->Load());
        ASSERT_TRUE(Game::AbilityBonusTable::get_Instance()->Load());
        ASSERT_TRUE(Game::SlotConditionTable::get_Instance()->Load());
        ASSERT_TRUE(Game::ItemBoostTable::get_Instance()->Load());
        MakeCards();
    }
    void TearDown() override { TeamBonusTestUnload(); }
    void MakeCards()
    {
        m_Cards = ScriptListNew<MatchPlayerCard*>(6);
        ScriptListAdd(m_Cards, Card(7, 1, 0, 255, 255));
        ScriptListAdd(m_Cards, Card(8, 255, 255, 2, 0));
        ScriptListAdd(m_Cards, Card(9, 255, 255, 3, 3));
        ScriptListAdd(m_Cards, Card(7, 1, 2, 255, 255));
        ScriptListAdd(m_Cards, Card(99, 255, 255, 2, 0));
        ScriptListAdd(m_Cards, static_cast<MatchPlayerCard*>(nullptr));
    }
    static MatchPlayerCard* Card(int32_t playerId, int32_t pitcherPosition, int32_t pitchingSlot, int32_t batterPosition, int32_t battingOrder)
    {
        MatchPlayerCard* card = ScriptNew<MatchPlayerCard>();
        card->m_InstanceId = 100 + playerId;
        card->m_PlayerId = playerId;
        card->SetByteValue(5, pitcherPosition);
        card->SetByteValue(6, pitchingSlot);
        card->SetByteValue(7, batterPosition);
        card->SetByteValue(8, battingOrder);
        for (int32_t g = 0; g < MatchPlayerCard::kGrowthCount; ++g)
            card->SetGrowthValue(g, 10 + g);
        return card;
    }
    // What each of cards 0 to 4 gained on growth values 0 and 20.
    std::vector<int32_t> Gains()
    {
        std::vector<int32_t> gains;
        for (int32_t i = 0; i < 5; ++i)
        {
            MatchPlayerCard* card = ScriptListGet(m_Cards, i);
            EXPECT_EQ(card->GetGrowthValue(0) - 10, card->GetGrowthValue(20) - 30) << "card " << i << ": every value gains alike";
            gains.push_back(card->GetGrowthValue(0) - 10);
        }
        return gains;
    }

    PlayerRecordTesting::PlayerRecordTables m_Tables;
    ScriptingListOf<MatchPlayerCard*>* m_Cards = nullptr;
};

TEST_F(TeamBonusTest, ATeamBonusIsAnEventBoostAndABonusEffectAnItemBoostForTheCardsWhereTheyStand)
{
    struct Case
    {
        const char* name;
        bool effect;  // ApplyEffect, else Apply
        int32_t id;
        bool changed;
        std::vector<int32_t> gains;
    };
    const Case cases[] = {
        // Player 7 is coach 501's team: its own skill (pitcher slot 0, +5);
        // the others the other skill (batting first, +3).
        {"event boost", false, 501, true, {5, 3, 0, 0, 0}},
        // The first pair each player matches: 7 pitching first takes row
        // 12 (300 keeps 44), 8 batting first row 11.
        {"item boost", true, 910, true, {44, 3, 0, 0, 0}},
        {"team bonus 0", false, 0, false, {0, 0, 0, 0, 0}},
        {"negative team bonus", false, -501, false, {0, 0, 0, 0, 0}},
        {"team bonus without a coach row", false, 502, false, {0, 0, 0, 0, 0}},
        {"effect 0", true, 0, false, {0, 0, 0, 0, 0}},
        {"effect without an item row", true, 911, false, {0, 0, 0, 0, 0}},
        {"an item id is not a team bonus", false, 910, false, {0, 0, 0, 0, 0}},
        {"a coach id is not a bonus effect", true, 501, false, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        MakeCards();
        const bool changed = c.effect ? TeamBonus::ApplyEffect(c.id, m_Cards) : TeamBonus::Apply(c.id, m_Cards);
        EXPECT_EQ(c.changed, changed) << c.name;
        EXPECT_EQ(c.gains, Gains()) << c.name;
    }
}

TEST_F(TeamBonusTest, BoostsAddUpAndNoCardsChangeNothing)
{
    EXPECT_TRUE(TeamBonus::Apply(501, m_Cards));
    EXPECT_TRUE(TeamBonus::ApplyEffect(910, m_Cards));
    EXPECT_TRUE(TeamBonus::ApplyEffect(910, m_Cards));
    EXPECT_EQ((std::vector<int32_t>{5 + 44 + 44, 3 + 3 + 3, 0, 0, 0}), Gains());
    EXPECT_FALSE(TeamBonus::Apply(501, nullptr));
    EXPECT_FALSE(TeamBonus::ApplyEffect(910, nullptr));
    EXPECT_FALSE(TeamBonus::ApplyEffect(910, ScriptListNew<MatchPlayerCard*>(0)));
}
}  // namespace
