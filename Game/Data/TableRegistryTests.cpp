#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/AppearanceTables.h"
#include "Game/Data/BattedBallPresetTable.h"
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/ClubGroupTable.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/ColorSetTable.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ConstantListTables.h"
#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/DefenseSituationTable.h"
#include "Game/Data/ExpBoostTable.h"
#include "Game/Data/ExpansionCostTables.h"
#include "Game/Data/FormTables.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/IconSetTable.h"
#include "Game/Core/ResultCode.h"
#include "Game/Data/ErrorTextTable.h"
#include "Game/Data/EventRosterTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/GameConstants.h"
#include "Game/Data/MatchSettingTable.h"
#include "Game/Data/LeagueOpponentTable.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/KeyedRewardTables.h"
#include "Game/Data/KeyedTextTables.h"
#include "Game/Data/MatchConditionTable.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/NamedEntryTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/RandomTextColorTables.h"
#include "Game/Data/RatingTables.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Data/SmallLookupTables.h"
#include "Game/Data/StadiumObjectSets.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/StateNameTable.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TableSets.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TemplateFlagTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/ValueSumTable.h"
#include "Game/Data/WeeklyRewardTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

// The built tables in their registered order.
const std::vector<std::string> kRegistryBuiltOrder = {
    "ClubTable",          "IconSetTable",          "NamedColorTable",    "TeamLookTable",      "ClubGroupTable",     "TeamTable",
    "PlayerTable",        "PlayerSlotTable",       "PlayerPositionTable", "PitchMixTable",    "PitchMixRateTable",  "PlayerAbilityTable",
    "PlayerExtraTable",   "BallTuning",         "MatchTuning",           "PlayConstTable",     "PlayTuning",         "ResultConstTable",
    "TenValueTuning",     "DecisionTuningTable",   "DifferenceCurveTable", "TuningVariantTable", "FieldTuningTable", "ActorTuning", "EffectStyleTable1", "EffectStyleTable2", "EffectStyleTable3",
    "ResultTuning",       "BattingCurveTable",     "PitchingCurveTable", "MovementCurveTable", "SituationRuleTable",
    "PinchHitRuleTable",  "DefenseSubRuleTable",   "PinchRunRuleTable",  "RunnerRuleTable",    "ReliefRuleTable",
    "RunningTuning",      "FielderCurveTable",     "ValueRangeTable",    "StadiumObjectSetTable", "StadiumPresetTable", "StadiumTable",
    "StateNameTable",     "FormBonusTable",        "FormLimitTable",     "FormGroupTable",
    "DefenseSituationTable", "AppearanceItemTable", "AppearanceModelTable", "PlayerOutfitTable", "BodyShapeTable", "SessionSettingTable", "PlayerStatTable", "NamedEntryTable", "BattedBallPresetTable",
    "MatchEventTable",    "ReactionTable",      "IdValueTable",       "RunPathTable",       "MoverConstants",
    "GameTextTable",         "ExtraTextTable",     "RandomTextTable",    "ItemTable",          "ModelPartTable",     "PartIconTable",      "OptionIconTable",
    "KeyedPairTable",     "TextIdTable",           "SixColumnTable",     "WordListTable",     "ColorSetTable",
    "MissionGroupTable",  "MissionTable",          "RewardTable",        "MatchConditionTable", "LevelStepTable",
    "PairListTable",      "EightColumnTable",      "ControllerOffsetTable",
    "BoardGroupTable",    "BoardMissionTable",     "MissionRewardTable",
    "LevelCurveTable",    "ProgressKindTable",     "SessionConstantTable", "SessionModeTable", "TeamRosterTable",
    "SessionTeamTable",   "SessionLevelTable",     "SessionSlotTable",   "IntConstantTable",
    "SlotConditionTable", "TeamChoiceTable",       "TeamLineupTable",    "CoachTable",         "CoachOfferTable",
    "CoachSkillTable",    "AbilityBonusTable",     "CoachStyleNameTable", "ExpansionCostTable", "ExpBoostTable",
    "QuadValueTable",     "BadgeStyleTable",       "CoachStyleTable",    "HubSlotTable",       "ValueSumTable",
    "FilterRangeTable",   "FilterTeamTable",       "GradeBonusTable",    "DurationOptionTable", "TemplateFlagTable",
    "WeeklyRewardTable",  "RewardKindTable",       "DrawOptionTable",    "DrawWeightTable",    "TripleValueTable",
    "SetSourceTable",     "DualListTable",         "SeasonTypeTable",    "RewardSetTable",        "RewardByTripleTable", "RewardByPairTable", "BonusRewardByPairTable",
    "BatterRatingTable",  "PitcherRatingTableB",   "PitcherRatingTableA", "ConstantArrayTable", "OrderedQuadTable",
    "PairConstantTable",  "StatPointTable",        "ItemBoostTable", "TimedEffectTable", "PlayerPriceTable", "PlayerValueTable", "SlotBonusTable", "GrowthLevelTable", "RateTable", "RewardRowTable", "SetRowTable", "SetKeyTable", "PersonSetTable", "GrowthItemTable", "EventRosterTable",      "ErrorTextTable",    "TournamentRewardTable",
    "RegularScheduleTable", "SettingsRowTable",      "SeriesPairingTable", "MatchSettingTable",
    "LeagueOpponentTable",
    "GameConstants"};
const int kRegistryBuiltCount = static_cast<int>(kRegistryBuiltOrder.size());

// A stadium object-set row: the four keys and twelve blocks of 14 columns.
std::string RegistryTestObjectSetRow()
{
    std::string row = "1\t0\t0\t0";
    for (int j = 0; j < 12; ++j)
        row += "\tObject\t1\t2\t3\t255\t1.0\t1\t0\t0\t0\t0\t0\t0\t0";
    return row + "\n";
}

std::string RegistryTestRows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + "\n";
    return text;
}

class TableRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::GameBootstrap::UnloadTables();
        SetAll();
    }
    void TearDown() override { Game::GameBootstrap::UnloadTables(); }

    void SetAll()
    {
        m_Assets.Set("PlayTuning", RegistryTestRows(74));
        m_Assets.Set("BallTuning", RegistryTestRows(24));
        m_Assets.Set("TuningVariantTable", "1\t2\t3\n");
        m_Assets.Set("FieldTuningTable", "1\t2\t3\t4\t5\n");
        m_Assets.Set("ActorTuning", "1\t2\n");
        m_Assets.Set("ResultTuning", RegistryTestRows(27));
        m_Assets.Set("MatchTuning", RegistryTestRows(55));
        m_Assets.Set("RunningTuning", RegistryTestRows(23));
        m_Assets.Set("FormBonusTable", RegistryTestRows(20));
        m_Assets.Set("BattingCurveTable", RegistryTestRows(68));
        m_Assets.Set("MovementCurveTable", RegistryTestRows(44));
        m_Assets.Set("PitchingCurveTable", RegistryTestRows(20));
        m_Assets.Set("FielderCurveTable", RegistryTestRows(33));
        m_Assets.Set("PlayConstTable", "1\t2\n");
        m_Assets.Set("ResultConstTable", "3\n");
        m_Assets.Set("StateNameTable", "1\tIdle\n");
        m_Assets.Set("SituationRuleTable", "1\t1\t0\t-1\t-1\t-1\t-1\t-1\t-1\n");
        m_Assets.Set("RunnerRuleTable", "1\t0\t0\t1\t0.5\t0.5\t1\n");
        m_Assets.Set("PinchHitRuleTable", "1\t-1\t-1\t0\t7\t1\n");
        m_Assets.Set("DefenseSubRuleTable", "2\t-1\t0\t8\t1\n");
        m_Assets.Set("PinchRunRuleTable", "1\t1\t0\t8\t1\n");
        m_Assets.Set("ReliefRuleTable", "-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t0\t-1\t-1\t-1\t1\t2\t3\t4\t5\t6\n");
        // One row each; team 2301 links club 23 and icon set 2301 only when
        // those tables load first.
        m_Assets.Set("ClubTable", "23\t1\t2\t3\t4\t5\t1\n");
        m_Assets.Set("IconSetTable", "2301\t0\ta\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\n");
        m_Assets.Set("TeamLookTable", "1\t0\t0\t0\t0\tlook\t0\n");
        m_Assets.Set("EventRosterTable", "2301\t10001\t0\t1\n");
        m_Assets.Set("ErrorTextTable", "20001\tNot enough coins\t0\n");
        m_Assets.Set("TournamentRewardTable", "1\t10\t100\t0\n");
        m_Assets.Set("RegularScheduleTable", "1\t1\t2301\t2201\t0\t0\t0\n");
        m_Assets.Set("SettingsRowTable", "1\t3\t0\t0\t1\t2\t4\t0\t0\t0\n");
        m_Assets.Set("SeriesPairingTable", "3\t1\t2\n");
        m_Assets.Set("MatchSettingTable", "1\t1\t0\t0\t0\tSetting1\t900001\n");
        m_Assets.Set("LeagueOpponentTable", "1\t2301\n1\t2302\n2\t2303\n");
        m_Assets.Set("ItemTable", "900\t9001\t1\t2\t1\t0\t1\t1\t0\t9101\tcoin\n");
        m_Assets.Set("ClubGroupTable", "1\t9\n");
        m_Assets.Set("TeamTable", "2301\t23\t0\t0\taway\thome\t1\t4\t0\t0\n");
        m_Assets.Set("StadiumTable", "4\ta\tb\t1\tm\ti\t0\t0\t0\t0\t0\t0\tdc\t1\t0\tt\tt\tt\tt\tt\tt\t0\n");
        m_Assets.Set("IntConstantTable", "1\t2\t3\n");
        m_Assets.Set("GameConstants", "1.5\t2.5\n");
        m_Assets.Set("RunPathTable", "2\t1\t1\t19.1\t0\t19.4\t0\t0\t38.5\t-25\t14\t-12\t4.5\t-35\t16\t-20\t6\n");
        m_Assets.Set("MoverConstants", "0\t0.5\n");
        m_Assets.Set("ExpBoostTable", "1\t1\t10\n");
        m_Assets.Set("HubSlotTable", "1\t1\t0\t0\t1\n");
        m_Assets.Set("ValueSumTable", "1\t1\t1\t1\t1\n");
        m_Assets.Set("ValueRangeTable", "1\t1\t1\t12\t3\t9\n");
        m_Assets.Set("SessionConstantTable", RegistryTestRows(Game::SessionConstantTable::kCount));
        m_Assets.Set("NamedColorTable", "1\tHome\t1\t0\t0\n");
        m_Assets.Set("StadiumObjectSetTable", RegistryTestObjectSetRow());
        m_Assets.Set("StadiumPresetTable", "1\t0\n");
        m_Assets.Set("RandomTextTable", "1\tWarming up\n");
        m_Assets.Set("ExpansionCostTable", "1\t1\t0\t0\t5\t100\t0\t50\n");
        m_Assets.Set("QuadValueTable", "1\t2\t3\t4\n");
        m_Assets.Set("TripleValueTable", "1\n2\n3\n");
        m_Assets.Set("SetSourceTable", "1\t0\tSetSlots1\n");
        m_Assets.Set("SeasonTypeTable", "1\tLeague\t140\t0\t0\tSetGroups1\t0\tSetVariants1\n");
        m_Assets.Set("DualListTableA", "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\ttext\n");
        m_Assets.Set("DualListTableB", "1\t1\t1\t1\n");
        m_Assets.Set("ConstantArrayTable", "1\t2\t3\n");
        m_Assets.Set("OrderedQuadTable", "1\t2\t3\t4\n");
        m_Assets.Set("PairConstantTable", "1\t2\n");
        m_Assets.Set("BadgeStyleTable", "1\t1\tbadge\n");
        m_Assets.Set("FilterRangeTable", "1\t22\t24\n");
        m_Assets.Set("FilterTeamTable", "22\t2201\t1\n");
        m_Assets.Set("GradeBonusTable", "1\t10\n");
        m_Assets.Set("DurationOptionTable", "1\t3600\t100\n");
        m_Assets.Set("TemplateFlagTable", "501\t1\n");
        m_Assets.Set("WeeklyRewardTable", "20180702\t20180708\t1\t1\t10\t1\t2\t3\t4\n");
        m_Assets.Set("RewardKindTable", "1\t930940\t930950\n");
        m_Assets.Set("DrawOptionTable", "1\tDraw\t1\t1\t300\t0\ticon\n");
        m_Assets.Set("DrawWeightTable", "1\t10\t1\t9001\t60\n");
        m_Assets.Set("RewardSetTable", "1\t1\t9001\t1\t9002\t1\t9003\t1\n");
        m_Assets.Set("RewardByTripleTable", "1\t28\t1\t9002\t1\n");
        m_Assets.Set("RewardByPairTable", "1\t1\t9001\t5000\n");
        m_Assets.Set("BonusRewardByPairTable", "1\t1\t9001\t500\n");
        for (const char* rating : {"BatterRatingTable", "PitcherRatingTableA", "PitcherRatingTableB"})
            m_Assets.Set(rating, "0\t1\t1\t0\t1\t1\t0\t1\t1\t0\t1\t1\t0\t1\t1\n");
        m_Assets.Set("StatPointTable", "6\t1\n");
        m_Assets.Set("ItemBoostTable", "910\t1\t10\n");
        m_Assets.Set("TimedEffectTable", "1\t1.5\t0\t0\n");
        m_Assets.Set("PlayerPriceTable", "100\t5\t1\t0\t1000\n");
        m_Assets.Set("PlayerValueTable", "100\t1\t2\t3\t4\n");
        m_Assets.Set("SlotBonusTable", "100\t1\t2\t3\n");
        m_Assets.Set("GrowthLevelTable", "1\t10\n");
        m_Assets.Set("RateTable", "1\t50\n");
        m_Assets.Set("RewardRowTable", "1\t900\t0\t0\t1\n");
        m_Assets.Set("SetRowTable", "100\t1\t0\t5\n");
        m_Assets.Set("SetKeyTable", "1\t11\n");
        m_Assets.Set("PersonSetTable", "7\t1\n");
        m_Assets.Set("GrowthItemTable", "1\t1\t100\t5000000\n");
        m_Assets.Set("ModelPartTable", "501\tAce\n");
        m_Assets.Set("PartIconTable", "501\tpart_ace\tpart_ace_large\n");
        m_Assets.Set("OptionIconTable", "5\toption_power\n");
        m_Assets.Set("FormLimitTable", "3\n");
        m_Assets.Set("FormGroupTable", "1\t2\t1\n");
        m_Assets.Set("KeyedPairTable", "1\t2003\t0\t0\t0\t0\t1\n");
        m_Assets.Set("TextIdTable", "1\t100\n");
        m_Assets.Set("SixColumnTable", "1\t1\t100\t0\tname\t0\n");
        m_Assets.Set("WordListTable", "1\tword\n");
        m_Assets.Set("ColorSetTable", "1\t0\twhite\t1\t1\t1\n");
        m_Assets.Set("MissionGroupTable", "1\t0\t990700\t0\t0\n");
        m_Assets.Set("MissionTable", "101\t1\t1\t990801\t0\t0\t0\t5\t501\t9001\n");
        m_Assets.Set("RewardTable", "501\t9001\t100\t0\t0\n");
        m_Assets.Set("MatchConditionTable", "1\t0\t1\t1\t1\t910300\t1\t3\t0\t501\n");
        m_Assets.Set("LevelStepTable", "1\t100\t0\n");
        m_Assets.Set("PairListTable", "1\t1\t1\t2\t0\n");
        m_Assets.Set("EightColumnTable", "1\t1\t1\t1\t1\t0\t0\t1\n");
        m_Assets.Set("ControllerOffsetTable", "1\n1\nRig\n0\n0\n0\n0\n0\n0\n");
        std::string situation = "1\t1";
        for (int32_t i = 0; i < 29; ++i)
            situation += "\t0";
        m_Assets.Set("DefenseSituationTable", situation + "\t1\n");
        m_Assets.Set("AppearanceItemTable", "1\tCap\t301\t0\t0\tcap\n");
        std::string model = "1\tModel\t1\tPrefab\t0\ta\tb";
        for (int32_t i = 0; i < 32; ++i)
            model += i < 7 ? "\tname" : "\t0";
        m_Assets.Set("AppearanceModelTable", model + "\n");
        m_Assets.Set("NamedEntryTable", "1\t1\t100\tName\n");
        m_Assets.Set("BattedBallPresetTable", "0\t10\t0\t150\n");
        m_Assets.Set("TenValueTuning", "1\n1\n1\n3\n3\n3\n30\n5\n2\n100\n");
        m_Assets.Set("BoardGroupTable", "1\t0\t990701\t0\t0\n");
        m_Assets.Set("BoardMissionTable", "1\t11\t1\t1\t990811\t990812\t0\t0\t5\t1\t9001\n");
        m_Assets.Set("MissionRewardTable", "1\t9001\t100\t0\t0\n");
        for (const char* empty : {"DecisionTuningTable", "DifferenceCurveTable", "EffectStyleTable1", "EffectStyleTable2", "EffectStyleTable3", "SlotConditionTable", "TeamChoiceTable", "TeamLineupTable", "CoachTable", "CoachOfferTable",
                 "CoachSkillTable", "AbilityBonusTable", "CoachStyleNameTable", "CoachStyleTable", "PlayerTable", "PlayerSlotTable", "PlayerPositionTable", "PitchMixTable", "PitchMixRateTable", "PlayerAbilityTable", "PlayerExtraTable", "GameText", "GameText2", "ExtraText", "LevelCurveTable", "ProgressKindTable", "SessionModeTable", "TeamRosterTable", "SessionTeamTable", "SessionLevelTable", "SessionSlotTable", "MatchEventTable", "ReactionTable", "IdValueTable", "PlayerOutfitTable", "BodyShapeTable", "SessionSettingTable", "PlayerStatTable"})
            m_Assets.Set(empty, "");
    }
    static Game::TableRegistry* Registry() { return Game::TableRegistry::get_Instance(); }
    static std::vector<std::string> RegisteredNames()
    {
        std::vector<std::string> names;
        Game::TableRegistry* registry = Registry();
        for (int32_t i = 0; i < registry->m_Tables->m_Size; ++i)
            names.push_back(ScriptingClassGetName(ScriptingObjectGetClass(registry->m_Tables->m_Items->Begin()[i])));
        return names;
    }

    ScopedTableAssets m_Assets;
};

