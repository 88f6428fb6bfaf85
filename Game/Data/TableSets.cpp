#include "Game/Data/TableSets.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/PlayerPriceTable.h"
#include "Game/Data/TeamValueTables.h"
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
#include "Game/Data/DefenseSituationTable.h"
#include "Game/Data/EventRosterTable.h"
#include "Game/Data/ExpBoostTable.h"
#include "Game/Data/IdValueTable.h"
#include "Game/Data/MatchSettingTable.h"
#include "Game/Data/LeagueOpponentTable.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Data/TournamentRewardTable.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/ExpansionCostTables.h"
#include "Game/Data/FormTables.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/EffectStyleTables.h"
#include "Game/Data/ErrorTextTable.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/IconSetTable.h"
#include "Game/Data/GameConstants.h"
#include "Game/Data/GrowthItemTable.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/KeyedRewardTables.h"
#include "Game/Data/KeyedTextTables.h"
#include "Game/Data/MatchConditionTable.h"
#include "Game/Data/MatchEventTables.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/MoverConstants.h"
#include "Game/Data/NamedEntryTable.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/PartIconTables.h"
#include "Game/Data/PlayerStatTable.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/RandomTextColorTables.h"
#include "Game/Data/RatingTables.h"
#include "Game/Data/RunPathTable.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/SetCatalogueTables.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Data/SmallLookupTables.h"
#include "Game/Data/StadiumObjectSets.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/StateNameTable.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TemplateFlagTable.h"
#include "Game/Data/TextTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Data/ValueSumTable.h"
#include "Game/Data/WeeklyRewardTables.h"

namespace
{
template<class T>
void TableSetsRegister(Game::TableRegistry* registry)
{
    registry->Register(T::get_Instance());
}
}  // namespace

