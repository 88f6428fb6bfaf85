#pragma once
// The play-state machine of one match: the current and the pending play
// state (1 to 36), and the two handler slots it drives: the play-mode slot
// (the mode object that runs the game logic of every state: enter, fixed
// step, exit) and the play-view slot (the HUD object of the same mode kind:
// enter, per frame, exit). A state requested without applyNow takes effect
// at the end of the next fixed step; a newer request replaces it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class MatchController;
class MatchPlayer;

// The base of the play-mode objects. Attach stores the controller in the
// class-wide slot that the play handlers read.
class PlayState : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;

    static MatchController* get_Controller() { return s_Controller; }
    static void set_Controller(MatchController* controller) { s_Controller = controller; }

    virtual bool Attach(MatchController* controller)
    {
        s_Controller = controller;
        return true;
    }
    virtual void Release() {}
    virtual int32_t GetKind() { return 12; }
    virtual float GetTimeScale(int32_t /*state*/) { return 1.0f; }
    virtual void EnterState(int32_t /*state*/) {}
    virtual void FixedUpdateState(int32_t /*state*/) {}
    virtual void ExitState(int32_t /*state*/) {}
};

// PlayFlowHandler (the base of every play mode) and PlayModeHandler live in
// PlayFlowHandler.h.
class PlayFlowHandler;
class PlayModeHandler;

// Listens to a view's state calls (a panel of the match HUD).
class IViewStateListener
{
public:
    virtual bool IsActive() = 0;
    virtual void OnEnterState(int32_t state) = 0;
    virtual void OnUpdateState(int32_t state) = 0;
    virtual void OnExitState(int32_t state) = 0;
};

// The listener list through which a view forwards its state calls.
class ViewEventRelay : public ScriptingObject
{
public:
    ScriptingListOf<ScriptingObject*>* m_Listeners;

    void Construct();
    void Add(ScriptingObject* listener);
    void Remove(ScriptingObject* listener);
    void Clear();
    // Every listener, active or not.
    void NotifyEnter(int32_t state);
    // Only the active listeners.
    void NotifyUpdate(int32_t state);
    void NotifyExit(int32_t state);
    bool Accept() { return true; }
    int32_t get_Count();
};

// A class beside the relay with nothing of its own.
class ViewEventMarker : public ScriptingObject
{
};

// The match HUD's object for one mode kind. A view forwards its state calls
// to its relay and clears the relay when released.
class PlayView : public ScriptingObject
{
public:
    ViewEventRelay* m_Relay;

    void Construct();
    virtual int32_t GetKind() { return 0; }
    virtual bool Initialize() { return true; }
    virtual void Release() { m_Relay->Clear(); }
    virtual void EnterState(int32_t state) { m_Relay->NotifyEnter(state); }
    virtual void UpdateState(int32_t state) { m_Relay->NotifyUpdate(state); }
    virtual void ExitState(int32_t state) { m_Relay->NotifyExit(state); }
    virtual void Activate(int32_t /*kind*/) {}
};

// Makes the view of a mode kind (null when it has none); installed by the
// match scene.
class PlayViewFactory : public ScriptingObject
{
public:
    virtual PlayView* Create(int32_t /*kind*/) { return nullptr; }
};

// An abstract base of play handlers with two integers; nothing of the match
// creates or calls it yet.
class PlayHandlerBase : public ScriptingObject
{
public:
    int32_t m_ValueA;
    int32_t m_ValueB;

    int32_t get_ValueA() { return m_ValueA; }
    void set_ValueA(int32_t value) { m_ValueA = value; }
    int32_t get_ValueB() { return m_ValueB; }
    void set_ValueB(int32_t value) { m_ValueB = value; }
    int32_t Query() { return QueryValue(); }
    void SwitchOn() { Switch(true); }
    void SwitchOff() { Switch(false); }

    // The default bodies: nothing, the empty text, 8, the empty text.
    virtual void Hook() {}
    virtual ScriptingStringPtr Label();
    virtual int32_t QueryValue() { return 8; }
    virtual ScriptingStringPtr Switch(bool on);
};

// The side callbacks of the controller take the player concerned.
class MatchControllerCallback : public ScriptingDelegate
{
public:
    void Invoke(MatchPlayer* player);
};

// A callback without arguments beside it.
class MatchControllerAction : public ScriptingDelegate
{
public:
    void Invoke() { InvokeEntries(); }
};

// An id with a callback, registered by the match actors.
class KeyedAction : public ScriptingObject
{
public:
    int32_t m_Id;
    MatchControllerAction* m_Action;

    using ScriptingObject::Construct;
    void Construct(int32_t id, MatchControllerAction* action);
    int32_t get_Id() { return m_Id; }
    void set_Id(int32_t value) { m_Id = value; }
    MatchControllerAction* get_Action() { return m_Action; }
    void set_Action(MatchControllerAction* value) { m_Action = value; }
    void Run();
};

class PlayModeSlot : public ScriptingObject
{
public:
    MatchController* m_Controller;
    PlayState* m_Mode;
    int32_t m_Kind;
    int32_t m_RequestedKind;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    MatchController* get_Controller() { return m_Controller; }
    PlayState* get_Mode() { return m_Mode; }
    void set_Mode(PlayState* value) { m_Mode = value; }
    int32_t get_Kind() { return m_Kind; }
    void set_Kind(int32_t value) { m_Kind = value; }
    int32_t get_RequestedKind() { return m_RequestedKind; }
    void set_RequestedKind(int32_t value) { m_RequestedKind = value; }

    int32_t GetKind();
    bool SetKind(int32_t kind, bool apply, int32_t state);
    void SyncRequestedKind();
    void EnsureMode();
    static PlayState* CreateMode(int32_t kind);
    void EnterState(int32_t state);
    void FixedUpdateState(int32_t state);
    void ExitState(int32_t state);
};

class PlayViewSlot : public ScriptingObject
{
public:
    PlayViewFactory* m_Factory;
    PlayView* m_View;

    PlayViewFactory* get_Factory() { return m_Factory; }
    void set_Factory(PlayViewFactory* value) { m_Factory = value; }
    PlayView* get_View() { return m_View; }
    void set_View(PlayView* value) { m_View = value; }

    bool Select(int32_t kind, bool force, int32_t state);
    PlayView* CreateView(int32_t kind);
    void EnterState(int32_t state);
    void UpdateState(int32_t state);
    void ExitState(int32_t state);
};

class PlayStateMachine : public ScriptingObject
{
public:
    MatchController* m_Controller;
    int32_t m_Current;
    int32_t m_Pending;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* value) { m_Controller = value; }
    int32_t get_Current() { return m_Current; }
    void set_Current(int32_t value) { m_Current = value; }
    int32_t get_Pending() { return m_Pending; }
    void set_Pending(int32_t value) { m_Pending = value; }

    virtual void ChangeState(int32_t state, bool applyNow);
    void Transition();
    virtual void Update();
    virtual void FixedUpdate();
};
}  // namespace Game
