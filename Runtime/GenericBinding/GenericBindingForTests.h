#pragma once
// Test support for property bindings (included by tests only): a component
// with a few float properties, and getters and setters over them.
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/GenericBinding/AnimationBinding.h"

namespace bindingtests
{
class SizedComponent : public Nuvex::Component
{
public:
    SizedComponent(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SizedComponent>(); }

    float width = 0.0f;
    float height = 0.0f;
    int32_t sortingOrder = 0;
};

inline SizedComponent& Sized(Object* target)
{
    return *static_cast<SizedComponent*>(target);
}

inline float GetWidth(Object* target, const BoundCurve&) { return Sized(target).width; }
inline void SetWidth(Object* target, const BoundCurve&, float value) { Sized(target).width = value; }
inline float GetHeight(Object* target, const BoundCurve&) { return Sized(target).height; }
inline void SetHeight(Object* target, const BoundCurve&, float value) { Sized(target).height = value; }
inline float GetSortingOrder(Object* target, const BoundCurve&) { return static_cast<float>(Sized(target).sortingOrder); }
inline void SetSortingOrder(Object* target, const BoundCurve&, float value)
{
    Sized(target).sortingOrder = static_cast<int32_t>(value);
}

// Value kinds, as the animation system would own them.
inline const AnimationValueType kFloatValue{"float"};
inline const AnimationValueType kIntegerValue{"integer"};

class BindingTest : public objecttests::ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<SizedComponent, Nuvex::Component>({"SizedComponent", "", "Tests", 1101});
    }
};
} // namespace bindingtests
