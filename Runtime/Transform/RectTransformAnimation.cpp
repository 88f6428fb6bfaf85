#include "Runtime/Transform/RectTransformAnimation.h"
#include <cstring>
#include "Runtime/Transform/RectTransform.h"

namespace
{
float GetLocalPositionZ(RectTransform& t)
{
    return t.GetLocalPosition().z;
}

void SetLocalPositionZ(RectTransform& t, float value)
{
    const Vector3f p = t.GetLocalPosition();
    if (p.z == value)
        return;
    t.SetLocalPositionWithSystems(Vector3f(p.x, p.y, value), 0);
    // Mode 16: re-lays the rect without a load's messages.
    t.PostLoadSetup(16);
}

// The setter of one component of a Vector2f property, keeping the other.
template<int Component, const Vector2f& (RectTransform::*Get)() const, void (RectTransform::*Set)(const Vector2f&)>
void SetStoredComponent(RectTransform& t, float value)
{
    Vector2f v = (t.*Get)();
    v[Component] = value;
    (t.*Set)(v);
    t.SendReapplyDrivenProperties();
}

template<int Component, const Vector2f& (RectTransform::*Get)() const>
float GetStoredComponent(RectTransform& t)
{
    return (t.*Get)()[Component];
}

template<int Component>
float GetAnchoredComponent(RectTransform& t)
{
    return t.GetAnchoredPosition()[Component];
}

template<int Component>
void SetAnchoredComponent(RectTransform& t, float value)
{
    Vector2f v = t.GetAnchoredPosition();
    v[Component] = value;
    t.SetAnchoredPosition(v);
    t.SendReapplyDrivenProperties();
}

#define STORED_PROPERTY(NAME, COMPONENT, GETTER, SETTER)                                                   \
    RectTransformAnimatedProperty                                                                          \
    {                                                                                                      \
        NAME, &GetStoredComponent<COMPONENT, &RectTransform::GETTER>,                                      \
            &SetStoredComponent<COMPONENT, &RectTransform::GETTER, &RectTransform::SETTER>                 \
    }

const RectTransformAnimatedProperty kProperties[] = {
    {"m_LocalPosition.z", &GetLocalPositionZ, &SetLocalPositionZ},
    {"m_AnchoredPosition.x", &GetAnchoredComponent<0>, &SetAnchoredComponent<0>},
    {"m_AnchoredPosition.y", &GetAnchoredComponent<1>, &SetAnchoredComponent<1>},
    STORED_PROPERTY("m_AnchorMin.x", 0, GetAnchorMin, SetAnchorMin),
    STORED_PROPERTY("m_AnchorMin.y", 1, GetAnchorMin, SetAnchorMin),
    STORED_PROPERTY("m_AnchorMax.x", 0, GetAnchorMax, SetAnchorMax),
    STORED_PROPERTY("m_AnchorMax.y", 1, GetAnchorMax, SetAnchorMax),
    STORED_PROPERTY("m_SizeDelta.x", 0, GetSizeDelta, SetSizeDelta),
    STORED_PROPERTY("m_SizeDelta.y", 1, GetSizeDelta, SetSizeDelta),
    STORED_PROPERTY("m_Pivot.x", 0, GetPivot, SetPivot),
    STORED_PROPERTY("m_Pivot.y", 1, GetPivot, SetPivot),
};
#undef STORED_PROPERTY
} // namespace

const RectTransformAnimatedProperty* GetRectTransformAnimatedProperties(size_t& count)
{
    count = sizeof(kProperties) / sizeof(kProperties[0]);
    return kProperties;
}

const RectTransformAnimatedProperty* FindRectTransformAnimatedProperty(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const RectTransformAnimatedProperty& p : kProperties)
        if (std::strcmp(p.name, name) == 0)
            return &p;
    return nullptr;
}
