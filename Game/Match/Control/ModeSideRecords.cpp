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

SideReportEntry* SideReportFindOrAdd(ScriptingListOf<SideReportEntry*>* list, int32_t key)
{
    const int32_t count = ScriptListCount(list);
    for (int32_t i = 0; i < count; ++i)
    {
        SideReportEntry* entry = ScriptListGet(list, i);
        if (entry != nullptr && entry->m_Key == key)
            return entry;
    }
    SideReportEntry* entry = ScriptNew<SideReportEntry>();
    entry->m_Key = key;
    ScriptListAdd(list, entry);
    return entry;
}

int32_t ModeSideTeamId(MatchTeam* team)
{
    TeamInfo* info = team != nullptr ? team->get_Info() : nullptr;
    return info != nullptr ? info->m_TeamId : 0;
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

void SideReportRecord::Construct(int32_t teamId)
{
    ScriptingObject::Construct();
    m_TeamId = teamId;
    m_ListA = ScriptListNew<SideReportEntry*>(kSideReportCapacities[0]);
    m_ListB = ScriptListNew<SideReportEntry*>(kSideReportCapacities[1]);
    m_ListC = ScriptListNew<SideReportEntry*>(kSideReportCapacities[2]);
    m_ListD = ScriptListNew<SideReportEntry*>(kSideReportCapacities[3]);
}

void SideReportRecord::Clear()
{
    ScriptListClear(m_ListA);
    ScriptListClear(m_ListB);
    ScriptListClear(m_ListC);
    ScriptListClear(m_ListD);
}

void SideReportRecord::AddA(int32_t a, int32_t b, int32_t c, int32_t d)
{
    SideReportEntry* entry = SideReportFindOrAdd(m_ListA, a);
    entry->m_B = b;
    entry->m_C = c;
    entry->m_D = d;
}

void SideReportRecord::AddB(int32_t a, int32_t b, int32_t c, int32_t d)
{
    SideReportEntry* entry = SideReportFindOrAdd(m_ListB, a);
    entry->m_B = b;
    entry->m_C = c;
    entry->m_D = d;
}

void SideReportRecord::AddC(int32_t a, int32_t b, int32_t c)
{
    SideReportEntry* entry = SideReportFindOrAdd(m_ListC, a);
    entry->m_B = b;
    entry->m_C = c;
}

void SideReportRecord::AddD(int32_t a, int32_t b)
{
    SideReportFindOrAdd(m_ListD, a)->m_B = b;
}

// --- Per-match records ----------------------------------------------------------

void ModeSideRecords::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_AwayRecord = MatchNew<SideReportRecord>(ModeSideTeamId(controller != nullptr ? controller->m_AwayTeam : nullptr));
    m_HomeRecord = MatchNew<SideReportRecord>(ModeSideTeamId(controller != nullptr ? controller->m_HomeTeam : nullptr));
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

SideReportRecord* ModeSideRecords::FindRecord(int32_t teamId)
{
    if (m_AwayRecord != nullptr && m_AwayRecord->m_TeamId == teamId)
        return m_AwayRecord;
    if (m_HomeRecord != nullptr && m_HomeRecord->m_TeamId == teamId)
        return m_HomeRecord;
    return nullptr;
}

void ModeSideRecords::AddEntryA(int32_t teamId, int32_t a, int32_t b, int32_t c, int32_t d)
{
    if (SideReportRecord* record = FindRecord(teamId))
        record->AddA(a, b, c, d);
}

void ModeSideRecords::AddEntryB(int32_t teamId, int32_t a, int32_t b, int32_t c, int32_t d)
{
    if (SideReportRecord* record = FindRecord(teamId))
        record->AddB(a, b, c, d);
}

void ModeSideRecords::AddEntryC(int32_t teamId, int32_t a, int32_t b, int32_t c)
{
    if (SideReportRecord* record = FindRecord(teamId))
        record->AddC(a, b, c);
}

void ModeSideRecords::AddEntryD(int32_t teamId, int32_t a, int32_t b)
{
    if (SideReportRecord* record = FindRecord(teamId))
        record->AddD(a, b);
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
NUVEX_SCRIPT_CLASS(Game::SideReportEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SideReportEntry");
NUVEX_SCRIPT_FIELD(Game::SideReportEntry, m_Key);
NUVEX_SCRIPT_FIELD(Game::SideReportEntry, m_B);
NUVEX_SCRIPT_FIELD(Game::SideReportEntry, m_C);
NUVEX_SCRIPT_FIELD(Game::SideReportEntry, m_D);
NUVEX_SCRIPT_LIST(Game::SideReportEntry*);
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
