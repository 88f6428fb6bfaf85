#include <gtest/gtest.h>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeams.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
class SeasonTeamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::TeamTable::get_Instance()->Unload();
        TeamRowsTesting::AddTeam(301, 31, 0);
        TeamRowsTesting::AddTeam(302, 32, 0);
        m_Hub = Game::DataHub::get_Instance();
        m_Hub->Init();
    }
    void TearDown() override
    {
        m_Hub->Init();
        Game::TeamTable::get_Instance()->Unload();
    }
    Game::DataHub* m_Hub = nullptr;
};

TEST_F(SeasonTeamsTest, ATeamJoinsTheCurrentSeasonWithTheUsersStoreOrItsOwnRoster)
{
    Game::SeasonState* season = m_Hub->get_Seasons()->get_Season();
    ASSERT_NE(nullptr, season);
    Game::SeasonClub* user = Game::SeasonTeams::AddSeasonTeam(1, 301, true);
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(301, user->m_TeamId);
    EXPECT_TRUE(user->m_UserTeam);
    EXPECT_EQ(m_Hub->get_Players(), user->m_Roster) << "the user's team plays with the user's store";
    EXPECT_EQ(user, season->m_Clubs->FindById(301));

    Game::SeasonClub* other = Game::SeasonTeams::AddSeasonTeam(1, 302, false);
    ASSERT_NE(nullptr, other);
    EXPECT_FALSE(other->m_UserTeam);
    EXPECT_NE(m_Hub->get_Players(), other->m_Roster);
    EXPECT_EQ(other, season->m_Clubs->FindById(302));

    EXPECT_EQ(nullptr, Game::SeasonTeams::AddSeasonTeam(1, 999, false)) << "no team row";
    EXPECT_EQ(nullptr, season->m_Clubs->FindById(999));
    EXPECT_EQ(2, season->m_Clubs->Count());
}

TEST_F(SeasonTeamsTest, WithoutACurrentSeasonNothingIsAdded)
{
    Game::SeasonHolder* seasons = m_Hub->get_Seasons();
    m_Hub->set_Seasons(nullptr);
    EXPECT_EQ(nullptr, Game::SeasonTeams::AddSeasonTeam(1, 301, true));
    m_Hub->set_Seasons(seasons);
}
}  // namespace
