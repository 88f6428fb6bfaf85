#pragma once
// The presentation objects of a match as the controller builds, steps and
// releases them: audio, the camera director with its clip set, and the
// announcer. Their cues, shots and lines come with their own parts of the
// match code; here they hold what the controller gives them and their hooks
// do nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;

class MatchAudio : public ScriptingObject
{
public:
    virtual bool Initialize() { return true; }
    virtual void Update() {}
    virtual void ClearGroups() {}
};

class CameraClipSet : public ScriptingObject
{
public:
    ScriptingObject* m_Shots;
};

class MatchCameraDirector : public ScriptingObject
{
public:
    MatchController* m_Controller;
    ScriptingObject* m_CameraObject;
    ScriptingObject* m_Target;
    CameraClipSet* m_ClipSet;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual bool Initialize() { return true; }
    virtual void Update() {}
    virtual void FixedUpdate() {}
};

class MatchAnnouncer : public ScriptingObject
{
public:
    float m_ValueA;
    float m_ValueB;
    int32_t m_Line;

    void Construct();
    virtual void Update() {}
};
}  // namespace Game
