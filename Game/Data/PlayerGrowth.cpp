#include "Game/Data/PlayerGrowth.h"
#include <algorithm>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/GrowthGradeTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/SlotItemTable.h"

namespace
{
Game::PlayerGrowthRowLookup g_PlayerGrowthRow = nullptr;
Game::PlayerGrowthCurveLookup g_PlayerGrowthCurve = nullptr;
Game::PlayerSlotBonusLookup g_PlayerSlotBonus = nullptr;

ScriptingObject* PlayerGrowthFindRow(int32_t playerId)
{
    return g_PlayerGrowthRow != nullptr ? g_PlayerGrowthRow(playerId) : nullptr;
}

ScriptingObject* PlayerGrowthFindCurve(ScriptingObject* growthRow)
{
    return g_PlayerGrowthCurve != nullptr ? g_PlayerGrowthCurve(growthRow) : nullptr;
}
}  // namespace

namespace Game
{
void SetPlayerGrowthRowLookups(PlayerGrowthRowLookup growthRow, PlayerGrowthCurveLookup curve)
{
    g_PlayerGrowthRow = growthRow;
    g_PlayerGrowthCurve = curve;
}

void SetPlayerSlotBonusLookup(PlayerSlotBonusLookup lookup)
{
    g_PlayerSlotBonus = lookup;
}

void PlayerGrowthState::Construct(int32_t playerId, int32_t templateId)
{
    ScriptingObject::Construct();
    m_PlayerId = playerId;
    m_TemplateId = templateId;
    m_Rate = 0.0;
    m_GrowthRow = PlayerGrowthFindRow(playerId);
    m_Curve = PlayerGrowthFindCurve(m_GrowthRow);
}

PlayerGrowthState* PlayerGrowthState::New(int32_t playerId, int32_t templateId)
{
    PlayerGrowthState* state = ScriptNew<PlayerGrowthState>();
    state->Construct(playerId, templateId);
    return state;
}

void PlayerGrowthState::Reinit(int32_t playerId, int32_t templateId)
{
    m_PlayerId = playerId;
    m_TemplateId = templateId;
    m_GrowthRow = PlayerGrowthFindRow(playerId);
}

void PlayerGrowthState::Reset()
{
    m_Points = 0;
    m_Level = 0;
    m_Counter1 = 0;
    m_Blocked = false;
}

int32_t PlayerGrowthState::GetNeeded()
{
    return m_Curve != nullptr ? static_cast<LevelCurveRow*>(m_Curve)->GetValue(m_Level) : 0;
}

int32_t PlayerGrowthState::GetMaxLevel()
{
    return m_GrowthRow != nullptr ? static_cast<ProgressKindRow*>(m_GrowthRow)->m_MaxLevel : 0;
}

bool PlayerGrowthState::CanAdvanceGrade()
{
    GrowthGradeRow* row = GrowthGradeTable::Find(m_TemplateId);
    return row != nullptr && row->m_CanAdvance;
}

bool PlayerGrowthState::IsCollecting()
{
    if (m_GrowthRow == nullptr)
        return false;
    const int32_t needed = GetNeeded();
    if (CanAdvanceGrade())
        return !m_Blocked && m_Points < needed;
    return m_Level < GetMaxLevel() && m_Points < needed;
}

bool PlayerGrowthState::IsReadyToLevel()
{
    if (m_GrowthRow == nullptr || m_Blocked || m_Points < GetNeeded())
        return false;
    return m_Level < GetMaxLevel();
}

bool PlayerGrowthState::IsReadyToAdvance()
{
    if (m_GrowthRow == nullptr || m_Blocked || m_Points < GetNeeded() || m_Level < GetMaxLevel())
        return false;
    return CanAdvanceGrade();
}

int32_t PlayerGrowthState::GetProgressState()
{
    if (IsCollecting())
        return 1;
    if (IsReadyToLevel())
        return 2;
    return IsReadyToAdvance() ? 3 : 0;
}

float PlayerGrowthState::GetPointsFraction(int32_t points)
{
    if (points <= 0)
        return 0.0f;
    // Without a curve nothing is needed: the fraction is infinite.
    return static_cast<float>(points) / static_cast<float>(GetNeeded());
}

int32_t PlayerGrowthState::GetPointsPercent()
{
    const float fraction = GetPointsFractionOwn();
    if (fraction >= 1.0f)
        return 100;
    return std::min(100, LocalizedText::RoundToInt(static_cast<double>(fraction) * 100.0));
}

float PlayerGrowthState::GetLevelFraction()
{
    if (m_Level < 1)
        return 0.0f;
    const int32_t top = GetMaxLevel();
    if (top <= 0)
        return 1.0f;
    return std::min(1.0f, static_cast<float>(m_Level) / static_cast<float>(top));
}

SlotItemRow* PlayerSlotEntry::GetRow()
{
    return m_Value > 0 ? SlotItemTable::Get(m_Value) : nullptr;
}

int32_t PlayerSlotEntry::GetBonusValue()
{
    SlotItemRow* row = GetRow();
    return row != nullptr ? row->m_BonusValue : 0;
}

void PlayerSlotList::SetEntry(PlayerSlotEntry* entry)
{
    if (entry != nullptr)
        Set(entry->get_Index(), entry->get_Value());
}

void PlayerSlotList::ClearAll()
{
    for (int32_t i = 0; i < get_Count(); ++i)
        Get(i)->Clear();
}

int32_t PlayerSlotList::CountFilled()
{
    int32_t filled = 0;
    for (int32_t i = 0; i < get_Count(); ++i)
        if (!Get(i)->get_IsEmpty())
            ++filled;
    return filled;
}

bool PlayerSlotList::AnyWithRow()
{
    for (int32_t i = 0; i < get_Count(); ++i)
        if (!Get(i)->get_IsEmpty() && Get(i)->HasRow())
            return true;
    return false;
}

void PlayerSlotEntry::Construct(int32_t index, int32_t value)
{
    ScriptingObject::Construct();
    m_Index = index;
    m_Value = value;
}

PlayerSlotEntry* PlayerSlotEntry::New(int32_t index, int32_t value)
{
    PlayerSlotEntry* entry = ScriptNew<PlayerSlotEntry>();
    entry->Construct(index, value);
    return entry;
}

void PlayerSlotList::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<PlayerSlotEntry*>(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i)
        ScriptListAdd(m_Entries, PlayerSlotEntry::New(i, 0));
}

