#pragma once
// The table of module interfaces. Engine modules are linked statically but
// reach each other only through these small published interfaces: the
// implementing module stores its implementation during its initialisation
// and clears it at teardown; a caller that finds null treats the module as
// absent. Setters run on the main thread during module initialisation and
// teardown; getters may be read from any thread without locking (the
// pointers do not change while the engine runs).
#include <cstdint>
#include <vector>
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class ConstantString;
class Object;
struct NativeTypeRecord;
namespace Nuvex
{
class Component;
}
namespace TextRendering
{
class ITextRendering;
}

// The interfaces whose operations the object model calls.
// Loaded asset bundles, for code that does not link the asset-bundle module.
class IAssetBundle
{
public:
    virtual ~IAssetBundle() = default;
    // The root of the files of loaded bundles: "archive:/".
    virtual const char* GetArchiveProtocol() const = 0;
    // The scene's registered path, its scene file in the bundle's archive and
    // the shared-assets file beside it; false when no loaded bundle holds it.
    virtual bool ResolveScenePath(const char* sceneName, core::string& scenePath, core::string& sceneFilePath,
                                  core::string& sharedAssetsPath) = 0;
    // Replaces `ids` by everything their preload ranges reach through the
    // named bundles (objects not loaded yet are followed), in reading order.
    virtual void CollectDependencies(const std::vector<ConstantString>& dependencyNames, dynamic_array<int32_t>& ids,
                                     bool scriptsOnly) = 0;
    // The instance IDs the bundles keep loaded.
    virtual void CollectRetainedObjects(dynamic_array<int32_t>& out) = 0;
    // True when `type` is the asset bundle class.
    virtual bool IsAssetBundleType(const NativeTypeRecord* type) const = 0;
    // When `object` is a bundle: appends the preload ranges of the entries
    // the name finds and answers whether it found any.
    virtual bool CollectPreloadForName(Object* object, const char* name, dynamic_array<int32_t>& out) = 0;
};

class IPhysics
{
public:
    virtual ~IPhysics() = default;
    // Updates a CapsuleCollider's stored height and its physics shape.
    virtual void SetCapsuleColliderHeight(Nuvex::Component& collider, float height) = 0;
};

// The others belong wholly to the modules that implement and call them.
class IAnimation;
class IAnimationStateNetworkProvider;
class IAudio;
class ICaptureScreenshot;
class ICloth;
class IEnlighten;
class IIMGUI;
class IInput;
class IParticleSystem;
class IPhysics2D;
class IRaycast;
class ITerrainManager;
class ITerrainPhysics;
class IUISystem;
class IUmbra;
class IVehicles;
class IVideo;
class IVRDevice;

#define NUVEX_MODULE_INTERFACES(X)                                        \
    X(IAnimation, Animation)                                              \
    X(IAnimationStateNetworkProvider, AnimationStateNetworkProvider)      \
    X(IAssetBundle, AssetBundle)                                          \
    X(IAudio, Audio)                                                      \
    X(ICaptureScreenshot, CaptureScreenshot)                              \
    X(ICloth, Cloth)                                                      \
    X(IEnlighten, Enlighten)                                              \
    X(IIMGUI, IMGUI)                                                      \
    X(IInput, Input)                                                      \
    X(IParticleSystem, ParticleSystem)                                    \
    X(IPhysics, Physics)                                                  \
    X(IPhysics2D, Physics2D)                                              \
    X(IRaycast, Raycast)                                                  \
    X(ITerrainManager, TerrainManager)                                    \
    X(ITerrainPhysics, TerrainPhysics)                                    \
    X(TextRendering::ITextRendering, TextRendering)                       \
    X(IUISystem, UISystem)                                                \
    X(IUmbra, Umbra)                                                      \
    X(IVehicles, Vehicles)                                                \
    X(IVideo, Video)                                                      \
    X(IVRDevice, VRDevice)

// GetAnimationInterface / SetAnimationInterface and so on, one pair per row.
#define NUVEX_DECLARE_MODULE_INTERFACE(Type, Name) \
    Type* Get##Name##Interface();                  \
    void Set##Name##Interface(Type* implementation);
NUVEX_MODULE_INTERFACES(NUVEX_DECLARE_MODULE_INTERFACE)
#undef NUVEX_DECLARE_MODULE_INTERFACE

// Joystick names, kept for the XR input manager as devices appear and go.
// Main thread only.
// The index of the entry named `name` (byte-wise comparison), adding
// {name, state 1} at the end when none exists; -1 for a null name. Every
// call may empty the list of cached name strings, at most once a second of
// the platform's real-time clock.
int32_t GetJoystickIndex(const char* name);
// Sets the state of every entry named `name`.
void SetJoystickState(const char* name, int32_t state);
// The state of the entry at `index`, or -1 outside the list.
int32_t GetJoystickState(int32_t index);
int32_t GetJoystickCount();
// Drops every entry and resets the flush clock (engine shutdown).
void ClearJoystickNames();

// True when one of `count` boxes {centre x, y, z, half extent x, y, z}
// overlaps at least one of four query boxes (their centres and half extents
// given as component arrays of four) on all three axes; boxes that touch
// exactly overlap. Count 0 gives false.
bool AnyBoxOverlapsQuad(const float centreX[4], const float centreY[4], const float centreZ[4],
                        const float extentX[4], const float extentY[4], const float extentZ[4], const float* boxes,
                        int32_t count);

// The engine's version (with its revision) and the branch it was built from.
const char* GetEngineVersionString();
const char* GetEngineBranchString();
