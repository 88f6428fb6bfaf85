#include "Game/Data/PlayerProgress.h"
#include "Game/Data/PlayerGrowth.h"

namespace Game
{
void PlayerProgress::Construct(int32_t playerId, int32_t templateId)
{
    ScriptingObject::Construct();
    m_PlayerId = playerId;
    m_TemplateId = templateId;
    m_State = PlayerGrowthState::New(playerId, templateId);
    m_Items = ScriptNew<PlayerSlotList>();
}

PlayerProgress* PlayerProgress::New(int32_t playerId, int32_t templateId)
{
    PlayerProgress* progress = ScriptNew<PlayerProgress>();
    progress->Construct(playerId, templateId);
    return progress;
}

void PlayerProgress::Reset(int32_t playerId, int32_t templateId)
{
    m_PlayerId = playerId;
    m_TemplateId = templateId;
    ScriptNotNull(m_State)->Reinit(playerId, templateId);
}

void PlayerProgress::ClearGrowth()
{
    ScriptNotNull(m_State)->Reset();
}

void PlayerProgress::SetGrowthRate(double rate)
{
    ScriptNotNull(m_State)->set_Rate(rate);
}

void PlayerProgress::ClearGrowthRate()
{
    SetGrowthRate(0.0);
}

void PlayerProgress::SetSkillSlots(ScriptingListOf<PlayerSlotEntry*>* pairs)
{
    if (pairs == nullptr)
        return;
    PlayerSlotList* items = ScriptNotNull(m_Items);
    const int32_t count = items->get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t slot = i;
        int32_t skill = 0;
        if (i < pairs->m_Size)
        {
            PlayerSlotEntry* pair = ScriptNotNull(ScriptListGet(pairs, i));
            slot = pair->m_Index;
            skill = pair->m_Value;
        }
        else
        {
            // Clearing a position past the list's end must not undo a slot
            // the same list has just set.
            bool named = false;
            for (int32_t j = 0; j < pairs->m_Size && !named; ++j)
                named = ScriptNotNull(ScriptListGet(pairs, j))->m_Index == i;
            if (named)
                continue;
        }
        if (slot < count)
            items->Set(slot, skill);
    }
}

PlayerSlotEntry* PlayerProgress::GetSkillSlot(int32_t index)
{
    PlayerSlotList* items = ScriptNotNull(m_Items);
    if (index >= items->get_Count())
        return nullptr;
    return items->Get(index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerProgress, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerProgress");
NUVEX_SCRIPT_FIELD(Game::PlayerProgress, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerProgress, m_TemplateId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerProgress, m_BonusChanged, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerProgress, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerProgress, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PlayerProgress, static_cast<void (Game::PlayerProgress::*)(int32_t, int32_t)>(&Game::PlayerProgress::Construct));
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, get_TemplateId);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, get_BonusChanged);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, set_BonusChanged);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, get_State);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, set_State);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, get_Items);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, set_Items);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, Reset);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, ClearGrowth);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, SetGrowthRate);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, ClearGrowthRate);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, SetSkillSlots);
NUVEX_SCRIPT_METHOD(Game::PlayerProgress, GetSkillSlot);
