#include "Game/Season/MatchTeamBuilder.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/AppSeasonServices.h"
#include "Game/Season/SeasonMatchSides.h"
#include "Game/Season/StatLineSelection.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
void MatchTeamBuilder::Construct()
{
    ScriptingObject::Construct();
    m_Bracket = MatchNew<Tournament>(kRounds);
}

TournamentState* MatchTeamBuilder::get_BracketState()
{
    return ScriptNotNull(m_Bracket)->m_State;
}

TournamentMatchupList* MatchTeamBuilder::get_BracketGames()
{
    return ScriptNotNull(m_Bracket)->m_Matchups;
}

TournamentEntrantList* MatchTeamBuilder::get_BracketEntrants()
{
    return ScriptNotNull(m_Bracket)->m_Entrants;
}

void MatchTeamBuilder::SetState(int32_t value, int32_t round, int32_t flag, int32_t extra)
{
    ScriptNotNull(get_BracketState())->Load(value, round, flag > 0, extra);
}

void MatchTeamBuilder::SetStateValue(int32_t value)
{
    ScriptNotNull(get_BracketState())->m_Status = value;
}

bool MatchTeamBuilder::LoadGames()
{
    ScriptingListOf<BracketGameRow*>* rows = BracketTable::get_Rows();
    if (rows == nullptr || ScriptListCount(rows) == 0)
        return false;
    TournamentMatchupList* games = ScriptNotNull(get_BracketGames());
    for (int32_t i = 0; i < ScriptListCount(rows); ++i)
    {
        BracketGameRow* row = ScriptListGet(rows, i);
        games->Add(row->m_Round, row->m_Index, row->m_SeatA, row->m_SeatB);
    }
    return true;
}

bool MatchTeamBuilder::AddEntrant(PlayerRecord* player, int32_t seat, int32_t teamId, bool isUserTeam)
{
    TournamentEntrant* entrant = MatchNew<TournamentEntrant>(player, seat, teamId, isUserTeam);
    if (ScriptNotNull(get_BracketEntrants())->Add(entrant) == nullptr)
        return false;
    return ScriptNotNull(get_BracketGames())->PlaceEntrant(entrant);
}

bool MatchTeamBuilder::AddSelection(StatLineSelection* selection, int32_t userTeamId)
{
    ScriptingListOf<BatterStatLine*>* lines = ScriptNotNull(ScriptNotNull(selection)->m_Lines);
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
    {
        BatterStatLine* line = ScriptListGet(lines, i);
        const bool isUser = line->m_TeamId == userTeamId;
        PlayerRecord* player = nullptr;
        if (isUser)
        {
            PlayerStore* store = AppSeason::GetUserRosterStore();
            PlayerRecord* stored = store != nullptr ? store->FindPlayer(line->m_InstanceId) : nullptr;
            player = stored != nullptr ? stored->Clone() : nullptr;
        }
        if (player == nullptr)
            player = PlayerRecord::CreateById(line->m_PlayerId);
        AddEntrant(player, i + 1, line->m_TeamId, isUser);
    }
    return true;
}

bool MatchTeamBuilder::IsRoundComplete()
{
    return ScriptNotNull(m_Bracket)->IsRoundComplete();
}

bool MatchTeamBuilder::AdvanceRound()
{
    return ScriptNotNull(get_BracketGames())->ResolveRound(m_Bracket->get_RoundNumber());
}

TournamentMatchup* MatchTeamBuilder::GetCurrentGame()
{
    return ScriptNotNull(m_Bracket)->GetCurrentUserMatchup();
}

ScriptingListOf<TournamentMatchup*>* MatchTeamBuilder::GetRoundGames(bool leaveOutMarked)
{
    return ScriptNotNull(get_BracketGames())->GetRound(m_Bracket->get_RoundNumber(), leaveOutMarked);
}

void MatchTeamBuilder::ApplyToMatch(MatchInfo* matchInfo)
{
    TournamentMatchup* game = GetCurrentGame();
    if (game == nullptr || !game->HasBothSlots())
        return;
    TournamentSlot* user = nullptr;
    TournamentSlot* other = nullptr;
    if (game->m_SlotA->IsUser())
    {
        user = game->m_SlotA;
        other = game->m_SlotB;
    }
    else if (game->m_SlotB->IsUser())
    {
        user = game->m_SlotB;
        other = game->m_SlotA;
    }
    else
    {
        return;
    }
    PlayerStore* store = AppSeason::GetUserRosterStore();
    const int32_t value = AppSettings::GetValue(AppSettings::kKnockoutSideValue);
    SeasonMatchSides::LoadEntrant(matchInfo, 0, user, store, value);
    SeasonMatchSides::LoadEntrant(matchInfo, 1, other, store, value);
}

bool MatchTeamBuilder::GetRandomPair(int32_t, int32_t, int32_t& intValue, float& floatValue)
{
    intValue = 0;
    floatValue = NuvexEngine::Random::Range(120.0f, 150.0f);
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchTeamBuilder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchTeamBuilder");
NUVEX_SCRIPT_FIELD(Game::MatchTeamBuilder, m_Bracket);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, get_Bracket);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, get_BracketState);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, get_BracketGames);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, get_BracketEntrants);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, SetState);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, SetStateValue);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, LoadGames);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, AddEntrant);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, AddSelection);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, IsRoundComplete);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, AdvanceRound);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, GetCurrentGame);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, GetRoundGames);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, ApplyToMatch);
NUVEX_SCRIPT_METHOD(Game::MatchTeamBuilder, GetRandomPair);
