// The registration records of the linked engine modules: which component
// classes require which. A class that no module registers in this build keeps
// an unregistered record, and the component rules skip its pairs.
#include <mutex>
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Interfaces/ModuleRegistry.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

#define REQUIRES(T, R) {&TypeContainer<T>::rtti, &TypeContainer<R>::rtti}

namespace
{
const ComponentRequirementPair kCorePairs[] = {
    REQUIRES(BillboardRenderer, Transform), REQUIRES(Camera, Transform),        REQUIRES(Light, Transform),
    REQUIRES(TrailRenderer, Transform),     REQUIRES(LineRenderer, Transform),  REQUIRES(Renderer, Transform),
    REQUIRES(MeshFilter, Transform),        REQUIRES(Halo, Transform),          REQUIRES(SkinnedMeshRenderer, Transform),
    REQUIRES(MeshRenderer, Transform),      REQUIRES(SpriteRenderer, Transform), REQUIRES(SortingGroup, Transform),
    REQUIRES(GUIElement, Transform),        REQUIRES(GUITexture, Transform),    REQUIRES(FlareLayer, Camera),
    REQUIRES(GUILayer, Camera),             REQUIRES(StreamingController, Camera), REQUIRES(GUIText, Transform),
};

const ComponentRequirementPair kPhysicsPairs[] = {
    REQUIRES(Rigidbody, Transform),          REQUIRES(Collider, Transform),        REQUIRES(CharacterController, Transform),
    REQUIRES(MeshCollider, Transform),       REQUIRES(CapsuleCollider, Transform), REQUIRES(BoxCollider, Transform),
    REQUIRES(SphereCollider, Transform),     REQUIRES(WheelCollider, Transform),   REQUIRES(ConstantForce, Rigidbody),
    REQUIRES(Joint, Rigidbody),              REQUIRES(HingeJoint, Rigidbody),      REQUIRES(SpringJoint, Rigidbody),
    REQUIRES(FixedJoint, Rigidbody),         REQUIRES(CharacterJoint, Rigidbody),  REQUIRES(ConfigurableJoint, Rigidbody),
};

const ComponentRequirementPair kPhysics2DPairs[] = {
    REQUIRES(Rigidbody2D, Transform),        REQUIRES(Collider2D, Transform),       REQUIRES(CircleCollider2D, Transform),
    REQUIRES(CapsuleCollider2D, Transform),  REQUIRES(EdgeCollider2D, Transform),   REQUIRES(BoxCollider2D, Transform),
    REQUIRES(PolygonCollider2D, Transform),  REQUIRES(CompositeCollider2D, Transform), REQUIRES(Joint2D, Transform),
    REQUIRES(AnchoredJoint2D, Transform),    REQUIRES(SpringJoint2D, Transform),    REQUIRES(DistanceJoint2D, Transform),
    REQUIRES(FrictionJoint2D, Transform),    REQUIRES(HingeJoint2D, Transform),     REQUIRES(RelativeJoint2D, Transform),
    REQUIRES(SliderJoint2D, Transform),      REQUIRES(TargetJoint2D, Transform),    REQUIRES(FixedJoint2D, Transform),
    REQUIRES(WheelJoint2D, Transform),       REQUIRES(CompositeCollider2D, Rigidbody2D), REQUIRES(Joint2D, Rigidbody2D),
    REQUIRES(AnchoredJoint2D, Rigidbody2D),  REQUIRES(SpringJoint2D, Rigidbody2D),  REQUIRES(DistanceJoint2D, Rigidbody2D),
    REQUIRES(FrictionJoint2D, Rigidbody2D),  REQUIRES(HingeJoint2D, Rigidbody2D),   REQUIRES(RelativeJoint2D, Rigidbody2D),
    REQUIRES(SliderJoint2D, Rigidbody2D),    REQUIRES(TargetJoint2D, Rigidbody2D),  REQUIRES(FixedJoint2D, Rigidbody2D),
    REQUIRES(WheelJoint2D, Rigidbody2D),     REQUIRES(ConstantForce2D, Rigidbody2D),
};

const ComponentRequirementPair kAudioPairs[] = {
    REQUIRES(AudioListener, Transform),            REQUIRES(AudioSource, Transform),
    REQUIRES(AudioReverbZone, Transform),          REQUIRES(AudioLowPassFilter, AudioBehaviour),
    REQUIRES(AudioHighPassFilter, AudioBehaviour), REQUIRES(AudioDistortionFilter, AudioBehaviour),
    REQUIRES(AudioEchoFilter, AudioBehaviour),     REQUIRES(AudioChorusFilter, AudioBehaviour),
    REQUIRES(AudioReverbFilter, AudioBehaviour),
};

const ComponentRequirementPair kParticlePairs[] = {
    REQUIRES(ParticleSystem, Transform),           REQUIRES(ParticleSystemRenderer, Transform),
    REQUIRES(EllipsoidParticleEmitter, Transform), REQUIRES(ParticleAnimator, Transform),
    REQUIRES(ParticleRenderer, Transform),         REQUIRES(WorldParticleCollider, Transform),
};

const ComponentRequirementPair kClothPairs[] = {
    REQUIRES(Cloth, Transform),
    REQUIRES(Cloth, SkinnedMeshRenderer),
};

const ComponentRequirementPair kAnimationPairs[] = {
    REQUIRES(AimConstraint, Transform),   REQUIRES(PositionConstraint, Transform), REQUIRES(RotationConstraint, Transform),
    REQUIRES(ScaleConstraint, Transform), REQUIRES(LookAtConstraint, Transform),   REQUIRES(ParentConstraint, Transform),
};

const ComponentRequirementPair kTerrainPhysicsPairs[] = {
    REQUIRES(TerrainCollider, Transform),
};

const ComponentRequirementPair kGridPairs[] = {
    REQUIRES(Grid, Transform),
    REQUIRES(GridLayout, Transform),
};

const ComponentRequirementPair kTilemapPairs[] = {
    REQUIRES(Tilemap, Transform),          REQUIRES(TilemapRenderer, Transform), REQUIRES(TilemapCollider2D, Transform),
    REQUIRES(TilemapRenderer, Tilemap),    REQUIRES(TilemapCollider2D, Tilemap),
};

const ComponentRequirementPair kSpriteMaskPairs[] = {
    REQUIRES(SpriteMask, Transform),
};

const ComponentRequirementPair kSpriteShapePairs[] = {
    REQUIRES(SpriteShapeRenderer, Transform),
};

const ComponentRequirementPair kTextRenderingPairs[] = {
    REQUIRES(TextMesh, Transform),
    REQUIRES(TextMesh, MeshRenderer),
};

const ComponentRequirementPair kUIPairs[] = {
    REQUIRES(Canvas, RectTransform),
};

const ComponentRequirementPair kVideoPairs[] = {
    REQUIRES(VideoPlayer, Transform),
};

template<size_t N>
ModuleRegistrationRecord Record(const ComponentRequirementPair (&pairs)[N])
{
    return ModuleRegistrationRecord{pairs, static_cast<uint32_t>(N)};
}

// Every module's three callbacks: their work belongs to the modules' own
// set-up code, which the modules linked in this build do not need.
void NoModuleWork() {}

void RegisterModule(ModuleRegistry& registry, const ModuleRegistrationRecord& record)
{
    registry.records.push_back(record);
    registry.initializeModules.Register(&NoModuleWork);
    registry.secondModuleCallbacks.Register(&NoModuleWork);
    registry.cleanupModules.Register(&NoModuleWork);
}

std::mutex s_RegistryCreation;
ModuleRegistry* s_Registry = nullptr;
} // namespace

