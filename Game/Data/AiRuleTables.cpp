#include "Game/Data/AiRuleTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// A bool column of these tables: true only for the integer 1.
bool AiRuleIsOne(Game::TableRow* row, int32_t index)
{
    return Game::DataColumns::Int32(row, index) == 1;
}

// -1 in a condition column accepts any value.
bool AiRuleAccepts(int32_t condition, int32_t value)
{
    return condition == -1 || condition == value;
}
}  // namespace

namespace Game
{
ScriptingStringPtr RuleTableOps::Describe(const char* name, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(count);
    return ScriptStringFormat("{0} ({1} rules)", args);
}

PinchHitRule* PinchHitRuleTable::ReadRow(TableRow* row)
{
    PinchHitRule* rule = ScriptNew<PinchHitRule>();
    rule->m_ForPositionPlayers = AiRuleIsOne(row, 0);
    rule->m_HitCondition = DataColumns::Int32(row, 1);
    rule->m_TakeFirst = DataColumns::Int32(row, 2);
    rule->m_CheckPosition = AiRuleIsOne(row, 3);
    rule->m_MinInning = DataColumns::Int32(row, 4);
    rule->m_SituationId = DataColumns::Int32(row, 5);
    return rule;
}

DefenseSubRule* DefenseSubRuleTable::ReadRow(TableRow* row)
{
    DefenseSubRule* rule = ScriptNew<DefenseSubRule>();
    rule->m_Position = DataColumns::Int32(row, 0);
    rule->m_TakeFirst = DataColumns::Int32(row, 1);
    rule->m_CheckPosition = AiRuleIsOne(row, 2);
    rule->m_MinInning = DataColumns::Int32(row, 3);
    rule->m_SituationId = DataColumns::Int32(row, 4);
    return rule;
}

PinchRunRule* PinchRunRuleTable::ReadRow(TableRow* row)
{
    PinchRunRule* rule = ScriptNew<PinchRunRule>();
    rule->m_Base = DataColumns::Int32(row, 0);
    rule->m_PickMode = DataColumns::Int32(row, 1);
    rule->m_CheckPosition = AiRuleIsOne(row, 2);
    rule->m_MinInning = DataColumns::Int32(row, 3);
    rule->m_SituationId = DataColumns::Int32(row, 4);
    return rule;
}

ReliefRule* ReliefRuleTable::ReadRow(TableRow* row)
{
    ReliefRule* rule = ScriptNew<ReliefRule>();
    rule->m_PlayKind = DataColumns::Int32(row, 0);
    rule->m_PitcherClass = DataColumns::Int32(row, 1);
    rule->m_Inning = DataColumns::Int32(row, 2);
    rule->m_Outs = DataColumns::Int32(row, 3);
    rule->m_Strikes = DataColumns::Int32(row, 4);
    rule->m_Balls = DataColumns::Int32(row, 5);
    rule->m_Bases = DataColumns::Int32(row, 6);
    rule->m_ScoreCode = DataColumns::Int32(row, 7);
    rule->m_MaxLead = DataColumns::Int32(row, 8);
    rule->m_MinTallyCounter7 = DataColumns::Int32(row, 9);
    rule->m_MinTallyCounter8 = DataColumns::Int32(row, 10);
    rule->m_MinTallyDerived = DataColumns::Int32(row, 11);
    rule->m_MinCondition = DataColumns::Single(row, 12);
    rule->m_MinTallyCounter9 = DataColumns::Int32(row, 13);
    rule->m_MinLineCounter9 = DataColumns::Int32(row, 14);
    rule->m_MinLineCounter1 = DataColumns::Int32(row, 15);
    rule->m_Candidates = ScriptNewArray<int32_t>(ReliefRule::kCandidateCount);
    for (int32_t i = 0; i < ReliefRule::kCandidateCount; ++i)
        rule->m_Candidates->Begin()[i] = DataColumns::Int32(row, 16 + i);
    return rule;
}

SituationRule* SituationRuleTable::ReadRow(TableRow* row)
{
    SituationRule* rule = ScriptNew<SituationRule>();
    rule->m_Id = DataColumns::Int32(row, 0);
    rule->m_Value = DataColumns::Int32(row, 1);
    rule->m_Bases = DataColumns::Int32(row, 2);
    rule->m_Outs = DataColumns::Int32(row, 3);
    rule->m_Strikes = DataColumns::Int32(row, 4);
    rule->m_Balls = DataColumns::Int32(row, 5);
    rule->m_ScoreCode = DataColumns::Int32(row, 6);
    rule->m_MinLead = DataColumns::Int32(row, 7);
    rule->m_MaxLead = DataColumns::Int32(row, 8);
    return rule;
}

SituationRule* SituationRuleTable::Get(int32_t id)
{
    return DataTables::FindFirst(GetRows(), id, [](SituationRule* rule) { return rule->m_Id; });
}

SituationRule* SituationRuleTable::Match(int32_t bases, int32_t outs, int32_t balls, int32_t strikes, int32_t scoreCode, int32_t lead)
{
    ScriptingListOf<SituationRule*>* rows = GetRows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        SituationRule* rule = rows->m_Items->Begin()[i];
        if (rule->m_Bases != bases)
            continue;
        const bool anyLead = rule->m_MinLead == -1 && rule->m_MaxLead == -1;
        if (!anyLead && (lead < rule->m_MinLead || lead > rule->m_MaxLead))
            continue;
        if (AiRuleAccepts(rule->m_ScoreCode, scoreCode) && AiRuleAccepts(rule->m_Outs, outs) && AiRuleAccepts(rule->m_Strikes, strikes) &&
            AiRuleAccepts(rule->m_Balls, balls))
            return rule;
    }
    return nullptr;
}

