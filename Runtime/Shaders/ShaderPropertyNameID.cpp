#include "Runtime/Shaders/ShaderPropertyNameID.h"
#include <atomic>

namespace
{
std::atomic<ShaderPropertyNameLookup> s_ShaderPropertyNameLookup{nullptr};
} // namespace

void SetShaderPropertyNameLookup(ShaderPropertyNameLookup lookup)
{
    s_ShaderPropertyNameLookup.store(lookup, std::memory_order_release);
}

const char* ShaderPropertyNameID::GetName() const
{
    static const char kNotInitialisedName[] = "<noninit>";
    if (index == -1)
        return kNotInitialisedName;
    ShaderPropertyNameLookup lookup = s_ShaderPropertyNameLookup.load(std::memory_order_acquire);
    const char* name = lookup != nullptr ? lookup(index) : nullptr;
    return name != nullptr ? name : kNotInitialisedName;
}
