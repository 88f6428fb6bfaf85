#pragma once
// The inspector annotations of component fields: the property annotation
// base and two of its kinds, the numeric range and the tooltip. They carry
// data for tools and have no behaviour of their own.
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