TEST_F(TableRegistryTest, RegisterRefusesNullAndARepeatWithOneLogEntry)
{
    Recorder log;
    Game::TableRegistry* registry = Registry();
    EXPECT_FALSE(registry->Register(nullptr));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_TRUE(registry->Register(Game::PlayTuning::get_Instance()));
    EXPECT_FALSE(registry->Register(Game::PlayTuning::get_Instance()));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"PlayTuning (0 values)"}), log.Entries()[0].args);
    EXPECT_EQ(1, registry->get_Count());
    EXPECT_TRUE(registry->HasTables());
    EXPECT_EQ("TableRegistry (1 tables)", DataTableTesting::Utf8(registry->Describe()));
    log.Clear();
    m_Assets.Remove("PlayTuning");
    EXPECT_TRUE(registry->LoadAll()) << "true even when a table failed";
    EXPECT_EQ(2, log.Count(GameLogKind::ErrorFormat)) << "the reader's entry and the registry's failure entry";
}

TEST_F(TableRegistryTest, LoadTablesRegistersTheBuiltTablesInTheListedOrderAndLoadsThem)
{
    Recorder log;
    EXPECT_TRUE(Game::GameBootstrap::LoadTables());
    EXPECT_EQ(kRegistryBuiltOrder, RegisteredNames());
    EXPECT_EQ(kRegistryBuiltCount, log.Count(GameLogKind::WarningFormat));
    EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(73.0f, Game::PlayTuning::Get(73));
    EXPECT_EQ(22.0f, Game::RunningTuning::Get(22));
    ASSERT_NE(nullptr, Game::TeamTable::GetRow(2301));
    EXPECT_EQ(Game::ClubTable::GetRow(23), Game::TeamTable::GetRow(2301)->m_Club) << "the club table loaded before the team table";
    EXPECT_EQ(Game::IconSetTable::Get(2301), Game::TeamTable::GetRow(2301)->m_IconSet);
    EXPECT_EQ(9, Game::TeamTable::GetGroupValue(2301));
    EXPECT_NE(nullptr, Game::StadiumTable::GetRow(4));
    EXPECT_EQ(3, Game::IntConstantTable::Get(2));
    EXPECT_FLOAT_EQ(2.5f, Game::GameConstants::Get(1));
    EXPECT_EQ(1, Game::ExpBoostTable::GetAll()->m_Size);
    EXPECT_TRUE(Game::HubSlotTable::Get(1)->m_Open);
    EXPECT_EQ(1.0f, Game::ValueSumTable::SumValues(1, 1));
    EXPECT_NE(nullptr, Game::RegularScheduleTable::GetRows(1)) << "the season's schedule tables are loaded at start-up";
    EXPECT_NE(nullptr, Game::SettingsRowTable::GetRows(1));
    EXPECT_NE(nullptr, Game::SeriesPairingTable::GetRows(3));
    EXPECT_EQ(1, Game::MatchSettingTable::GetRowList()->m_Size);
    ASSERT_NE(nullptr, Game::LeagueOpponentTable::Get(1));
    EXPECT_EQ(2, Game::LeagueOpponentTable::Get(1)->m_Size) << "the rows of one game make its list";
    EXPECT_EQ(nullptr, Game::LeagueOpponentTable::Get(3));

    log.Clear();
    EXPECT_FALSE(Game::GameBootstrap::LoadTables()) << "false while tables are registered";
    EXPECT_EQ(0u, log.Entries().size()) << "and loads nothing";
    EXPECT_EQ(74, Game::PlayTuning::get_Instance()->get_Count());
}

