#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/AutoPlayState.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/Mode1PlayState.h"
#include "Game/Match/Control/Mode3PlayState.h"
#include "Game/Match/Control/OnlinePlayState.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// Entering this state applies a mode kind requested earlier; leaving the
// play result brings the mode object and the view into line with the kind.
constexpr int32_t kPlayStateHalfEnd = 31;
constexpr int32_t kPlayStatePlayResult = 28;

IViewStateListener* PlayStateListenerOf(ScriptingObject* listener)
{
    return dynamic_cast<IViewStateListener*>(listener);
}
}  // namespace

void MatchControllerCallback::Invoke(MatchPlayer* player)
{
    InvokeEntries(player);
}

void ViewEventRelay::Construct()
{
    ScriptingObject::Construct();
    m_Listeners = ScriptListNew<ScriptingObject*>(0);
}

void ViewEventRelay::Add(ScriptingObject* listener)
{
    if (listener != nullptr)
        ScriptListAdd(m_Listeners, listener);
}

void ViewEventRelay::Remove(ScriptingObject* listener)
{
    if (listener != nullptr)
        ScriptListRemove(m_Listeners, listener);
}

void ViewEventRelay::Clear()
{
    ScriptListClear(m_Listeners);
}

int32_t ViewEventRelay::get_Count()
{
    return m_Listeners->m_Size;
}

void ViewEventRelay::NotifyEnter(int32_t state)
{
    for (int32_t i = 0; i < m_Listeners->m_Size; ++i)
        ScriptNotNull(PlayStateListenerOf(ScriptListGet(m_Listeners, i)))->OnEnterState(state);
}

void ViewEventRelay::NotifyUpdate(int32_t state)
{
    for (int32_t i = 0; i < m_Listeners->m_Size; ++i)
    {
        IViewStateListener* listener = ScriptNotNull(PlayStateListenerOf(ScriptListGet(m_Listeners, i)));
        if (listener->IsActive())
            listener->OnUpdateState(state);
    }
}

void ViewEventRelay::NotifyExit(int32_t state)
{
    for (int32_t i = 0; i < m_Listeners->m_Size; ++i)
    {
        IViewStateListener* listener = ScriptNotNull(PlayStateListenerOf(ScriptListGet(m_Listeners, i)));
        if (listener->IsActive())
            listener->OnExitState(state);
    }
}

void PlayView::Construct()
{
    ScriptingObject::Construct();
    m_Relay = ScriptNew<ViewEventRelay>();
}

ScriptingStringPtr PlayHandlerBase::Label()
{
    return ScriptingStringNew("");
}

ScriptingStringPtr PlayHandlerBase::Switch(bool /*on*/)
{
    return ScriptingStringNew("");
}

void KeyedAction::Construct(int32_t id, MatchControllerAction* action)
{
    ScriptingObject::Construct();
    m_Id = id;
    m_Action = action;
}

void KeyedAction::Run()
{
    if (m_Action != nullptr)
        m_Action->Invoke();
}

void PlayModeSlot::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

int32_t PlayModeSlot::GetKind()
{
    return m_Mode != nullptr ? m_Mode->GetKind() : 12;
}

bool PlayModeSlot::SetKind(int32_t kind, bool apply, int32_t state)
{
    m_Kind = kind;
    m_RequestedKind = kind;
    if (apply)
    {
        EnsureMode();
        if (m_Mode != nullptr)
            m_Mode->EnterState(state);
    }
    return true;
}

void PlayModeSlot::SyncRequestedKind()
{
    if (m_RequestedKind != 0 && (m_Mode == nullptr || m_Mode->GetKind() != m_RequestedKind))
        m_Kind = m_RequestedKind;
}

void PlayModeSlot::EnsureMode()
{
    if (m_Mode != nullptr && m_Mode->GetKind() == m_Kind)
        return;
    if (m_Kind == 0)
        return;
    PlayState* created = CreateMode(m_Kind);
    if (created == nullptr)
        return;
    if (m_Mode != nullptr)
        m_Mode->Release();
    m_Mode = created;
    created->Attach(m_Controller);
    ScriptNotNull(ScriptNotNull(m_Controller)->m_Helpers)->Deactivate();
    MatchContext::ConfigureSituationCallbacks();
}

