// Fuzz target: any bytes as the text asset of every data table the game
// registers, each table loaded from them on its own (a malformed row may
// stop a load with a managed exception, never crash), then looked up by a
// few keys, then unloaded (the two tables built but not registered and the
// fallback texts are loaded on their own). Covers the text table reader's decoding (byte
// order marks, line ends, the empty line that ends a table) and every
// table's column conversions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Game/Core/AssetLoader.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/AppearanceTables.h"
#include "Game/Data/BattedBallPresetTable.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/ColorSetTable.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ConstantListTables.h"
#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/DefenseSituationTable.h"
#include "Game/Data/ExpBoostTable.h"
#include "Game/Data/ExpansionCostTables.h"
#include "Game/Data/FormTables.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/GrowthItemTable.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/IconSetTable.h"
#include "Game/Data/ErrorTextTable.h"
#include "Game/Data/EventRosterTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/KeyedRewardTables.h"
#include "Game/Data/KeyedTextTables.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/MatchConditionTable.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/MoverConstants.h"
#include "Game/Data/NamedEntryTable.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/PartIconTables.h"
#include "Game/Data/PlayerPool.h"
#include "Game/Data/PlayerStatTable.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/RandomTextColorTables.h"
#include "Game/Data/RatingTables.h"
#include "Game/Data/RunPathTable.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Data/SmallLookupTables.h"
#include "Game/Data/StadiumObjectSets.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/StateNameTable.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TableSets.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TemplateFlagTable.h"
#include "Game/Data/TournamentRewardTable.h"
#include "Game/Data/MatchSettingTable.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/TextTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Data/ValueSumTable.h"
#include "Game/Data/WeeklyRewardTables.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
// Every table asset, whatever its name, holds the current input.
class DataTablesFuzzSource : public Game::ITextAssetSource
{
public:
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;

    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t, ScriptingStringPtr, ScriptingStringPtr) override { return Bytes(); }
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr) override { return Bytes(); }

private:
    ScriptingArrayOf<uint8_t>* Bytes()
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int>(m_Size));
        if (m_Size != 0)
            std::memcpy(bytes->Begin(), m_Data, m_Size);
        return bytes;
    }
};

DataTablesFuzzSource g_DataTablesFuzzSource;

bool DataTablesFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

// The engine's integer random range for the club pick: the lower bound.
int32_t DataTablesFuzzRandomRange(int32_t min, int32_t)
{
    return min;
}

template<class Body>
void DataTablesFuzzRun(Body body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException&)
    {
        // A malformed row ends its table's load: what the loaders promise.
    }
}