namespace Game
{
// 101 tables. Built so far: ClubTable and IconSetTable (after
// BallAssetTable), TeamLookTable (after UiRecordTableA), ClubGroupTable
// and TeamTable (after TeamLookTable;
// TeamTable's loader reads the club and icon-set tables, so they stay
// before it), PlayerTable, PlayerSlotTable and the four player value
// tables (PlayerPositionTable, PitchMixTable, PitchMixRateTable,
// PlayerAbilityTable) after BallTripleTable,
// PlayerExtraTable after PresentationParamTableA, the five tuning tables at their places after BallQuadTable,
// PlayValueTableC, FieldAiValueTableA, FieldAiValueTableB and
// ActorValueTableA; ValueRangeTable after PlayTripleTableB; the match's field-AI tables in the places of the
// field-AI roles (docs/names.md): the six float tables
// FieldAiValueTableA-F, the situation and runner tables
// FieldAiParamTableA and B, the four substitution rule lists
// FieldAiRecordTableA-D, the state names FieldAiIdTableA; the named
// colours (after IconSetTable); the stadium object sets and presets (after
// PresentationParamTableD) and StadiumTable after PresentationValueTable.
void TableSets::RegisterMatchTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    // (BallAssetTable)
    TableSetsRegister<ClubTable>(registry);
    TableSetsRegister<IconSetTable>(registry);
    TableSetsRegister<NamedColorTable>(registry);
    // (UiRecordTableA)
    TableSetsRegister<TeamLookTable>(registry);
    TableSetsRegister<ClubGroupTable>(registry);
    TableSetsRegister<TeamTable>(registry);
    // (BallTripleTable)
    TableSetsRegister<PlayerTable>(registry);
    TableSetsRegister<PlayerSlotTable>(registry);
    TableSetsRegister<PlayerPositionTable>(registry);
    TableSetsRegister<PitchMixTable>(registry);
    TableSetsRegister<PitchMixRateTable>(registry);
    TableSetsRegister<PlayerAbilityTable>(registry);
    // (PresentationParamTableA)
    TableSetsRegister<PlayerExtraTable>(registry);
    // (DefenseRecordTableA ... BallQuadTable)
    TableSetsRegister<BallTuning>(registry);
    TableSetsRegister<MatchTuning>(registry);
    TableSetsRegister<PlayConstTable>(registry);
    TableSetsRegister<PlayTuning>(registry);
    TableSetsRegister<ResultConstTable>(registry);
    TableSetsRegister<TenValueTuning>(registry);
    TableSetsRegister<DecisionTuningTable>(registry);
    TableSetsRegister<DifferenceCurveTable>(registry);
    TableSetsRegister<TuningVariantTable>(registry);
    TableSetsRegister<FieldTuningTable>(registry);
    TableSetsRegister<ActorTuning>(registry);
    TableSetsRegister<EffectStyleTable1>(registry);
    TableSetsRegister<EffectStyleTable2>(registry);
    TableSetsRegister<EffectStyleTable3>(registry);
    TableSetsRegister<ResultTuning>(registry);
    TableSetsRegister<BattingCurveTable>(registry);
    TableSetsRegister<PitchingCurveTable>(registry);
    TableSetsRegister<MovementCurveTable>(registry);
    // The situations first: the three rule lists after them name them.
    TableSetsRegister<SituationRuleTable>(registry);
    TableSetsRegister<PinchHitRuleTable>(registry);
    TableSetsRegister<DefenseSubRuleTable>(registry);
    TableSetsRegister<PinchRunRuleTable>(registry);
    // (RecordParamTable, BallRecordTable)
    TableSetsRegister<RunnerRuleTable>(registry);
    TableSetsRegister<ReliefRuleTable>(registry);
    // (ActorValueTableA)
    TableSetsRegister<RunningTuning>(registry);
    TableSetsRegister<FielderCurveTable>(registry);
    // (DefenseParamTable ... PlayTripleTableB)
    TableSetsRegister<ValueRangeTable>(registry);
    // (UiRecordTableB ... PresentationParamTableC, PresentationParamTableD)
    TableSetsRegister<StadiumObjectSetTable>(registry);
    TableSetsRegister<StadiumPresetTable>(registry);
    // (PresentationValueTable)
    TableSetsRegister<StadiumTable>(registry);
    // (DataIdTable, MatchEnumTableB, FeatureTripleTableB)
    TableSetsRegister<StateNameTable>(registry);
    // Its place among the tables above is not settled: last, read by the
    // match only.
    TableSetsRegister<FormBonusTable>(registry);
    // The form limit and groups beside the form bonuses, their places as
    // unsettled.
    TableSetsRegister<FormLimitTable>(registry);
    TableSetsRegister<FormGroupTable>(registry);
    // The defence situations and the appearance, named-entry and batted-ball
    // preset tables, their places as unsettled; none reads another while
    // loading.
    TableSetsRegister<DefenseSituationTable>(registry);
    TableSetsRegister<AppearanceItemTable>(registry);
    TableSetsRegister<AppearanceModelTable>(registry);
    // The outfit, body-shape and kit tables beside them, their places as
    // unsettled; none reads another table while loading.
    TableSetsRegister<PlayerOutfitTable>(registry);
    TableSetsRegister<BodyShapeTable>(registry);
    TableSetsRegister<SessionSettingTable>(registry);
    // The players' stat summaries, their place as unsettled; it reads no
    // other table while loading.
    TableSetsRegister<PlayerStatTable>(registry);
    TableSetsRegister<NamedEntryTable>(registry);
    TableSetsRegister<BattedBallPresetTable>(registry);
    // The match event director's events and voice reactions, their places
    // as unsettled; neither reads another table while loading.
    TableSetsRegister<MatchEventTable>(registry);
    TableSetsRegister<ReactionTable>(registry);
    // The id-value rows, their place as unsettled; it reads no other table.
    TableSetsRegister<IdValueTable>(registry);
    // The runners' path templates and mover constants, their places as
    // unsettled; neither reads another table while loading (the runners'
    // own path sets read both when a match builds them).
    TableSetsRegister<RunPathTable>(registry);
    TableSetsRegister<MoverConstants>(registry);
}

// 2 tables; none built yet.
void TableSets::RegisterExtraTables() {}

// Registers nothing.
void TableSets::RegisterReserved() {}

// 30 tables. Built so far: GameTextTable and ExtraTextTable (after
// UiRecordTableD), RandomTextTable (eighth, after them), ItemTable (the
// eleventh, after RandomTextTable while the two between are unbuilt),
// ModelPartTable (the seventeenth, after ItemTable while the five between
// are unbuilt) with the part and option icon tables after it. The last,
// FieldAiIdTableB, has no field-AI table of its shape left to fill it.
void TableSets::RegisterPlayTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    // (PlayParamTableD ... UiRecordTableD)
    TableSetsRegister<GameTextTable>(registry);
    TableSetsRegister<ExtraTextTable>(registry);
    TableSetsRegister<RandomTextTable>(registry);
    // (PlayIdTableA, FeaturePairTableA)
    TableSetsRegister<ItemTable>(registry);
    // (PlayTripleTableD ... PresentationIdTableA)
    TableSetsRegister<ModelPartTable>(registry);
    // The model parts' and the option codes' icons, their places not
    // settled; neither reads another table while loading.
    TableSetsRegister<PartIconTable>(registry);
    TableSetsRegister<OptionIconTable>(registry);
    // (PresentationQuadTable ... FieldAiIdTableB)
}