TEST_F(TableRegistryTest, LoadTablesPointsTheProgressStatesAtTheProgressTables)
{
    Game::SetPlayerGrowthRowLookups(nullptr, nullptr);
    std::string curve = "4";
    for (int32_t i = 0; i < Game::LevelCurveTable::kValueCount; ++i)
        curve += "\t" + std::to_string(10 * i);
    m_Assets.Set("LevelCurveTable", curve + "\n");
    m_Assets.Set("ProgressKindTable", "10001\t0\t4\t30\t0\t0\t0\t0\n");
    ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    Game::PlayerGrowthState* state = Game::PlayerGrowthState::New(10001, 0);
    EXPECT_EQ(Game::ProgressKindTable::GetRow(10001), state->get_GrowthRow());
    ASSERT_NE(nullptr, state->get_Curve());
    EXPECT_EQ(Game::LevelCurveTable::GetRow(4), state->get_Curve());
    EXPECT_EQ(980, Game::LevelCurveTable::GetValue(4, 98));
    Game::SetPlayerGrowthRowLookups(nullptr, nullptr);
}

TEST_F(TableRegistryTest, LoadTablesGivesTheSlotsTheirSlotItemBonuses)
{
    Game::SetPlayerSlotBonusLookup(nullptr);
    Game::SlotItemTable::get_Instance()->Clear();
    Game::SlotItemTable::get_Instance()->AddRow(31, 2, 0)->AddEffect(6, 4);
    ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    Game::PlayerSlotList* slots = ScriptNew<Game::PlayerSlotList>();
    slots->Set(1, 31);
    EXPECT_EQ(4, slots->SumBonuses()->Get(6));
    Game::SetPlayerSlotBonusLookup(nullptr);
    Game::SlotItemTable::get_Instance()->Clear();
}

TEST_F(TableRegistryTest, AMissingAssetLogsAFailureAndThePassGoesOn)
{
    m_Assets.Remove("MatchTuning");
    Recorder log;
    EXPECT_TRUE(Game::GameBootstrap::LoadTables());
    // The reader's own entry for the missing asset, then the registry's.
    EXPECT_EQ(2, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(kRegistryBuiltCount - 1, log.Count(GameLogKind::WarningFormat));
    EXPECT_EQ(0.0f, Game::MatchTuning::Get(5));
    EXPECT_EQ(5.0f, Game::RunningTuning::Get(5)) << "tables after the missing one still load";
}

TEST_F(TableRegistryTest, UnloadAllUnloadsEachThenEmptiesTheList)
{
    ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    Game::GameBootstrap::UnloadTables();
    EXPECT_FALSE(Registry()->HasTables());
    for (float value : {Game::PlayTuning::Get(1), Game::BallTuning::Get(1), Game::ResultTuning::Get(1), Game::MatchTuning::Get(1),
                        Game::RunningTuning::Get(1)})
        EXPECT_EQ(0.0f, value);
    // The next start-up registers and loads everything again, in the same order.
    EXPECT_TRUE(Game::GameBootstrap::LoadTables());
    EXPECT_EQ(kRegistryBuiltOrder, RegisteredNames());
    EXPECT_EQ(1.0f, Game::BallTuning::Get(1));
}

TEST_F(TableRegistryTest, AMalformedRowEndsThePassAndTheErrorReachesTheCaller)
{
    m_Assets.Set("PlayTuning", "1\nnot a number\n");
    Recorder log;
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([] { Game::GameBootstrap::LoadTables(); }));
    EXPECT_EQ(16, log.Count(GameLogKind::WarningFormat))
        << "the club, icon-set, named-colour, look, group, team and seven player tables, BallTuning, MatchTuning and "
           "PlayConstTable loaded before it";
    EXPECT_EQ(24, Game::BallTuning::get_Instance()->get_Count());
    EXPECT_EQ(55, Game::MatchTuning::get_Instance()->get_Count());
    EXPECT_EQ(0, Game::ResultTuning::get_Instance()->get_Count()) << "tables after it stay empty";
    EXPECT_EQ(0, Game::RunningTuning::get_Instance()->get_Count());
    EXPECT_EQ(0, Game::StadiumTable::GetList()->m_Size);
    EXPECT_EQ(0, Game::ExpBoostTable::GetAll()->m_Size) << "nor do the later groups load";
    EXPECT_FALSE(Registry()->get_PassComplete());
}

