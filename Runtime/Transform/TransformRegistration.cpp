#include "Runtime/Transform/TransformRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformAccessArrayRegistry.h"

void RegisterTransformClass()
{
    RegisterNativeClass<Transform, Nuvex::Component>(
        {"Transform", "", "Core", 4, false, false, &Transform::InitializeClass, nullptr, &Transform::CleanupClass});
    // The access-array registry starts with the engine through its own
    // start-up callback; naming it here keeps it linked into every program
    // that registers the transform classes.
    (void)GetTransformAccessArrayChangeSystem();
}

void RegisterRectTransformClass()
{
    RegisterNativeClass<RectTransform, Transform>({"RectTransform", "UI", "UI", 224, false, false,
                                                   &RectTransform::InitializeClass, nullptr, &RectTransform::CleanupClass});
}

void RegisterTransformClasses()
{
    RegisterTransformClass();
    RegisterRectTransformClass();
}
