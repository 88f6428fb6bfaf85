#pragma once
// PathMover: moves one object along a path curve over Duration seconds of
// frames while it keeps facing a target; at the end it starts again (Loop)
// or stays and keeps turning to the target every frame.
//
// PathPairMover: a camera dolly of two curves: each curve's own object
// rides its curve over the same Duration, and the viewer keeps facing the
// subject.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace NuvexEngine
{
class Component;
class GameObject;
}

namespace Game
{
class PathCurve;

class PathMover : public NuvexEngine::CodeBehaviour
{
public:
    NuvexEngine::GameObject* m_LookTarget;
    PathCurve* m_Path;
    NuvexEngine::Component* m_Moved;
    float m_Duration;
    bool m_Loop;
    bool m_PlayOnStart;
    float m_Elapsed;
    bool m_Playing;
    bool m_Ended;
    bool m_LevelLook;

    void Construct();
    void Start();
    void Play();
    void set_LevelLook(bool value) { m_LevelLook = value; }
    void Update();
};

class PathPairMover : public NuvexEngine::CodeBehaviour
{
public:
    PathCurve* m_Subject;
    PathCurve* m_Viewer;
    float m_Duration;
    bool m_Loop;
    bool m_PlayOnStart;
    float m_Elapsed;
    bool m_Playing;

    void Construct();
    void Start();
    // Plays on from the time reached.
    void Play() { m_Playing = true; }
    void Update();
};
}  // namespace Game