PlayState* PlayModeSlot::CreateMode(int32_t kind)
{
    switch (kind)
    {
        case 1: return ScriptNew<Mode1PlayState>();
        case 2: return ScriptNew<Mode2PlayState>();
        // Kind 3 is the engine-driven play, which starts as the automatic
        // play of kind 6 does (both sides played by the game).
        case 3: return ScriptNew<Mode3PlayState>();
        case 4: return ScriptNew<OnlinePlayState>();
        case 5: return ScriptNew<OnlineAutoPlayState>();
        case 6: return ScriptNew<FixedSpeedAutoPlayState>();
        case 7: return ScriptNew<Mode7PlayState>();
        case 9: return ScriptNew<Mode9PlayState>();
        case 11: return ScriptNew<Mode11PlayState>();
        default:
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
            (*args)[0] = ScriptBox(kind);
            GameLog::ErrorFormat(ScriptingStringNew("No play mode for kind {0}"), args);
            return nullptr;
        }
    }
}

void PlayModeSlot::EnterState(int32_t state)
{
    if (m_Mode != nullptr)
        m_Mode->EnterState(state);
}

void PlayModeSlot::FixedUpdateState(int32_t state)
{
    if (m_Mode != nullptr)
        m_Mode->FixedUpdateState(state);
}

void PlayModeSlot::ExitState(int32_t state)
{
    if (m_Mode != nullptr)
        m_Mode->ExitState(state);
}

bool PlayViewSlot::Select(int32_t kind, bool force, int32_t state)
{
    if (m_View != nullptr)
    {
        if (m_View->GetKind() == kind || !force)
            return false;
        m_View->Release();
        m_View = nullptr;
    }
    if (m_Factory == nullptr)
        return false;
    m_View = m_Factory->Create(kind);
    if (m_View == nullptr)
        return false;
    if (!m_View->Initialize())
        return false;
    m_View->Activate(m_View->GetKind());
    if (force)
        m_View->EnterState(state);
    return true;
}

PlayView* PlayViewSlot::CreateView(int32_t kind)
{
    return m_Factory != nullptr ? m_Factory->Create(kind) : nullptr;
}

void PlayViewSlot::EnterState(int32_t state)
{
    if (m_View != nullptr)
        m_View->EnterState(state);
}

void PlayViewSlot::UpdateState(int32_t state)
{
    if (m_View != nullptr)
        m_View->UpdateState(state);
}

void PlayViewSlot::ExitState(int32_t state)
{
    if (m_View != nullptr)
        m_View->ExitState(state);
}

void PlayStateMachine::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_Current = 0;
    m_Pending = 0;
}

void PlayStateMachine::ChangeState(int32_t state, bool applyNow)
{
    // A request not yet applied is simply replaced.
    m_Pending = state;
    if (applyNow)
        Transition();
}

void PlayStateMachine::Transition()
{
    if (m_Pending == 0)
        return;
    MatchController* controller = ScriptNotNull(m_Controller);
    PlayModeSlot* modes = ScriptNotNull(controller->m_ModeSlot);
    PlayViewSlot* views = ScriptNotNull(controller->m_ViewSlot);
    if (m_Pending != m_Current)
    {
        const int32_t old = m_Current;
        modes->ExitState(old);
        views->ExitState(old);
        if (m_Pending == kPlayStateHalfEnd)
            modes->SyncRequestedKind();
        if (old == kPlayStatePlayResult)
        {
            modes->EnsureMode();
            views->Select(modes->m_Kind, true, m_Pending);
        }
        m_Current = m_Pending;
    }
    m_Pending = 0;
    modes->EnterState(m_Current);
    views->EnterState(m_Current);
}

void PlayStateMachine::Update()
{
    ScriptNotNull(ScriptNotNull(m_Controller)->m_ViewSlot)->UpdateState(m_Current);
}

