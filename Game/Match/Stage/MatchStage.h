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
    virtual void PlayCue(int32_t /*cue*/) {}
    virtual void PlayClip(int32_t /*clip*/) {}
    virtual void StopClips(float /*fadeTime*/) {}
    virtual bool IsClipPlaying() { return false; }
    virtual void StopCue(int32_t /*cue*/) {}
    virtual void PauseAll() {}
    virtual void ResumeAll() {}
};

class CameraClipSet : public ScriptingObject
{
public:
    ScriptingObject* m_Shots;
    // The current shot's second flag (the catcher reacts to calls under it).
    bool m_ShotFlagB;
};

class MatchCameraDirector : public ScriptingObject
{
public:
    // The first and last views of the three selectable view cycles.
    static constexpr int32_t kViewAFirst = 97;
    static constexpr int32_t kViewALast = 107;
    static constexpr int32_t kViewBFirst = 19;
    static constexpr int32_t kViewBLast = 21;
    static constexpr int32_t kViewCFirst = 22;
    static constexpr int32_t kViewCLast = 25;

    MatchController* m_Controller;
    ScriptingObject* m_CameraObject;
    ScriptingObject* m_Target;
    CameraClipSet* m_ClipSet;
    int32_t m_ViewA;
    int32_t m_ViewB;
    int32_t m_ViewC;
    bool m_SmoothLook;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // The view cycles: a view outside its cycle goes back to the cycle's
    // first view, then the view is shown (SetView).
    void ApplyViewA();
    void ApplyViewB(bool mirror);
    void ApplyViewC(bool mirror, int32_t view);
    // Shows a numbered view; the shots come with the camera's own code.
    virtual void SetView(int32_t /*view*/, bool /*mirror*/) {}
    virtual void SetMode(bool /*follow*/) {}
    virtual void SelectBatterView(bool /*mirror*/, bool /*animate*/, int32_t /*situation*/) {}
    // Points the camera at its target at once.
    virtual void AimAtTarget() {}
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
    // The length in seconds of the line now playing.
    float m_LineLength;

    void Construct();
    virtual void Update() {}
    // Plays a line with a value.
    virtual void Play(int32_t /*line*/, int32_t /*extra*/, int32_t /*value*/) {}
};
}  // namespace Game
