#pragma once
// PlayerView: the view side of a match player: the animator wrapper
// (PlayerAnimator) of its model and the two stored hold points of its hands
// (where a held ball sits for hold kind 1 and for any other). Init binds the
// wrapper on first use; the engine animator under it stays absent until the
// model's animator lookup fills it, so every parameter write goes nowhere.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchPlayer;
class PlayerAnimator;

class PlayerView : public ScriptingObject
{
public:
    MatchPlayer* m_Owner;
    PlayerAnimator* m_Animator;
    NuvexEngine::Vector3 m_HoldPointA;
    NuvexEngine::Vector3 m_HoldPointB;

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* owner);

    MatchPlayer* get_Owner() { return m_Owner; }
    PlayerAnimator* get_Animator() { return m_Animator; }
    bool HasAnimator() { return m_Animator != nullptr; }
    NuvexEngine::Vector3 get_HoldPointA() { return m_HoldPointA; }
    NuvexEngine::Vector3 get_HoldPointB() { return m_HoldPointB; }

    // Binds the animator wrapper (made on the first call).
    virtual void Init();
    // Brings the animator up to date after the model is shown again.
    virtual void RefreshAnimator() {}
    // The animator's speed 0 (paused) and 1, each only while the animator
    // exists; the engine animator under the wrapper is not reached yet.
    virtual void Pause() {}
    virtual void Resume() {}
};
}  // namespace Game
