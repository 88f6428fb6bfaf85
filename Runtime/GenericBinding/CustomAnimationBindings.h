#pragma once
// The table through which component modules hand their custom bindings to
// the animation system: each entry makes one binding the one that resolves
// the animated properties of one component type, under the binding's custom
// kind number (a RectTransform's binding, for example, registers with kind
// 28). The animation system resolves an attribute path on a target once
// through the entry of the target's exact type, then reads and writes the
// property through the bound curve every frame.
//
// Entries are registered and removed on the main thread, at start-up and
// shutdown; the table does not own the bindings.
#include <cstdint>

class Object;
class IAnimationBinding;
struct AnimationValueType;
struct BoundCurve;
struct NativeTypeRecord;

inline constexpr int32_t kMaxCustomAnimationBindings = 32;

// Makes `binding` the one for objects of exactly `type`; registering a type
// again replaces its kind and binding, and a null binding removes the entry.
// False, with an error in the log, for a null type or a full table.
bool RegisterCustomAnimationBinding(const NativeTypeRecord* type, int32_t customBindingKind,
                                    const IAnimationBinding* binding);
// The binding registered for exactly `type`, or null; its kind goes to
// `outKind` when one is found and `outKind` is given.
const IAnimationBinding* FindCustomAnimationBinding(const NativeTypeRecord* type, int32_t* outKind = nullptr);

// Resolves `attributePath` on `target` through the binding of the target's
// type: on success `out` holds the property index, the target and the
// binding, and the property's value kind is returned. Null, `out` untouched,
// when the type has no binding or the binding does not bind the path.
const AnimationValueType* BindCustomAnimationProperty(Object& target, const char* attributePath,
                                                      bool isObjectReference, BoundCurve& out);
