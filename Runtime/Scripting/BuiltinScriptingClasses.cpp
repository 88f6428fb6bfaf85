#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include <cstring>
#include <algorithm>
#include <cstdio>
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptingApi.h"

// The records of value types outside the object tree that script classes
// stand for (registered with the core value types).
class Collision;
class Collision2D;

namespace
{
constexpr const char* kBuiltinClassNamespaces[] = {
    "NuvexEngine",          "NuvexEngine.Audio",     "NuvexEngine.Playables",        "NuvexEngine.Playables.Audio",
    "NuvexEngine.U2D",      "NuvexEngine.AI",        "NuvexEngine.Profiling",        "NuvexEngine.XR",
    "NuvexEngine.Rendering", "NuvexEngine.Animations", "NuvexEngine.Tilemaps",        "NuvexEngine.Experimental.U2D",
    "NuvexEngine.Video"};

void AppendBuiltinPairIfFound(dynamic_array<BuiltinScriptingClassPair>& pairs, ScriptingClassPtr klass,
                              const NativeTypeRecord* type)
{
    if (klass != nullptr)
        pairs.push_back(BuiltinScriptingClassPair{klass, type});
}
} // namespace

ScriptingClassPtr FindEngineModuleClass(const char* className, const char* moduleName)
{
    char assembly[256];
    snprintf(assembly, sizeof(assembly), "NuvexEngine.%sModule.dll", moduleName != nullptr ? moduleName : "");
    for (const char* ns : kBuiltinClassNamespaces)
        if (ScriptingClassPtr klass = GetScriptingManagerClassLookup(assembly, ns, className))
            return klass;
    return nullptr;
}

uint32_t g_BuiltinScriptingClassesGeneration = 0;

void BuildBuiltinScriptingClasses(ScriptingManager& manager)
{
    ++g_BuiltinScriptingClassesGeneration;
    NativeTypeRecordArray types(kMemTempAlloc);
    FindAllDerivedClasses(TypeOf<Object>(), types, false);

    manager.m_ClassPerNativeType.clear();
    manager.m_ClassPerNativeType.resize_initialized(GetRuntimeTypeCount(), nullptr);
    manager.m_BuiltinClassPairs.clear();

    ScriptingClassPtr objectClass = GetScriptingManagerClassLookup("NuvexEngine.dll", "NuvexEngine", "Object");
    const size_t typeCount = manager.m_ClassPerNativeType.size();

    // Own classes first: a type without one takes its nearest base's own
    // class, not the class that base inherited.
    dynamic_array<ScriptingClassPtr> ownClasses(typeCount, nullptr, kMemTempAlloc);
    for (const NativeTypeRecord* type : types)
    {
        if (type->runtimeTypeIndex >= typeCount)
            continue;
        ScriptingClassPtr own = FindEngineModuleClass(type->className, type->module);
        // The core module also carries the script classes of a few types of
        // other native modules (RectTransform of the UI module).
        if (own == nullptr && type->module != nullptr && strcmp(type->module, "Core") != 0)
            own = FindEngineModuleClass(type->className, "Core");
        if (own != nullptr && ScriptingClassIsSubclassOf(own, objectClass))
            ownClasses[type->runtimeTypeIndex] = own;
    }
    const NativeTypeRecord* root = TypeOf<Object>();
    for (const NativeTypeRecord* type : types)
    {
        if (type->runtimeTypeIndex >= typeCount)
            continue;
        ScriptingClassPtr own = ownClasses[type->runtimeTypeIndex];
        ScriptingClassPtr used = own;
        for (const NativeTypeRecord* base = type->base; used == nullptr && base != nullptr && base != root; base = base->base)
            if (base->runtimeTypeIndex < typeCount)
                used = ownClasses[base->runtimeTypeIndex];
        manager.m_ClassPerNativeType[type->runtimeTypeIndex] = used;
        AppendBuiltinPairIfFound(manager.m_BuiltinClassPairs, own, type);
    }

    const ScriptingManagerClassTable& common = manager.GetCommonClasses();
    AppendBuiltinPairIfFound(manager.m_BuiltinClassPairs, FindEngineModuleClass("Collision", "Physics"), TypeOf<Collision>());
    AppendBuiltinPairIfFound(manager.m_BuiltinClassPairs, FindEngineModuleClass("Collision2D", "Physics2D"), TypeOf<Collision2D>());
    AppendBuiltinPairIfFound(manager.m_BuiltinClassPairs, common.boolean, TypeOf<bool>());
    AppendBuiltinPairIfFound(manager.m_BuiltinClassPairs, common.int32, TypeOf<int>());
    AppendBuiltinPairIfFound(manager.m_BuiltinClassPairs, common.single, TypeOf<float>());

    dynamic_array<BuiltinScriptingClassPair>& pairs = manager.m_BuiltinClassPairs;
    std::stable_sort(pairs.begin(), pairs.end(), [](const BuiltinScriptingClassPair& a, const BuiltinScriptingClassPair& b) {
        return reinterpret_cast<uintptr_t>(a.klass) < reinterpret_cast<uintptr_t>(b.klass);
    });
    // The first pair of a class stays.
    auto last = std::unique(pairs.begin(), pairs.end(),
                            [](const BuiltinScriptingClassPair& a, const BuiltinScriptingClassPair& b) { return a.klass == b.klass; });
    pairs.resize_initialized(static_cast<size_t>(last - pairs.begin()));
}

const NativeTypeRecord* FindBuiltinClassPair(const ScriptingManager& manager, ScriptingClassPtr klass)
{
    const dynamic_array<BuiltinScriptingClassPair>& pairs = manager.GetBuiltinClassPairs();
    auto it = std::lower_bound(pairs.begin(), pairs.end(), klass, [](const BuiltinScriptingClassPair& pair, ScriptingClassPtr key) {
        return reinterpret_cast<uintptr_t>(pair.klass) < reinterpret_cast<uintptr_t>(key);
    });
    return it != pairs.end() && it->klass == klass ? it->type : nullptr;
}

ScriptingClassPtr GetScriptClassForNativeType(const NativeTypeRecord* type)
{
    CodeManager* manager = GetCodeManagerIfExists();
    if (manager == nullptr || type == nullptr)
        return nullptr;
    return manager->GetScriptClassForNativeTypeIndex(type->runtimeTypeIndex);
}
