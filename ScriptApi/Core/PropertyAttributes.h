#pragma once
// The inspector annotations of component fields: the property annotation
// base and two of its kinds, the numeric range and the tooltip. They carry
// data for tools and have no behaviour of their own.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class PropertyAttributeBase : public ScriptingAttribute
{
public:
    void Construct() { ScriptingAttribute::Construct(); }
};

// Limits of a numeric field.
class RangeAttribute : public PropertyAttributeBase
{
public:
    float min;
    float max;

    using PropertyAttributeBase::Construct;
    void Construct(float inMin, float inMax)
    {
        PropertyAttributeBase::Construct();
        min = inMin;
        max = inMax;
    }
};

// An inspector tooltip ("Can the Selectable be interacted with?").
class TooltipAttribute : public PropertyAttributeBase
{
public:
    ScriptingStringPtr tooltip;

    using PropertyAttributeBase::Construct;
    void Construct(ScriptingStringPtr text)
    {
        PropertyAttributeBase::Construct();
        tooltip = text;
    }
};
}  // namespace NuvexEngine

namespace NuvexEngine
{
// Vertical space before a field in the inspector (8 by default).
class SpacingAttribute : public PropertyAttributeBase
{
public:
    float height;

    void Construct() { Construct(8.0f); }
    void Construct(float inHeight)
    {
        PropertyAttributeBase::Construct();
        height = inHeight;
    }
};

// A text field edited over several lines (3 and 3 by default).
class MultilineTextAttribute : public PropertyAttributeBase
{
public:
    int32_t minLines;
    int32_t maxLines;

    void Construct() { Construct(3, 3); }
    void Construct(int32_t inMinLines, int32_t inMaxLines)
    {
        PropertyAttributeBase::Construct();
        minLines = inMinLines;
        maxLines = inMaxLines;
    }
};

// A private field the serializer writes too.
class SerializeField : public ScriptingAttribute
{
};

// The name a field was serialized under before it was renamed.
class FormerlySerializedAsAttribute : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_oldName;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr oldName) { m_oldName = oldName; }
    ScriptingStringPtr get_oldName() const { return m_oldName; }
};
}  // namespace NuvexEngine
