#pragma once
// The least forms of the match actors, the ball, the running and defence
// groups, the play-resolution objects and the services the match controller
// builds in its set-up. Each holds the data the controller hands it and
// answers "nothing there" for decisions and motion; every hook is virtual,
// so that tests can put recording objects in their place through the
// controller's object factory (MatchObjectFactory). Their own subsystems
// fill the same classes.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;
class TeamInfo;
class PlayerAnimator;

// The animator wrapper of a player: the engine animator under it, or null.
class PlayerAnimator : public ScriptingObject
{
public:
    ScriptingObject* m_Animator;
    ScriptingObject* get_Animator() { return m_Animator; }
};

// The runtime player: its role code on the field (1 to 9 fielders, 10 the
// batter, 11 to 13 runners) and its animator wrapper (null without a model).
class MatchPlayer : public ScriptingObject
{
public:
    int32_t m_Position;
    int32_t m_PlayerId;
    PlayerAnimator* m_PlayerAnimator;

    int32_t get_Position() { return m_Position; }
    int32_t get_PlayerId() { return m_PlayerId; }
    PlayerAnimator* get_PlayerAnimator() { return m_PlayerAnimator; }
};

// The runtime team of one side.
class MatchTeam : public ScriptingObject
{
public:
    MatchController* m_Controller;
    TeamInfo* m_Info;
    MatchPlayer* m_CurrentBatter;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual void Init(TeamInfo* info) { m_Info = info; }
    virtual void Update() {}
    virtual MatchPlayer* GetCurrentBatter() { return m_CurrentBatter; }
    TeamInfo* get_Info() { return m_Info; }
};

class DefenseGroup : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
    MatchController* m_Controller;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual void Setup(bool /*quick*/) {}
    virtual void FixedHook() {}
    virtual void Dispose() {}
    virtual void Reposition(int32_t /*position*/, bool /*a*/, bool /*b*/, bool /*c*/, bool /*d*/) {}
};

class BaseRunningLogic : public ScriptingObject
{
public:
    MatchController* m_Controller;
    virtual void Setup(bool /*quick*/, MatchController* controller) { m_Controller = controller; }
    virtual void Update() {}
    virtual void Dispose() {}
    virtual void Decide(int32_t /*kind*/, bool /*flag*/) {}
};

class MatchBall : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual void Setup() {}
    virtual void Update() {}
    virtual void FixedStep(float /*step*/) {}
};

class FielderGroup : public ScriptingObject
{
public:
    MatchController* m_Controller;
    virtual void Bind(MatchController* controller) { m_Controller = controller; }
    virtual void Update() {}
};

class MatchEventDirector : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual void Update() {}
};

class StageEffects : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Outside quick play the stage holds the match until its objects are
    // ready: a start task of kind 4 on the run gate.
    virtual void Setup(bool quick);
    virtual void FixedUpdate() {}
};

class MatchActorLoader : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
    // Adds a start task of kind 1 to the run gate.
    virtual void Setup(bool flag);
    virtual void Dispose() {}
};

class MatchMarkers : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
};

class PopupLayerManager : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
};

class StadiumPresenter : public ScriptingObject
{
public:
    MatchActorLoader* m_Actors;
    using ScriptingObject::Construct;
    void Construct(MatchActorLoader* actors);
};

class CpuPlayDecider : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
};

class CpuSubstitutionChooser : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
};

class SubstitutionBook : public ScriptingObject
{
public:
    virtual void Clear() {}
};

class SprayChart : public ScriptingObject
{
};

// The zone geometry statics of the match actors.
class MatchGeometry : public ScriptingObject
{
public:
    static void RecomputeZone() {}
};

// The helpers of a guided play.
class SwingAid : public ScriptingObject
{
public:
    virtual void Reset() {}
};

class PitchAid : public ScriptingObject
{
public:
    int32_t m_Intent;
    void Construct();
    virtual void Reset() { m_Intent = 4; }
};

class AidC : public ScriptingObject
{
public:
    virtual void Reset() {}
};

class AidD : public ScriptingObject
{
};

class AidE : public ScriptingObject
{
};

// The gate that holds a match until its start tasks are done: it reports
// running once started and no start task is left; paused while the test
// or a later owner says so.
class MatchRunGate : public ScriptingObject
{
public:
    int32_t m_PendingTasks;
    bool m_Started;
    bool m_Paused;

    virtual void AddStartTask(int32_t /*kind*/) { ++m_PendingTasks; }
    virtual void Start() { m_Started = true; }
    virtual bool IsRunning() { return m_Started && m_PendingTasks == 0; }
    virtual bool IsPaused() { return m_Paused; }
    virtual void Stop() { m_Started = false; }
};

// The two static settings of a match start; the rules' third value goes to
// the first when a match starts.
class MatchStartSettings : public ScriptingObject
{
public:
    static inline int32_t s_RuleValue = 0;
    static inline int32_t s_Second = 0;
};

// The server-fed store's match record: the list the base running reads.
class ServerMatchRecord : public ScriptingObject
{
public:
    static inline ScriptingListOf<ScriptingObject*>* s_Matches = nullptr;
    static ScriptingListOf<ScriptingObject*>* get_Matches();
};

class MatchNetRelay : public ScriptingObject
{
public:
    MatchController* m_Controller;
};
}  // namespace Game
