#pragma once
// The least forms of the objects a match player puts on its model, until
// their own parts of the match code fill them (each moves out into its own
// header then): the on-field actor, the outfit and the fielder motion.
// Each keeps what it is handed and answers "nothing there": no equipment,
// no fielder motion on the model, nothing dressed. Every hook is virtual,
// so that tests can put recording objects in their place (MatchPlayerParts).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class MatchPlayer;
class FielderMotion;

// The player's on-field body: its model object, placement, visibility and
// the three equipment objects (kinds 0 to 2).
class PlayerActor : public ScriptingObject
{
public:
    MatchPlayer* m_Owner;
    NuvexEngine::GameObject* m_Model;

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* owner);

    NuvexEngine::GameObject* get_GameObject() { return m_Model; }
    // Takes the model object as its body.
    virtual void BindModel(NuvexEngine::GameObject* model) { m_Model = model; }
    // Puts the body at a world point, on the ground found by a ray cast
    // when asked.
    virtual void SetWorldPosition(NuvexEngine::Vector3 /*point*/, bool /*groundRayCast*/) {}
    // Where the body stands now: its model's position, the origin without
    // a model.
    virtual NuvexEngine::Vector3 GetWorldPosition();
    virtual void SetActive(bool /*active*/) {}
    virtual void SetEquipmentActive(int32_t /*kind*/, bool /*active*/) {}
    virtual void HideHeldBall() {}
    // The fielder motion component of the body, or null; AddFielderMotion
    // adds one.
    virtual FielderMotion* GetFielderMotion() { return nullptr; }
    virtual FielderMotion* AddFielderMotion();
    // Back onto the model's horizontal position with the model at the
    // body's origin (nothing without a model transform).
    virtual void ResetPlacement() {}
};

// The part and kit visibility of the player's model.
class PlayerOutfit : public ScriptingObject
{
public:
    MatchPlayer* m_Owner;

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* owner);
    // Dresses the model in a kit (0: the kit of the player's side).
    virtual void Init(int32_t /*kitId*/) {}
};

// A fielder's movement on the field (the player's motion object): its two
// move speeds come from the player's abilities 8 and 9.
class FielderMotion : public ScriptingObject
{
public:
    MatchPlayer* m_Player;
    float m_RunSpeed;
    float m_ChargeSpeed;

    virtual void Init(MatchPlayer* player);
    // Clears the motion state (with the flag also the values kept across
    // plays); the motion's own state comes with its planner.
    virtual void Reset(bool /*all*/) {}
    // Fires a trigger through the player's view animator, without a reset
    // first; nothing while the player has no view or animator.
    virtual void SetTrigger(ScriptingStringPtr name);
};
}  // namespace Game
