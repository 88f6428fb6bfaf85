#include "Game/Season/AutoPlayController.h"
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GameDataUtil.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
AutoPlayHost g_AutoPlayDefaultHost;
AutoPlayHost* g_AutoPlayHost = nullptr;

void AutoPlayLog(const char* format, int32_t state)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(state);
    GameLog::InfoFormat(ScriptingStringNew(format), args);
}

SeasonState* AutoPlaySeason()
{
    DataHub* hub = DataHub::get_Instance();
    SeasonHolder* holder = hub != nullptr ? hub->get_Seasons() : nullptr;
    return holder != nullptr ? holder->get_Season() : nullptr;
}

AutoPlayController* AutoPlayOwner()
{
    return AutoPlayController::get_Instance();
}

AutoPlaySettings* AutoPlayOwnerSettings()
{
    return AutoPlayOwner()->m_Settings;
}

void AutoPlayRaiseSpeed()
{
    AutoPlayController::get_Host()->SetSpeed(AutoPlayOwnerSettings()->m_Speed);
}

void AutoPlayNormalSpeed()
{
    AutoPlayController::get_Host()->SetSpeed(1.0f);
}
}  // namespace

// ---- AutoPlaySettings ----

void AutoPlaySettings::Construct()
{
    ScriptingObject::Construct();
    m_MaxPhase = 1;
    m_GameMode = 3;
    m_ModeFlags = 0;
    m_RepeatLimit = 144;
    m_StopAtLimitOnResult = false;
    m_StepMilliseconds = 500;
    m_Speed = 3.0f;
    m_ResultDelaySeconds = 2.0f;
    m_RepeatDelaySeconds = 2.0f;
    m_WaitedOnce = true;
    m_SkipResultWait = true;
    m_StopOnConditionA = true;
    m_StopOnConditionB = true;
}

// ---- The default host ----

void AutoPlayHost::SetSpeed(float speed)
{
    NuvexEngine::Time::set_timeScale(speed);
}

bool AutoPlayHost::IsSeasonReady()
{
    SeasonState* season = AutoPlaySeason();
    return season != nullptr && season->get_Settings() != nullptr && season->get_UserTeamId() > 0;
}

bool AutoPlayHost::HasPendingGame()
{
    SeasonState* season = AutoPlaySeason();
    return season != nullptr && season->get_Settings() != nullptr && season->get_PendingPhase() > 0;
}

bool AutoPlayHost::SeasonAutoPlayTest()
{
    return IsSeasonReady() && HasPendingGame();
}

int32_t AutoPlayHost::GetSeasonPhase()
{
    SeasonState* season = AutoPlaySeason();
    return season != nullptr && season->get_Settings() != nullptr ? season->get_Phase() : 0;
}

void AutoPlayHost::SetSeasonStageB(int32_t value)
{
    DataHub* hub = DataHub::get_Instance();
    if (hub != nullptr && hub->get_Seasons() != nullptr)
        hub->get_Seasons()->SetSeasonStageB(value);
}

bool AutoPlayHost::HasSecondFlag()
{
    SeasonState* season = AutoPlaySeason();
    return season != nullptr && season->get_FlowFlagB();
}

int32_t AutoPlayHost::GetGameKey()
{
    SeasonState* season = AutoPlaySeason();
    return season != nullptr && season->get_NextMatch() != nullptr ? season->get_NextEntryKey() : 0;
}

void AutoPlayHost::SetNextMatchMode(int32_t mode, int32_t kind)
{
    SeasonState* season = AutoPlaySeason();
    MatchInfo* match = season != nullptr ? season->get_NextMatch() : nullptr;
    if (match == nullptr)
        return;
    match->set_Mode(mode);
    match->set_KindValue(kind);
}

void AutoPlayHost::GetNextMatchTeams(int32_t& teamA, int32_t& teamB)
{
    SeasonState* season = AutoPlaySeason();
    MatchInfo* match = season != nullptr ? season->get_NextMatch() : nullptr;
    teamA = match != nullptr ? match->get_Side0TeamId() : 0;
    teamB = match != nullptr ? match->get_Side1TeamId() : 0;
}