RunnerRule* RunnerRuleTable::ReadRow(TableRow* row)
{
    RunnerRule* rule = ScriptNew<RunnerRule>();
    rule->m_KeyA = DataColumns::Int32(row, 0);
    rule->m_ValueA = DataColumns::Int32(row, 1);
    rule->m_ValueB = DataColumns::Int32(row, 2);
    rule->m_KeyB = DataColumns::Int32(row, 3);
    rule->m_ChanceLow = DataColumns::Single(row, 4);
    rule->m_ChanceHigh = DataColumns::Single(row, 5);
    rule->m_KeyC = DataColumns::Int32(row, 6);
    return rule;
}

RunnerRule* RunnerRuleTable::Find(int32_t a, int32_t b)
{
    ScriptingListOf<RunnerRule*>* rows = GetRows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (RunnerRule* rule = rows->m_Items->Begin()[i]; rule->m_KeyA == a && rule->m_KeyB == b)
            return rule;
    return nullptr;
}

RunnerRule* RunnerRuleTable::Find(int32_t a, int32_t b, int32_t c)
{
    ScriptingListOf<RunnerRule*>* rows = GetRows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (RunnerRule* rule = rows->m_Items->Begin()[i]; rule->m_KeyA == a && rule->m_KeyB == b && rule->m_KeyC == c)
            return rule;
    return nullptr;
}
}  // namespace Game

// Each table's RuleTable base by one name, so that the macros below can take it.
namespace Game::AiRuleTableBases
{
using PinchHit = RuleTable<PinchHitRuleTable, PinchHitRule>;
using DefenseSub = RuleTable<DefenseSubRuleTable, DefenseSubRule>;
using PinchRun = RuleTable<PinchRunRuleTable, PinchRunRule>;
using Relief = RuleTable<ReliefRuleTable, ReliefRule>;
using Situation = RuleTable<SituationRuleTable, SituationRule>;
using Runner = RuleTable<RunnerRuleTable, RunnerRule>;
}  // namespace Game::AiRuleTableBases

NUVEX_SCRIPT_CLASS(Game::PinchHitRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PinchHitRule");
NUVEX_SCRIPT_FIELD(Game::PinchHitRule, m_ForPositionPlayers);
NUVEX_SCRIPT_FIELD(Game::PinchHitRule, m_HitCondition);
NUVEX_SCRIPT_FIELD(Game::PinchHitRule, m_TakeFirst);
NUVEX_SCRIPT_FIELD(Game::PinchHitRule, m_CheckPosition);
NUVEX_SCRIPT_FIELD(Game::PinchHitRule, m_MinInning);
NUVEX_SCRIPT_FIELD(Game::PinchHitRule, m_SituationId);
NUVEX_SCRIPT_LIST(Game::PinchHitRule*);

NUVEX_SCRIPT_CLASS(Game::DefenseSubRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenseSubRule");
NUVEX_SCRIPT_FIELD(Game::DefenseSubRule, m_Position);
NUVEX_SCRIPT_FIELD(Game::DefenseSubRule, m_TakeFirst);
NUVEX_SCRIPT_FIELD(Game::DefenseSubRule, m_CheckPosition);
NUVEX_SCRIPT_FIELD(Game::DefenseSubRule, m_MinInning);
NUVEX_SCRIPT_FIELD(Game::DefenseSubRule, m_SituationId);
NUVEX_SCRIPT_LIST(Game::DefenseSubRule*);

NUVEX_SCRIPT_CLASS(Game::PinchRunRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PinchRunRule");
NUVEX_SCRIPT_FIELD(Game::PinchRunRule, m_Base);
NUVEX_SCRIPT_FIELD(Game::PinchRunRule, m_PickMode);
NUVEX_SCRIPT_FIELD(Game::PinchRunRule, m_CheckPosition);
NUVEX_SCRIPT_FIELD(Game::PinchRunRule, m_MinInning);
NUVEX_SCRIPT_FIELD(Game::PinchRunRule, m_SituationId);
NUVEX_SCRIPT_LIST(Game::PinchRunRule*);

NUVEX_SCRIPT_CLASS(Game::ReliefRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ReliefRule");
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_PlayKind);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_PitcherClass);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_Inning);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_Outs);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_Strikes);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_Balls);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_Bases);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_ScoreCode);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MaxLead);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinTallyCounter7);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinTallyCounter8);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinTallyDerived);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinCondition);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinTallyCounter9);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinLineCounter9);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_MinLineCounter1);
NUVEX_SCRIPT_FIELD(Game::ReliefRule, m_Candidates);
NUVEX_SCRIPT_LIST(Game::ReliefRule*);

