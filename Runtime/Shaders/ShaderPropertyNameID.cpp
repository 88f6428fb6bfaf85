#include "Runtime/Shaders/ShaderPropertyNameID.h"
#include <atomic>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/Mutex.h"

namespace
{
std::atomic<ShaderPropertyNameLookup> s_ShaderPropertyNameLookup{nullptr};
} // namespace

void SetShaderPropertyNameLookup(ShaderPropertyNameLookup lookup)
{
    s_ShaderPropertyNameLookup.store(lookup, std::memory_order_release);
}

ShaderPropertyNameLookup GetShaderPropertyNameLookup()
{
    return s_ShaderPropertyNameLookup.load(std::memory_order_acquire);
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

namespace
{
// Names are kept in blocks that never move, so a returned text stays valid
// while later names are added; the map finds a name's identifier.
struct ShaderPropertyNameTable
{
    Mutex mutex;
    std::unordered_map<std::string_view, int32_t> ids;
    std::vector<const char*> names;
};

ShaderPropertyNameTable& GetShaderPropertyNameTable()
{
    // Never destroyed: identifiers may be named from static destructors.
    static ShaderPropertyNameTable* s_Table = new ShaderPropertyNameTable();
    return *s_Table;
}
} // namespace

ShaderPropertyNameID GetShaderPropertyNameID(const char* name)
{
    if (name == nullptr)
        return ShaderPropertyNameID();
    ShaderPropertyNameTable& table = GetShaderPropertyNameTable();
    Mutex::AutoLock lock(table.mutex);
    auto found = table.ids.find(std::string_view(name));
    if (found != table.ids.end())
        return ShaderPropertyNameID(found->second);
    const size_t length = std::strlen(name);
    char* copy = static_cast<char*>(NUVEX_MALLOC(kMemShader, length + 1));
    std::memcpy(copy, name, length + 1);
    const int32_t id = static_cast<int32_t>(table.names.size());
    table.names.push_back(copy);
    table.ids.emplace(std::string_view(copy, length), id);
    return ShaderPropertyNameID(id);
}

const char* GetInternedShaderPropertyName(int32_t index)
{
    ShaderPropertyNameTable& table = GetShaderPropertyNameTable();
    Mutex::AutoLock lock(table.mutex);
    return index >= 0 && static_cast<size_t>(index) < table.names.size() ? table.names[index] : nullptr;
}

void InstallInternedShaderPropertyNames()
{
    SetShaderPropertyNameLookup(&GetInternedShaderPropertyName);
}
