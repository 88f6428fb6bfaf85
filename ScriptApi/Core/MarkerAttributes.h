#pragma once
// Attributes script classes and members carry for the engine and tools:
// the help link, hiding a field from the inspector, the image-effect stage
// markers of OnRenderImage, and the default-value attribute.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class HelpURLAttribute : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Url;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr url) { m_Url = url; }
    ScriptingStringPtr get_URL() const { return m_Url; }
};

class HideInInspector : public ScriptingAttribute
{
};

class ImageEffectAfterScale : public ScriptingAttribute
{
};
class ImageEffectOpaque : public ScriptingAttribute
{
};
class ImageEffectTransformsToLDR : public ScriptingAttribute
{
};
}  // namespace NuvexEngine

namespace NuvexEngine::Internal
{
// Carries a value, set from the constructor's text. Equal to another of
// its class when both values are null or the values are equal.
class DefaultValueAttribute : public ScriptingAttribute
{
public:
    ScriptingObject* DefaultValue;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr value) { DefaultValue = value; }
    ScriptingObject* get_Value() const { return DefaultValue; }
    bool Equals(ScriptingObjectPtr obj);
    int32_t GetHashCode();
};
}  // namespace NuvexEngine::Internal
