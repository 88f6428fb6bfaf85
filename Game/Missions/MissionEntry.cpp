#include "Game/Missions/MissionEntry.h"
#include <algorithm>
#include "Game/Data/MissionTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MissionEntry::Construct(MissionRow* row, MissionState state)
{
    ScriptingObject::Construct();
    m_Row = row;
    m_State = state;
    m_Progress = 0;
    m_Done = false;
}

MissionEntry* MissionEntry::New(MissionRow* row, MissionState state)
{
    MissionEntry* entry = ScriptNew<MissionEntry>();
    entry->m_Row = row;
    entry->m_State = state;
    return entry;
}

int32_t MissionEntry::get_MissionId()
{
    return m_Row != nullptr ? m_Row->m_Id : 0;
}

int32_t MissionEntry::get_Step()
{
    return m_Row != nullptr ? m_Row->m_Step : 0;
}

int32_t MissionEntry::get_Target()
{
    return m_Row != nullptr ? m_Row->m_Target : 0;
}

bool MissionEntry::IsMission(int32_t id)
{
    return m_Row != nullptr && m_Row->m_Id == id;
}

RewardRow* MissionEntry::GetReward()
{
    return m_Row != nullptr ? RewardTable::GetRow(m_Row->m_RewardId) : nullptr;
}

bool MissionEntry::Apply(int32_t mission, int32_t count, bool rewarded)
{
    if (!IsMission(mission))
        return false;
    if (count < m_Row->m_Target)
    {
        m_Progress = count;
        m_State = MissionState::InProgress;
        return true;
    }
    m_Progress = std::min(m_Row->m_Target, count);
    m_State = rewarded ? MissionState::Rewarded : MissionState::Achieved;
    return true;
}

void MissionEntry::Complete()
{
    m_Progress = get_Target();
    m_Done = true;
    m_State = MissionState::Rewarded;
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::MissionState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionState");
NUVEX_SCRIPT_CLASS(Game::MissionEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionEntry");
NUVEX_SCRIPT_FIELD(Game::MissionEntry, m_State);
NUVEX_SCRIPT_FIELD(Game::MissionEntry, m_Row);
NUVEX_SCRIPT_FIELD(Game::MissionEntry, m_Progress);
NUVEX_SCRIPT_FIELD(Game::MissionEntry, m_Done);
NUVEX_SCRIPT_CONSTRUCTOR(Game::MissionEntry, static_cast<void (Game::MissionEntry::*)(Game::MissionRow*, Game::MissionState)>(&Game::MissionEntry::Construct));
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_State);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, set_State);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_Row);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, set_Row);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_Progress);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, set_Progress);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_Done);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, set_Done);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_MissionId);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_Step);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_Target);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, get_HasRow);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, IsMission);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, GetReward);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, Apply);
NUVEX_SCRIPT_METHOD(Game::MissionEntry, Complete);
NUVEX_SCRIPT_LIST(Game::MissionEntry*);
