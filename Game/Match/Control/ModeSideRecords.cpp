#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchLogs.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
// The initial capacities of a side record's four lists.
constexpr int32_t kSideReportCapacities[4] = {18, 18, 10, 7};

void SideReportPutCounter(ScriptingListOf<StatChange*>* list, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    const int32_t count = ScriptListCount(list);
    for (int32_t i = 0; i < count; ++i)
    {
        StatChange* change = ScriptListGet(list, i);
        if (change->m_PlayerId == playerId && change->m_Counter == counter)
        {
            change->m_Value = value;
            return;
        }
    }
    ScriptListAdd(list, MatchNew<StatChange>(instanceId, playerId, counter, value));
}

template<class T>
void SideReportAppendAll(ScriptingListOf<T*>* target, ScriptingListOf<T*>* source)
{
    const int32_t count = source != nullptr ? ScriptListCount(source) : 0;
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(target, ScriptListGet(source, i));
}

int32_t ModeSideTeamKey(MatchTeam* team)
{
    TeamInfo* info = team != nullptr ? team->get_Info() : nullptr;
    return info != nullptr ? info->get_TeamKey() : 0;
}
}  // namespace

// --- Hook delegates -------------------------------------------------------------

ResultCode ModeHookDelegate::Unbox(ScriptingObjectPtr boxed)
{
    return boxed != nullptr ? *static_cast<ResultCode*>(ScriptingObjectUnbox(boxed)) : ResultCode::Ok();
}

ResultCode ModeHookDelegate::CallAll(void** arguments)
{
    if (m_Entries == nullptr)
        return Unbox(m_Invoker(m_Method, m_Target, arguments));
    ResultCode result = ResultCode::Ok();
    for (int32_t i = 0; i < m_EntryCount; ++i)
    {
        ScriptingDelegate* entry = m_Entries->Begin()[i];
        result = Unbox(entry->m_Invoker(entry->m_Method, entry->m_Target, arguments));
    }
    return result;
}

// --- Side records -----------------------------------------------------------------

void StatChange::Construct(int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_Counter = counter;
    m_Value = value;
}

void StreakChange::Construct(int32_t playerId, int32_t streak, StreakCounter value)
{
    ScriptingObject::Construct();
    m_PlayerId = playerId;
    m_Streak = streak;
    m_Value = value;
}

void StreakChange::Construct(int32_t playerId, int32_t streak, int32_t value)
{
    Construct(playerId, streak, StreakCounter(static_cast<uint16_t>(value)));
}

void KeyedValue::Construct()
{
    Construct(-1, 0);
}

void KeyedValue::Construct(int32_t key, int32_t value)
{
    ScriptingObject::Construct();
    m_Key = key;
    m_Value = value;
}

void KeyedValue::ClearKey()
{
    m_Key = 0;
    m_Value = 0;
}

KeyedValue* KeyedValue::Create(int32_t key, KeyedValue* other)
{
    return MatchNew<KeyedValue>(key, other != nullptr ? other->m_Value : 0);
}

void SideReportRecord::Construct(int32_t teamKey)
{
    ScriptingObject::Construct();
    m_TeamId = teamKey;
    m_ListA = ScriptListNew<StatChange*>(kSideReportCapacities[0]);
    m_ListB = ScriptListNew<StatChange*>(kSideReportCapacities[1]);
    m_ListC = ScriptListNew<StreakChange*>(kSideReportCapacities[2]);
    m_ListD = ScriptListNew<KeyedValue*>(kSideReportCapacities[3]);
}

void SideReportRecord::Clear()
{
    ScriptListClear(m_ListA);
    ScriptListClear(m_ListB);
    ScriptListClear(m_ListC);
    ScriptListClear(m_ListD);
}

void SideReportRecord::AddA(int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    SideReportPutCounter(m_ListA, instanceId, playerId, counter, value);
}

void SideReportRecord::AddB(int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    SideReportPutCounter(m_ListB, instanceId, playerId, counter, value);
}

void SideReportRecord::AddC(int32_t playerId, int32_t streak, int32_t value)
{
    StreakCounter packed;
    packed.m_Value = static_cast<uint32_t>(value);
    const int32_t count = ScriptListCount(m_ListC);
    for (int32_t i = 0; i < count; ++i)
    {
        StreakChange* change = ScriptListGet(m_ListC, i);
        if (change->m_PlayerId == playerId && change->m_Streak == streak)
        {
            change->m_Value = packed;
            return;
        }
    }
    ScriptListAdd(m_ListC, MatchNew<StreakChange>(playerId, streak, packed));
}

