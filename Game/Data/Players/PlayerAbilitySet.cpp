#include "Game/Data/Players/PlayerAbilitySet.h"
#include <cmath>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/TuningTables.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace
{
int32_t PlayerAbilitySetAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Ball tuning constant 1 truncated toward zero; out of range it acts as no
// floor at all.
int32_t PlayerAbilitySetTuningFloor()
{
    const float floor = Game::BallTuning::Get(1);
    if (!(floor > -2147483648.0f && floor < 2147483648.0f))
        return INT32_MIN;
    return static_cast<int32_t>(std::trunc(floor));
}
}  // namespace

namespace Game
{
void PlayerAbilitySet::Construct(int32_t playerId)
{
    ScriptingObject::Construct();
    m_Groups = DataTables::NewMap();
    m_PlayerId = playerId;
    m_Dirty = true;
    m_PitcherOverall = 0;
    m_BatterOverall = 0;
    m_ActiveMask = FlagSet32();
    m_PresentMask = FlagSet32();
    m_LastMask = FlagSet32();
}

PlayerAbilitySet* PlayerAbilitySet::New(int32_t playerId)
{
    PlayerAbilitySet* set = ScriptNew<PlayerAbilitySet>();
    set->Construct(playerId);
    return set;
}

AbilitySet* PlayerAbilitySet::TryGet(int32_t key)
{
    ScriptingObject* group = nullptr;
    ScriptNotNull(m_Groups)->TryGetValue(key, group);
    return static_cast<AbilitySet*>(group);
}

void PlayerAbilitySet::Ensure(int32_t key, bool active)
{
    if (!ScriptNotNull(m_Groups)->ContainsKey(key))
    {
        if (AbilitySet* group = AbilitySet::CreateForPlayer(m_PlayerId))
        {
            static ScriptingMethodPtr markDirty = ScriptingFindMethod(ScriptingClassOf<PlayerAbilitySet>(), "MarkDirty", 0);
            group->set_Changed(static_cast<ScriptingSystemAction*>(
                ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), this, markDirty)));
            m_Groups->Add(key, group);
        }
    }
    m_PresentMask.Set(key);
    if (active)
        m_ActiveMask.Set(key);
    m_Dirty = true;
}

template<class Value>
int32_t PlayerAbilitySet::SumGroups(FlagSet32 mask, Value value)
{
    int32_t sum = 0;
    ScriptNotNull(m_Groups)->ForEach([&](int32_t key, ScriptingObject* group) {
        if (mask.IsSet(key))
            sum = PlayerAbilitySetAdd(sum, value(static_cast<AbilitySet*>(group)));
    });
    return Floor(sum);
}

int32_t PlayerAbilitySet::SumAbility(int32_t index, FlagSet32 mask)
{
    return SumGroups(mask, [index](AbilitySet* group) { return group->GetGroup(index); });
}

int32_t PlayerAbilitySet::SumDetail(int32_t index, FlagSet32 mask)
{
    return SumGroups(mask, [index](AbilitySet* group) { return group->Get(index); });
}

int32_t PlayerAbilitySet::SumSkillValue(int32_t slot, FlagSet32 mask)
{
    return SumGroups(mask, [slot](AbilitySet* group) { return group->GetSlotAverage(slot); });
}

int32_t PlayerAbilitySet::SumSkillPart(int32_t slot, int32_t part, FlagSet32 mask)
{
    return SumGroups(mask, [slot, part](AbilitySet* group) { return group->GetSlotValue(slot, part); });
}

int32_t PlayerAbilitySet::Overall(int32_t first, FlagSet32 mask)
{
    int32_t sum = 0;
    for (int32_t i = first; i < first + 4; ++i)
        sum = PlayerAbilitySetAdd(sum, SumAbility(i, mask));
    // The quarter is taken in single precision, as the ratings were tuned.
    const float quarter = static_cast<float>(sum) * 0.25f;
    return Floor(LocalizedText::RoundToInt(static_cast<double>(quarter)));
}

void PlayerAbilitySet::Recalculate(FlagSet32 mask)
{
    m_PitcherOverall = 0;
    m_BatterOverall = 0;
    m_PitcherOverall = Overall(6, mask);
    m_BatterOverall = Overall(0, mask);
    m_Dirty = false;
}

int32_t PlayerAbilitySet::PitcherOverall(FlagSet32 mask)
{
    Recalculate(mask);
    return m_PitcherOverall;
}

int32_t PlayerAbilitySet::BatterOverall(FlagSet32 mask)
{
    Recalculate(mask);
    return m_BatterOverall;
}

int32_t PlayerAbilitySet::Floor(int32_t v)
{
    const int32_t floor = PlayerAbilitySetTuningFloor();
    return v > floor ? v : floor;
}

void PlayerAbilitySet::Deactivate(int32_t key)
{
    m_ActiveMask.Clear(key);
    m_Dirty = true;
}

void PlayerAbilitySet::Clear()
{
    ScriptNotNull(m_Groups)->Clear();
}

void PlayerAbilitySet::Release()
{
    Clear();
    m_Groups = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerAbilitySet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAbilitySet");
NUVEX_SCRIPT_STATIC_FIELD(Game::PlayerAbilitySet, s_BaseGroupKey);
NUVEX_SCRIPT_STATIC_FIELD(Game::PlayerAbilitySet, s_MatchGroupKey);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_Dirty, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_PitcherOverall, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_BatterOverall, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_ActiveMask, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_PresentMask, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilitySet, m_LastMask, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PlayerAbilitySet, static_cast<void (Game::PlayerAbilitySet::*)(int32_t)>(&Game::PlayerAbilitySet::Construct));
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, get_Dirty);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, get_ActiveMask);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, get_PresentMask);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, get_Groups);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, TryGet);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, Ensure);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, PitcherOverall);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, BatterOverall);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, SumAbility);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, SumDetail);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, SumSkillValue);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, SumSkillPart);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, Recalculate);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, Floor);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, MarkDirty);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, Deactivate);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, Clear);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilitySet, Release);
