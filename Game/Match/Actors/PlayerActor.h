#pragma once
// PlayerActor: the on-field body of one match player. It holds the player's
// model object and the named parts inside it (body, feet, head, the two
// hand parts, the ground and pitcher markers, the accessory part and the
// three equipment objects), places the model in the world (onto the ground
// by a ray cast when asked), turns it, lays its parts out at fixed heights
// and makes the two extra objects every model carries.
//
// World coordinates: home plate at the origin, y up, +z toward centre
// field. The actor owns no engine object: they all live in the scene, and a
// destroyed one counts as missing (each operation that needs a missing part
// skips it). Main thread only. Every hook is virtual, so that tests can put
// recording actors in their place (MatchPlayerParts).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Component;
class GameObject;
class Transform;
}

namespace Game
{
class BodyTurner;
class FielderMotion;
class LookAtTarget;
class MatchPlayer;

// Where the actor gets the catalog's extra prefabs (slot 0 or 1): none
// until the match's appearance catalog installs its lookup; the catalog
// loads them only in its preset mode, so during a match they stay absent.
using PlayerExtraPrefabLookup = NuvexEngine::GameObject* (*)(int32_t slot);

class PlayerActor : public ScriptingObject
{
public:
    // The part names a model prefab carries (paths below the model root,
    // names below the body part).
    static constexpr const char* kBodyPath = "Body";
    static constexpr const char* kGroundMarkerPath = "GroundMarker";
    static constexpr const char* kPitcherMarkerPath = "PitcherMarker";
    static constexpr const char* kAccessoryPath = "Accessory";
    static constexpr const char* kEquipmentPath = "Equipment";
    static constexpr const char* kEquipmentNames[3] = {"Bat", "Glove", "Helmet"};
    static constexpr const char* kFeetName = "Feet";
    static constexpr const char* kHeadName = "Head";
    // By the player's hand: [0] for hand 0, [1] for hand 1.
    static constexpr const char* kHandANames[2] = {"Hand_R", "Hand_L"};
    static constexpr const char* kHandBNames[2] = {"Hand_L", "Hand_R"};
    // The marker heights and the side offset of equipment 1 and 2.
    static constexpr float kGroundMarkerHeight = 0.005f;
    static constexpr float kPitcherMarkerHeight = 0.9228525f;
    static constexpr float kSideEquipmentOffsetX = -0.7f;
    // The options that show the markers and the accessory part.
    static constexpr int32_t kMarkerOption = 8;
    static constexpr int32_t kAccessoryOption = 9;
    // The error line of a position that is not a finite point.
    static constexpr const char* kBadPositionMessage = "PlayerActor.SetWorldPosition: the position is not a finite point";

    MatchPlayer* m_Owner;
    NuvexEngine::GameObject* m_Model;
    BodyTurner* m_Turner;

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* owner);

    MatchPlayer* get_Player() { return m_Owner; }
    NuvexEngine::GameObject* get_GameObject() { return m_Model; }
    // A full bind of the model (BindModel(model, false)).
    virtual void BindModel(NuvexEngine::GameObject* model);
    // A missing model changes nothing. A full bind takes the model (named
    // by the player's position, activated), its point component (added
    // switched off when missing), switches its second component off, makes
    // the turner on the first bind, finds the named parts and hides the
    // equipment. Always: the markers by option 8 (the pitcher marker for
    // the pitcher, the ground marker for anyone else) and the accessory
    // part by option 9, then LayoutParts and CreateExtras. Needs a player.
    void BindModel(NuvexEngine::GameObject* model, bool visibilityOnly);
    // The body's turner: the actor's code starts its turns. Null before a
    // model is bound.
    BodyTurner* get_Turner() { return m_Turner; }
    // One frame of the running turn, for an actor of a player (the match
    // player's per-frame update passes whether the ball is in play; the
    // turn itself does not depend on it).
    virtual void StepRotation(bool ballInPlay);
    // Puts the body at a world point. With the ground cast, a ray from
    // (x, 100, z) 200 m down onto the ground layers moves the point to the
    // hit, and the height is at least 0.005; without it the point is used
    // as given. A point (or hit) that is not finite is logged and ignored.
    virtual void SetWorldPosition(NuvexEngine::Vector3 point, bool groundRayCast);
    // Where the body stands now: its model's position, the origin without
    // a model.
    virtual NuvexEngine::Vector3 GetWorldPosition();
    // Turns the body to look at the target held at the body's own height
    // (never tilting it); nothing without a model.
    virtual void FaceTowards(NuvexEngine::Vector3 target);
    // The same toward the ground point (x, z).
    void FaceTowards(float x, float z) { FaceTowards(NuvexEngine::Vector3(x, 0.0f, z)); }
    // The transform a caught or picked-up ball is parented to (the ball
    // anchor's); null without one.
    virtual ScriptingObject* get_CatchHand();
    // The feet part's world position (and the same at height 0); the
    // origin without a feet part.
    NuvexEngine::Vector3 GetFeetPoint();
    NuvexEngine::Vector3 GetFeetPointFlat();
    // The model shown or hidden; nothing without a model.
    virtual void SetActive(bool active);
    // Equipment object 0, 1 or 2 shown or hidden; other kinds and missing
    // objects change nothing.
    virtual void SetEquipmentActive(int32_t kind, bool active);
    virtual void HideHeldBall() {}
    // The fielder motion component of the body, or null; AddFielderMotion
    // adds one.
    virtual FielderMotion* GetFielderMotion() { return nullptr; }
    virtual FielderMotion* AddFielderMotion();
    // Back onto the model's horizontal position at height 0 (no ground ray
    // cast) with its rotation reset; nothing while the model is gone.
    virtual void ResetPlacement();

