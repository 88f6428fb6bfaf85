#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Transform/TransformRegistration.h"

namespace
{
// The "UI" module's classes.
void RegisterUIModuleTypes()
{
    RegisterRectTransformClass();
}

// The Core module's second group: the classes of the libraries above the
// object model. Its first group (RegisterAllNativeClasses) comes before every
// module.
void RegisterCoreModuleTypes()
{
    RegisterBehaviourClasses();
    RegisterTransformClass();
    RegisterDelayedCallManagerClass();
    RegisterCodeManagerType();
    RegisterTextAssetType();
    RegisterCodeScriptType();
    RegisterCodeBehaviourType();
}

struct LinkedEngineModuleTypes
{
    const char* name;
    // Null for a module with no native type in this build: its routine does
    // nothing until the module's classes are built.
    void (*registerTypes)();
};

const LinkedEngineModuleTypes kLinkedEngineModuleTypes[kLinkedEngineModuleCount] = {
    {"ParticleSystem", nullptr}, {"Physics", nullptr}, {"Vehicles", nullptr}, {"Cloth", nullptr},
    {"Animation", nullptr}, {"UI", &RegisterUIModuleTypes}, {"TerrainPhysics", nullptr},
    {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr},
    {"AI", nullptr}, {"", nullptr}, {"AssetBundle", nullptr}, {"Audio", nullptr}, {"", nullptr},
    {"CloudWebServices", nullptr}, {"CrashReporting", nullptr}, {"Director", nullptr}, {"", nullptr}, {"", nullptr},
    {"Grid", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr},
    {"Localization", nullptr}, {"ParticlesLegacy", nullptr}, {"PerformanceReporting", nullptr}, {"Physics2D", nullptr},
    {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr},
    {"SpriteMask", nullptr}, {"SpriteShape", nullptr}, {"Streaming", nullptr}, {"Substance", nullptr}, {"", nullptr},
    {"Terrain", nullptr}, {"TextRendering", nullptr}, {"Tilemap", nullptr}, {"", nullptr}, {"", nullptr},
    {"Umbra", nullptr}, {"NuvexAnalytics", nullptr}, {"NuvexConnect", nullptr},
    {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr},
    {"Video", nullptr}, {"Wind", nullptr}, {"", nullptr},
    {"Core", &RegisterCoreModuleTypes},
};
} // namespace

const char* GetLinkedEngineModuleName(int index)
{
    return index >= 0 && index < kLinkedEngineModuleCount ? kLinkedEngineModuleTypes[index].name : nullptr;
}

void RegisterAllModules()
{
    for (const LinkedEngineModuleTypes& module : kLinkedEngineModuleTypes)
    {
        if (module.registerTypes != nullptr)
            module.registerTypes();
    }
}

void RegisterAllNativeClasses()
{
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterAllModules();
}

void RegisterAllInternalCalls()
{
    RegisterScriptBindingInternalCalls();
}
