// The callback registrations of the linked engine modules and their type
// pair tables: which component classes require which. A class that no
// module registers in this build keeps an unregistered record, and the
// component rules skip its pairs.
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"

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

const ComponentRequirementPair kParticleSystemPairs[] = {
    REQUIRES(ParticleSystem, Transform),
    REQUIRES(ParticleSystemRenderer, Transform),
};

const ComponentRequirementPair kParticlesLegacyPairs[] = {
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
constexpr ModuleTypePairTable LinkedModulePairTable(const ComponentRequirementPair (&pairs)[N])
{
    return ModuleTypePairTable{pairs, N};
}

const ModuleTypePairTable kCoreTable = LinkedModulePairTable(kCorePairs);
const ModuleTypePairTable kLinkedModuleNoPairs = {nullptr, 0};
const ModuleTypePairTable kParticleSystemTable = LinkedModulePairTable(kParticleSystemPairs);
const ModuleTypePairTable kPhysicsTable = LinkedModulePairTable(kPhysicsPairs);
const ModuleTypePairTable kClothTable = LinkedModulePairTable(kClothPairs);
const ModuleTypePairTable kAnimationTable = LinkedModulePairTable(kAnimationPairs);
const ModuleTypePairTable kUITable = LinkedModulePairTable(kUIPairs);
const ModuleTypePairTable kTerrainPhysicsTable = LinkedModulePairTable(kTerrainPhysicsPairs);
const ModuleTypePairTable kAudioTable = LinkedModulePairTable(kAudioPairs);
const ModuleTypePairTable kGridTable = LinkedModulePairTable(kGridPairs);
const ModuleTypePairTable kParticlesLegacyTable = LinkedModulePairTable(kParticlesLegacyPairs);
const ModuleTypePairTable kPhysics2DTable = LinkedModulePairTable(kPhysics2DPairs);
const ModuleTypePairTable kSpriteMaskTable = LinkedModulePairTable(kSpriteMaskPairs);
const ModuleTypePairTable kSpriteShapeTable = LinkedModulePairTable(kSpriteShapePairs);
const ModuleTypePairTable kTextRenderingTable = LinkedModulePairTable(kTextRenderingPairs);
const ModuleTypePairTable kTilemapTable = LinkedModulePairTable(kTilemapPairs);
const ModuleTypePairTable kVideoTable = LinkedModulePairTable(kVideoPairs);

// The initialise and cleanup work of each module belongs to the module's own
// set-up code; the modules linked in this build have none.
void LinkedModuleNothing()
{
}

// The linked modules other than the core module, in the order of the
// native-type list (RegistrationLists.cpp); null marks the first routine,
// which does nothing. Modules without pairs register an empty table.
const ModuleTypePairTable* const kLinkedModuleTables[] = {
    nullptr,
    &kParticleSystemTable, &kPhysicsTable, &kLinkedModuleNoPairs /* Vehicles */, &kClothTable, &kAnimationTable, &kUITable,
    &kTerrainPhysicsTable,
    &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs,
    &kLinkedModuleNoPairs /* AI */, &kLinkedModuleNoPairs,
    &kLinkedModuleNoPairs /* AssetBundle */, &kAudioTable, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs /* CloudWebServices */,
    &kLinkedModuleNoPairs /* CrashReporting */, &kLinkedModuleNoPairs /* Director */, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs,
    &kGridTable, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs,
    &kLinkedModuleNoPairs /* Localization */, &kParticlesLegacyTable, &kLinkedModuleNoPairs /* PerformanceReporting */, &kPhysics2DTable,
    &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs,
    &kSpriteMaskTable, &kSpriteShapeTable, &kLinkedModuleNoPairs /* Streaming */, &kLinkedModuleNoPairs /* Substance */, &kLinkedModuleNoPairs,
    &kLinkedModuleNoPairs /* Terrain */, &kTextRenderingTable, &kTilemapTable, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs,
    &kLinkedModuleNoPairs /* Umbra */, &kLinkedModuleNoPairs /* NuvexAnalytics */, &kLinkedModuleNoPairs /* NuvexConnect */,
    &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs, &kLinkedModuleNoPairs,
    &kVideoTable, &kLinkedModuleNoPairs /* Wind */, &kLinkedModuleNoPairs,
};
static_assert(sizeof(kLinkedModuleTables) / sizeof(kLinkedModuleTables[0]) == 58, "58 registration routines");
} // namespace

void RegisterLinkedEngineModules()
{
    for (const ModuleTypePairTable* table : kLinkedModuleTables)
    {
        if (table != nullptr)
            RegisterModuleCallbacks(*table, &LinkedModuleNothing, &LinkedModuleNothing);
    }
}

const ModuleTypePairTable& GetCoreModuleTypePairTable()
{
    return kCoreTable;
}

#undef REQUIRES