bool AutoPlayHost::FindItem(int32_t category, int32_t& uid, int32_t& count)
{
    InventorySlot* slot = Inventory::get_Instance()->FindByCategory(category);
    uid = slot != nullptr ? slot->get_Uid() : 0;
    count = slot != nullptr ? slot->get_Count() : 0;
    return slot != nullptr;
}

// ---- The states ----

void AutoPlayStep::Construct(int32_t stateId)
{
    ScriptingObject::Construct();
    m_StateId = stateId;
    m_DelayTimer = ScriptNew<ExpireTimer>();
}

void AutoPlayStep::OnEnter()
{
    AutoPlayLog("Auto-play enters state {0}", m_StateId);
    AutoPlayController* owner = AutoPlayOwner();
    AutoPlaySettings* settings = owner->m_Settings;
    AutoPlayHost* host = AutoPlayController::get_Host();
    switch (m_StateId)
    {
    case 1:
        if (host->IsSeasonReady())
        {
            owner->ChangeTo(2);
        }
        else
        {
            owner->Notify(1, LocalizedText::Get(AutoPlayController::kSeasonNotReadyText));
            owner->Stop();
        }
        break;
    case 2:
        if (host->SeasonAutoPlayTest())
            owner->CountGame();
        if (owner->StopConditions())
            owner->Stop();
        break;
    case 4:
        AutoPlayRaiseSpeed();
        host->SetSeasonStageB(0);
        break;
    case 6:
        AutoPlayRaiseSpeed();
        if (owner->StopConditions())
            owner->Stop();
        break;
    case 7:
        AutoPlayRaiseSpeed();
        if (!AutoPlayController::IsScreen(AutoPlayController::kMatchScreen))
            owner->ChangeTo(8);
        settings->m_WaitedOnce = !(host->ResultScreenWaits() && settings->m_ResultDelaySeconds != 0.0f);
        m_DelayTimer->StartFloat(settings->m_ResultDelaySeconds);
        break;
    case 8:
        if (host->HasPendingGame())
            host->ShowPending();
        break;
    default:
        break;
    }
}

void AutoPlayStep::OnUpdate()
{
    AutoPlayController* owner = AutoPlayOwner();
    AutoPlaySettings* settings = owner->m_Settings;
    switch (m_StateId)
    {
    case 2:
        if (AutoPlayController::IsScreen(AutoPlayController::kSeasonScreen))
            owner->ChangeTo(owner->NextStepAfterGame());
        break;
    case 3:
        if (AutoPlayController::IsScreen(AutoPlayController::kSeasonScreen))
        {
            const int32_t next = owner->CheckItem();
            if (next == 0)
                owner->Stop();
            else
                owner->ChangeTo(next);
        }
        break;
    case 4:
        if (AutoPlayController::IsScreen(AutoPlayController::kSeasonScreen))
        {
            owner->StartNextGame();
            owner->ChangeTo(5);
        }
        break;
    case 5:
        if (AutoPlayController::IsScreen(AutoPlayController::kMatchScreen))
            owner->ChangeTo(6);
        break;
    case 6:
        if (AutoPlayController::IsScreen(AutoPlayController::kMatchScreen))
            owner->ChangeTo(settings->m_SkipResultWait ? 8 : 7);
        break;
    case 7:
        if (!m_DelayTimer->IsExpired())
            break;
        if (settings->m_WaitedOnce)
        {
            owner->ChangeTo(8);
        }
        else
        {
            settings->m_WaitedOnce = true;
            m_DelayTimer->StartFloat(settings->m_RepeatDelaySeconds);
            AutoPlayController::get_Host()->ResultScreenRepeat();
        }
        break;
    case 8:
        if (AutoPlayController::IsScreen(AutoPlayController::kSeasonScreen))
            owner->ChangeTo(2);
        if (AutoPlayController::IsScreen(AutoPlayController::kStopScreenA) || AutoPlayController::IsScreen(AutoPlayController::kStopScreenB))
        {
            owner->Notify(8, LocalizedText::Get(AutoPlayController::kStoppedByScreenText));
            owner->Stop();
        }
        break;
    default:
        break;
    }
}

void AutoPlayStep::OnExit()
{
    if (m_StateId == 4 || m_StateId == 6 || m_StateId == 7)
        AutoPlayNormalSpeed();
    AutoPlayLog("Auto-play leaves state {0}", m_StateId);
}

