#include "Game/Data/Tournament/TournamentMatchCard.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TournamentMatchCard::Construct()
{
    ScriptingObject::Construct();
    SideA = ScriptNew<TournamentMatchSide>();
    SideB = ScriptNew<TournamentMatchSide>();
}

bool TournamentMatchCard::IsSideAMine()
{
    return SideA != nullptr && SideA->TeamId == UserInfo::get_Instance()->get_MyTeamId();
}

bool TournamentMatchCard::IsSideBMine()
{
    return SideB != nullptr && SideB->TeamId == UserInfo::get_Instance()->get_MyTeamId();
}

void TournamentMatchCard::Reset()
{
    CardKind = 0;
    TournamentNo = 0;
    TournamentName = ScriptingStringNew("");
    HostName = ScriptingStringNew("");
    TeamsInRound = 0;
    PastFirstRound = false;
    SideA = ScriptNew<TournamentMatchSide>();
    SideB = ScriptNew<TournamentMatchSide>();
    OnClosed = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentMatchSide, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentMatchSide");
NUVEX_SCRIPT_FIELD(Game::TournamentMatchSide, TeamId);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchSide, Level);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchSide, TeamName);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchSide, PrizeItemId);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchSide, PrizeAmount);
NUVEX_SCRIPT_CLASS(Game::TournamentMatchCard, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentMatchCard");
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, CardKind);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, TournamentNo);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, TournamentName);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, HostName);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, TeamsInRound);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, RoundCount);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, PastFirstRound);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, SideA);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, SideB);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchCard, OnClosed);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchCard, IsSideAMine);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchCard, IsSideBMine);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchCard, Reset);
NUVEX_SCRIPT_CLASS(Game::TournamentSearchFilter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentSearchFilter");
NUVEX_SCRIPT_FIELD(Game::TournamentSearchFilter, Page);
NUVEX_SCRIPT_FIELD(Game::TournamentSearchFilter, Filter);
NUVEX_SCRIPT_FIELD(Game::TournamentSearchFilter, ValueC);
NUVEX_SCRIPT_FIELD(Game::TournamentSearchFilter, ValueD);
NUVEX_SCRIPT_FIELD(Game::TournamentSearchFilter, ValueE);
NUVEX_SCRIPT_FIELD(Game::TournamentSearchFilter, ValueF);
