#pragma once
// A custom animation binding for up to 16 float properties of one component
// type, each named by its attribute path and read and written through a
// getter and a setter, without a serialization walk. A component module
// makes one per component type at start-up, registers its properties and
// hands it to the animation system (CustomAnimationBindings.h).
//
// Paths are told apart by their CRC-32 (the zlib one); of two paths with the
// same hash the first registered wins. Registration happens at start-up on
// the main thread; afterwards the binding is read-only.
#include <cstdint>
#include "Runtime/GenericBinding/AnimationBinding.h"

class GenericPropertyBinding : public IAnimationBinding
{
public:
    static constexpr uint32_t kMaxProperties = 16;

    using GetFloatFunction = float (*)(Object* target, const BoundCurve& curve);
    using SetFloatFunction = void (*)(Object* target, const BoundCurve& curve, float value);

    GenericPropertyBinding();

    // Appends one property at index GetPropertyCount(). A 17th property, or
    // one without a path, value type, getter or setter, is refused with an
    // error in the log, and the tables stay as they were.
    bool Register(const char* attributePath, const AnimationValueType* valueType, GetFloatFunction getter,
                  SetFloatFunction setter, uint8_t flags);
    uint32_t GetPropertyCount() const { return m_Count; }

    // Call the getter or setter of the curve's property with the curve's
    // target. An index the binding never gave out reads 0 and writes nothing.
    float GetFloatValue(const BoundCurve& curve) const override;
    void SetFloatValue(const BoundCurve& curve, float value) const override;
    // Object references are not animated through this binding.
    void SetObjectReferenceValue(const BoundCurve&, int32_t) const override {}
    int32_t GetObjectReferenceValue(const BoundCurve&) const override { return 0; }
    // True for a registered path on a float curve: writes the path's hash and
    // the property's flags into `out`. Otherwise false, `out` untouched.
    bool GenerateBinding(const char* attributePath, bool isObjectReference, GenericBinding& out) const override;
    // The registered value kind of the binding's property, with its index;
    // null (index untouched) for an unknown hash or an object-reference binding.
    const AnimationValueType* BindValue(Object& target, const GenericBinding& binding,
                                        uint32_t& outPropertyIndex) const override;

    // The hash attribute paths are known by: CRC-32 (reflected, initial value
    // 0xFFFFFFFF, final complement) of the path's bytes.
    static uint32_t HashAttributePath(const char* attributePath);

private:
    // The index of the first property with the hash, or -1.
    int32_t FindProperty(uint32_t hash) const;

    uint32_t m_Hashes[kMaxProperties];
    GetFloatFunction m_Getters[kMaxProperties];
    SetFloatFunction m_Setters[kMaxProperties];
    const AnimationValueType* m_ValueTypes[kMaxProperties];
    uint8_t m_Flags[kMaxProperties];
    uint32_t m_Count;
};