// ---- The controller ----

void AutoPlayController::Construct()
{
    Singleton<AutoPlayController>::Construct();
    m_Settings = ScriptNew<AutoPlaySettings>();
    m_Listener = nullptr;
    m_StepTimer = ScriptNew<ExpireTimer>();
    m_GamesPlayed = 0;
    m_Machine = ScriptNew<EnumStateMachine<AutoPlayStepId>>();
    m_Machine->Construct(nullptr);
    for (int32_t id = 1; id <= 8; ++id)
    {
        AutoPlayStep* step = ScriptNew<AutoPlayStep>();
        step->Construct(id);
        m_Machine->AddState(static_cast<AutoPlayStepId>(id), step);
    }
}

AutoPlayHost* AutoPlayController::get_Host()
{
    return g_AutoPlayHost != nullptr ? g_AutoPlayHost : &g_AutoPlayDefaultHost;
}

void AutoPlayController::set_Host(AutoPlayHost* host)
{
    g_AutoPlayHost = host;
}

int32_t AutoPlayController::GetState()
{
    return static_cast<int32_t>(m_Machine->get_CurrentKey());
}

int64_t AutoPlayController::GetStepTicks()
{
    return m_Settings->m_StepMilliseconds * 10000;
}

void AutoPlayController::RestartStepTimer()
{
    m_StepTimer->StartSpan(ScriptingTimeSpan{GetStepTicks()});
}

void AutoPlayController::Begin(AutoPlaySettings* settings, IAutoPlayListener* listener)
{
    s_AutoPlayRunning = true;
    if (settings != nullptr)
        m_Settings = settings;
    RestartStepTimer();
    m_Listener = listener;
    m_GamesPlayed = 0;
    if (m_Listener != nullptr)
        m_Listener->OnBegin(m_Settings->m_RepeatLimit, this);
    ChangeTo(1);
}

void AutoPlayController::ChangeTo(int32_t state)
{
    if (m_Machine->ChangeState(static_cast<AutoPlayStepId>(state), false))
        RestartStepTimer();
}

void AutoPlayController::Stop()
{
    s_AutoPlayRunning = false;
    m_Machine->ChangeState(AutoPlayStepId::Stopped, false);
    if (m_Listener != nullptr)
        m_Listener->OnEnd();
}

void AutoPlayController::CountGame()
{
    ++m_GamesPlayed;
    if (m_Listener != nullptr)
        m_Listener->OnProgress(m_GamesPlayed, m_Settings->m_RepeatLimit);
}

void AutoPlayController::Notify(int32_t state, ScriptingStringPtr text)
{
    if (m_Listener != nullptr)
        m_Listener->OnMessage(state, text);
}

void AutoPlayController::Abort()
{
    Notify(GetState(), LocalizedText::Get(kAbortText));
    Stop();
}

void AutoPlayController::Update()
{
    const int32_t state = GetState();
    if (state == 0)
        return;
    if (!m_StepTimer->IsExpired() && !IsFrameState(state))
        return;
    m_Machine->Update();
    RestartStepTimer();
}

bool AutoPlayController::StopConditions()
{
    AutoPlayHost* host = get_Host();
    const int32_t state = GetState();
    if (m_Settings->m_StopOnConditionA && host->SeasonStopA())
    {
        Notify(state, ScriptingStringNew(kStopTextA));
        return true;
    }
    if (m_Settings->m_StopOnConditionB && host->SeasonStopB())
    {
        Notify(state, ScriptingStringNew(kStopTextB));
        return true;
    }
    if (m_Settings->m_MaxPhase < host->GetSeasonPhase())
    {
        Notify(state, ScriptingStringNew(kStopTextPhase));
        return true;
    }
    if (m_Settings->m_RepeatLimit < m_GamesPlayed)
    {
        Notify(state, ScriptingStringNew(kStopTextLimit));
        return true;
    }
    if (m_Settings->m_StopAtLimitOnResult && m_Settings->m_RepeatLimit == m_GamesPlayed && IsScreen(kMatchScreen))
    {
        Notify(state, LocalizedText::Get(kLimitOnResultText));
        return true;
    }
    return false;
}