void PlayerSlotList::Set(int32_t i, int32_t value)
{
    if (i < get_Count())
        Get(i)->Set(i, value);
}

AbilitySet* PlayerSlotList::SumBonuses()
{
    AbilitySet* sum = AbilitySet::Create();
    for (int32_t i = 0; i < get_Count(); ++i)
        if (PlayerSlotEntry* entry = Get(i); !entry->get_IsEmpty() && g_PlayerSlotBonus != nullptr)
            g_PlayerSlotBonus(entry->get_Value(), sum);
    return sum;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerGrowthState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerGrowthState");
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_TemplateId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Points, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Level, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Counter1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Counter2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Blocked, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Rate, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_GrowthRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGrowthState, m_Curve, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PlayerGrowthState, static_cast<void (Game::PlayerGrowthState::*)(int32_t, int32_t)>(&Game::PlayerGrowthState::Construct));
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, Reinit);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, Reset);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_TemplateId);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Points);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, set_Points);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Level);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, set_Level);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Counter1);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, set_Counter1);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Counter2);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, set_Counter2);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Blocked);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, set_Blocked);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Rate);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, set_Rate);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_GrowthRow);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_Curve);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, Set);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, AddPoints);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, SetBlocked);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, get_HasRate);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetNeeded);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetMaxLevel);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, HasEnoughPoints);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, IsAtMaxLevel);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, IsCollecting);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, IsReadyToLevel);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, IsReadyToAdvance);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetProgressState);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetPointsFraction);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetPointsFractionOwn);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetPointsPercent);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, GetLevelFraction);
NUVEX_SCRIPT_METHOD(Game::PlayerGrowthState, CanAdvanceGrade);

NUVEX_SCRIPT_CLASS(Game::PlayerSlotEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerSlotEntry");
NUVEX_SCRIPT_FIELD(Game::PlayerSlotEntry, m_Index, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerSlotEntry, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PlayerSlotEntry, static_cast<void (Game::PlayerSlotEntry::*)(int32_t, int32_t)>(&Game::PlayerSlotEntry::Construct));
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, get_Index);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, get_Value);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, Set);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, Clear);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, get_IsEmpty);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, GetRow);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, HasRow);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotEntry, GetBonusValue);
NUVEX_SCRIPT_LIST(Game::PlayerSlotEntry*);

NUVEX_SCRIPT_CLASS(Game::PlayerSlotList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerSlotList");
NUVEX_SCRIPT_FIELD(Game::PlayerSlotList, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, Get);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, get_Count);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, Set);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, SetEntry);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, ClearAll);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, CountFilled);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, AnyWithRow);
NUVEX_SCRIPT_METHOD(Game::PlayerSlotList, SumBonuses);
