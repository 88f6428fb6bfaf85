#include "Game/Match/Session/SessionFlow.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// The lowest pitcher slot the side's players hold: its starter. 0 when no
// player pitches.
int32_t MatchRecordBuilderStarterSlot(ScriptingListOf<PlayerRecord*>* players)
{
    int32_t slot = -1;
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        const int32_t order = ScriptListGet(players, i)->m_PitcherOrder;
        if (order >= 0 && (slot < 0 || order < slot))
            slot = order;
    }
    return slot < 0 ? 0 : slot;
}
}  // namespace

TeamInfo* MatchRecordBuilder::BuildSide(SessionSide* side)
{
    if (side == nullptr || side->m_TeamId < 1 || side->m_Players == nullptr)
        return nullptr;
    ScriptingListOf<PlayerRecord*>* players = side->m_Players->GetPlayers(PlayerStore::kMainGroup);
    if (players == nullptr || players->m_Size == 0)
        return nullptr;
    TeamInfo* info = ScriptNew<TeamInfo>();
    info->m_Side = side->m_SideIndex;
    info->m_TeamId = side->m_TeamId;
    info->m_OwnerKey = side->m_SideIndex + 1;
    info->m_IsUser = side->m_IsUser;
    info->m_StarterSlot = MatchRecordBuilderStarterSlot(players);
    info->m_ExtraValue = side->m_SideValue;
    if (TeamRow* row = TeamTable::GetRow(side->m_TeamId))
    {
        info->m_ClubId = row->m_ClubId;
        info->m_CardSkillId = row->m_LookId;
    }
    info->m_Roster = ScriptNewArray<PlayerRecord*>(players->m_Size);
    for (int32_t i = 0; i < players->m_Size; ++i)
        (*info->m_Roster)[i] = ScriptListGet(players, i)->Clone();
    return info;
}

bool MatchRecordBuilder::Build(MatchSessionState* state)
{
    MatchInfo* info = ScriptNotNull(ScriptNotNull(state)->m_MatchInfo);
    MatchTeamList* teams = ScriptNotNull(info->m_Teams);
    teams->Clear();
    TeamInfo* away = BuildSide(state->AwaySide());
    TeamInfo* home = BuildSide(state->HomeSide());
    if (away == nullptr || home == nullptr)
        return false;
    teams->Add(away);
    teams->Add(home);
    return true;
}

bool SessionFlow::SetUpModeZero(int32_t firstTeamId, int32_t secondTeamId, int32_t levelId, int32_t stadiumId, int32_t optionA,
                                int32_t optionB)
{
    MatchSessionState* state = MatchSessionState::get_Instance();
    state->Reset();
    MatchInfo* info = ScriptNotNull(state->m_MatchInfo);
    info->ResetForSetup();
    state->SetSessionMode(0);
    state->SetFirstSideIndex(kModeZeroFirstSideIndex);
    // The team list holds one description per side from the start, so that
    // the side operations find the TeamInfo they write.
    for (int32_t side = 0; side <= 1; ++side)
    {
        TeamInfo* team = ScriptNew<TeamInfo>();
        team->m_Side = side;
        team->m_OwnerKey = side + 1;
        info->m_Teams->Add(team);
    }
    if (!state->SetFirstSideTeam(firstTeamId) || !state->SetSecondSideTeam(secondTeamId))
        return false;
    state->ApplyMatchSettings(levelId, stadiumId, optionA, optionB);
    state->m_LobbyState = LobbyState::kModeZeroLobby;
    return true;
}

bool SessionFlow::StartSessionMatch()
{
    MatchSessionState* state = MatchSessionState::get_Instance();
    if (!MatchRecordBuilder::Build(state))
        return false;
    if (!MatchContext::StartMatch(state->m_MatchInfo, nullptr, true))
    {
        MatchContext::EndMatch();
        return false;
    }
    MatchController* controller = MatchContext::get_Controller();
    if (controller->m_ModeRecords == nullptr)
        controller->m_ModeRecords = MatchObjectFactory::get_Current()->NewModeSideRecords(controller);
    state->m_LobbyState = LobbyState::kStarting;
    return true;
}

int32_t SessionFlow::ResolveSessionMatch()
{
    PlayResultProcessor* simulator = MatchContext::get_Simulator();
    if (simulator == nullptr)
        return -1;
    return simulator->RunToEnd();
}

void SessionFlow::EndSessionMatch()
{
    MatchContext::EndMatch();
    MatchSessionState* state = MatchSessionState::get_Instance();
    state->m_Phase = 0;
    state->m_LobbyState = LobbyState::kModeZeroLobby;
    state->SetFirstSideIndex(kModeZeroFirstSideIndex);
}
}  // namespace Game