int32_t AutoPlayController::CheckItem()
{
    if (!m_Settings->NeedsItem())
        return 4;
    int32_t uid = 0;
    int32_t count = 0;
    if (get_Host()->FindItem(AutoPlaySettings::kItemCategory, uid, count) && count > 0)
        return 4;
    Notify(GetState(), LocalizedText::Get(kNoItemText));
    return 0;
}

int32_t AutoPlayController::NextStepAfterGame()
{
    AutoPlayHost* host = get_Host();
    if (host->SeasonAutoPlayTest())
    {
        if (host->HasPendingGame())
            return 3;
        host->SetSeasonStageB(2);
        host->OpenScreen(kSummaryScreen);
        return 8;
    }
    host->DefaultAction();
    return 5;
}

void AutoPlayController::StartNextGame()
{
    AutoPlayHost* host = get_Host();
    const int32_t mode = m_Settings->m_GameMode;
    host->SetNextMatchMode(mode, GameDataUtil::RemapKind(mode));
    int32_t itemUid = 0;
    if (m_Settings->NeedsItem())
    {
        int32_t count = 0;
        if (!host->FindItem(AutoPlaySettings::kItemCategory, itemUid, count))
        {
            itemUid = 0;
            Notify(GetState(), LocalizedText::Get(kNoItemText));
        }
    }
    const bool withTeams = !host->HasSecondFlag();
    int32_t teamA = 0;
    int32_t teamB = 0;
    if (withTeams)
        host->GetNextMatchTeams(teamA, teamB);
    host->StartGame(mode, host->GetGameKey(), itemUid, withTeams, teamA, teamB);
}

bool AutoPlayController::IsFrameState(int32_t state)
{
    return state == 1 || state == 2 || state == 3 || state == 5 || state == 6;
}

bool AutoPlayController::IsScreen(int32_t id)
{
    const int32_t top = get_Host()->GetTopScreen();
    return top >= 0 && top == id;
}

bool AutoPlayController::OpenScreen(int32_t id)
{
    if (IsScreen(id))
        return false;
    get_Host()->OpenScreen(id);
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::AutoPlayStepId, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AutoPlayStepId");
NUVEX_GAME_ENUM_STATE_MACHINE(Game::AutoPlayStepId);
NUVEX_GAME_SINGLETON(Game::AutoPlayController);
NUVEX_SCRIPT_CLASS(Game::AutoPlaySettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AutoPlaySettings");
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_MaxPhase, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_GameMode, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_ModeFlags, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_RepeatLimit, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_StopAtLimitOnResult, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_StepMilliseconds, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_Speed, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_ResultDelaySeconds, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_RepeatDelaySeconds, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_WaitedOnce, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_SkipResultWait, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_StopOnConditionA, kScriptingFieldPublic);
NUVEX_SCRIPT_FIELD(Game::AutoPlaySettings, m_StopOnConditionB, kScriptingFieldPublic);
NUVEX_SCRIPT_CLASS(Game::AutoPlayStep, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AutoPlayStep");
NUVEX_SCRIPT_IMPLEMENTS(Game::AutoPlayStep, Game::IEnumState);
NUVEX_SCRIPT_FIELD(Game::AutoPlayStep, m_StateId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AutoPlayStep, m_DelayTimer, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AutoPlayStep, OnEnter);
NUVEX_SCRIPT_METHOD(Game::AutoPlayStep, OnUpdate);
NUVEX_SCRIPT_METHOD(Game::AutoPlayStep, OnExit);
NUVEX_SCRIPT_CLASS(Game::AutoPlayController, Game::Singleton<Game::AutoPlayController>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AutoPlayController");
NUVEX_SCRIPT_FIELD(Game::AutoPlayController, m_Machine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AutoPlayController, m_Settings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AutoPlayController, m_StepTimer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AutoPlayController, m_GamesPlayed, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::AutoPlayController, s_AutoPlayRunning, kScriptingFieldPublic);
NUVEX_SCRIPT_METHOD(Game::AutoPlayController, Stop);
NUVEX_SCRIPT_METHOD(Game::AutoPlayController, Abort);
NUVEX_SCRIPT_METHOD(Game::AutoPlayController, Update);
NUVEX_SCRIPT_METHOD(Game::AutoPlayController, GetState);
NUVEX_SCRIPT_METHOD(Game::AutoPlayController, IsRunning);
