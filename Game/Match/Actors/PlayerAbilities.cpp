#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "ScriptApi/Core/Random.h"

namespace
{
// The lowest ability value of the scale.
constexpr int32_t kAbilitiesLowestAbilityTuning = 1;
// The form bonus runs: the value of form code f is entry (first - f).
constexpr int32_t kAbilitiesBonusBattingFirst = 19;  // abilities 0, 1
constexpr int32_t kAbilitiesBonusRunningFirst = 14;  // abilities 4, 5
constexpr int32_t kAbilitiesBonusPitchFirst = 9;     // a pitch's value 0
constexpr int32_t kAbilitiesBonusControlFirst = 4;   // abilities 12, 13
constexpr int32_t kAbilitiesHighestForm = 4;

// Derived values interpolated (from, to) by one ability: the two constants
// are entries of the runner tuning or of the fielder curve table.
struct AbilitiesDerivedRow
{
    int32_t derived;
    bool runnerTable;
    int32_t from;
    int32_t to;
    int32_t ability;
};
constexpr AbilitiesDerivedRow kAbilitiesDerivedRows[] = {
    {1, true, 1, 0, 20},    {3, true, 14, 13, 20},  {4, true, 20, 19, 20},  {5, false, 1, 0, 6},    {6, false, 3, 2, 6},
    {7, false, 5, 4, 6},    {8, false, 10, 9, 6},   {9, false, 12, 11, 6},  {10, false, 14, 13, 6}, {11, false, 20, 19, 6},
    {12, false, 16, 15, 6}, {13, false, 18, 17, 6}, {14, false, 22, 21, 7}, {15, false, 24, 23, 7}, {16, false, 26, 25, 7},
    {17, false, 28, 27, 7}, {18, false, 30, 29, 7}, {19, false, 32, 31, 7},
};
constexpr int32_t kAbilitiesRangeDerived = 20;
constexpr int32_t kAbilitiesRangeBaseTuning = 19;
constexpr int32_t kAbilitiesRangeFromCurve = 47;
constexpr int32_t kAbilitiesRangeToCurve = 46;
constexpr int32_t kAbilitiesRangeAbility = 5;
constexpr int32_t kAbilitiesPositionDerived = 0;

float AbilitiesTableValue(bool runnerTable, int32_t index)
{
    return runnerTable ? Game::RunningTuning::Get(index) : Game::FielderCurveTable::Get(index);
}

// The entry of the bonus run for the record's form code; 0 outside 0..4.
float AbilitiesFormEntry(Game::PlayerRecord* record, int32_t first)
{
    const int32_t form = record->get_FormCode();
    if (form < 0 || form > kAbilitiesHighestForm)
        return 0.0f;
    return Game::FormBonusTable::Get(first - form);
}
}  // namespace

namespace Game
{
void PlayerAbilities::Construct()
{
    ScriptingObject::Construct();
    m_Derived = ScriptNewArray<float>(kDerivedCount);
    m_Slots = ScriptNewArray<AbilitySlot*>(kSlotCount);
}

void PlayerAbilities::Init(MatchPlayer* owner)
{
    m_Owner = owner;
    for (int32_t i = 0; i < kSlotCount; ++i)
        (*m_Slots)[i] = ScriptNew<AbilitySlot>();
    PlayerRecord* record = get_Record();
    m_MixRow = record != nullptr ? PitchMixTable::GetRow(record->get_Id()) : nullptr;
}

PlayerAbilities* PlayerAbilities::New(MatchPlayer* owner)
{
    PlayerAbilities* abilities = ScriptNew<PlayerAbilities>();
    abilities->Init(owner);
    return abilities;
}

PlayerRecord* PlayerAbilities::get_Record()
{
    return m_Owner != nullptr ? m_Owner->get_Record() : nullptr;
}

float PlayerAbilities::GetDerived(int32_t index)
{
    return (*m_Derived)[index];
}

float PlayerAbilities::GetFormBonus(int32_t ability)
{
    PlayerRecord* record = ScriptNotNull(get_Record());
    switch (ability)
    {
        case 0:
        case 1: return AbilitiesFormEntry(record, kAbilitiesBonusBattingFirst);
        case 4:
        case 5: return AbilitiesFormEntry(record, kAbilitiesBonusRunningFirst);
        case 12:
        case 13: return AbilitiesFormEntry(record, kAbilitiesBonusControlFirst);
        default: return 0.0f;
    }
}

float PlayerAbilities::GetValue(int32_t ability, float& base)
{
    base = static_cast<float>(ScriptNotNull(get_Record())->SumBonusSecondary(ability));
    return base + GetFormBonus(ability);
}

float PlayerAbilities::GetValue(int32_t ability)
{
    float base = 0.0f;
    return GetValue(ability, base);
}

float PlayerAbilities::GetValueMasked(int32_t ability, FlagSet32 mask, float& base)
{
    base = static_cast<float>(ScriptNotNull(get_Record())->SumBonusSecondaryMasked(ability, mask));
    return base + GetFormBonus(ability);
}

float PlayerAbilities::GetPairAverage(int32_t category)
{
    if (category < 0 || category > 9)
        return BallTuning::Get(kAbilitiesLowestAbilityTuning);
    return (GetValue(2 * category) + GetValue(2 * category + 1)) * 0.5f;
}

float PlayerAbilities::GetPitchValue(int32_t kind, int32_t which)
{
    PlayerRecord* record = ScriptNotNull(get_Record());
    if (which == 1)
        return static_cast<float>(record->SumSkillPartById(kind, 1));
    if (which == 0)
        return static_cast<float>(record->SumSkillPartById(kind, 0)) + AbilitiesFormEntry(record, kAbilitiesBonusPitchFirst);
    return BallTuning::Get(kAbilitiesLowestAbilityTuning);
}

int32_t PlayerAbilities::GetSlotKind(int32_t slot)
{
    if (slot == kNoSlot)
        return 0;
    return ScriptNotNull((*m_Slots)[slot])->m_Id;
}

AbilitySlot* PlayerAbilities::GetSlot(int32_t slot)
{
    if (slot == kNoSlot)
        return nullptr;
    return (*m_Slots)[slot];
}

int32_t PlayerAbilities::FirstUsedSlot()
{
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (GetSlotKind(i) > 0)
            return i;
    return kNoSlot;
}

int32_t PlayerAbilities::FirstPitchKind()
{
    return GetSlotKind(FirstUsedSlot());
}

AbilitySlot* PlayerAbilities::FindSlotByKind(int32_t kind)
{
    const int32_t slot = FindPitchSlot(kind);
    return slot != kNoSlot ? (*m_Slots)[slot] : nullptr;
}

int32_t PlayerAbilities::FindPitchSlot(int32_t kind)
{
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (GetSlotKind(i) == kind)
            return i;
    return kNoSlot;
}

int32_t PlayerAbilities::PickPitchType()
{
    if (m_MixRow == nullptr || m_MixRow->m_Extra == nullptr)
        return FirstPitchKind();
    ScriptingArrayOf<int32_t>* weights = m_MixRow->m_Extra;
    int32_t sum = 0;
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (GetSlotKind(i) >= 1)
            sum += (*weights)[i];
    int32_t r = NuvexEngine::Random::Range(0, sum);
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        if (GetSlotKind(i) < 1)
            continue;
        if (r < (*weights)[i])
            return GetSlotKind(i);
        r -= (*weights)[i];
    }
    return FirstPitchKind();
}