TEST_F(TableRegistryTest, AfterAnIncompletePassTheNextStartUpUnloadsAndLoadsAgain)
{
    m_Assets.Set("PlayTuning", "1\nnot a number\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::GameBootstrap::LoadTables(); }));
    SetAll();
    EXPECT_TRUE(Game::GameBootstrap::LoadTables()) << "the registry does not keep the game on empty tables";
    EXPECT_EQ(kRegistryBuiltOrder, RegisteredNames()) << "each table registered once";
    EXPECT_EQ(74, Game::PlayTuning::get_Instance()->get_Count()) << "the partly read table was emptied first";
    EXPECT_EQ(24, Game::BallTuning::get_Instance()->get_Count()) << "loaded once, not appended to";
    EXPECT_EQ(23, Game::RunningTuning::get_Instance()->get_Count());
    EXPECT_TRUE(Registry()->get_PassComplete());
    EXPECT_FALSE(Game::GameBootstrap::LoadTables());
}

TEST(TableRegistrySampleData, TheSampleDataBuiltIntoAFolderLoadsEveryTableAndLoadsAgainAfterUnload)
{
    char pattern[] = "/tmp/nuvex-data-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    const DataBuilder::PackResult packed = DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", folder);
    ASSERT_TRUE(packed.ok) << packed.error;
    EXPECT_EQ(kRegistryBuiltCount + 2 + 3 + 1 + 2 + 11 + 1 + 4, packed.tables)
        << "one file per table, two for DualListTable and GameTextTable, three set assets read on demand, the sample league of the tools, "
           "the two pitch path sets the match's pitch path table loads, the eleven catch motion and condition tables, the defence "
           "formations and the four throw and receive motion tables";

    Game::FolderTextAssetSource source(folder);
    Game::SetTextAssetSource(&source);
    Game::GameBootstrap::UnloadTables();
    {
        Recorder log;
        EXPECT_TRUE(Game::GameBootstrap::LoadTables());
        EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat)) << "no table failed";
        EXPECT_EQ(kRegistryBuiltCount, log.Count(GameLogKind::WarningFormat));
        EXPECT_EQ(100.0f, Game::BallTuning::Get(0)) << "upper bound of the ability scale";
        // Twelve clubs in two groups, each with its latest edition and linked
        // rows; every team has its icon set and a stadium row.
        ASSERT_EQ(12, Game::ClubTable::get_RowList()->m_Size);
        for (int32_t i = 0; i < 12; ++i)
        {
            Game::ClubRow* club = Game::ClubTable::get_RowList()->m_Items->Begin()[i];
            Game::TeamRow* latest = Game::TeamTable::GetLatestByClub(club->m_Id);
            ASSERT_NE(nullptr, latest) << club->m_Id;
            EXPECT_EQ(24, latest->m_TeamId / Game::TeamTable::kEditionDivisor) << club->m_Id;
            EXPECT_EQ(club, latest->m_Club);
            EXPECT_NE(nullptr, latest->m_IconSet);
            EXPECT_NE(nullptr, Game::TeamLookTable::Get(latest->m_LookId)) << "every team's look is in the look table";
            EXPECT_NE(nullptr, Game::StadiumTable::GetRow(latest->m_StadiumId));
            EXPECT_NE(0, Game::TeamTable::GetGroupValue(latest->m_TeamId));
        }
        // The event rosters (an event side's roster id is its team id) name
        // known players only.
        for (int32_t rosterId : {2401, 2402})
        {
            Game::EventRosterRows* roster = Game::EventRosterTable::Get(rosterId);
            ASSERT_NE(nullptr, roster) << rosterId;
            EXPECT_NE(nullptr, Game::TeamTable::GetRow(rosterId)) << rosterId;
            for (int32_t j = 0; j < roster->m_Size; ++j)
                EXPECT_NE(nullptr, Game::PlayerTable::GetRow(roster->m_Items->Begin()[j]->m_PlayerId)) << rosterId;
        }
        EXPECT_EQ(2301, Game::TeamTable::FindByClubAndEdition(1, 23)->m_TeamId);
        EXPECT_EQ(2405, Game::TeamTable::GetLatestByClub(5)->m_TeamId) << "listed before 2305";
        EXPECT_NE(nullptr, Game::StadiumTable::GetFirstSelectable());
        EXPECT_LT(Game::StadiumTable::GetSelectableIds()->m_Size, Game::StadiumTable::GetList()->m_Size) << "some stadiums are not selectable";
        EXPECT_GT(Game::IntConstantTable::Get(14), 0) << "bookmark limit";
        EXPECT_GT(Game::IntConstantTable::Get(15), 0) << "own listing limit";
        EXPECT_GT(Game::IntConstantTable::Get(26), 0) << "refresh cool-down";
        // The ball judgement's knots ascend, so no piece divides by zero.
        auto c = [](int32_t i) { return Game::GameConstants::Get(i); };
        EXPECT_LT(c(3), c(2));
        EXPECT_LT(c(2), c(1));
        EXPECT_LT(c(7), c(8));
        EXPECT_LT(c(8), c(9));
        EXPECT_LT(c(15), c(14));
        EXPECT_LT(c(14), c(13));
        EXPECT_LT(c(20), c(19));
        EXPECT_LE(c(19), c(23));
        EXPECT_LT(c(23), c(22));
        EXPECT_LE(c(22), c(26));
        EXPECT_LT(c(26), c(25));
        EXPECT_GT(c(0), 0.0f) << "the curve's size";
        for (int32_t slot = 1; slot <= Game::HubSlotTable::get_Count(); ++slot)
            EXPECT_NE(nullptr, Game::HubSlotTable::Get(slot)) << "hub slots are numbered 1 to n";
        EXPECT_GT(Game::ExpBoostTable::GetAll()->m_Size, 0);
        EXPECT_GT(Game::ValueSumTable::get_Count(), 0);
        // Every match kind has its value range, and each range is usable.
        for (int32_t code : {0, 1, 4, 9})
        {
            Game::ValueRangeRow* range = Game::ValueRangeTable::Find(Game::ValueRangeTable::FromCode(code));
            ASSERT_NE(nullptr, range) << code;
            EXPECT_LE(range->m_Min, range->m_Max) << code;
        }
        // The form limit and groups: every group has the neutral key 1, and
        // every grade is one of 0 to 4.
        EXPECT_GT(Game::FormLimitTable::Get(0), 0);
        for (int32_t groupId : {1, 2, 3})
        {
            Game::FormGroup* group = Game::FormGroupTable::Get(groupId);
            ASSERT_NE(nullptr, group) << groupId;
            ASSERT_NE(nullptr, group->Find(1)) << groupId;
            for (int32_t i = 0; i < group->m_Entries->m_Size; ++i)
            {
                EXPECT_GE(group->m_Entries->m_Items->Begin()[i]->m_Grade, 0) << groupId;
                EXPECT_LE(group->m_Entries->m_Items->Begin()[i]->m_Grade, 4) << groupId;
            }
        }
        // The keyed pairs of every key read, texts that exist, the word list.
        for (int32_t key : {2003, 2004, 2101, 2102, 2103})
            EXPECT_NE(nullptr, Game::KeyedPairTable::Get(key)) << key;
        EXPECT_EQ("Starter", DataTableTesting::Utf8(Game::TextIdTable::GetText(1)));
        // The failure popup's text of a server code comes from the error texts.
        EXPECT_EQ("Not enough coins.", DataTableTesting::Utf8(Game::ErrorTextTable::GetText(20001)));
        EXPECT_EQ("Not enough coins.", DataTableTesting::Utf8(Game::ResultCode::FromCode(20001, 0).GetMessage()));
        EXPECT_NE(nullptr, Game::SixColumnTable::Get(1));
        EXPECT_TRUE(Game::WordListTable::ContainsAnyWord(ScriptingStringNew("the admin team")));
        // The shared colours and two themes' sets, each naming the same ids.
        ASSERT_NE(nullptr, Game::ColorSetTable::GetSet(0));
        for (int32_t set : {1, 2})
        {
            ASSERT_NE(nullptr, Game::ColorSetTable::GetSet(set)) << set;
            Game::ColorSetTable::SelectSet(set);
            for (int32_t id : {1, 2, 3, 10, 11, 12})
                EXPECT_NE(nullptr, Game::ColorSetTable::GetRow(id)) << set << "/" << id;
        }
        Game::ColorSetTable::SelectSet(0);
        EXPECT_LT(Game::BallTuning::Get(1), Game::BallTuning::Get(0));
        // The match's field-AI tables.
        EXPECT_EQ(68, Game::BattingCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(44, Game::MovementCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(20, Game::PitchingCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(33, Game::FielderCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(2.5f, Game::PlayConstTable::Get(127)) << "the apex time limit";
        EXPECT_LT(Game::ResultConstTable::Get(0), Game::ResultConstTable::Get(1)) << "the rating-difference range";
        EXPECT_TRUE(Game::StateNameTable::Contains(4, ScriptingStringNew("Pitcher_Windup")));
        ASSERT_NE(nullptr, Game::SituationRuleTable::Match(7, 2, 3, 2, 2, -3));
        EXPECT_EQ(8, Game::SituationRuleTable::Match(7, 2, 3, 2, 2, -3)->m_Id);
        ASSERT_NE(nullptr, Game::RunnerRuleTable::Find(1, 0, 9));
        EXPECT_EQ(5, Game::PinchHitRuleTable::GetRows()->m_Size);
        EXPECT_EQ(8, Game::DefenseSubRuleTable::GetRows()->m_Size);
        EXPECT_EQ(5, Game::PinchRunRuleTable::GetRows()->m_Size);
        EXPECT_EQ(10, Game::ReliefRuleTable::GetRows()->m_Size);
        // The stadium dressing, the small lobby tables, texts and colours.
        ASSERT_NE(nullptr, Game::StadiumObjectSetTable::Find(2, 0, 1, 0));
        EXPECT_EQ(4, Game::StadiumObjectSetTable::GetAll()->m_Size);
        EXPECT_EQ(2, Game::StadiumPresetTable::FindAll(1, 0)->m_Size);
        ASSERT_NE(nullptr, Game::ExpansionCostTable::Get(1));
        ASSERT_NE(nullptr, Game::ExpansionCostTable::Get(2));
        EXPECT_TRUE(Game::ExpansionCostTable::Get(1)->CanExpand(95));
        EXPECT_EQ(20, Game::TripleValueTable::Get(2)) << "the slider maximum";
        EXPECT_NE(nullptr, Game::DualListTable::FindAllA(1));
        EXPECT_NE(nullptr, Game::DualListTable::FindAllB(1));
        EXPECT_EQ(1, Game::OrderedQuadTable::GetRows()->m_Items->Begin()[0]->m_Value0);
        EXPECT_EQ(7, Game::PairConstantTable::get_Second());
        EXPECT_NE(nullptr, Game::QuadValueTable::Find(2));
        EXPECT_NE(nullptr, Game::NamedColorTable::Get(3));
        EXPECT_EQ(4, Game::RandomTextTable::get_Instance()->m_Rows->m_Size);
        // The listing, draw and reward lookups.
        EXPECT_EQ(3, Game::FilterRangeTable::GetValues(1)->m_Size) << "the three team editions";
        for (int32_t edition : {22, 23, 24})
            for (int32_t i = 0; i < Game::FilterTeamTable::GetTeamIds(edition)->m_Size; ++i)
                EXPECT_NE(nullptr, Game::TeamTable::GetRow(Game::FilterTeamTable::GetTeamIds(edition)->m_Items->Begin()[i]));
        EXPECT_GT(Game::GradeBonusTable::GetBonus(1), 0);
        ASSERT_NE(nullptr, Game::BadgeStyleTable::Find(1));
        EXPECT_NE(nullptr, Game::NamedColorTable::Get(Game::BadgeStyleTable::Find(1)->m_ColorId));
        EXPECT_GT(Game::DurationOptionTable::Count(), 0);
        EXPECT_NE(nullptr, Game::DrawWeightTable::FindGroup(1));
        EXPECT_NE(nullptr, Game::DrawOptionTable::Get(1));
        EXPECT_TRUE(Game::TemplateFlagTable::IsFlagged(501));
        EXPECT_TRUE(Game::PlayerTable::GetRow(10001) != nullptr && Game::PlayerTable::GetRow(10001)->m_TemplateId == 501);
        for (int32_t week : {20180702, 20180709, 20180716, 20180723})
        {
            Game::WeeklyRewardRow* row = Game::WeeklyRewardTable::Get(week);
            ASSERT_NE(nullptr, row) << week;
            for (int32_t slot = 0; slot < Game::WeeklyRewardRow::kRewardKindCount; ++slot)
                EXPECT_NE(nullptr, Game::RewardKindTable::Get(row->m_RewardKindIds->Begin()[slot])) << week;
        }
        // The rating sheets: every row fills all five containers.
        EXPECT_EQ("BatterRatingTable (5, 5, 5, 5, 5 bands)", DataTableTesting::Utf8(Game::BatterRatingTable::get_Instance()->Describe()));
        EXPECT_EQ("PitcherRatingTableA (5, 5, 5, 5, 5 bands)", DataTableTesting::Utf8(Game::PitcherRatingTableA::get_Instance()->Describe()));
        EXPECT_EQ("PitcherRatingTableB (5, 5, 5, 5, 5 bands)", DataTableTesting::Utf8(Game::PitcherRatingTableB::get_Instance()->Describe()));
        EXPECT_GT(Game::BatterRatingTable::get_Instance()->Grade(0.0f, 0, 0, 0, 0), 0) << "the band holding no at-bats";
        for (int32_t i = 1; i < Game::StatPointTable::kWeightCount; ++i)
            EXPECT_GT(Game::StatPointTable::GetWeight(i), 0) << "weight " << i;
        for (int32_t seasonType : {1, 2})
        {
            EXPECT_NE(nullptr, Game::RewardByPairTable::GetRow(seasonType, 1)) << seasonType;
            EXPECT_NE(nullptr, Game::BonusRewardByPairTable::GetRow(seasonType, 1)) << seasonType;
            EXPECT_NE(nullptr, Game::RewardByTripleTable::GetRow(seasonType, 28, 1)) << seasonType;
            EXPECT_NE(nullptr, Game::RewardByTripleTable::GetRow(seasonType, 29, 1)) << seasonType;
            EXPECT_NE(nullptr, Game::RewardSetTable::GetRow(seasonType, 1)) << seasonType;
        }
        // The coaches: every skill's conditions and bonus exist; every
        // sample team has its default lineup; the choice lists every club.
        ScriptingListOf<Game::CoachSkillRow*>* skills = Game::CoachSkillTable::get_Instance()->m_Rows;
        ASSERT_GT(skills->m_Size, 0);
        for (int32_t i = 0; i < skills->m_Size; ++i)
        {
            Game::CoachSkillRow* skill = skills->m_Items->Begin()[i];
            Game::CoachRow* coach = Game::CoachTable::Get(skill->m_CoachId);
            ASSERT_NE(nullptr, coach);
            EXPECT_NE(nullptr, Game::TeamTable::GetRow(coach->m_TeamId));
            EXPECT_NE(nullptr, Game::CoachStyleTable::Get(coach->m_StyleKey));
            EXPECT_NE(0, Game::CoachStyleNameTable::GetTextId(coach->m_StyleKey));
            EXPECT_NE(nullptr, Game::AbilityBonusTable::Find(skill->m_BonusId)) << skill->m_BonusId;
            for (int32_t c = 0; c < Game::CoachSkillRow::kConditionCount; ++c)
            {
                if (int32_t id = (*skill->m_ConditionIds)[c]; id >= 0)
                {
                    EXPECT_NE(nullptr, Game::SlotConditionTable::Find(id)) << id;
                }
            }
        }
        EXPECT_NE(nullptr, Game::CoachOfferTable::FindByKind(1));
        EXPECT_NE(nullptr, Game::CoachOfferTable::FindByKind(2));
        Game::TeamTable::get_Instance()->m_Map->ForEach([](int32_t teamId, ScriptingObject*) {
            EXPECT_NE(nullptr, Game::TeamLineupTable::GetLineup(teamId)) << teamId;
        });
        EXPECT_EQ(12, Game::TeamChoiceTable::get_Count());
        // Every player has its progress kind, and every kind its curve.
        ASSERT_GT(Game::PlayerTable::get_Count(), 0);
        Game::PlayerTable::get_Rows()->ForEach([](int32_t playerId, ScriptingObject*) {
            Game::ProgressKindRow* kind = Game::ProgressKindTable::GetRow(playerId);
            ASSERT_NE(nullptr, kind) << playerId;
            EXPECT_NE(nullptr, Game::LevelCurveTable::GetRow(kind->get_CurveId())) << playerId;
            EXPECT_GT(kind->get_MaxLevel(), 0) << playerId;
            EXPECT_GT(Game::LevelCurveTable::GetValue(kind->get_CurveId(), 1), 0) << playerId;
        });
        // The session tables: the twenty constants, every mode key, and
        // rosters, teams and slots of players and teams the other tables hold.
        EXPECT_EQ(Game::SessionConstantTable::kCount, Game::SessionConstantTable::get_Count());
        EXPECT_GT(Game::SessionConstantTable::Get(0), 0) << "the session's team slots";
        for (int32_t key = 0; key <= 3; ++key)
        {
            Game::SessionModeRow* mode = Game::SessionModeTable::GetRow(key);
            ASSERT_NE(nullptr, mode) << key;
            EXPECT_NE(nullptr, Game::SessionLevelTable::GetRow(mode->m_LevelId)) << key;
        }
        Game::SessionTeamTable::All()->ForEach([](int32_t teamId, ScriptingObject*) {
            EXPECT_NE(nullptr, Game::TeamTable::GetRow(teamId)) << teamId;
        });
        for (int32_t teamId : {2201, 2301})
        {
            Game::TeamRosterRows* roster = Game::TeamRosterTable::GetRows(teamId);
            ASSERT_NE(nullptr, roster) << teamId;
            for (int32_t i = 0; i < roster->m_Size; ++i)
                EXPECT_NE(nullptr, Game::PlayerTable::GetRow(ScriptListGet(roster, i)->m_PlayerId)) << teamId;
        }
        Game::SessionSlotTable::get_Instance()->m_Rows->ForEach([](int32_t playerId, ScriptingObject*) {
            EXPECT_NE(nullptr, Game::PlayerTable::GetRow(playerId)) << playerId;
        });
        // The missions: every group has its chain of steps, every step and
        // every match mission its reward row.
        ASSERT_GT(Game::MissionGroupTable::get_Count(), 0);
        for (int32_t i = 0; i < Game::MissionGroupTable::get_Count(); ++i)
        {
            Game::MissionGroupRow* group = Game::MissionGroupTable::GetRowByIndex(i);
            ScriptingListOf<Game::MissionRow*>* missions = Game::MissionTable::GetGroup(group->m_GroupId);
            ASSERT_NE(nullptr, missions) << group->m_GroupId;
            for (int32_t m = 0; m < missions->m_Size; ++m)
            {
                EXPECT_NE(nullptr, Game::RewardTable::GetRow(ScriptListGet(missions, m)->m_RewardId)) << group->m_GroupId;
                EXPECT_GT(ScriptListGet(missions, m)->m_Target, 0) << group->m_GroupId;
            }
        }
        ASSERT_GT(Game::MatchConditionTable::get_Count(), 0);
        for (int32_t i = 0; i < Game::MatchConditionTable::get_Count(); ++i)
        {
            Game::MatchConditionRow* row = ScriptListGet(Game::MatchConditionTable::GetRows(), i);
            EXPECT_NE(nullptr, Game::RewardTable::GetRow(row->m_RewardId)) << row->m_Id;
            EXPECT_TRUE(row->m_Side == 1 || row->m_Side == 2) << row->m_Id;
        }
        // The small tables: the levels 1 to the sum of the two counters.
        Game::LevelStepTable* levels = Game::LevelStepTable::get_Instance();
        ASSERT_GT(levels->get_PositiveCount(), 0);
        for (int32_t level = 1; level <= levels->get_NonPositiveCount() + levels->get_PositiveCount(); ++level)
            EXPECT_NE(nullptr, Game::LevelStepTable::GetRow(level)) << level;
        EXPECT_NE(nullptr, Game::PairListTable::GetRow(1));
        EXPECT_NE(nullptr, Game::EightColumnTable::GetRow(1));
        EXPECT_NE(nullptr, Game::ControllerOffsetTable::GetRow(ScriptingStringNew("Pitch_Overhand_R")));
        // The defence situations and the appearance and preset tables.
        ASSERT_GT(Game::DefenseSituationTable::GetRows()->m_Size, 0);
        EXPECT_NE(nullptr, Game::DefenseSituationTable::Get(1));
        EXPECT_NE(nullptr, Game::DefenseSituationTable::FindByCode(1));
        EXPECT_NE(nullptr, Game::AppearanceItemTable::GetRow(1));
        ScriptingListOf<Game::AppearanceModelRow*>* models = nullptr;
        EXPECT_TRUE(Game::AppearanceModelTable::TryGetRows(1, models));
        EXPECT_NE(nullptr, Game::NamedEntryTable::GetRow(1));
        for (int32_t group = 0; group < Game::BattedBallPresetTable::kGroupCount; ++group)
            EXPECT_GT(Game::BattedBallPresetTable::GetGroup(group)->m_Size, 0) << group;
        // The mission board: every sub-group's parent is a group, every
        // board mission's sub-group a sub-group row and its reward set there.
        ASSERT_GT(Game::BoardGroupTable::GetSubGroupRows()->m_Size, 0);
        ScriptingListOf<Game::BoardGroupRow*>* boardRows = Game::BoardGroupTable::GetRows();
        auto boardRowOf = [boardRows](int32_t id) {
            for (int32_t r = 0; r < boardRows->m_Size; ++r)
                if (ScriptListGet(boardRows, r)->m_Id == id)
                    return ScriptListGet(boardRows, r);
            return static_cast<Game::BoardGroupRow*>(nullptr);
        };
        for (int32_t i = 0; i < boardRows->m_Size; ++i)
        {
            if (Game::BoardGroupRow* row = ScriptListGet(boardRows, i); row->m_ParentId != 0)
            {
                EXPECT_NE(nullptr, boardRowOf(row->m_ParentId)) << row->m_Id;
            }
        }
        ScriptingListOf<Game::BoardMissionRow*>* boardMissions = Game::BoardMissionTable::GetRows();
        ASSERT_GT(boardMissions->m_Size, 0);
        for (int32_t i = 0; i < boardMissions->m_Size; ++i)
        {
            Game::BoardMissionRow* row = ScriptListGet(boardMissions, i);
            Game::BoardGroupRow* subGroup = boardRowOf(row->m_SubGroupId);
            ASSERT_NE(nullptr, subGroup) << row->m_Id;
            EXPECT_NE(0, subGroup->m_ParentId) << row->m_Id;
            EXPECT_GT(Game::MissionRewardTable::Get(row->m_RewardSetId)->m_Items->m_Size, 0) << row->m_Id;
            EXPECT_GT(row->m_Target, 0) << row->m_Id;
        }
        EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat)) << "every lookup above was found";
        Game::GameBootstrap::UnloadTables();
        EXPECT_EQ(0.0f, Game::BallTuning::Get(0));
        log.Clear();
        EXPECT_TRUE(Game::GameBootstrap::LoadTables());
        EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat));
        EXPECT_EQ(100.0f, Game::BallTuning::Get(0));
        EXPECT_EQ(100.0f, Game::MatchTuning::Get(31)) << "the tiredness gauge's maximum";
    }
    Game::GameBootstrap::UnloadTables();
    Game::SetTextAssetSource(nullptr);
    std::filesystem::remove_all(folder);
}

