#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/Interfaces/ModuleRegistry.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Transform/TransformRegistration.h"

void RegisterAllNativeClasses()
{
    // The Core module's first group.
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    // Every module's classes.
    RegisterBehaviourClasses();
    RegisterTransformClasses();
    RegisterDelayedCallManagerClass();
    RegisterCodeManagerType();
    RegisterTextAssetType();
}

void RegisterAllInternalCalls()
{
    RegisterScriptBindingInternalCalls();
}
