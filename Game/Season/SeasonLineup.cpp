#include "Game/Season/SeasonLineup.h"
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Season/PlayerPosition.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void LineupEntry::Construct()
{
    ScriptingObject::Construct();
    m_InstanceId = 0;
    m_PlayerId = 0;
    m_PersonId = 0;
    m_TeamId = 0;
    m_Position = PlayerPosition::kNone;
    m_Order = -1;
}

void LineupEntry::Construct(int32_t instanceId, int32_t playerId, int32_t personId, int32_t teamId, int32_t position, int32_t order)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_PersonId = personId;
    m_TeamId = teamId;
    m_Position = position;
    m_Order = order;
}

bool LineupEntry::IsPitcher()
{
    return PlayerPosition::IsPitcher(m_Position);
}

const char* LineupEntry::PositionName(int32_t position)
{
    static const char* const kNames[] = {"DH", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SP", "RP", "CL"};
    return position >= 0 && position < PlayerPosition::kNone ? kNames[position] : "-";
}

ScriptingStringPtr LineupEntry::ToString()
{
    const std::string text = std::to_string(m_Order) + " " + PositionName(m_Position) + " instance " + std::to_string(m_InstanceId) +
                             " player " + std::to_string(m_PlayerId) + " person " + std::to_string(m_PersonId) + " team " +
                             std::to_string(m_TeamId) + " (" + PositionName(PlayerPosition::GetPrimary(m_PlayerId)) + ")";
    return ScriptingStringNew(text.c_str());
}

int32_t LineupEntry::Compare(LineupEntry* a, LineupEntry* b)
{
    const int32_t orderA = ScriptNotNull(a)->m_Order + (a->IsPitcher() ? kPitcherOrderOffset : 0);
    const int32_t orderB = ScriptNotNull(b)->m_Order + (b->IsPitcher() ? kPitcherOrderOffset : 0);
    return orderA == orderB ? 0 : (orderA < orderB ? -1 : 1);
}

void SeasonLineup::Construct(int32_t teamId)
{
    ScriptingObject::Construct();
    m_TeamId = teamId;
    m_Entries = ScriptListNew<LineupEntry*>(kCapacity);
}

bool SeasonLineup::IsFull()
{
    return ScriptListCount(ScriptNotNull(m_Entries)) > kCapacity - 1;
}

bool SeasonLineup::Contains(int32_t personId)
{
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_Entries)); ++i)
        if (ScriptListGet(m_Entries, i)->m_PersonId == personId)
            return true;
    return false;
}

bool SeasonLineup::Add(LineupEntry* entry)
{
    if (!ScriptNotNull(entry)->IsValid())
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = ScriptBox(m_TeamId);
        args->Begin()[1] = entry->ToString();
        GameLog::ErrorFormat(ScriptingStringNew("SeasonLineup {0}: entry refused: {1}"), args);
        return false;
    }
    ScriptListAdd(ScriptNotNull(m_Entries), entry);
    return true;
}

void SeasonLineup::Sort()
{
    ScriptListSort(ScriptNotNull(m_Entries), &LineupEntry::Compare);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupEntry");
NUVEX_SCRIPT_FIELD(Game::LineupEntry, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::LineupEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::LineupEntry, m_PersonId);
NUVEX_SCRIPT_FIELD(Game::LineupEntry, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::LineupEntry, m_Position);
NUVEX_SCRIPT_FIELD(Game::LineupEntry, m_Order);
NUVEX_SCRIPT_METHOD(Game::LineupEntry, IsValid);
NUVEX_SCRIPT_METHOD(Game::LineupEntry, ToString);
NUVEX_SCRIPT_METHOD(Game::LineupEntry, Compare);
NUVEX_SCRIPT_LIST(Game::LineupEntry*);
NUVEX_SCRIPT_CLASS(Game::SeasonLineup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonLineup");
NUVEX_SCRIPT_FIELD(Game::SeasonLineup, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SeasonLineup, m_Entries);
NUVEX_SCRIPT_METHOD(Game::SeasonLineup, IsFull);
NUVEX_SCRIPT_METHOD(Game::SeasonLineup, Contains);
NUVEX_SCRIPT_METHOD(Game::SeasonLineup, Add);
NUVEX_SCRIPT_METHOD(Game::SeasonLineup, Sort);
NUVEX_SCRIPT_LIST(Game::SeasonLineup*);