void SideReportRecord::AddD(int32_t key, int32_t value)
{
    const int32_t count = ScriptListCount(m_ListD);
    for (int32_t i = 0; i < count; ++i)
    {
        KeyedValue* entry = ScriptListGet(m_ListD, i);
        if (entry->m_Key == key)
        {
            entry->m_Value = value;
            return;
        }
    }
    ScriptListAdd(m_ListD, MatchNew<KeyedValue>(key, value));
}

void StatChangeBatch::Construct()
{
    ScriptingObject::Construct();
    m_PitcherChanges = ScriptListNew<StatChange*>(kSideReportCapacities[1] * 2);
    m_BatterChanges = ScriptListNew<StatChange*>(kSideReportCapacities[0] * 2);
    m_StreakChanges = ScriptListNew<StreakChange*>(kSideReportCapacities[2]);
    m_KeyedChanges = ScriptListNew<KeyedValue*>(kSideReportCapacities[3]);
}

// --- Per-match records ----------------------------------------------------------

void ModeSideRecords::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_AwayRecord = MatchNew<SideReportRecord>(ModeSideTeamKey(controller != nullptr ? controller->m_AwayTeam : nullptr));
    m_HomeRecord = MatchNew<SideReportRecord>(ModeSideTeamKey(controller != nullptr ? controller->m_HomeTeam : nullptr));
    m_PlayMark = 0;
}

int32_t ModeSideRecords::GetInning() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->get_Inning(); }
int32_t ModeSideRecords::GetHalf() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->get_HalfFlag(); }
int32_t ModeSideRecords::GetRunsThisHalf() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->GetRunsThisHalf(); }
int32_t ModeSideRecords::GetAwayScore() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->get_AwayScore(); }
int32_t ModeSideRecords::GetHomeScore() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->get_HomeScore(); }
int32_t ModeSideRecords::GetOuts() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->m_Outs; }
int32_t ModeSideRecords::GetBalls() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->m_Balls; }
int32_t ModeSideRecords::GetStrikes() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->m_Strikes; }

int32_t ModeSideRecords::GetPitcherValueA()
{
    return ScriptNotNull(ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam())->GetPitcher())->get_Fatigue();
}

int32_t ModeSideRecords::GetPitchCount()
{
    return ScriptNotNull(ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam())->GetPitcher())->get_PitchCount();
}

int32_t ModeSideRecords::GetBatterIndex()
{
    return ScriptNotNull(ScriptNotNull(m_Controller)->GetBattingTeam())->get_BatterIndex();
}

RunnerEntry ModeSideRecords::GetRunnerEntry(int32_t position)
{
    MatchPlayer* player = ScriptNotNull(ScriptNotNull(m_Controller)->m_Defense)->GetPlayerAtPosition(position);
    if (player == nullptr)
        return RunnerEntry{0, 0};
    // A runner is of the batting side; his record's faced pitcher is the
    // one responsible for him.
    PlayerMatchStats* link = PitchingDecisions::RecordOf(player, ScriptNotNull(m_Controller->m_State)->get_HalfFlag());
    PlayerMatchStats* detail = link != nullptr ? link->m_Faced : nullptr;
    if (detail == nullptr)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        (*args)[0] = ScriptBox(position);
        (*args)[1] = ScriptBox(player->get_PlayerId());
        GameLog::WarningFormat(ScriptingStringNew("Runner at {0} (player {1}) has no linked entry"), args);
        return RunnerEntry{0, 0};
    }
    return RunnerEntry{player->get_PlayerId(), detail->m_PlayerId};
}

int32_t ModeSideRecords::GetWinningPitcherId() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_Decisions)->WinningPitcherId(); }
int32_t ModeSideRecords::GetLosingPitcherId() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_Decisions)->LosingPitcherId(); }
int32_t ModeSideRecords::GetSavingPitcherId() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_Decisions)->SavingPitcherId(); }

SprayChart* ModeSideRecords::GetSpray()
{
    return ScriptNotNull(m_Controller)->m_Spray;
}

SideReportRecord* ModeSideRecords::GetUserSideRecord()
{
    TeamInfo* home = ScriptNotNull(ScriptNotNull(ScriptNotNull(m_Controller)->m_HomeTeam)->get_Info());
    return home->m_IsUser ? m_HomeRecord : m_AwayRecord;
}

