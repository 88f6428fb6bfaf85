#include "Runtime/GenericBinding/GenericPropertyBinding.h"
#include <zlib.h>
#include <cstring>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringFormatting.h"

GenericPropertyBinding::GenericPropertyBinding()
    : m_Hashes(), m_Getters(), m_Setters(), m_ValueTypes(), m_Flags(), m_Count(0)
{
}

uint32_t GenericPropertyBinding::HashAttributePath(const char* attributePath)
{
    const Bytef* bytes = reinterpret_cast<const Bytef*>(attributePath);
    return static_cast<uint32_t>(crc32_z(crc32_z(0L, Z_NULL, 0), bytes, std::strlen(attributePath)));
}

bool GenericPropertyBinding::Register(const char* attributePath, const AnimationValueType* valueType,
                                      GetFloatFunction getter, SetFloatFunction setter, uint8_t flags)
{
    if (attributePath == nullptr || valueType == nullptr || getter == nullptr || setter == nullptr)
    {
        ErrorString("GenericPropertyBinding: a property needs an attribute path, a value type, a getter and a setter.");
        return false;
    }
    if (m_Count >= kMaxProperties)
    {
        const core::string text = FormatString(
            "GenericPropertyBinding: cannot register '%s': a binding holds at most %u properties.", attributePath,
            kMaxProperties);
        ErrorString(text.c_str());
        return false;
    }
    m_Hashes[m_Count] = HashAttributePath(attributePath);
    m_Getters[m_Count] = getter;
    m_Setters[m_Count] = setter;
    m_ValueTypes[m_Count] = valueType;
    m_Flags[m_Count] = flags;
    ++m_Count;
    return true;
}

int32_t GenericPropertyBinding::FindProperty(uint32_t hash) const
{
    for (uint32_t i = 0; i < m_Count; ++i)
        if (m_Hashes[i] == hash)
            return static_cast<int32_t>(i);
    return -1;
}

float GenericPropertyBinding::GetFloatValue(const BoundCurve& curve) const
{
    if (curve.customBindingIndex >= m_Count)
        return 0.0f;
    return m_Getters[curve.customBindingIndex](curve.targetObject, curve);
}

void GenericPropertyBinding::SetFloatValue(const BoundCurve& curve, float value) const
{
    if (curve.customBindingIndex >= m_Count)
        return;
    m_Setters[curve.customBindingIndex](curve.targetObject, curve, value);
}

bool GenericPropertyBinding::GenerateBinding(const char* attributePath, bool isObjectReference,
                                             GenericBinding& out) const
{
    if (attributePath == nullptr || isObjectReference)
        return false;
    const uint32_t hash = HashAttributePath(attributePath);
    const int32_t index = FindProperty(hash);
    if (index < 0)
        return false;
    out.attribute = hash;
    out.flags = m_Flags[index];
    return true;
}

const AnimationValueType* GenericPropertyBinding::BindValue(Object& target, const GenericBinding& binding,
                                                            uint32_t& outPropertyIndex) const
{
    (void)target;
    if (binding.isObjectReference != 0)
        return nullptr;
    const int32_t index = FindProperty(binding.attribute);
    if (index < 0)
        return nullptr;
    outPropertyIndex = static_cast<uint32_t>(index);
    return m_ValueTypes[index];
}