// 11 tables. Built so far: the keyed pairs, the text ids, the six-column
// rows, the word list and the colour sets, first, their places among the
// others unsettled; after them, as unsettled, the mission group, mission and
// reward tables, the match missions (MatchConditionTable) and the level
// step, pair list, eight-column and named-vector (ControllerOffsetTable)
// tables; then the mission board's group, mission and reward-set tables.
// None reads another while loading.
void TableSets::RegisterUiTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<KeyedPairTable>(registry);
    TableSetsRegister<TextIdTable>(registry);
    TableSetsRegister<SixColumnTable>(registry);
    TableSetsRegister<WordListTable>(registry);
    TableSetsRegister<ColorSetTable>(registry);
    TableSetsRegister<MissionGroupTable>(registry);
    TableSetsRegister<MissionTable>(registry);
    TableSetsRegister<RewardTable>(registry);
    TableSetsRegister<MatchConditionTable>(registry);
    TableSetsRegister<LevelStepTable>(registry);
    TableSetsRegister<PairListTable>(registry);
    TableSetsRegister<EightColumnTable>(registry);
    TableSetsRegister<ControllerOffsetTable>(registry);
    TableSetsRegister<BoardGroupTable>(registry);
    TableSetsRegister<BoardMissionTable>(registry);
    TableSetsRegister<MissionRewardTable>(registry);
}

// 14 tables. Built so far: the level curves (the first, in the place of
// DefenseRecordTableC) and the progress kinds (the seventh, in the place of
// DefenseRecordTableD; docs/names.md). The six session tables follow them
// until their places among the defence roles are settled: none reads
// another while loading.
void TableSets::RegisterDefenseTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<LevelCurveTable>(registry);
    // (DefenseQuadTableA ... DefenseIdTable)
    TableSetsRegister<ProgressKindTable>(registry);
    // (DefenseQuadTableE ... DefenseQuadTableF)
    TableSetsRegister<SessionConstantTable>(registry);
    TableSetsRegister<SessionModeTable>(registry);
    TableSetsRegister<TeamRosterTable>(registry);
    TableSetsRegister<SessionTeamTable>(registry);
    TableSetsRegister<SessionLevelTable>(registry);
    TableSetsRegister<SessionSlotTable>(registry);
}