SideReportRecord* ModeSideRecords::FindRecord(int32_t teamKey)
{
    if (m_AwayRecord != nullptr && m_AwayRecord->m_TeamId == teamKey)
        return m_AwayRecord;
    if (m_HomeRecord != nullptr && m_HomeRecord->m_TeamId == teamKey)
        return m_HomeRecord;
    return nullptr;
}

void ModeSideRecords::AddEntryA(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    if (SideReportRecord* record = FindRecord(teamKey))
        record->AddA(instanceId, playerId, counter, value);
}

void ModeSideRecords::AddEntryB(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value)
{
    if (SideReportRecord* record = FindRecord(teamKey))
        record->AddB(instanceId, playerId, counter, value);
}

void ModeSideRecords::AddEntryC(int32_t teamKey, int32_t playerId, int32_t streak, int32_t value)
{
    if (SideReportRecord* record = FindRecord(teamKey))
        record->AddC(playerId, streak, value);
}

void ModeSideRecords::AddEntryD(int32_t teamKey, int32_t key, int32_t value)
{
    if (SideReportRecord* record = FindRecord(teamKey))
        record->AddD(key, value);
}

StatChangeBatch* ModeSideRecords::TakeResultChanges()
{
    SideReportRecord* away = ScriptNotNull(m_AwayRecord);
    SideReportRecord* home = ScriptNotNull(m_HomeRecord);
    StatChangeBatch* batch = ScriptNew<StatChangeBatch>();
    SideReportAppendAll(batch->m_PitcherChanges, away->m_ListB);
    SideReportAppendAll(batch->m_PitcherChanges, home->m_ListB);
    SideReportAppendAll(batch->m_BatterChanges, away->m_ListA);
    SideReportAppendAll(batch->m_BatterChanges, home->m_ListA);
    SideReportRecord* user = GetUserSideRecord();
    SideReportAppendAll(batch->m_StreakChanges, user->m_ListC);
    SideReportAppendAll(batch->m_KeyedChanges, user->m_ListD);
    away->Clear();
    home->Clear();
    return batch;
}

int32_t ModeSideRecords::CountNewPlays()
{
    const int32_t count = ScriptNotNull(ScriptNotNull(m_Controller)->m_Plays)->get_Count() - m_PlayMark;
    return count > 0 ? count : 0;
}

PlayLogEvent* ModeSideRecords::GetNewPlay(int32_t index)
{
    return ScriptNotNull(ScriptNotNull(m_Controller)->m_Plays)->GetAt(m_PlayMark + index);
}

void ModeSideRecords::MarkPlays()
{
    m_PlayMark = ScriptNotNull(ScriptNotNull(m_Controller)->m_Plays)->get_Count();
}

void ModeSideRecords::ResetAfterReport()
{
    ScriptNotNull(m_AwayRecord)->Clear();
    ScriptNotNull(m_HomeRecord)->Clear();
    MarkPlays();
}

void ModeSideRecords::Dispose()
{
    m_Controller = nullptr;
    m_AwayRecord = nullptr;
    m_HomeRecord = nullptr;
    m_PlayMark = 0;
    NewPlayHook = nullptr;
    MatchEndHook = nullptr;
    SubstitutionHook = nullptr;
    ReportHook = nullptr;
    StartHook = nullptr;
    ReportPending = false;
}

// --- Hooks -------------------------------------------------------------------------

ResultCode ModeSideRecords::InvokeNewPlayHook()
{
    return NewPlayHook != nullptr ? NewPlayHook->Invoke() : ResultCode::Ok();
}

ResultCode ModeSideRecords::InvokeMatchEndHook()
{
    return MatchEndHook != nullptr ? MatchEndHook->Invoke() : ResultCode::Ok();
}

ResultCode ModeSideRecords::InvokeSubstitutionHook(int32_t side, ScriptingObject* list)
{
    return SubstitutionHook != nullptr ? SubstitutionHook->Invoke(side, list) : ResultCode::Ok();
}

ResultCode ModeSideRecords::InvokeReportHook()
{
    const ResultCode result = ReportHook != nullptr ? ReportHook->Invoke() : ResultCode::SendFailed();
    // In the pitching-only kinds the report state does not wait for a reply.
    MatchController* controller = MatchContext::get_Controller();
    if (controller != nullptr && controller->IsPitchingOnlyKind())
        return result;
    ReportPending = result.IsSuccess();
    return result;
}