void DataTablesFuzzLookups()
{
    for (int32_t key : {-1, 0, 1, 2, 4, 2301, 2401})
    {
        Game::StadiumTable::GetRow(key);
        Game::ClubTable::GetRow(key);
        Game::IconSetTable::Get(key);
        Game::TeamLookTable::Get(key);
        Game::EventRosterTable::Get(key);
        Game::ErrorTextTable::GetText(key);
        Game::TeamTable::GetRow(key);
        Game::TeamTable::GetLatestByClub(key);
        Game::TeamTable::FindByClubAndEdition(key, key / 100);
        Game::TeamTable::GetGroupValue(key);
        Game::HubSlotTable::Get(key);
        Game::ValueSumTable::Find(key, key);
        Game::TournamentRewardTable::GetRow(key);
        Game::RegularScheduleTable::GetRows(key);
        Game::SettingsRowTable::GetRows(key);
        Game::SeriesPairingTable::GetRows(key);
        Game::MatchSettingTable::GetRow(key);
        Game::ItemTable::Get(key);
        Game::ItemTable::FindFirstIdOfCategory(key);
        Game::ItemTable::GetDisplayName(key, key);
        Game::ItemTable::GetAmountText(key, key);
        Game::GrowthItemTable::Get(key, key);
        Game::ModelPartTable::Get(key);
        Game::PartIconTable::Get(key);
        Game::OptionIconTable::Get(key);
        Game::ValueSumTable::SumValues(key, key);
        if (key >= 0)
            Game::IntConstantTable::Get(key);
    }
    Game::StadiumTable::GetSelectableIds();
    Game::StadiumTable::GetFirstSelectable();
    Game::ClubTable::PickRandomId();
    ScriptingListOf<Game::ExpBoostRow*>* boosts = Game::ExpBoostTable::GetAll();
    for (int32_t i = 0; i < boosts->m_Size; ++i)
        Game::ExpBoostTable::GetBoostAmount(1000, boosts->m_Items->Begin()[i]->m_Percent);

    // The match tables: indexes from 0 up to past the largest table (a
    // negative index is a caller's fault, not input).
    volatile float sink = 0.0f;
    for (int32_t i = 0; i <= 130; ++i)
    {
        sink = sink + Game::PlayTuning::Get(i) + Game::BattingCurveTable::Get(i) + Game::MovementCurveTable::Get(i) +
               Game::PitchingCurveTable::Get(i) + Game::FielderCurveTable::Get(i) + Game::PlayConstTable::Get(i) +
               Game::ResultConstTable::Get(i);
    }
    // The mover constants (65 from 0) and every run-path row by kind and
    // start base.
    for (int32_t i = 0; i <= 70; ++i)
        sink = sink + Game::MoverConstants::Get(i);
    Game::RunPathTable::GetAll()->ForEach([&](int32_t, Game::RunPathTable::BaseMap* bases) {
        bases->ForEach([&](int32_t, Game::RunPathTable::RowList* rows) {
            for (int32_t i = 0; i < rows->m_Size; ++i)
                sink = sink + rows->m_Items->Begin()[i]->m_DistB1;
        });
    });
    ScriptingStringPtr name = ScriptingStringNew("Idle");
    for (int32_t kind = -1; kind <= 5; ++kind)
        sink = sink + (Game::StateNameTable::Contains(kind, name) ? 1.0f : 0.0f);
    for (int32_t key = -1; key <= 8; ++key)
    {
        if (Game::SituationRuleTable::Get(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::SituationRuleTable::Match(key, 1, 2, 1, 0, key - 3) != nullptr)
            sink = sink + 1.0f;
        if (Game::RunnerRuleTable::Find(key, 0) != nullptr || Game::RunnerRuleTable::Find(key, 1, key) != nullptr)
            sink = sink + 1.0f;
    }
    for (int32_t key = -1; key <= 8; ++key)
    {
        if (Game::StadiumObjectSetTable::Find(key, 0, key % 2, 0) != nullptr)
            sink = sink + 1.0f;
        sink = sink + static_cast<float>(Game::StadiumPresetTable::FindAll(key, 0)->m_Size);
        sink = sink + static_cast<float>(Game::IdTripleTable::GetSecond(key));
        if (Game::DualListTable::FindAllA(key) != nullptr || Game::DualListTable::FindAllB(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::ExpansionCostRow* cost = Game::ExpansionCostTable::Get(key))
            sink = sink + (cost->CanExpand(key * 10) ? 1.0f : 0.0f);
        if (Game::QuadValueTable::Find(key) != nullptr || Game::ValuePairTable::Get(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::NamedColorRow* color = Game::NamedColorTable::Get(key))
            sink = sink + color->m_Color.r;
    }
    for (int32_t i = 0; i <= 22; ++i)
        sink = sink + static_cast<float>(Game::TripleValueTable::Get(i)) + static_cast<float>(Game::ConstantArrayTable::Get(i));
    // The value ranges by every code's kind and by the sample ids.
    for (int32_t code = -1; code <= 10; ++code)
        if (Game::ValueRangeRow* range = Game::ValueRangeTable::Find(Game::ValueRangeTable::FromCode(code)))
            sink = sink + static_cast<float>(range->m_SetupA) + static_cast<float>(range->m_SetupB);
    for (int32_t id = -1; id <= 6; ++id)
    {
        if (Game::ValueRangeRow* range = Game::ValueRangeTable::GetById(id))
            sink = sink + static_cast<float>(range->m_Max) - static_cast<float>(range->m_Min);
        if (Game::MatchConditionTable::GetRow(id) != nullptr)
            sink = sink + 1.0f;
        sink = sink + static_cast<float>(Game::MatchConditionTable::FindByGroup(id)->m_Size);
    }
    // The missions and the small tables, by the keys of their sample rows.
    for (int32_t key = -1; key <= 4; ++key)
    {
        if (Game::MissionGroupRow* group = Game::MissionGroupTable::GetRowByIndex(key))
            if (ScriptingListOf<Game::MissionRow*>* missions = Game::MissionTable::GetGroup(group->m_GroupId))
                sink = sink + static_cast<float>(missions->m_Size);
        if (Game::MissionGroupTable::FindRow(key) != nullptr || Game::MissionTable::FindMission(key, 100 * key + 1) != nullptr)
            sink = sink + 1.0f;
        sink = sink + static_cast<float>(Game::MatchConditionTable::GetRows()->m_Size + Game::MatchConditionTable::GetMap()->get_Count());
        if (Game::LevelStepRow* level = Game::LevelStepTable::GetRow(key))
            sink = sink + static_cast<float>(level->m_Value1);
        if (Game::PairListRow* pairs = Game::PairListTable::GetRow(key))
            sink = sink + static_cast<float>(ScriptListGet(pairs->m_Pairs, Game::PairListTable::kPairCount - 1).m_Second);
        if (Game::EightColumnRow* row = Game::EightColumnTable::GetRow(key))
            sink = sink + static_cast<float>(row->m_Col7);
    }
    for (int32_t id : {-1, 0, 501, 509})
        if (Game::RewardRow* reward = Game::RewardTable::GetRow(id))
            sink = sink + static_cast<float>(reward->m_Item->get_Amount());
    sink = sink + static_cast<float>(Game::MissionGroupTable::get_Count()) + static_cast<float>(Game::LevelStepTable::get_Instance()->get_PositiveCount());
    for (const char* key : {"", "Pitch_Overhand_R", "1"})
        if (Game::ControllerOffsetRow* offsets = Game::ControllerOffsetTable::GetRow(ScriptingStringNew(key)))
            sink = sink + offsets->m_First.x + offsets->m_Second.z;
    // The defence situations and the appearance and preset tables, by the
    // keys of their sample rows and around them.
    for (int32_t key = -1; key <= 6; ++key)
    {
        if (Game::DefenseSituationRow* situation = Game::DefenseSituationTable::Get(key))
            sink = sink + static_cast<float>((*situation->m_Values)[Game::DefenseSituationRow::kValueCount - 1]);
        if (Game::DefenseSituationRow* situation = Game::DefenseSituationTable::FindByCode(key))
            sink = sink + (situation->m_Enabled ? 1.0f : 0.0f);
        if (Game::AppearanceItemRow* item = Game::AppearanceItemTable::GetRow(key))
            sink = sink + static_cast<float>(item->m_Kind + ScriptingStringLength(item->m_AssetName));
        ScriptingListOf<Game::AppearanceModelRow*>* models = nullptr;
        if (Game::AppearanceModelTable::TryGetRows(key, models))
            for (int32_t i = 0; i < models->m_Size; ++i)
                sink = sink + (*ScriptListGet(models, i)->m_Parameters)[Game::AppearanceModelRow::kParameterCount - 1];
        if (Game::NamedEntryRow* entry = Game::NamedEntryTable::GetRow(key))
            sink = sink + static_cast<float>(entry->m_NameTextId);
        Game::BodyShapeRow* shape = nullptr;
        if (Game::BodyShapeTable::TryGetRow(key, shape))
            for (int32_t i = 0; i < shape->m_Adjustments->Length(); ++i)
                sink = sink + (*shape->m_Adjustments)[i]->m_Scale.z;
    }
    // The outfit rows of the sample players and around them.
    for (int32_t key : {-1, 0, 10001, 10002, 10004, 10005})
        if (Game::PlayerOutfitRow* outfit = Game::PlayerOutfitTable::GetRow(key))
            sink = sink + static_cast<float>(outfit->m_Parts400->Get(Game::OutfitParts400::kCount - 1) + outfit->m_Mode300);
    for (int32_t key : {-1, 0, 10001, 10004})
        if (Game::PlayerStatRow* stats = Game::PlayerStatTable::GetRow(key))
            sink = sink + (*stats->m_Values)[Game::PlayerStatRow::kValueCount - 1];
    for (int32_t key : {-1, 0, 201, 312})
        if (Game::SessionSettingRow* kit = Game::SessionSettingTable::Get(key))
            sink = sink + static_cast<float>(kit->m_SlotEntries->Length() + (*kit->m_Ids400)[Game::SessionSettingRow::kIds400Count - 1]);
    for (int32_t group = 0; group < Game::BattedBallPresetTable::kGroupCount; ++group)
        sink = sink + Game::BattedBallPresetTable::PickRandom(group)->m_Speed;
    // The mission board's tables, by the keys of their sample rows.
    sink = sink + static_cast<float>(Game::BoardGroupTable::get_MaxPerParent()) + static_cast<float>(Game::BoardMissionTable::get_MaxPerSubGroup()) +
           static_cast<float>(Game::BoardGroupTable::GetGroups()->m_Size) + static_cast<float>(Game::BoardGroupTable::GetSubGroupRows()->m_Size);
    for (int32_t key : {-1, 0, 1, 2, 3, 110, 120, 210})
    {
        sink = sink + static_cast<float>(Game::BoardMissionTable::LastStep(key)) + static_cast<float>(Game::BoardMissionTable::FindSteps(11, key, 1)->m_Size) +
               (Game::BoardMissionTable::IsLastStep(key, 1) ? 1.0f : 0.0f);
        Game::MissionRewardSet* set = Game::MissionRewardTable::Get(key);
        for (int32_t i = 0; i < set->m_Items->m_Size; ++i)
            sink = sink + static_cast<float>(ScriptListGet(set->m_Items, i)->m_Amount);
    }
    // The form limit, groups and keys; the keyed, text-id and word tables.
    sink = sink + static_cast<float>(Game::FormLimitTable::Get(0) + Game::FormLimitTable::Get(1));
    for (int32_t key = -1; key <= 5; ++key)
    {
        if (Game::FormGroup* group = Game::FormGroupTable::Get(key))
            if (Game::FormEntry* entry = group->Find(key))
                sink = sink + static_cast<float>(entry->m_Grade);
        if (Game::TextIdTable::GetText(key) != nullptr || Game::SixColumnTable::Get(key) != nullptr)
            sink = sink + 1.0f;
    }
    // The colour sets: every sample id through set 0 and each set.
    for (int32_t set = -1; set <= 3; ++set)
    {
        Game::ColorSetTable::SelectSet(set);
        for (int32_t id : {0, 1, 3, 10, 12})
            sink = sink + Game::ColorSetTable::GetColor(id).g + static_cast<float>(Game::ColorSetTable::GetHex(id)->Length());
    }
    Game::ColorSetTable::SelectSet(0);
    for (int32_t key : {2003, 2004, 2101, 2102, 2103})
        if (Game::KeyedPairRow* pair = Game::KeyedPairTable::Get(key))
            sink = sink + static_cast<float>(pair->m_Seventh);
    for (const char* text : {"", "admin", "a moderator here", "\xef\xbb\xbf"})
        sink = sink + (Game::WordListTable::ContainsAnyWord(ScriptingStringNew(text)) ? 1.0f : 0.0f);
    sink = sink + static_cast<float>(Game::OrderedQuadTable::GetRows()->m_Size) + static_cast<float>(Game::PairConstantTable::get_First());
    // Keys seen in the sample tables' first column, and around them.
    for (int32_t key : {-1, 0, 1, 2, 3, 4, 5, 10, 11, 10001, 10002, 900085, 999999})
    {
        if (Game::PlayerTable::GetRow(key) != nullptr || Game::PlayerTable::GetRowsOfPerson(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::PlayerPositionRow* position = Game::PlayerPositionTable::GetRow(key))
            sink = sink + static_cast<float>((*position->m_Values)[12]);
        if (Game::PitchMixRow* mix = Game::PitchMixTable::GetRow(key))
            sink = sink + static_cast<float>((*mix->m_Main)[13]) + static_cast<float>((*mix->m_Extra)[7]);
        if (Game::PitchMixRow* rate = Game::PitchMixRateTable::GetRow(key))
            sink = sink + static_cast<float>((*rate->m_Main)[13]) + static_cast<float>((*rate->m_Extra)[7]);
        if (Game::PlayerAbilityRow* ability = Game::PlayerAbilityTable::GetRow(key))
            sink = sink + static_cast<float>((*ability->m_Main)[9]) + static_cast<float>((*ability->m_Paired)[20]);
        if (Game::AbilitySet* set = Game::AbilitySet::CreateForPlayer(key))
            sink = sink + static_cast<float>(set->GetSlotsTotalAverage());
        if (Game::ProgressKindRow* kind = Game::ProgressKindTable::GetRow(key))
            for (int32_t level : {-1, 0, 1, 98, 99})
                sink = sink + static_cast<float>(Game::LevelCurveTable::GetValue(kind->m_CurveId, level));
        sink = sink + static_cast<float>(Game::LevelCurveTable::GetValue(key, 98));
        sink = sink + static_cast<float>(ScriptingStringLength(Game::LocalizedText::Get(key)));
        sink = sink + static_cast<float>(ScriptingStringLength(Game::LocalizedText::GetExtra(key)));
    }
    // The listing, draw and reward lookups, by keys of the sample tables.
    for (int32_t key : {-1, 0, 1, 2, 3, 5, 22, 24, 28, 29, 501, 20180702})
    {
        if (Game::DurationOptionRow* option = Game::DurationOptionTable::Find(key))
            sink = sink + option->GetHours() + static_cast<float>(option->GetCostRate());
        sink = sink + static_cast<float>(Game::FilterRangeTable::GetValues(key)->m_Size + Game::FilterRangeTable::FindAll(key)->m_Size);
        sink = sink + static_cast<float>(Game::FilterTeamTable::GetTeamIds(key)->m_Size) + static_cast<float>(Game::GradeBonusTable::GetBonus(key));
        if (Game::BadgeStyleTable::Find(key) != nullptr || Game::DrawOptionTable::Get(key) != nullptr)
            sink = sink + 1.0f;
        if (ScriptingListOf<Game::DrawWeightRow*>* group = Game::DrawWeightTable::FindGroup(key))
            sink = sink + static_cast<float>(group->m_Size);
        sink = sink + (Game::TemplateFlagTable::IsFlagged(key) ? 1.0f : 0.0f);
        if (Game::WeeklyRewardRow* week = Game::WeeklyRewardTable::Get(key))
            for (int32_t slot = 0; slot < Game::WeeklyRewardRow::kRewardKindCount; ++slot)
                sink = sink + static_cast<float>(Game::WeeklyRewardEntry::New(week->m_RewardKindIds->Begin()[slot], slot, 0)->m_AmountTextId);
        if (Game::RewardByPairTable::GetRow(key, 1) != nullptr || Game::BonusRewardByPairTable::GetRow(key, 1) != nullptr ||
            Game::RewardByTripleTable::GetRow(key, 28, 1) != nullptr || Game::RewardSetTable::GetRow(key, 1) != nullptr)
            sink = sink + 1.0f;
    }
    // The rating sheets graded by figures around their bands.
    for (int32_t figure : {-1, 0, 1, 9, 10, 99, 100, 540, 9999})
    {
        const float decimal = static_cast<float>(figure) / 100.0f;
        sink = sink + static_cast<float>(Game::BatterRatingTable::get_Instance()->Grade(decimal, figure, figure, figure, figure));
        sink = sink + static_cast<float>(Game::PitcherRatingTableA::get_Instance()->m_Sheet->Grade(decimal, figure, figure, figure, decimal));
        sink = sink + static_cast<float>(Game::PitcherRatingTableB::get_Instance()->m_Sheet->Grade(decimal, figure, figure, figure, decimal));
        for (int32_t i = 0; i < Game::StatPointTable::kWeightCount; ++i)
            sink = sink + static_cast<float>(Game::StatPointTable::AddWeighted(figure, figure, i));
    }
    sink = sink + static_cast<float>(Game::DurationOptionTable::GetDurations()->m_Size + Game::DrawOptionTable::Count() +
                                     Game::TemplateFlagTable::GetFlaggedRows()->m_Size + Game::RewardKindTable::Count());
    // The coach and team choice tables, by the keys of their sample rows.
    for (int32_t key : {-1, 0, 1, 2, 3, 4, 10, 11, 501, 502, 2201, 2401, 2412})
    {
        if (Game::CoachRow* coach = Game::CoachTable::Get(key))
            sink = sink + static_cast<float>(coach->get_ShownNumber()) + static_cast<float>(ScriptingStringLength(coach->m_Name));
        if (Game::CoachSkillRow* skill = Game::CoachSkillTable::Find(key, key % 3))
            sink = sink + static_cast<float>((*skill->m_ConditionIds)[4]) + static_cast<float>(skill->m_BonusId);
        if (Game::AbilityBonusRow* bonus = Game::AbilityBonusTable::Find(key))
            sink = sink + static_cast<float>(bonus->m_Values->Get(20) + bonus->m_Values->GetGroup(9));
        if (Game::SlotConditionRow* condition = Game::SlotConditionTable::Find(key))
            for (int32_t slot = -1; slot <= 14; ++slot)
                sink = sink + (condition->m_Entries->m_Items->Begin()[24]->MatchesSlot(slot) ? 1.0f : 0.0f);
        if (Game::CoachStyleRow* style = Game::CoachStyleTable::Get(key))
            sink = sink + static_cast<float>(ScriptingStringLength(style->m_BadgeSprite));
        sink = sink + static_cast<float>(Game::CoachStyleNameTable::GetTextId(key));
        if (Game::CoachOfferRow* offer = Game::CoachOfferTable::FindInRange(key % 3, key))
            sink = sink + static_cast<float>(offer->m_Price);
        if (Game::CoachOfferTable::FindByKind(key) != nullptr)
            sink = sink + 1.0f;
        if (Game::TeamLineupRows* lineup = Game::TeamLineupTable::GetLineup(key))
            sink = sink + static_cast<float>(lineup->m_Items->Begin()[lineup->m_Size - 1]->Clone()->m_AssignedOrder);
        if (Game::TeamChoiceRow* choice = Game::TeamChoiceTable::Get(key))
            sink = sink + static_cast<float>(choice->m_Column4);
    }
    sink = sink + static_cast<float>(Game::TeamChoiceTable::get_Count() + Game::TeamChoiceTable::GetAll()->m_Size);
    // The session tables: every constant index and just outside, the mode
    // keys, and teams, levels and slots by the keys of their sample rows.
    for (int32_t index = -1; index <= Game::SessionConstantTable::kCount; ++index)
        sink = sink + static_cast<float>(Game::SessionConstantTable::Get(index));
    for (int32_t key : {-1, 0, 1, 2, 3, 5, 9, 2201, 2301, 2401, 10001, 10004})
    {
        if (Game::SessionModeRow* mode = Game::SessionModeTable::GetRow(Game::SessionModeTable::MapKey(key)))
            if (Game::SessionLevelRow* level = Game::SessionLevelTable::GetRow(mode->m_LevelId))
                sink = sink + static_cast<float>(level->m_RangeCode);
        if (Game::TeamRosterRows* roster = Game::TeamRosterTable::GetRows(key))
            sink = sink + static_cast<float>(roster->m_Items->Begin()[roster->m_Size - 1]->m_Position);
        if (Game::SessionTeamRow* team = Game::SessionTeamTable::GetRow(key))
            sink = sink + static_cast<float>(team->m_SortKey);
        if (Game::SessionSlotRow* slot = Game::SessionSlotTable::GetRow(key))
            sink = sink + static_cast<float>((*slot->m_Values)[Game::SessionSlotRow::kValueCount - 1]);
        sink = sink + static_cast<float>(Game::SessionSlotTable::GetValueA(key));
        if (Game::PlayerTable::FindRowsOfPerson(key) != nullptr)
            sink = sink + 1.0f;
    }
    // The player pool over whatever player rows loaded, searched by every
    // position and again after a clear.
    for (int32_t round = 0; round < 2; ++round)
    {
        ScriptingListOf<int32_t>* positions = ScriptListNew<int32_t>(0);
        for (int32_t position = -1; position <= 13; ++position)
            ScriptListAdd(positions, position);
        ScriptingListOf<int32_t>* ids = nullptr;
        Game::PlayerPool::Query(Game::PlayerFilter::New(ScriptingStringNew(round == 0 ? "" : "Name"), 0, 0, 0, positions), ids);
        sink = sink + static_cast<float>(ids->m_Size);
        Game::PlayerPool::Clear();
    }
    sink = sink + static_cast<float>(Game::SessionTeamTable::Sorted()->m_Size + Game::SessionLevelTable::Sorted()->m_Size +
                                     Game::SessionTeamTable::All()->get_Count() + Game::SessionLevelTable::All()->get_Count());
    ScriptingListOf<Game::ReliefRule*>* relief = Game::ReliefRuleTable::GetRows();
    for (int32_t i = 0; i < relief->m_Size; ++i)
        for (int32_t c = 0; c < Game::ReliefRule::kCandidateCount; ++c)
            sink = sink + static_cast<float>((*relief->m_Items->Begin()[i]->m_Candidates)[c]);
    (void)sink;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    SetLogConsoleCallback(&DataTablesFuzzQuietLog);
    Game::SetTextAssetSource(&g_DataTablesFuzzSource);
    AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&DataTablesFuzzRandomRange));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_DataTablesFuzzSource.m_Data = data;
    g_DataTablesFuzzSource.m_Size = size;
    Game::GameBootstrap::UnloadTables();
    Game::TableSets::RegisterAll();
    Game::TableRegistry* registry = Game::TableRegistry::get_Instance();
    for (int32_t i = 0; i < registry->m_Tables->m_Size; ++i)
    {
        Game::IDataTable* table = Game::TableRegistry::AsTable(registry->m_Tables->m_Items->Begin()[i]);
        DataTablesFuzzRun([table] { table->Load(); });
        table->Describe();
    }
    // Built but not registered: loaded here on their own.
    Game::IDataTable* const unregistered[] = {Game::IdTripleTable::get_Instance(), Game::ValuePairTable::get_Instance()};
    for (Game::IDataTable* table : unregistered)
    {
        table->Unload();
        DataTablesFuzzRun([table] { table->Load(); });
        table->Describe();
    }
    // The fallback texts, read outside the registry.
    DataTablesFuzzRun([] { Game::BaseTextTable::get_Instance()->Load(); });
    DataTablesFuzzLookups();
    for (Game::IDataTable* table : unregistered)
        table->Unload();
    Game::BaseTextTable::get_Instance()->Clear();
    Game::GameBootstrap::UnloadTables();
    return 0;
}
