#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerAppearance.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerSideTables.h"
#include "Game/Data/Players/PlayerStore.h"

namespace Game
{
void PlayerRecord::Construct()
{
    ScriptingObject::Construct();
    m_BatterPosition = kNoPosition;
    m_PitcherPosition = kNoPosition;
    m_BattingOrder = -1;
    m_PitcherOrder = -1;
    m_GroupIndex = -1;
    m_PositionValues = ScriptNewArray<int32_t>(kPositionCount);
    m_CoefA = ScriptNewArray<float>(kMainCoefCount);
    m_CoefB = ScriptNewArray<float>(kMainCoefCount);
    m_CoefC = ScriptNewArray<float>(kExtraCoefCount);
    m_CoefD = ScriptNewArray<float>(kExtraCoefCount);
}

void PlayerRecord::Construct(int32_t instanceId, int32_t playerId)
{
    Construct();
    Bind(instanceId, playerId, PlayerTable::GetRow(playerId));
}

void PlayerRecord::Construct(int32_t instanceId, PlayerRow* row)
{
    Construct();
    Bind(instanceId, row != nullptr ? row->m_Id : 0, row);
}

PlayerRecord* PlayerRecord::New(int32_t instanceId, int32_t playerId)
{
    PlayerRecord* record = ScriptNew<PlayerRecord>();
    record->Bind(instanceId, playerId, PlayerTable::GetRow(playerId));
    return record;
}

PlayerRecord* PlayerRecord::NewWithRow(int32_t instanceId, PlayerRow* row)
{
    PlayerRecord* record = ScriptNew<PlayerRecord>();
    record->Bind(instanceId, row != nullptr ? row->m_Id : 0, row);
    return record;
}

PlayerRecord* PlayerRecord::Create(int32_t instanceId, int32_t playerId)
{
    PlayerRow* row = PlayerTable::GetRow(playerId);
    if (row == nullptr)
        return nullptr;
    return NewWithRow(instanceId, row);
}

PlayerRecord* PlayerRecord::CreateById(int32_t playerId)
{
    return Create(playerId, playerId);
}

PlayerRecord* PlayerRecord::CreateWithLineup(int32_t playerId, int32_t position, int32_t order)
{
    PlayerRecord* player = CreateById(playerId);
    if (player == nullptr)
        return nullptr;
    player->SetAssignedPosition(position);
    player->SetAssignedOrder(order);
    return player;
}

PlayerRecord* PlayerRecord::AddToStore(PlayerStore* store, int32_t instanceId, int32_t playerId, ScriptingListOf<PlayerSlotEntry*>* entries)
{
    if (store == nullptr)
        return nullptr;
    PlayerRecord* player = store->AddReserve(instanceId, playerId);
    if (player == nullptr)
        return nullptr;
    player->FillSlots(entries);
    return player;
}

void PlayerRecord::FillSlots(ScriptingListOf<PlayerSlotEntry*>* entries)
{
    RefreshProgress();
    PlayerSlotList* items = m_Progress->get_Items();
    if (entries != nullptr)
    {
        for (int32_t i = 0; i < items->get_Count(); ++i)
        {
            PlayerSlotEntry* entry = i < entries->m_Size ? ScriptListGet(entries, i) : nullptr;
            if (entry != nullptr)
                items->Set(entry->get_Index(), entry->get_Value());
            else
                items->Set(i, 0);
        }
    }
    ApplyGroup(4, items->SumBonuses());
}

PlayerRecord* PlayerRecord::AddToStoreWithState(PlayerStore* store, int32_t instanceId, int32_t playerId, int32_t points, int32_t level,
                                                AbilitySet* values, ScriptingListOf<PlayerSlotEntry*>* entries)
{
    PlayerRecord* player = AddToStore(store, instanceId, playerId, entries);
    if (player == nullptr)
        return nullptr;
    PlayerGrowthState* state = player->m_Progress->get_State();
    state->set_Points(points);
    state->set_Level(level);
    player->ApplyGroup(3, values);
    return player;
}

PlayerRecord* PlayerRecord::CreateWithState(int32_t instanceId, int32_t playerId, int32_t points, int32_t level, AbilitySet* values,
                                            ScriptingListOf<PlayerSlotEntry*>* entries)
{
    PlayerRecord* player = Create(instanceId, playerId);
    if (player == nullptr)
        return nullptr;
    player->FillSlots(entries);
    PlayerGrowthState* state = player->m_Progress->get_State();
    state->set_Points(points);
    state->set_Level(level);
    player->ApplyGroup(3, values);
    return player;
}

void PlayerRecord::ApplyGrowth(int32_t growthValue, int32_t growthByte)
{
    if (growthValue <= 0)
    {
        GameLog::Warning(ScriptingStringNew("ApplyGrowth: a growth value of 0 or less changes nothing"));
        return;
    }
    if (m_Progress == nullptr)
        RefreshProgress();
    PlayerGrowthState* state = m_Progress->get_State();
    state->set_Points(growthValue);
    state->set_Level(growthByte);
}

void PlayerRecord::ApplyFormLevel(PlayerRecord* player, int32_t level)
{
    if (player == nullptr)
    {
        GameLog::Error(ScriptingStringNew("ApplyFormLevel: no player"));
        return;
    }
    PlayerForm* form = player->m_Form;
    if (form != nullptr)
        player->SetForm(level, form->get_FormCode(), form->get_Value());
}

void PlayerRecord::Bind(int32_t instanceId, int32_t givenId, PlayerRow* row)
{
    m_InstanceId = instanceId;
    SetRow(row);
    m_HasTextEntry = false;
    // A record whose id has no player row has no text entry either.
    if (givenId > 0 && m_Row != nullptr)
    {
        PlayerTextRow* text = PlayerTextTable::GetRow(m_Row->m_Id);
        m_HasTextEntry = text != nullptr && text->m_Text != nullptr && ScriptingStringLength(text->m_Text) != 0;
    }
    m_GroupIndex = -1;
    BuildAbilities();
}

// ---------------------------------------------------------------------------
// Row values

int32_t PlayerRecord::get_Id()
{
    return m_Row != nullptr ? m_Row->m_Id : 0;
}

int32_t PlayerRecord::get_RowValueA()
{
    return m_Row != nullptr ? m_Row->m_Column1 : 0;
}

int32_t PlayerRecord::get_RowValueB()
{
    return m_Row != nullptr ? m_Row->m_GroupCode : 0;
}

int32_t PlayerRecord::get_TemplateId()
{
    return m_Row != nullptr ? m_Row->m_TemplateId : 0;
}

int32_t PlayerRecord::get_PersonId()
{
    return m_Row != nullptr ? m_Row->m_PersonId : 0;
}

int32_t PlayerRecord::get_BackNumber()
{
    return m_Row != nullptr ? m_Row->m_BackNumber : 0;
}

int32_t PlayerRecord::get_RowCode()
{
    return m_Row != nullptr ? m_Row->m_RowCode : 0;
}

ScriptingStringPtr PlayerRecord::get_Name()
{
    return m_Row != nullptr ? m_Row->m_Name : ScriptingStringNew("");
}

int32_t PlayerRecord::get_Position()
{
    return m_Row != nullptr ? m_Row->m_Position : kNoPosition;
}

int32_t PlayerRecord::get_StyleCode()
{
    return m_Row != nullptr ? m_Row->m_StyleCode : kNoStyle;
}

int32_t PlayerRecord::get_PitchingStyle()
{
    return m_Row != nullptr ? m_Row->m_StyleCode2 : kNoStyle;
}

bool PlayerRecord::IsPitcherPosition(int32_t position)
{
    return position == 1 || (position >= 10 && position <= 12);
}

bool PlayerRecord::IsPitcher()
{
    return m_Row != nullptr && IsPitcherPosition(m_Row->m_Position);
}

bool PlayerRecord::IsAtPosition(int32_t position)
{
    return m_Row != nullptr ? m_Row->m_Position == position : position == kNoPosition;
}

bool PlayerRecord::HasStyleMarkAs(bool asPitcher)
{
    if (m_Row == nullptr)
        return false;
    if (asPitcher)
        return m_Row->m_StyleCode2 >= 3 && m_Row->m_StyleCode2 <= 5;
    return m_Row->m_StyleCode == 2 || m_Row->m_StyleCode == 3;
}

bool PlayerRecord::HasStyleMark()
{
    return HasStyleMarkAs(IsPitcher());
}

bool PlayerRecord::IsStyleZeroOrTwo()
{
    return m_Row != nullptr && (m_Row->m_StyleCode == 0 || m_Row->m_StyleCode == 2);
}

// ---------------------------------------------------------------------------
// Lineup slots and positions

int32_t PlayerRecord::get_AssignedPosition()
{
    return IsPitcher() ? m_PitcherPosition : m_BatterPosition;
}

void PlayerRecord::SetAssignedPosition(int32_t position)
{
    (IsPitcher() ? m_PitcherPosition : m_BatterPosition) = position;
}

int32_t PlayerRecord::get_AssignedOrder()
{
    return IsPitcher() ? m_PitcherOrder : m_BattingOrder;
}

void PlayerRecord::SetAssignedOrder(int32_t order)
{
    (IsPitcher() ? m_PitcherOrder : m_BattingOrder) = order;
}

int32_t PlayerRecord::GetPositionValue(int32_t position)
{
    if (position < 1 || position > 12)
        return 0;
    return (*m_PositionValues)[position];
}

bool PlayerRecord::IsOutOfPosition(int32_t position)
{
    if (position == 0)
        return false;
    if (GetPositionValue(position) < 1)
        return true;
    return position != get_Position();
}

bool PlayerRecord::IsPoorAt(int32_t position)
{
    return position != 0 && position != kNoPosition && GetPositionValue(position) <= kPoorAptitude;
}

bool PlayerRecord::CanPlayPosition(int32_t position)
{
    if (m_PositionRow == nullptr)
        return false;
    if (position == kNoPosition)
        return true;
    return (*ScriptNotNull(m_PositionRow->m_Values))[position] > 0;
}

void PlayerRecord::CopyPositionValues(ScriptingArrayOf<int32_t>* values)
{
    ScriptNotNull(values);
    for (int32_t i = 0; i < m_PositionValues->Length(); ++i)
        (*m_PositionValues)[i] = (*values)[i];
}

// ---------------------------------------------------------------------------
// Skills

int32_t PlayerRecord::GetSkillId(int32_t slot)
{
    if (m_SkillRow == nullptr || slot >= m_SkillRow->m_Slots->Length())
        return 0;
    return (*m_SkillRow->m_Slots)[slot]->m_Id;
}

int32_t PlayerRecord::IndexOfSkill(int32_t skillId)
{
    if (m_SkillRow == nullptr)
        return kNoSkillIndex;
    for (int32_t i = 0; i < m_SkillRow->m_Slots->Length(); ++i)
        if ((*m_SkillRow->m_Slots)[i]->m_Id == skillId)
            return i;
    return kNoSkillIndex;
}

bool PlayerRecord::HasSkillAt(int32_t slot)
{
    return GetSkillId(slot) > 0;
}

// ---------------------------------------------------------------------------
// Groups

AbilitySet* PlayerRecord::GetGroup(int32_t key)
{
    if (key < 0 || key > 4)
        return nullptr;
    return m_Abilities->TryGet(key);
}

AbilitySet* PlayerRecord::get_BaseGroup()
{
    return m_Abilities->TryGet(PlayerAbilitySet::kBaseGroupKey);
}

AbilitySet* PlayerRecord::get_MatchGroup()
{
    return m_Abilities->TryGet(PlayerAbilitySet::kMatchGroupKey);
}

void PlayerRecord::RefreshProgress()
{
    if (m_Progress == nullptr)
        m_Progress = m_Row != nullptr ? PlayerProgress::New(m_Row->m_Id, m_Row->m_TemplateId) : PlayerProgress::New(0, 0);
    m_Progress->ClearGrowth();
    for (int32_t key = 0; key <= 4; ++key)
        m_Abilities->Ensure(key, true);
}

void PlayerRecord::ApplyGroup(int32_t kind, AbilitySet* values)
{
    if (values == nullptr || m_Progress == nullptr)
        return;
    if (kind < 0 || kind > 4)
        return;
    if (kind == 0)
        m_Progress->set_BonusChanged(true);
    // A group the tables could not make is simply not there to fill.
    AbilitySet* group = m_Abilities->TryGet(kind);
    if (group == nullptr)
        return;
    if (kind == 2)
        group->Accumulate(values);
    else
        group->CopyFrom(values);
}

void PlayerRecord::ClearGroup(int32_t kind)
{
    if (m_Progress == nullptr || kind < 0 || kind > 4)
        return;
    if (kind == 0)
        m_Progress->set_BonusChanged(false);
    if (AbilitySet* group = m_Abilities->TryGet(kind))
        group->Clear();
}

void PlayerRecord::SetProgressValue(double value)
{
    if (m_Progress != nullptr)
        m_Progress->SetGrowthRate(value);
}

void PlayerRecord::ClearProgressValue()
{
    if (m_Progress != nullptr)
        m_Progress->ClearGrowthRate();
}

// ---------------------------------------------------------------------------
// Ratings and sums

int32_t PlayerRecord::GetOverall()
{
    return GetOverallMasked(m_Abilities->m_ActiveMask);
}

int32_t PlayerRecord::GetOverallMasked(FlagSet32 mask)
{
    return IsPitcher() ? m_Abilities->PitcherOverall(mask) : m_Abilities->BatterOverall(mask);
}

int32_t PlayerRecord::SumBonusPrimary(int32_t index)
{
    return SumBonusPrimaryMasked(index, m_Abilities->m_PresentMask);
}

int32_t PlayerRecord::SumBonusPrimaryMasked(int32_t index, FlagSet32 mask)
{
    return m_Abilities->SumAbility(index, mask);
}

int32_t PlayerRecord::SumBonusSecondary(int32_t index)
{
    return SumBonusSecondaryMasked(index, m_Abilities->m_PresentMask);
}

int32_t PlayerRecord::SumBonusSecondaryMasked(int32_t index, FlagSet32 mask)
{
    return m_Abilities->SumDetail(index, mask);
}

int32_t PlayerRecord::SumSkill(int32_t slot)
{
    return SumSkillMasked(slot, m_Abilities->m_PresentMask);
}

int32_t PlayerRecord::SumSkillMasked(int32_t slot, FlagSet32 mask)
{
    return m_Abilities->SumSkillValue(slot, mask);
}

int32_t PlayerRecord::SumSkillById(int32_t skillId)
{
    return SumSkill(IndexOfSkill(skillId));
}

int32_t PlayerRecord::SumSkillByIdMasked(int32_t skillId, FlagSet32 mask)
{
    return SumSkillMasked(IndexOfSkill(skillId), mask);
}

int32_t PlayerRecord::SumSkillPart(int32_t slot, int32_t part)
{
    return SumSkillPartMasked(slot, part, m_Abilities->m_PresentMask);
}

int32_t PlayerRecord::SumSkillPartMasked(int32_t slot, int32_t part, FlagSet32 mask)
{
    return m_Abilities->SumSkillPart(slot, part, mask);
}

int32_t PlayerRecord::SumSkillPartById(int32_t skillId, int32_t part)
{
    return SumSkillPart(IndexOfSkill(skillId), part);
}

int32_t PlayerRecord::SumSkillPartByIdMasked(int32_t skillId, int32_t part, FlagSet32 mask)
{
    return SumSkillPartMasked(IndexOfSkill(skillId), part, mask);
}

// ---------------------------------------------------------------------------
// Form

int32_t PlayerRecord::get_FormCode()
{
    return m_Form != nullptr ? m_Form->get_FormCode() : PlayerForm::kInitialCode;
}

void PlayerRecord::SetForm(int32_t rowId, int32_t code, int32_t value)
{
    if (rowId <= 0 || m_Form == nullptr)
        return;
    m_Form->Apply(rowId, code, value);
}

void PlayerRecord::SetFormValue(int32_t code)
{
    if (m_Form != nullptr)
        m_Form->SetCode(code);
}

// ---------------------------------------------------------------------------
// Binding

void PlayerRecord::SetRow(PlayerRow* row)
{
    if (row == nullptr)
        return;
    const int32_t id = row->m_Id;
    m_Row = PlayerTable::GetRow(id);
    m_BaseStatRow = PlayerExtraTable::GetRow(id);
    m_SkillRow = PlayerSlotTable::GetRow(id);
    m_LookRow = PlayerLookTable::GetRow(id);
    m_PositionRow = PlayerPositionTable::GetRow(id);
    m_Appearance = PlayerAppearance::Create(this);
    // The part ids of the row the table holds; the given row's when the
    // table has none (the ids are the same row's either way).
    PlayerRow* partSource = m_Row != nullptr ? m_Row : row;
    m_PartRows = ScriptNewArray<PlayerPartRow*>(kPartCount);
    ScriptingArrayOf<int32_t>* partIds = partSource->m_PartIds;
    for (int32_t i = 0; i < kPartCount; ++i)
        if (partIds != nullptr && i < partIds->Length())
            (*m_PartRows)[i] = PlayerPartTable::GetRow((*partIds)[i]);
    if (m_PositionRow != nullptr)
        CopyPositionValues(m_PositionRow->m_Values);
    else
        for (int32_t i = 0; i < m_PositionValues->Length(); ++i)
            (*m_PositionValues)[i] = 0;
    if (m_Abilities != nullptr)
        RebuildBaseGroup();
}

void PlayerRecord::SetRowById(int32_t playerId)
{
    SetRow(PlayerTable::GetRow(playerId));
}

void PlayerRecord::BuildAbilities()
{
    m_Abilities = PlayerAbilitySet::New(m_Row != nullptr ? m_Row->m_Id : 0);
    m_Abilities->Ensure(PlayerAbilitySet::kBaseGroupKey, true);
    RebuildBaseGroup();
    FillCoefficients();
    m_Form = ScriptNew<PlayerForm>();
}

void PlayerRecord::RebuildBaseGroup()
{
    AbilitySet* group = m_Abilities->TryGet(PlayerAbilitySet::kBaseGroupKey);
    if (group == nullptr)
        return;
    group->Clear();
    if (m_BaseStatRow != nullptr && m_BaseStatRow->m_Values != nullptr)
        for (int32_t i = 0; i < m_BaseStatRow->m_Values->Length(); ++i)
            group->Set(i, (*m_BaseStatRow->m_Values)[i]);
    if (m_SkillRow != nullptr && m_SkillRow->m_Slots != nullptr)
    {
        const int32_t slots = m_SkillRow->m_Slots->Length() < group->m_Slots->Length() ? m_SkillRow->m_Slots->Length()
                                                                                       : group->m_Slots->Length();
        for (int32_t j = 0; j < slots; ++j)
            (*group->m_Slots)[j] = ScriptNotNull((*m_SkillRow->m_Slots)[j])->Clone();
    }
}

void PlayerRecord::FillCoefficients()
{
    const int32_t id = m_Row != nullptr ? m_Row->m_Id : 0;
    PitchMixRow* mix = PitchMixTable::GetRow(id);
    PitchMixRow* rates = PitchMixRateTable::GetRow(id);
    if (mix == nullptr || rates == nullptr)
        return;
    for (int32_t i = 1; i < kMainCoefCount; ++i)
    {
        (*m_CoefA)[i] = static_cast<float>((*mix->m_Main)[i]);
        (*m_CoefB)[i] = static_cast<float>((*rates->m_Main)[i]) / 100.0f;
    }
    for (int32_t i = 0; i < kExtraCoefCount; ++i)
    {
        (*m_CoefC)[i] = static_cast<float>((*mix->m_Extra)[i]) / 100.0f;
        (*m_CoefD)[i] = static_cast<float>((*rates->m_Extra)[i]) / 100.0f;
    }
}

PlayerRecord* PlayerRecord::Clone()
{
    PlayerRecord* copy = Create(m_InstanceId, get_Id());
    if (copy == nullptr)
        return nullptr;
    copy->m_Stamina = m_Stamina;
    copy->m_Flag = m_Flag;
    copy->m_SortStamp = m_SortStamp;
    copy->m_BattingOrder = m_BattingOrder;
    copy->m_BatterPosition = m_BatterPosition;
    copy->m_PitcherPosition = m_PitcherPosition;
    copy->m_PitcherOrder = m_PitcherOrder;
    copy->m_Progress = m_Progress;
    copy->m_Abilities = m_Abilities;
    // The form is the copy's own: a match sets its players' forms, and the
    // stored player a side was cloned from must keep its own.
    if (m_Form != nullptr)
    {
        copy->m_Form = ScriptNew<PlayerForm>();
        copy->m_Form->m_Code = m_Form->m_Code;
        copy->m_Form->m_Row = m_Form->m_Row;
        copy->m_Form->m_Value = m_Form->m_Value;
        copy->m_Form->m_Offset = m_Form->m_Offset;
    }
    else
        copy->m_Form = nullptr;
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerRecord");
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Extra, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Progress, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_BaseStatRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_SkillRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_LookRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PositionRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PartRows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_InstanceId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Appearance, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Abilities, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Condition, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Stamina, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Flag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_SortStamp, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_HasTextEntry, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_GroupIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_BatterPosition, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PitcherPosition, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_BattingOrder, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PitcherOrder, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_PositionValues, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_CoefA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_CoefB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_CoefC, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_CoefD, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerRecord, m_Form, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PlayerRecord, static_cast<void (Game::PlayerRecord::*)(int32_t, int32_t)>(&Game::PlayerRecord::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(Game::PlayerRecord, static_cast<void (Game::PlayerRecord::*)(int32_t, Game::PlayerRow*)>(&Game::PlayerRecord::Construct));
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, Create);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, CreateById);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Id);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_RowValueA);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_RowValueB);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_TemplateId);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PersonId);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_BackNumber);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_RowCode);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Name);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Position);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_StyleCode);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PitchingStyle);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsPitcher);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsPitcherRow);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsAtPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, HasStyleMark);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, HasStyleMarkAs);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsStyleZeroOrTwo);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, HasStyleZeroOrTwo);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Extra);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetExtra);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Progress);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, HasProgress);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Row);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_SideRowA);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_SkillRow);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_LookRow);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PositionRow);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PartRows);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_InstanceId);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Appearance);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_ValueTable);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Condition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_Condition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Stamina);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_Stamina);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Flag);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_Flag);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_SortStamp);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_SortStamp);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_HasTextEntry);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_GroupIndex);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, set_GroupIndex);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsInAnyGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_Form);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_PositionValues);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_CoefA);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_CoefB);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_CoefC);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_CoefD);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_AssignedPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, CreateWithLineup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, AddToStore);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, AddToStoreWithState);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, CreateWithState);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ApplyGrowth);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ApplyFormLevel);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsFielderPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetAssignedPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_AssignedOrder);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetAssignedOrder);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, GetPositionValue);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsOutOfPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IsPoorAt);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, CanPlayPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, CopyPositionValues);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, GetSkillId);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, IndexOfSkill);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, HasSkillAt);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, GetGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_BaseGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_MatchGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, RefreshProgress);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ApplyGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ClearGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ApplyGroup0);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ClearGroup0);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ApplyGroup1);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetProgressValue);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, ClearProgressValue);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, GetOverall);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, GetOverallMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumBonusPrimary);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumBonusPrimaryMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumBonusSecondary);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumBonusSecondaryMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkill);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillById);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillByIdMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillPart);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillPartMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillPartById);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SumSkillPartByIdMasked);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, get_FormCode);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetForm);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetFormValue);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetRow);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, SetRowById);
NUVEX_SCRIPT_METHOD(Game::PlayerRecord, Clone);
