#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Actors/LineupEditEntry.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/MatchViewState.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace MatchViewStateTest
{
inline std::vector<int> g_Asked;

class Target : public ScriptingObject
{
public:
    bool Yes()
    {
        g_Asked.push_back(1);
        return true;
    }
    bool No()
    {
        g_Asked.push_back(0);
        return false;
    }
};
}  // namespace MatchViewStateTest

NUVEX_SCRIPT_CLASS(MatchViewStateTest::Target, ScriptingObject, NUVEX_GAME_ASSEMBLY, "MatchViewStateTest", "Target");
NUVEX_SCRIPT_METHOD(MatchViewStateTest::Target, Yes);
NUVEX_SCRIPT_METHOD(MatchViewStateTest::Target, No);

namespace
{
using Game::MatchContext;
using Game::MatchViewState;

class MatchViewStateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ControlTesting::InstallClock();
        MatchTesting::FillMatchTuning(3.0f);
        MatchContext::EndMatch();
    }
    void TearDown() override
    {
        MatchContext::EndMatch();
        ControlTesting::RemoveOptions();
    }
};

TEST_F(MatchViewStateFixture, AFreshStateHasAUserTeamAndTheSecondModeNeedsFlagAClear)
{
    MatchViewState* state = ScriptNew<MatchViewState>();
    EXPECT_TRUE(state->get_HasUserTeam());
    EXPECT_FALSE(state->get_FlagA());
    EXPECT_FALSE(state->get_FlagB());
    struct Case
    {
        bool a;
        bool b;
        bool second;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, false}, Case{true, true, false}})
    {
        state->set_FlagA(c.a);
        state->set_FlagB(c.b);
        EXPECT_EQ(c.second, state->IsSecondMode()) << c.a << c.b;
    }
}

TEST_F(MatchViewStateFixture, SnapshotsArePresentWhenTheyHoldAPlayer)
{
    MatchViewState* state = ScriptNew<MatchViewState>();
    EXPECT_FALSE(state->HasFirst());
    EXPECT_FALSE(state->HasBoth()) << "a fresh state";
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_PlayerId = 7;
    player->m_Lineup = ScriptNew<Game::LineupSlot>();
    state->set_First(Game::LineupEditEntry::New(nullptr));
    EXPECT_FALSE(state->HasFirst()) << "an entry without a player";
    state->get_First()->Capture(player);
    EXPECT_TRUE(state->HasFirst());
    EXPECT_FALSE(state->HasBoth());
    state->set_Second(Game::LineupEditEntry::New(player));
    EXPECT_TRUE(state->HasSecond());
    EXPECT_TRUE(state->HasBoth());
}

TEST_F(MatchViewStateFixture, TakingTheFirstSnapshotNeedsAnEntryInTheControllersList)
{
    ASSERT_TRUE(MatchContext::StartMatch(MatchTesting::MakeInfo(1), nullptr, true));
    MatchViewState* state = ScriptNew<MatchViewState>();
    ScriptingListOf<Game::LineupEditEntry*>* list = MatchViewState::GetSnapshotList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(list, MatchContext::get_Controller()->get_Snapshots()) << "the controller's own list";
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([state] { state->TakeFirstSnapshot(); }).find("ArgumentOutOfRangeException"))
        << "an empty list is an index error";
    Game::LineupEditEntry* first = Game::LineupEditEntry::New(nullptr);
    ScriptListAdd(list, first);
    ScriptListAdd(list, Game::LineupEditEntry::New(nullptr));
    state->set_Second(first);
    state->TakeFirstSnapshot();
    EXPECT_EQ(first, state->get_First());
    EXPECT_EQ(nullptr, state->get_Second());
}

TEST_F(MatchViewStateFixture, TheUserTeamIsTheBattingSideWhenItIsTheUsersElseTheFieldingSide)
{
    EXPECT_EQ(nullptr, MatchViewState::GetController());
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { MatchViewState::GetBattingTeam(); }).find("NullReferenceException"))
        << "the team helpers need a running match";
    ASSERT_TRUE(MatchContext::StartMatch(MatchTesting::MakeInfo(1), nullptr, true));
    Game::MatchController* controller = MatchViewState::GetController();
    ASSERT_EQ(MatchContext::get_Controller(), controller);
    Game::MatchTeam* away = controller->m_AwayTeam;
    Game::MatchTeam* home = controller->m_HomeTeam;
    Game::Scoreboard* scoreboard = controller->m_State->m_Scoreboard;
    struct Case
    {
        int32_t half;
        bool awayUser;
        bool homeUser;
        Game::MatchTeam* batting;
        Game::MatchTeam* user;
    };
    for (const Case& c : {Case{0, true, false, away, away}, Case{0, false, true, away, home}, Case{1, false, true, home, home},
                          Case{1, true, false, home, away}, Case{0, false, false, away, home}, Case{1, false, false, home, away}})
    {
        scoreboard->m_Half = c.half;
        away->m_IsUser = c.awayUser;
        home->m_IsUser = c.homeUser;
        EXPECT_EQ(c.batting, MatchViewState::GetBattingTeam()) << c.half;
        EXPECT_EQ(c.batting == away ? home : away, MatchViewState::GetFieldingTeam()) << c.half;
        EXPECT_EQ(c.batting->m_IsUser, MatchViewState::IsBattingTeamUser());
        EXPECT_EQ(c.user, MatchViewState::GetUserTeam()) << "half " << c.half << " users " << c.awayUser << c.homeUser;
    }
}

TEST_F(MatchViewStateFixture, ABoolQueryIsARuntimeDelegateAnsweringItsLastTarget)
{
    auto* target = ScriptNew<MatchViewStateTest::Target>();
    ScriptingGCHandle held = ScriptingGCHandleNew(target, false);
    auto make = [target](const char* method) {
        return static_cast<Game::BoolQuery*>(ScriptingDelegateCreate(ScriptingClassOf<Game::BoolQuery>(), target,
                                                                     ScriptingFindMethodByName(ScriptingClassOf<MatchViewStateTest::Target>(), method)));
    };
    MatchViewStateTest::g_Asked.clear();
    Game::BoolQuery* yes = make("Yes");
    ASSERT_NE(nullptr, yes);
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingObjectGetClass(yes), ScriptingClassOf<ScriptingDelegate>()));
    EXPECT_TRUE(yes->Invoke());
    auto* both = static_cast<Game::BoolQuery*>(ScriptingDelegateCombine(yes, make("No")));
    EXPECT_FALSE(both->Invoke()) << "the last target answers";
    EXPECT_EQ((std::vector<int>{1, 1, 0}), MatchViewStateTest::g_Asked) << "every target asked in order";
    ScriptingGCHandleFree(held);
}
}  // namespace
