#include "Game/Season/SeasonBonuses.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void SeasonBonuses::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptListNew<SeasonBonusRecord*>(0);
    m_Bonuses = ScriptListNew<SeasonBonusValues*>(0);
    m_Classes = ScriptListNew<SeasonBonusValues*>(0);
}

void SeasonBonuses::Clear()
{
    ScriptListClear(m_Records);
    ScriptListClear(m_Bonuses);
    ScriptListClear(m_Classes);
}

void SeasonBonuses::SetPlayerBonuses(int32_t seasonTypeId, int32_t teamId, int32_t playerId, const int32_t* bonusIds, int32_t count)
{
    SeasonBonusRecord* record = nullptr;
    for (int32_t i = 0; i < ScriptListCount(m_Records) && record == nullptr; ++i)
    {
        SeasonBonusRecord* candidate = ScriptListGet(m_Records, i);
        if (candidate->m_SeasonTypeId == seasonTypeId && candidate->m_TeamId == teamId && candidate->m_PlayerId == playerId)
            record = candidate;
    }
    if (record == nullptr)
    {
        record = ScriptNew<SeasonBonusRecord>();
        record->m_SeasonTypeId = seasonTypeId;
        record->m_TeamId = teamId;
        record->m_PlayerId = playerId;
        ScriptListAdd(m_Records, record);
    }
    record->m_BonusIds = ScriptListNew<int32_t>(count > 0 ? count : 0);
    for (int32_t i = 0; bonusIds != nullptr && i < count; ++i)
        ScriptListAdd(record->m_BonusIds, bonusIds[i]);
}

void SeasonBonuses::SetBonusValues(int32_t bonusId, const int32_t* values, int32_t count)
{
    PutValues(m_Bonuses, bonusId, 0, values, count);
}

void SeasonBonuses::SetClass(int32_t classId, int32_t classValue, const int32_t* values, int32_t count)
{
    PutValues(m_Classes, classId, classValue, values, count);
}

bool SeasonBonuses::SumPlayerBonuses(int32_t seasonTypeId, int32_t teamId, int32_t playerId, int32_t (&sums)[kValueCount])
{
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
    {
        SeasonBonusRecord* record = ScriptListGet(m_Records, i);
        if (record->m_SeasonTypeId != seasonTypeId || record->m_TeamId != teamId || record->m_PlayerId != playerId)
            continue;
        for (int32_t& sum : sums)
            sum = 0;
        for (int32_t b = 0; record->m_BonusIds != nullptr && b < ScriptListCount(record->m_BonusIds); ++b)
        {
            SeasonBonusValues* bonus = FindValues(m_Bonuses, ScriptListGet(record->m_BonusIds, b));
            for (int32_t v = 0; bonus != nullptr && v < kValueCount; ++v)
                sums[v] += bonus->m_Values->Begin()[v];
        }
        return true;
    }
    return false;
}

SeasonBonusValues* SeasonBonuses::FindClass(int32_t classId)
{
    return FindValues(m_Classes, classId);
}

SeasonBonusValues* SeasonBonuses::FindValues(ScriptingListOf<SeasonBonusValues*>* list, int32_t key)
{
    for (int32_t i = 0; i < ScriptListCount(list); ++i)
        if (ScriptListGet(list, i)->m_Key == key)
            return ScriptListGet(list, i);
    return nullptr;
}

void SeasonBonuses::PutValues(ScriptingListOf<SeasonBonusValues*>* list, int32_t key, int32_t classValue, const int32_t* values, int32_t count)
{
    SeasonBonusValues* entry = FindValues(list, key);
    if (entry == nullptr)
    {
        entry = ScriptNew<SeasonBonusValues>();
        entry->m_Key = key;
        ScriptListAdd(list, entry);
    }
    entry->m_ClassValue = classValue;
    entry->m_Values = ScriptNewArray<int32_t>(kValueCount);
    for (int32_t i = 0; i < kValueCount; ++i)
        entry->m_Values->Begin()[i] = values != nullptr && i < count ? values[i] : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonBonusRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonBonusRecord");
NUVEX_SCRIPT_FIELD(Game::SeasonBonusRecord, m_SeasonTypeId);
NUVEX_SCRIPT_FIELD(Game::SeasonBonusRecord, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SeasonBonusRecord, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::SeasonBonusRecord, m_BonusIds);
NUVEX_SCRIPT_LIST(Game::SeasonBonusRecord*);
NUVEX_SCRIPT_CLASS(Game::SeasonBonusValues, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonBonusValues");
NUVEX_SCRIPT_FIELD(Game::SeasonBonusValues, m_Key);
NUVEX_SCRIPT_FIELD(Game::SeasonBonusValues, m_ClassValue);
NUVEX_SCRIPT_FIELD(Game::SeasonBonusValues, m_Values);
NUVEX_SCRIPT_LIST(Game::SeasonBonusValues*);
NUVEX_SCRIPT_CLASS(Game::SeasonBonuses, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonBonuses");
NUVEX_SCRIPT_FIELD(Game::SeasonBonuses, m_Records);
NUVEX_SCRIPT_FIELD(Game::SeasonBonuses, m_Bonuses);
NUVEX_SCRIPT_FIELD(Game::SeasonBonuses, m_Classes);
