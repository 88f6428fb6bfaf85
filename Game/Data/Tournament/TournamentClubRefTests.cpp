#include <gtest/gtest.h>
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/Tournament/TournamentClubRef.h"

namespace
{
using Game::TournamentClubRef;

class TournamentClubRefTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::TeamTable::get_Instance()->Unload();
        // Club 5 has three teams; its largest id is filed under the club
        // whatever the order of the rows.
        TeamRowsTesting::AddTeam(2405, 5, 0);
        TeamRowsTesting::AddTeam(2505, 5, 0);
        TeamRowsTesting::AddTeam(2305, 5, 0);
        TeamRowsTesting::AddTeam(2307, 7, 0);
    }
    void TearDown() override { Game::TeamTable::get_Instance()->Unload(); }
};

TEST_F(TournamentClubRefTest, SetIdTakesTheClubsLargestTeamIdAndZeroForAnUnknownClub)
{
    TournamentClubRef* club = ScriptNew<TournamentClubRef>();
    club->SetId(5);
    EXPECT_EQ(5, club->get_ClubId());
    EXPECT_EQ(2505, club->get_TeamId());
    club->SetId(9);
    EXPECT_EQ(9, club->get_ClubId()) << "the club id is kept";
    EXPECT_EQ(0, club->get_TeamId());
}

TEST_F(TournamentClubRefTest, SetTeamTakesTheTeamsClubAndZeroForAnUnknownTeam)
{
    TournamentClubRef* club = ScriptNew<TournamentClubRef>();
    club->SetTeam(2307);
    EXPECT_EQ(7, club->get_ClubId());
    EXPECT_EQ(2307, club->get_TeamId());
    club->SetTeam(9999);
    EXPECT_EQ(0, club->get_ClubId());
    EXPECT_EQ(9999, club->get_TeamId()) << "the team id is kept";
}

TEST_F(TournamentClubRefTest, SetIdThenSetTeamGivesTheSameClubBack)
{
    TournamentClubRef* club = ScriptNew<TournamentClubRef>();
    club->SetId(5);
    club->SetTeam(club->get_TeamId());
    EXPECT_EQ(5, club->get_ClubId());
    EXPECT_EQ(2505, club->get_TeamId());
}

TEST_F(TournamentClubRefTest, ClearDropsBothIdsAndTheAttachedObject)
{
    TournamentClubRef* club = ScriptNew<TournamentClubRef>();
    club->SetId(5);
    club->set_Attached(club);
    club->Clear();
    EXPECT_EQ(0, club->get_ClubId());
    EXPECT_EQ(0, club->get_TeamId());
    EXPECT_EQ(nullptr, club->get_Attached());
}
}  // namespace