    // The ball anchor object and the two watch components (either may be
    // missing): the point component and the second component of the model.
    NuvexEngine::GameObject* m_BallAnchor;
    LookAtTarget* m_WatchComponentA;
    LookAtTarget* m_WatchComponentB;
    NuvexEngine::GameObject* get_BallAnchor() { return m_BallAnchor; }
    LookAtTarget* get_WatchComponentA() { return m_WatchComponentA; }
    LookAtTarget* get_WatchComponentB() { return m_WatchComponentB; }
    // The body's position with the height set to 0; the origin without a
    // model.
    virtual NuvexEngine::Vector3 GetGroundPosition();
    // Onto the ground under the feet point (a cast from (x, 20, z), 200 m
    // down, against the ground layers): 0.05 m below the hit; the height
    // stays without a hit. Nothing while the model is gone.
    virtual void SnapToGround();
    // The body onto the ground under its feet part (ground cast on), the
    // feet part back to the body's origin, then LayoutParts; nothing
    // without a feet part.
    void SnapToFeet();
    // The body to its body part's world position (ground cast on), the body
    // part back to the model's origin; nothing without a body part.
    void SnapToBody();
    // Markers, accessory and equipment under the feet point (layout flag
    // cleared first; nothing more without a feet part).
    void LayoutParts();
    // The two extra objects from the catalog's extra prefabs, under the
    // model and hidden; only while a match controller exists, and only
    // into an empty slot.
    void CreateExtras();
    void SetRotation(NuvexEngine::Quaternion rotation);
    void SetRotationEuler(float x, float y, float z);
    // The point component's look point, while it exists and is enabled.
    void SetPointTarget(float x, float y, float z);
    // One frame of the actor's timed effect; none runs yet.
    virtual void StepEffect() {}

    // The object at a path below the root, or null.
    static NuvexEngine::GameObject* FindChildObject(NuvexEngine::Transform* root, ScriptingStringPtr path);
    // The object at a path below the component's object, or null.
    static NuvexEngine::GameObject* NamedComponentObject(NuvexEngine::Component* component, ScriptingStringPtr name);

    // The named parts, set by a full bind.
    NuvexEngine::GameObject* m_Equipment0;
    NuvexEngine::GameObject* m_Equipment1;
    NuvexEngine::GameObject* m_Equipment2;
    NuvexEngine::GameObject* m_AccessoryPart;
    NuvexEngine::GameObject* m_BodyPart;
    NuvexEngine::GameObject* m_FeetPart;
    NuvexEngine::GameObject* m_HandPartA;
    NuvexEngine::GameObject* m_FeetPartCopy;
    NuvexEngine::GameObject* m_HeadPart;
    NuvexEngine::GameObject* m_HandPartB;
    NuvexEngine::GameObject* m_GroundMarker;
    NuvexEngine::GameObject* m_PitcherMarker;
    NuvexEngine::GameObject* m_Extra0;
    NuvexEngine::GameObject* m_Extra1;
    int32_t m_LayoutFlag;

    NuvexEngine::GameObject* get_Equipment(int32_t kind);
    NuvexEngine::GameObject* get_GroundMarker() { return m_GroundMarker; }
    NuvexEngine::GameObject* get_PitcherMarker() { return m_PitcherMarker; }
    NuvexEngine::GameObject* get_AccessoryPart() { return m_AccessoryPart; }
    NuvexEngine::GameObject* get_BodyPart() { return m_BodyPart; }
    NuvexEngine::GameObject* get_FeetPart() { return m_FeetPart; }
    NuvexEngine::GameObject* get_HeadPart() { return m_HeadPart; }
    NuvexEngine::GameObject* get_HandPartA() { return m_HandPartA; }
    NuvexEngine::GameObject* get_HandPartB() { return m_HandPartB; }
    NuvexEngine::GameObject* get_Extra0() { return m_Extra0; }
    NuvexEngine::GameObject* get_Extra1() { return m_Extra1; }
    int32_t get_LayoutFlag() { return m_LayoutFlag; }
    void set_LayoutFlag(int32_t value) { m_LayoutFlag = value; }

    static inline PlayerExtraPrefabLookup s_ExtraPrefabOf = nullptr;

private:
    void FindParts(NuvexEngine::Transform* root);
    void FindBodyParts();
    void ApplyVisibility();
    NuvexEngine::GameObject* MakeExtra(int32_t slot);
};
}  // namespace Game
