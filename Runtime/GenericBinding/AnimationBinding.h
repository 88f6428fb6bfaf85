#pragma once
// The animation system's side of custom property bindings: the records it
// passes to a binding and the operations it calls. A binding resolves an
// attribute path once (GenerateBinding, then BindValue) and afterwards reads
// and writes the bound property every frame through the bound curve, with
// no lookup.
#include <cstdint>

class Object;
class IAnimationBinding;

// The kind of value a bound property holds. The animation system owns the
// instances and tells kinds apart by address; a binding only hands them on.
struct AnimationValueType
{
    const char* name;
};

// A property resolved for one target: the property index the binding
// assigned (first field), the target object, and the binding to call.
struct BoundCurve
{
    uint32_t customBindingIndex = 0;
    Object* targetObject = nullptr;
    const IAnimationBinding* customBinding = nullptr;
};

// A property named by an attribute path, before it is bound to a target: the
// path's hash, whether the curve animates an object reference (1) rather
// than a float (0), and the flags byte the binding fills.
struct GenericBinding
{
    uint32_t attribute = 0;
    uint8_t isObjectReference = 0;
    uint8_t flags = 0;
};

class IAnimationBinding
{
public:
    virtual ~IAnimationBinding() = default;

    virtual float GetFloatValue(const BoundCurve& curve) const = 0;
    virtual void SetFloatValue(const BoundCurve& curve, float value) const = 0;
    virtual void SetObjectReferenceValue(const BoundCurve& curve, int32_t instanceID) const = 0;
    virtual int32_t GetObjectReferenceValue(const BoundCurve& curve) const = 0;
    // Fills `out` for a property the binding knows; false otherwise.
    virtual bool GenerateBinding(const char* attributePath, bool isObjectReference, GenericBinding& out) const = 0;
    // The value kind of the property `binding` names on `target`, storing its
    // index in `outPropertyIndex`; null when the binding does not know it.
    virtual const AnimationValueType* BindValue(Object& target, const GenericBinding& binding,
                                                uint32_t& outPropertyIndex) const = 0;
};