TEST(FolderTextAssetSource, RefusesNamesThatLeaveTheFolderAndOtherKinds)
{
    char pattern[] = "/tmp/nuvex-assets-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    std::filesystem::create_directories(folder + "/Tables");
    std::filesystem::create_directories(folder + "/Resources/Texts");
    FILE* f = std::fopen((folder + "/Tables/Table.txt").c_str(), "wb");
    std::fputs("1\n", f);
    std::fclose(f);
    f = std::fopen((folder + "/Resources/Texts/Main.txt").c_str(), "wb");
    std::fputs("x", f);
    std::fclose(f);
    f = std::fopen((folder + "/Secret.txt").c_str(), "wb");
    std::fputs("s", f);
    std::fclose(f);

    Game::FolderTextAssetSource source(folder);
    auto asset = [&](int32_t kind, const char* name) { return source.LoadAsset(kind, ScriptingStringNew(""), ScriptingStringNew(name)); };
    ScriptingArrayOf<uint8_t>* bytes = asset(5, "Table");
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(2, bytes->Length());
    EXPECT_EQ(nullptr, asset(1, "Table")) << "only the table kind";
    EXPECT_EQ(nullptr, asset(5, "Missing"));
    for (const char* name : {"../Secret", "/etc/passwd", "a/../../Secret", "..\\Secret", ""})
        EXPECT_EQ(nullptr, asset(5, name)) << name;
    EXPECT_NE(nullptr, source.LoadResource(ScriptingStringNew("Texts/Main")));
    EXPECT_EQ(nullptr, source.LoadResource(ScriptingStringNew("../Secret")));
    std::filesystem::remove_all(folder);
}
}  // namespace