// 63 tables. Built so far: IntConstantTable (the first), the slot
// conditions, team choices and lineups after it, the coach, offer, skill,
// bonus and style name tables, the coach styles (after BadgeStyleTable), the expansion
// costs, ExpBoostTable and the quad values, the badge styles, HubSlotTable
// and ValueSumTable (after LobbyRecordTableJ), the filter ranges and teams,
// the grade bonuses, the duration options, the template flags, the weekly
// rewards and their kinds, the draw options and weights, the triple
// values, the dual lists, the four keyed reward tables, the batter and
// pitcher ratings, the constant array, the ordered quads, the pair
// constants and the stat point weights, each at its listed place; then
// the item boosts, the timed effects, the player prices and the team
// value tables (player values, slot bonuses, growth levels, rates, reward
// rows and the set rows, set keys and person sets), whose places
// are not settled yet (none reads another while loading).
void TableSets::RegisterLobbyTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<IntConstantTable>(registry);
    TableSetsRegister<SlotConditionTable>(registry);
    TableSetsRegister<TeamChoiceTable>(registry);
    TableSetsRegister<TeamLineupTable>(registry);
    // (ClubEmblemTable, LobbyRecordTableA)
    TableSetsRegister<CoachTable>(registry);
    TableSetsRegister<CoachOfferTable>(registry);
    TableSetsRegister<CoachSkillTable>(registry);
    TableSetsRegister<AbilityBonusTable>(registry);
    TableSetsRegister<CoachStyleNameTable>(registry);
    // (LobbyTripleTableA ... LobbyRecordTableB)
    TableSetsRegister<ExpansionCostTable>(registry);
    TableSetsRegister<ExpBoostTable>(registry);
    TableSetsRegister<QuadValueTable>(registry);
    // (LobbyRecordTableC ... LobbyRecordTableF)
    TableSetsRegister<BadgeStyleTable>(registry);
    TableSetsRegister<CoachStyleTable>(registry);
    // (LobbyRecordTableG ... LobbyRecordTableJ)
    TableSetsRegister<HubSlotTable>(registry);
    TableSetsRegister<ValueSumTable>(registry);
    TableSetsRegister<FilterRangeTable>(registry);
    TableSetsRegister<FilterTeamTable>(registry);
    TableSetsRegister<GradeBonusTable>(registry);
    // (RecordRecordTableA)
    TableSetsRegister<DurationOptionTable>(registry);
    TableSetsRegister<TemplateFlagTable>(registry);
    TableSetsRegister<WeeklyRewardTable>(registry);
    TableSetsRegister<RewardKindTable>(registry);
    TableSetsRegister<DrawOptionTable>(registry);
    // (LobbyPairTableB, LobbyPairTableC)
    TableSetsRegister<DrawWeightTable>(registry);
    // (LobbyRecordTableK)
    TableSetsRegister<TripleValueTable>(registry);
    TableSetsRegister<SetSourceTable>(registry);
    TableSetsRegister<DualListTable>(registry);
    TableSetsRegister<SeasonTypeTable>(registry);
    TableSetsRegister<RewardSetTable>(registry);
    TableSetsRegister<RewardByTripleTable>(registry);
    TableSetsRegister<RewardByPairTable>(registry);
    TableSetsRegister<BonusRewardByPairTable>(registry);
    TableSetsRegister<BatterRatingTable>(registry);
    TableSetsRegister<PitcherRatingTableB>(registry);
    TableSetsRegister<PitcherRatingTableA>(registry);
    TableSetsRegister<ConstantArrayTable>(registry);
    TableSetsRegister<OrderedQuadTable>(registry);
    TableSetsRegister<PairConstantTable>(registry);
    TableSetsRegister<StatPointTable>(registry);
    TableSetsRegister<ItemBoostTable>(registry);
    TableSetsRegister<TimedEffectTable>(registry);
    TableSetsRegister<PlayerPriceTable>(registry);
    TableSetsRegister<PlayerValueTable>(registry);
    TableSetsRegister<SlotBonusTable>(registry);
    TableSetsRegister<GrowthLevelTable>(registry);
    TableSetsRegister<RateTable>(registry);
    TableSetsRegister<RewardRowTable>(registry);
    TableSetsRegister<SetRowTable>(registry);
    TableSetsRegister<SetKeyTable>(registry);
    TableSetsRegister<PersonSetTable>(registry);
    // The growth items' costs by slot kind and level, their place not
    // settled; it reads no other table.
    TableSetsRegister<GrowthItemTable>(registry);
}

// 16 tables. Built so far: EventRosterTable (the second, after
// ScreenPairTable).
void TableSets::RegisterAppTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    // (ScreenPairTable)
    TableSetsRegister<EventRosterTable>(registry);
    // (AppPairTableA ... )
}

// 10 tables; none built yet.
void TableSets::RegisterScenarioTables() {}

// 7 tables. Built so far: ErrorTextTable (the failure popup's texts by
// server result code) and TournamentRewardTable (the knockout
// tournament's reward rows; its place among the feature tables is not
// settled, so it follows the error texts; it reads no other table).
void TableSets::RegisterFeatureTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<ErrorTextTable>(registry);
    TableSetsRegister<TournamentRewardTable>(registry);
    // The season's schedule, series settings and series pairing tables and
    // the match settings, their places not settled; none reads another
    // table while loading.
    TableSetsRegister<RegularScheduleTable>(registry);
    TableSetsRegister<SettingsRowTable>(registry);
    TableSetsRegister<SeriesPairingTable>(registry);
    TableSetsRegister<MatchSettingTable>(registry);
    // The league draw's opponent lists by game number, its place not
    // settled; it reads no other table.
    TableSetsRegister<LeagueOpponentTable>(registry);
}

// 13 tables. Built so far: GameConstants (the ball judgement's 28 float
// thresholds; its place among the feature panel tables is not settled, so
// it goes first).
void TableSets::RegisterFeaturePanelTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<GameConstants>(registry);
}

void TableSets::RegisterAll()
{
    RegisterMatchTables();
    RegisterExtraTables();
    RegisterReserved();
    RegisterPlayTables();
    RegisterUiTables();
    RegisterDefenseTables();
    RegisterLobbyTables();
    RegisterAppTables();
    RegisterScenarioTables();
    RegisterFeatureTables();
    RegisterFeaturePanelTables();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TableSets, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TableSets", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterMatchTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterExtraTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterReserved);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterPlayTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterUiTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterDefenseTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterLobbyTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterAppTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterScenarioTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterFeatureTables);
NUVEX_SCRIPT_METHOD(Game::TableSets, RegisterFeaturePanelTables);
