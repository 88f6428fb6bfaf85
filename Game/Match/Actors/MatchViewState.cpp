#include "Game/Match/Actors/MatchViewState.h"
#include "Game/Match/Actors/LineupEditEntry.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
bool MatchViewStateCallOne(ScriptingDelegate* entry)
{
    ScriptingObjectPtr boxed = entry->m_Invoker(entry->m_Method, entry->m_Target, nullptr);
    return boxed != nullptr && *static_cast<bool*>(ScriptingObjectUnbox(boxed));
}
}  // namespace

namespace Game
{
bool BoolQuery::Invoke()
{
    if (m_Entries == nullptr)
        return MatchViewStateCallOne(this);
    bool answer = false;
    for (int32_t i = 0; i < m_EntryCount; ++i)
        answer = MatchViewStateCallOne(m_Entries->Begin()[i]);
    return answer;
}

void MatchViewState::Construct()
{
    ScriptingObject::Construct();
    m_HasUserTeam = true;
}

bool MatchViewState::HasFirst()
{
    return m_First != nullptr && m_First->HasPlayer();
}

bool MatchViewState::HasSecond()
{
    return m_Second != nullptr && m_Second->HasPlayer();
}

void MatchViewState::TakeFirstSnapshot()
{
    m_First = ScriptListGet(GetSnapshotList(), 0);
    m_Second = nullptr;
}

ScriptingListOf<LineupEditEntry*>* MatchViewState::GetSnapshotList()
{
    return ScriptNotNull(GetController())->get_Snapshots();
}

MatchController* MatchViewState::GetController()
{
    return MatchContext::get_Controller();
}

MatchTeam* MatchViewState::GetBattingTeam()
{
    return ScriptNotNull(GetController())->GetBattingTeam();
}

MatchTeam* MatchViewState::GetFieldingTeam()
{
    return ScriptNotNull(GetController())->GetFieldingTeam();
}

bool MatchViewState::IsBattingTeamUser()
{
    return ScriptNotNull(GetBattingTeam())->get_IsUser();
}

MatchTeam* MatchViewState::GetUserTeam()
{
    return IsBattingTeamUser() ? GetBattingTeam() : GetFieldingTeam();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BoolQuery, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoolQuery");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoolQuery, Invoke);
NUVEX_SCRIPT_CLASS(Game::MatchViewState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchViewState");
NUVEX_SCRIPT_FIELD(Game::MatchViewState, m_First);
NUVEX_SCRIPT_FIELD(Game::MatchViewState, m_Second);
NUVEX_SCRIPT_FIELD(Game::MatchViewState, m_FlagA);
NUVEX_SCRIPT_FIELD(Game::MatchViewState, m_FlagB);
NUVEX_SCRIPT_FIELD(Game::MatchViewState, m_HasUserTeam);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, IsSecondMode);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, HasFirst);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, HasSecond);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, HasBoth);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, TakeFirstSnapshot);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, GetSnapshotList);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, GetController);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, GetBattingTeam);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, GetFieldingTeam);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, IsBattingTeamUser);
NUVEX_SCRIPT_METHOD(Game::MatchViewState, GetUserTeam);
