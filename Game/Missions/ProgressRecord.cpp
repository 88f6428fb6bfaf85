#include "Game/Missions/ProgressRecord.h"
#include <algorithm>
#include <cstdint>
#include "Game/Data/LocalizedText.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ProgressRecordItem* ProgressRecordItem::New(int32_t itemId, int64_t amount)
{
    ProgressRecordItem* item = ScriptNew<ProgressRecordItem>();
    item->m_ItemId = itemId;
    item->m_Amount = amount;
    return item;
}

void ProgressRecord::Init(int64_t current, int64_t target, int32_t titleTextId, int32_t descriptionTextId, int32_t param,
                          ScriptingListOf<ProgressRecordItem*>* items, bool lapsed)
{
    m_Current = current;
    m_Target = target;
    m_TitleTextId = titleTextId;
    m_DescriptionTextId = descriptionTextId;
    m_Param = param;
    m_Items = items;
    m_IsLapsed = lapsed;
    m_IsClosed = false;
}

ProgressState ProgressRecord::GetState()
{
    if (m_IsClosed)
        return ProgressState::Closed;
    if (m_IsLapsed)
        return ProgressState::Lapsed;
    return m_Current < m_Target ? ProgressState::Running : ProgressState::ReadyToClaim;
}

int64_t ProgressRecord::GetShownCurrent()
{
    return std::min(m_Current, m_Target);
}

int32_t ProgressRecord::GetPercent()
{
    if (m_Target <= 0)
        return 0;
    // Both counts are taken to single precision first, as the cells show
    // them. The shown count is at most the target, so the percentage is at
    // most 100; a count far below zero (bad server data) stops at int32's
    // minimum instead of leaving its range.
    const float shown = static_cast<float>(GetShownCurrent());
    const float percent = shown / static_cast<float>(m_Target) * 100.0f;
    if (percent <= static_cast<float>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(percent);
}

ScriptingStringPtr ProgressRecord::GetTitle()
{
    return LocalizedText::Get(m_TitleTextId);
}

ScriptingStringPtr ProgressRecord::GetDescription()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Target);
    return LocalizedText::Format(m_DescriptionTextId, args);
}

void ProgressRecord::Lapse()
{
    if (!m_IsLapsed && !m_IsClosed && m_Current < m_Target)
        m_IsLapsed = true;
}

void ProgressRecord::Unlapse()
{
    if (!m_IsClosed && m_IsLapsed)
        m_IsLapsed = false;
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::ProgressState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProgressState");
NUVEX_SCRIPT_CLASS(Game::ProgressRecordItem, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProgressRecordItem");
NUVEX_SCRIPT_FIELD(Game::ProgressRecordItem, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::ProgressRecordItem, m_Amount);
NUVEX_SCRIPT_METHOD(Game::ProgressRecordItem, New);
NUVEX_SCRIPT_METHOD(Game::ProgressRecordItem, get_ItemId);
NUVEX_SCRIPT_METHOD(Game::ProgressRecordItem, get_Amount);
NUVEX_SCRIPT_LIST(Game::ProgressRecordItem*);
NUVEX_SCRIPT_CLASS(Game::ProgressRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProgressRecord");
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_IsLapsed);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_IsClosed);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_TitleTextId);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_DescriptionTextId);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_Param, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_Target, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ProgressRecord, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, Init);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, get_Param);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, set_Param);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, get_Current);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, set_Current);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, get_Target);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, set_Target);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, get_Items);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, set_Items);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, GetState);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, GetShownCurrent);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, GetPercent);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, GetTitle);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, GetDescription);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, Lapse);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, Unlapse);
NUVEX_SCRIPT_METHOD(Game::ProgressRecord, Close);
NUVEX_SCRIPT_LIST(Game::ProgressRecord*);