ResultCode ModeSideRecords::InvokeStartHook(int32_t value)
{
    return StartHook != nullptr ? StartHook->Invoke(value) : ResultCode::Ok();
}

ResultCode ModeSideRecords::InvokePanelHookA(ScriptingObject* item)
{
    return PanelHookA != nullptr ? PanelHookA->Invoke(item) : ResultCode::Ok();
}

ResultCode ModeSideRecords::InvokePanelHookB(ScriptingObject* item)
{
    return PanelHookB != nullptr ? PanelHookB->Invoke(item) : ResultCode::Ok();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ModeHookDelegate, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeHookDelegate", kScriptingClassAbstract);
NUVEX_SCRIPT_CLASS(Game::ModeRequestHook, Game::ModeHookDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeRequestHook", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ModeRequestHook, Invoke);
NUVEX_SCRIPT_CLASS(Game::ModeSubstitutionHook, Game::ModeHookDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeSubstitutionHook", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ModeSubstitutionHook, Invoke);
NUVEX_SCRIPT_CLASS(Game::ModeStartHook, Game::ModeHookDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeStartHook", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ModeStartHook, Invoke);
NUVEX_SCRIPT_CLASS(Game::ModePanelHook, Game::ModeHookDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModePanelHook", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ModePanelHook, Invoke);
NUVEX_SCRIPT_CLASS(Game::StatChange, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatChange");
NUVEX_SCRIPT_FIELD(Game::StatChange, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::StatChange, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::StatChange, m_Counter);
NUVEX_SCRIPT_FIELD(Game::StatChange, m_Value);
NUVEX_SCRIPT_LIST(Game::StatChange*);
NUVEX_SCRIPT_CLASS(Game::StreakChange, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StreakChange");
NUVEX_SCRIPT_FIELD(Game::StreakChange, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::StreakChange, m_Streak);
NUVEX_SCRIPT_FIELD(Game::StreakChange, m_Value);
NUVEX_SCRIPT_LIST(Game::StreakChange*);
NUVEX_SCRIPT_CLASS(Game::KeyedValue, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedValue");
NUVEX_SCRIPT_FIELD(Game::KeyedValue, m_Key);
NUVEX_SCRIPT_FIELD(Game::KeyedValue, m_Value);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, get_Key);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, set_Key);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, get_Value);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, set_Value);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, IsValid);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, ClearKey);
NUVEX_SCRIPT_METHOD(Game::KeyedValue, Create);
NUVEX_SCRIPT_LIST(Game::KeyedValue*);
NUVEX_SCRIPT_CLASS(Game::StatChangeBatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatChangeBatch");
NUVEX_SCRIPT_FIELD(Game::StatChangeBatch, m_PitcherChanges);
NUVEX_SCRIPT_FIELD(Game::StatChangeBatch, m_BatterChanges);
NUVEX_SCRIPT_FIELD(Game::StatChangeBatch, m_StreakChanges);
NUVEX_SCRIPT_FIELD(Game::StatChangeBatch, m_KeyedChanges);
NUVEX_SCRIPT_CLASS(Game::SideReportRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SideReportRecord");
NUVEX_SCRIPT_FIELD(Game::SideReportRecord, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SideReportRecord, m_ListA);
NUVEX_SCRIPT_FIELD(Game::SideReportRecord, m_ListB);
NUVEX_SCRIPT_FIELD(Game::SideReportRecord, m_ListC);
NUVEX_SCRIPT_FIELD(Game::SideReportRecord, m_ListD);
NUVEX_SCRIPT_STRUCT(Game::RunnerEntry, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerEntry");
NUVEX_SCRIPT_FIELD(Game::RunnerEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::RunnerEntry, m_Value);
NUVEX_SCRIPT_CLASS(Game::ModeSideRecords, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeSideRecords");
NUVEX_SCRIPT_FIELD(Game::ModeSideRecords, m_Controller);
NUVEX_SCRIPT_FIELD(Game::ModeSideRecords, m_AwayRecord);
NUVEX_SCRIPT_FIELD(Game::ModeSideRecords, m_HomeRecord);
NUVEX_SCRIPT_FIELD(Game::ModeSideRecords, m_PlayMark);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, NewPlayHook);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, MatchEndHook);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, SubstitutionHook);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, ReportHook);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, StartHook);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, ReportPending);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, PanelHookA);
NUVEX_SCRIPT_STATIC_FIELD(Game::ModeSideRecords, PanelHookB);
