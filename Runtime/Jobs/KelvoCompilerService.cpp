#include "Runtime/Jobs/KelvoCompilerService.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Jobs/CompiledJobRecovery.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/RuntimeStatic.h"
#include <xxhash.h>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_map>

namespace
{
constexpr XXH32_hash_t kNameHashSeed = 0x8F37154B;

struct NameHash
{
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return XXH32(name.data(), name.size(), kNameHashSeed); }
};

struct NameEqual
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// The table's nodes and buckets live under the label HashMap.
template<typename T>
struct HashMapAllocator
{
    using value_type = T;
    HashMapAllocator() = default;
    template<typename U>
    HashMapAllocator(const HashMapAllocator<U>&) {}
    T* allocate(size_t count)
    {
        if (count > std::numeric_limits<size_t>::max() / sizeof(T))
            throw std::bad_alloc();
        void* memory = MallocInternal(count * sizeof(T), alignof(T) < 16 ? 16 : alignof(T), kMemHashMap, kAllocateOptionNone, "", __LINE__);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* p, size_t) { FreeAllocInternal(p, kMemHashMap); }
    template<typename U>
    bool operator==(const HashMapAllocator<U>&) const { return true; }
};

void RegisterInternalCallWithService(const char* name, const void* function);
}

struct KelvoCompilerService::Table
{
    std::unordered_map<core::string, const void*, NameHash, NameEqual,
                       HashMapAllocator<std::pair<const core::string, const void*>>>
        functions;
};

RuntimeStatic<KelvoCompilerService> gKelvoCompilerService("Managers", "KelvoCompilerService", true, kMemManager);

namespace
{
// One hook for the process: internal-call registration has no way to remove
// a hook, so it reaches whichever service currently exists.
void RegisterInternalCallWithService(const char* name, const void* function)
{
    if (gKelvoCompilerService.IsCreated())
        gKelvoCompilerService->RegisterFunction(name, function);
}
bool s_HookInstalled = false;
}

KelvoCompilerService::KelvoCompilerService()
    : m_Table(NUVEX_NEW(Table, kMemHashMap)())
    , m_Label(kMemManager)
{
    if (!s_HookInstalled)
    {
        AddInternalCallHook(&RegisterInternalCallWithService);
        s_HookInstalled = true;
    }
    RegisterFunction("kelvo_abort", reinterpret_cast<const void*>(&KelvoAbort));
}

KelvoCompilerService::~KelvoCompilerService()
{
    NUVEX_DELETE(m_Table, kMemHashMap);
}

void KelvoCompilerService::RegisterFunction(const char* name, const void* function)
{
    if (name == nullptr || m_Table == nullptr)
        return;
    auto found = m_Table->functions.find(std::string_view(name));
    if (found != m_Table->functions.end())
    {
        found->second = function;
        return;
    }
    try
    {
        m_Table->functions.emplace(core::string(name, kMemHashMap), function);
    }
    catch (const std::bad_alloc&)
    {
        // The memory manager has reported it; the name stays unregistered.
    }
}

const void* KelvoCompilerService::FindFunction(const char* name) const
{
    if (name == nullptr || m_Table == nullptr)
        return nullptr;
    auto found = m_Table->functions.find(std::string_view(name));
    return found != m_Table->functions.end() ? found->second : nullptr;
}

size_t KelvoCompilerService::GetFunctionCount() const
{
    return m_Table != nullptr ? m_Table->functions.size() : 0;
}

KelvoCompilerService* GetKelvoCompilerService()
{
    return gKelvoCompilerService.Get();
}
