#pragma once
// MatchSceneRoot: the root component of the match scene. It brings the game
// up when the scene is the first one loaded, opens the match screen, holds
// the match behind its start gate until the match may run, then steps the
// match once per frame and once per fixed step. A script exception of
// Start, Update or FixedUpdate is reported and the next frame runs.
//
// The start-up and tear-down steps that reach the bootstrap, the session
// client, the popups, the screens and the application state go through
// MatchSceneSteps, one seam of named steps that do nothing until their
// owners land (a test installs a recording one).
//
// MatchStartGate: the gate of the root: it starts the match with a run gate
// and, on the frame its run gate first reports running, begins play,
// disposes itself and clears the root's reference.
#include <cstdint>
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class MatchInfo;
class MatchController;
class MatchRunGate;
class MatchSceneRoot;
class PlayViewFactory;

class MatchSceneSteps : public ScriptingObject
{
public:
    virtual void RegisterSceneRoot(MatchSceneRoot* /*root*/) {}
    // -1 keeps the device awake.
    virtual void SetSleepTimeout(int32_t /*timeout*/) {}
    virtual ScriptingObject* BindScene(MatchSceneRoot* /*root*/) { return nullptr; }
    virtual bool IsBootstrapDone() { return true; }
    // The bootstrap's two preparation steps, the bootstrap itself, the scene
    // flow's root preparation and the session client's start.
    virtual void RunFirstSceneStartup() {}
    virtual void ResetPopups() {}
    // The three timing values of the game utilities (GameUtil's FactorA to
    // FactorC; the first two are also the contact resolution's distances).
    virtual void SetTimingValues(float first, float second, float third);
    virtual void ResetTouchHandler() {}
    virtual ScriptingObject* CreateSessionListener(MatchSceneRoot* /*root*/) { return nullptr; }
    virtual ScriptingObject* OpenMatchScreen(int32_t /*slot*/) { return nullptr; }
    // Closes the system dialog when it is showing; whether it was.
    virtual bool CloseShowingSystemDialog() { return false; }
    virtual void SendMatchSessionRequest(int32_t /*opcode*/, uint8_t /*a*/, uint8_t /*b*/) {}
    virtual void RegisterContextHandlers() {}
    virtual void SetCameraClearFlags(int32_t /*flags*/) {}
    virtual void SetInMatch(bool /*inMatch*/) {}
    virtual void SetLastTimeScale(float /*scale*/) {}
    // The last positive time scale remembered (1 until the application keeps it).
    virtual float GetLastTimeScale() { return 1.0f; }
    virtual void CloseScreen(ScriptingObject* /*screen*/) {}
    virtual void UnloadUnusedAssets() {}
    virtual void ReportException(ScriptingExceptionPtr /*exception*/) {}
    // The view factory made from the match screen.
    virtual PlayViewFactory* MakeViewFactory(ScriptingObject* /*screen*/) { return nullptr; }

    static inline MatchSceneSteps* s_Current = nullptr;
    static MatchSceneSteps* get_Current();
    static void set_Current(MatchSceneSteps* steps) { s_Current = steps; }
};

class MatchStartGate : public ScriptingObject
{
public:
    MatchSceneRoot* m_Root;
    MatchRunGate* m_RunGate;

    using ScriptingObject::Construct;
    void Construct(MatchSceneRoot* root);
    // Starts the current match (or a new default one) held by a run gate.
    virtual void Initialize();
    virtual void Update();
    virtual void Dispose();
};

class MatchSceneRoot : public NuvexEngine::CodeBehaviour
{
public:
    static constexpr int32_t kScreenSlot = 103;

    ScriptingObject* m_SessionListener;
    ScriptingObject* m_Screen;
    MatchStartGate* m_StartGate;
    ScriptingObject* m_SceneBinding;

    static MatchInfo* get_Info();
    static MatchController* get_Controller();

    void Start();
    void Initialize();
    void OnDestroy();
    void Teardown();
    void Update();
    void FixedUpdate();

    static ScriptingStringPtr LogValue(uint8_t value);
    static bool OnModeQuery();
    static bool AnswerTrue() { return true; }
    static ScriptingObject* PassThrough(ScriptingObject* value) { return value; }
    static ScriptingObject* get_Nothing() { return nullptr; }
};
}  // namespace Game