int32_t PlayerAbilities::PickZone()
{
    if (m_MixRow == nullptr || m_MixRow->m_Main == nullptr)
        return kCentreZone;
    ScriptingArrayOf<int32_t>* weights = m_MixRow->m_Main;
    int32_t sum = 0;
    for (int32_t zone = 0; zone < kZoneCount; ++zone)
        sum += (*weights)[zone];
    int32_t r = NuvexEngine::Random::Range(0, sum);
    for (int32_t zone = 0; zone < kZoneCount; ++zone)
    {
        if (r < (*weights)[zone])
            return zone;
        r -= (*weights)[zone];
    }
    return kCentreZone;
}

NuvexEngine::Vector2 PlayerAbilities::PickPitchTarget()
{
    const int32_t zone = PickZone();
    const NuvexEngine::Rect& strikeZone = MatchRandom::StrikeZone;
    const float width = strikeZone.get_width();
    const float w = width / 3.0f;
    const float h = strikeZone.get_height() / 3.0f;
    const int32_t column = zone % 3;
    const int32_t row = zone / 3;
    const float x0 = w * static_cast<float>(column) - width * 0.5f;
    const float y0 = strikeZone.get_yMin() + h * static_cast<float>(2 - row);
    const float x = NuvexEngine::Random::Range(x0, x0 + w);
    const float y = NuvexEngine::Random::Range(y0, y0 + h);
    return NuvexEngine::Vector2(x, y);
}

void PlayerAbilities::Refresh()
{
    ScriptingArrayOf<float>& derived = *m_Derived;
    derived[kAbilitiesRangeDerived] =
        PlayTuning::Get(kAbilitiesRangeBaseTuning) +
        MatchRandom::LerpByAbility(BattingCurveTable::Get(kAbilitiesRangeFromCurve), BattingCurveTable::Get(kAbilitiesRangeToCurve),
                                   GetValue(kAbilitiesRangeAbility));
    for (const AbilitiesDerivedRow& row : kAbilitiesDerivedRows)
        derived[row.derived] = MatchRandom::LerpByAbility(AbilitiesTableValue(row.runnerTable, row.from),
                                                          AbilitiesTableValue(row.runnerTable, row.to), GetValue(row.ability));
    RefreshSlots();
    PlayerRecord* record = ScriptNotNull(get_Record());
    derived[kAbilitiesPositionDerived] = static_cast<float>(record->GetPositionValue(ScriptNotNull(m_Owner)->get_Position()));
}

void PlayerAbilities::RefreshSlots()
{
    PlayerRecord* record = ScriptNotNull(get_Record());
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        AbilitySlot* slot = (*m_Slots)[i];
        if (slot == nullptr)
            (*m_Slots)[i] = slot = ScriptNew<AbilitySlot>();
        const int32_t kind = record->GetSkillId(i);
        slot->m_Id = kind;
        slot->SetValue(0, record->SumSkillPartById(kind, 0));
        slot->SetValue(1, record->SumSkillPartById(kind, 1));
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerAbilities, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAbilities");
NUVEX_SCRIPT_FIELD(Game::PlayerAbilities, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilities, m_Derived, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilities, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilities, m_MixRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, GetDerived);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, GetFormBonus);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, GetPairAverage);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, GetPitchValue);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerAbilities, GetSlotKind);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, GetSlot);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, FirstUsedSlot);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerAbilities, FirstPitchKind);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, FindSlotByKind);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, FindPitchSlot);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerAbilities, PickPitchType);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, PickPitchSlot);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, PickZone);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerAbilities, Refresh);
NUVEX_SCRIPT_METHOD(Game::PlayerAbilities, RefreshSlots);