void PlayStateMachine::FixedUpdate()
{
    ScriptNotNull(ScriptNotNull(m_Controller)->m_ModeSlot)->FixedUpdateState(m_Current);
    Transition();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayState");
NUVEX_SCRIPT_STATIC_FIELD(Game::PlayState, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, Attach);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, Release);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, GetKind);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, GetTimeScale);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, EnterState);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, FixedUpdateState);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayState, ExitState);
NUVEX_SCRIPT_CLASS(Game::ViewEventRelay, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ViewEventRelay");
NUVEX_SCRIPT_FIELD(Game::ViewEventRelay, m_Listeners);
NUVEX_SCRIPT_METHOD(Game::ViewEventRelay, Add);
NUVEX_SCRIPT_METHOD(Game::ViewEventRelay, Remove);
NUVEX_SCRIPT_METHOD(Game::ViewEventRelay, Clear);
NUVEX_SCRIPT_METHOD(Game::ViewEventRelay, NotifyEnter);
NUVEX_SCRIPT_METHOD(Game::ViewEventRelay, NotifyUpdate);
NUVEX_SCRIPT_METHOD(Game::ViewEventRelay, NotifyExit);
NUVEX_SCRIPT_CLASS(Game::ViewEventMarker, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ViewEventMarker");
NUVEX_SCRIPT_CLASS(Game::PlayView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayView");
NUVEX_SCRIPT_FIELD(Game::PlayView, m_Relay);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, GetKind);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, Initialize);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, Release);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, EnterState);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, UpdateState);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, ExitState);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayView, Activate);
NUVEX_SCRIPT_CLASS(Game::PlayViewFactory, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayViewFactory");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayViewFactory, Create);
NUVEX_SCRIPT_CLASS(Game::PlayHandlerBase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayHandlerBase", kScriptingClassAbstract);
NUVEX_SCRIPT_FIELD(Game::PlayHandlerBase, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::PlayHandlerBase, m_ValueB);
NUVEX_SCRIPT_CLASS(Game::MatchControllerCallback, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchControllerCallback", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::MatchControllerCallback, Invoke);
NUVEX_SCRIPT_CLASS(Game::MatchControllerAction, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchControllerAction", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::MatchControllerAction, Invoke);
NUVEX_SCRIPT_CLASS(Game::KeyedAction, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedAction");
NUVEX_SCRIPT_FIELD(Game::KeyedAction, m_Id);
NUVEX_SCRIPT_FIELD(Game::KeyedAction, m_Action);
NUVEX_SCRIPT_METHOD(Game::KeyedAction, Run);
NUVEX_SCRIPT_CLASS(Game::PlayModeSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayModeSlot");
NUVEX_SCRIPT_FIELD(Game::PlayModeSlot, m_Controller);
NUVEX_SCRIPT_FIELD(Game::PlayModeSlot, m_Mode);
NUVEX_SCRIPT_FIELD(Game::PlayModeSlot, m_Kind);
NUVEX_SCRIPT_FIELD(Game::PlayModeSlot, m_RequestedKind);
NUVEX_SCRIPT_METHOD(Game::PlayModeSlot, CreateMode);
NUVEX_SCRIPT_CLASS(Game::PlayViewSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayViewSlot");
NUVEX_SCRIPT_FIELD(Game::PlayViewSlot, m_Factory);
NUVEX_SCRIPT_FIELD(Game::PlayViewSlot, m_View);
NUVEX_SCRIPT_METHOD(Game::PlayViewSlot, Select);
NUVEX_SCRIPT_CLASS(Game::PlayStateMachine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayStateMachine");
NUVEX_SCRIPT_FIELD(Game::PlayStateMachine, m_Controller);
NUVEX_SCRIPT_FIELD(Game::PlayStateMachine, m_Current);
NUVEX_SCRIPT_FIELD(Game::PlayStateMachine, m_Pending);
NUVEX_SCRIPT_METHOD(Game::PlayStateMachine, Transition);