void RegisterLinkedEngineModules(ModuleRegistry& registry)
{
    RegisterModule(registry, Record(kCorePairs));
    RegisterModule(registry, Record(kAnimationPairs));
    RegisterModule(registry, Record(kAudioPairs));
    RegisterModule(registry, Record(kClothPairs));
    RegisterModule(registry, Record(kGridPairs));
    RegisterModule(registry, Record(kParticlePairs));
    RegisterModule(registry, Record(kPhysicsPairs));
    RegisterModule(registry, Record(kPhysics2DPairs));
    RegisterModule(registry, Record(kSpriteMaskPairs));
    RegisterModule(registry, Record(kSpriteShapePairs));
    RegisterModule(registry, Record(kTerrainPhysicsPairs));
    RegisterModule(registry, Record(kTextRenderingPairs));
    RegisterModule(registry, Record(kTilemapPairs));
    RegisterModule(registry, Record(kUIPairs));
    RegisterModule(registry, Record(kVideoPairs));
}

ModuleRegistry& GetModuleRegistry()
{
    std::lock_guard<std::mutex> lock(s_RegistryCreation);
    if (s_Registry == nullptr)
        s_Registry = new ModuleRegistry();
    return *s_Registry;
}

void InitializeModuleRegistry()
{
    ModuleRegistry& registry = GetModuleRegistry();
    if (registry.initialized)
        return;
    registry.initialized = true;
    RegisterLinkedEngineModules(registry);
    ExecuteInitializations();
    registry.registryInitialized.Invoke(registry);
}

bool IsModuleRegistryInitialized()
{
    return GetModuleRegistry().initialized;
}
