#include "Game/Match/Model/MatchConditionList.h"
#include "Game/Match/Model/MatchCondition.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchConditionList::Construct()
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<MatchCondition*>(4);
}

bool MatchConditionList::HasAny()
{
    return m_Items != nullptr && m_Items->m_Size > 0;
}

int32_t MatchConditionList::Count()
{
    return ScriptNotNull(m_Items)->m_Size;
}

MatchCondition* MatchConditionList::FindById(int32_t id)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (MatchCondition* condition = ScriptListGet(m_Items, i); condition->m_Id == id)
            return condition;
    return nullptr;
}

void MatchConditionList::Add(MatchCondition* condition)
{
    if (condition != nullptr)
        ScriptListAdd(m_Items, condition);
}

bool MatchConditionList::Remove(int32_t id)
{
    if (id == -1)
    {
        ScriptListClear(m_Items);
        return true;
    }
    MatchCondition* condition = FindById(id);
    return condition != nullptr && ScriptListRemove(m_Items, condition);
}

void MatchConditionList::EvaluateAll(ScriptingObject* /*context*/, int32_t value)
{
    for (int32_t i = 0; i < Count(); ++i)
        ScriptListGet(m_Items, i)->Evaluate(value);
}

void MatchConditionList::NotifyAll(int32_t value)
{
    for (int32_t i = 0; i < Count(); ++i)
        ScriptListGet(m_Items, i)->Notify(value);
}

void MatchConditionList::ReopenAll()
{
    for (int32_t i = 0; i < Count(); ++i)
        ScriptListGet(m_Items, i)->Reopen();
}

void MatchConditionList::GiveUpAll()
{
    for (int32_t i = 0; i < Count(); ++i)
        ScriptListGet(m_Items, i)->GiveUp();
}

bool MatchConditionList::AllClosed()
{
    for (int32_t i = 0; i < Count(); ++i)
    {
        const int32_t state = ScriptListGet(m_Items, i)->m_State;
        if (state != MatchCondition::kClosed && state != MatchCondition::kSucceeded)
            return false;
    }
    return true;
}

int32_t MatchConditionList::CountSucceeded()
{
    int32_t count = 0;
    for (int32_t i = 0; i < Count(); ++i)
        if (ScriptListGet(m_Items, i)->IsSucceeded())
            ++count;
    return count;
}

ScriptingListOf<MatchCondition*>* MatchConditionList::ListSucceeded()
{
    ScriptingListOf<MatchCondition*>* found = ScriptListNew<MatchCondition*>(0);
    for (int32_t i = 0; i < Count(); ++i)
        if (MatchCondition* condition = ScriptListGet(m_Items, i); condition->IsSucceeded())
            ScriptListAdd(found, condition);
    return found;
}

bool MatchConditionList::ReportSucceeded()
{
    ScriptingListOf<MatchCondition*>* succeeded = ListSucceeded();
    if (succeeded->m_Size == 0)
        return false;
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(succeeded->m_Size);
    for (int32_t i = 0; i < succeeded->m_Size; ++i)
        ScriptListAdd(ids, ScriptListGet(succeeded, i)->get_Id());
    ServerProtocol::RequestReportClearedMissions(ids);
    return true;
}

ScriptingListOf<MatchCondition*>* MatchConditionList::ListMissionsOfKind(bool secondKind)
{
    const int32_t kind = secondKind ? 2 : 1;
    ScriptingListOf<MatchCondition*>* found = ScriptListNew<MatchCondition*>(0);
    for (int32_t i = 0; i < Count(); ++i)
    {
        MatchMission* mission = dynamic_cast<MatchMission*>(ScriptListGet(m_Items, i));
        if (mission != nullptr && mission->HasMissionRecord() && mission->m_Mission->m_Kind == kind)
            ScriptListAdd(found, static_cast<MatchCondition*>(mission));
    }
    return found;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchConditionList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchConditionList");
NUVEX_SCRIPT_FIELD(Game::MatchConditionList, m_Items);
NUVEX_SCRIPT_FIELD(Game::MatchConditionList, m_Done);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, HasAny);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, Count);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, FindById);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, Add);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, Remove);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, EvaluateAll);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, NotifyAll);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, ReopenAll);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, GiveUpAll);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, MarkDone);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, AllClosed);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, CountSucceeded);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, ListSucceeded);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, ReportSucceeded);
NUVEX_SCRIPT_METHOD(Game::MatchConditionList, ListMissionsOfKind);