NUVEX_SCRIPT_CLASS(Game::SituationRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SituationRule");
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_Id);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_Value);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_Bases);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_Outs);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_Strikes);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_Balls);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_ScoreCode);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_MinLead);
NUVEX_SCRIPT_FIELD(Game::SituationRule, m_MaxLead);
NUVEX_SCRIPT_LIST(Game::SituationRule*);

NUVEX_SCRIPT_CLASS(Game::RunnerRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerRule");
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_KeyA);
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_KeyB);
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_ChanceLow);
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_ChanceHigh);
NUVEX_SCRIPT_FIELD(Game::RunnerRule, m_KeyC);
NUVEX_SCRIPT_LIST(Game::RunnerRule*);

NUVEX_SCRIPT_CLASS(Game::RuleTableDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RuleTable`2",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);

// Singleton<T>, then its RuleTable base B as the generic instance over T
// and R, then T.
#define NUVEX_GAME_RULE_TABLE(T, B, R, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(B, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RuleTable`2", \
        kScriptingClassGenericInstance | kScriptingClassAbstract); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(B, Game::RuleTableDefinition, T*, R*); \
    NUVEX_SCRIPT_IMPLEMENTS(B, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(B, m_Rows, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(B, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(B, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(B, Unload); \
    NUVEX_SCRIPT_METHOD(B, LoadFrom); \
    NUVEX_SCRIPT_METHOD(B, GetRows); \
    NUVEX_SCRIPT_CLASS(T, B, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed)

NUVEX_GAME_RULE_TABLE(Game::PinchHitRuleTable, Game::AiRuleTableBases::PinchHit, Game::PinchHitRule, "PinchHitRuleTable");
NUVEX_GAME_RULE_TABLE(Game::DefenseSubRuleTable, Game::AiRuleTableBases::DefenseSub, Game::DefenseSubRule, "DefenseSubRuleTable");
NUVEX_GAME_RULE_TABLE(Game::PinchRunRuleTable, Game::AiRuleTableBases::PinchRun, Game::PinchRunRule, "PinchRunRuleTable");
NUVEX_GAME_RULE_TABLE(Game::ReliefRuleTable, Game::AiRuleTableBases::Relief, Game::ReliefRule, "ReliefRuleTable");
NUVEX_GAME_RULE_TABLE(Game::SituationRuleTable, Game::AiRuleTableBases::Situation, Game::SituationRule, "SituationRuleTable");
NUVEX_GAME_RULE_TABLE(Game::RunnerRuleTable, Game::AiRuleTableBases::Runner, Game::RunnerRule, "RunnerRuleTable");

#undef NUVEX_GAME_RULE_TABLE

NUVEX_SCRIPT_METHOD(Game::SituationRuleTable, Get);
NUVEX_SCRIPT_METHOD(Game::SituationRuleTable, Match);
NUVEX_SCRIPT_METHOD_AS(Game::RunnerRuleTable, "Find", static_cast<Game::RunnerRule* (*)(int32_t, int32_t)>(&Game::RunnerRuleTable::Find));
NUVEX_SCRIPT_METHOD_AS(Game::RunnerRuleTable, "Find", static_cast<Game::RunnerRule* (*)(int32_t, int32_t, int32_t)>(&Game::RunnerRuleTable::Find));
