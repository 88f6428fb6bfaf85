#pragma once
// Test support: a player model built in the ball's scene with the parts a
// model prefab carries (body with feet, head and both hands; the ground and
// pitcher markers, the accessory part, the equipment holder with its three
// objects), the game options held in a map, and a field cast that records
// its rays and answers a set hit.
#include <map>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/testing/ActorScene.h"
#include "Game/Match/Ball/FieldQuery.h"

namespace PlayerModelTesting
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using NuvexEngine::Vector3;

class OptionMap : public Game::IGameOptionsStore
{
public:
    std::map<int32_t, int32_t> values;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        auto it = values.find(option);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
};

struct CastRecord
{
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int32_t mask;
};

// The field cast: every ray recorded; a hit at `hitPoint` while `hits`.
struct GroundCast
{
    static GroundCast*& Current()
    {
        static GroundCast* s_Current = nullptr;
        return s_Current;
    }
    std::vector<CastRecord> casts;
    bool hits = false;
    Vector3 hitPoint = Vector3(0, 0, 0);

    void Install()
    {
        Current() = this;
        Game::FieldQuery::SetCast(&Cast);
    }
    ~GroundCast()
    {
        if (Current() == this)
        {
            Current() = nullptr;
            Game::FieldQuery::SetCast(nullptr);
        }
    }
    static bool Cast(const Vector3& origin, float, const Vector3& direction, float maxDistance, int32_t mask, Game::FieldHit& hit)
    {
        GroundCast* cast = Current();
        cast->casts.push_back(CastRecord{origin, direction, maxDistance, mask});
        if (!cast->hits)
            return false;
        hit.point = cast->hitPoint;
        return true;
    }
};

// The nodes of one model.
struct ModelNodes
{
    Node* root;
    Node* body;
    Node* feet;
    Node* head;
    Node* handL;
    Node* handR;
    Node* groundMarker;
    Node* pitcherMarker;
    Node* accessory;
    Node* holder;
    Node* equipment[3];
};

inline ModelNodes BuildModel(BallScene& scene, const char* name = "Prefab")
{
    ModelNodes m{};
    m.root = scene.NewObject(name);
    m.body = scene.NewObject(Game::PlayerActor::kBodyPath, m.root);
    m.feet = scene.NewObject(Game::PlayerActor::kFeetName, m.body);
    m.head = scene.NewObject(Game::PlayerActor::kHeadName, m.body);
    m.handL = scene.NewObject("Hand_L", m.body);
    m.handR = scene.NewObject("Hand_R", m.body);
    m.groundMarker = scene.NewObject(Game::PlayerActor::kGroundMarkerPath, m.root);
    m.pitcherMarker = scene.NewObject(Game::PlayerActor::kPitcherMarkerPath, m.root);
    m.accessory = scene.NewObject(Game::PlayerActor::kAccessoryPath, m.root);
    m.holder = scene.NewObject(Game::PlayerActor::kEquipmentPath, m.root);
    for (int i = 0; i < 3; ++i)
        m.equipment[i] = scene.NewObject(Game::PlayerActor::kEquipmentNames[i], m.holder);
    return m;
}
}  // namespace PlayerModelTesting
