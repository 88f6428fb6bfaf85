#include "Game/Data/TableSets.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/StateNameTable.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TextTables.h"
#include "Game/Data/TuningTables.h"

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
// 101 tables. Built so far: PlayerTable and PlayerSlotTable after
// BallTripleTable, PlayerExtraTable after PresentationParamTableA; the five
// tuning tables, at their places after
// BallQuadTable, PlayValueTableC, FieldAiValueTableA, FieldAiValueTableB
// and ActorValueTableA; the match's field-AI tables in the places of the
// field-AI roles (docs/names.md): the six float tables
// FieldAiValueTableA-F, the situation and runner tables
// FieldAiParamTableA and B, the four substitution rule lists
// FieldAiRecordTableA-D, the state names FieldAiIdTableA.
void TableSets::RegisterMatchTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<PlayerTable>(registry);
    TableSetsRegister<PlayerSlotTable>(registry);
    TableSetsRegister<PlayerExtraTable>(registry);
    TableSetsRegister<BallTuning>(registry);
    TableSetsRegister<MatchTuning>(registry);
    TableSetsRegister<PlayConstTable>(registry);
    TableSetsRegister<PlayTuning>(registry);
    TableSetsRegister<ResultConstTable>(registry);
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
    // (DefenseParamTable ... DataIdTable, MatchEnumTableB, FeatureTripleTableB)
    TableSetsRegister<StateNameTable>(registry);
}

// 2 tables; none built yet.
void TableSets::RegisterExtraTables() {}

// Registers nothing.
void TableSets::RegisterReserved() {}

// 30 tables. Built so far: GameTextTable and ExtraTextTable, after
// UiRecordTableD. The last, FieldAiIdTableB, has no field-AI table of its
// shape left to fill it.
void TableSets::RegisterPlayTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    TableSetsRegister<GameTextTable>(registry);
    TableSetsRegister<ExtraTextTable>(registry);
}

// 11 tables; none built yet.
void TableSets::RegisterUiTables() {}

// 14 tables; none built yet.
void TableSets::RegisterDefenseTables() {}

// 63 tables; none built yet.
void TableSets::RegisterLobbyTables() {}

// 16 tables; none built yet.
void TableSets::RegisterAppTables() {}

// 10 tables; none built yet.
void TableSets::RegisterScenarioTables() {}

// 7 tables; none built yet.
void TableSets::RegisterFeatureTables() {}

// 13 tables; none built yet.
void TableSets::RegisterFeaturePanelTables() {}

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
