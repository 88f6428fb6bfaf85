#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldPPtrRemap.h"
#include "Runtime/Scripting/Serialization/ScriptFieldSequentialRead.h"
#include "Runtime/Scripting/Serialization/ScriptFieldSequentialWrite.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTypeTreeBuild.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTypeTreeRead.h"
#include "Runtime/Threads/CurrentThread.h"

// --- tables -----------------------------------------------------------------

ScriptFieldCallbackTable::ScriptFieldCallbackTable() : rows(kMemSerialization) {}

void ScriptFieldCallbackTable::Reset()
{
    rows.clear_dealloc();
    serializationCallback = nullptr;
    arrayWrapper = nullptr;
    nestedClassRow = ScriptFieldTypeRow();
    engineObjectRow = ScriptFieldTypeRow();
}

void ScriptFieldCallbackTable::AddRow(const ScriptFieldTypeRow& row)
{
    rows.push_back(row);
}

void ScriptFieldCallbackTable::AddLoadedRow(const ScriptFieldTypeRow& row)
{
    if (row.klass != nullptr)
        AddRow(row);
}

ScriptFieldTypeRow MakeScriptFieldTypeRow(ScriptingClassPtr klass, ScriptFieldOperation single, ScriptFieldOperation array,
                                          ScriptFieldOperation fixedBuffer, uint32_t metaFlags, uint8_t marker)
{
    ScriptFieldTypeRow row;
    row.klass = klass;
    row.single = single;
    row.array = array;
    row.fixedBuffer = fixedBuffer;
    row.metaFlags = metaFlags;
    row.engineObjectMarker = marker;
    return row;
}

ScriptFieldCommandList::ScriptFieldCommandList() : commands(kMemDynamicArray) {}

// --- the classes the rules name ---------------------------------------------

ScriptFieldClassTable GetScriptFieldClassTable()
{
    ScriptFieldClassTable classes;
    if (CoreScriptingClasses* core = GetCoreScriptingClasses())
    {
        classes.engineObject = core->object;
        classes.codeBehaviour = core->codeBehaviour;
        classes.scriptableObject = core->scriptableObject;
        classes.serializationCallbackReceiver = core->iSerializationCallbackReceiver;
        classes.onBeforeSerialize = core->iSerializationCallbackReceiver_OnBeforeSerialize;
        classes.onAfterDeserialize = core->iSerializationCallbackReceiver_OnAfterDeserialize;
        classes.serializeField = core->serializeField;
        classes.serializePrivateVariables = core->serializePrivateVariables;
        classes.exposedReference = core->exposedReferenceGeneric;
    }
    classes.corlib = ScriptingGetCorlib();
    const ScriptingManagerClassTable& manager = GetScriptingManagerClassTable();
    classes.multicastDelegate = manager.multicastDelegate != nullptr
                                    ? manager.multicastDelegate
                                    : ScriptingImageClassFromName(classes.corlib, "System", "MulticastDelegate");
    classes.fixedBufferAttribute =
        manager.fixedBufferAttribute != nullptr
            ? manager.fixedBufferAttribute
            : ScriptingImageClassFromName(classes.corlib, "System.Runtime.CompilerServices", "FixedBufferAttribute");
    return classes;
}

// --- the script manager seam ------------------------------------------------

namespace
{
bool ScriptFieldManagerIsScriptImage(ScriptingImagePtr image)
{
    CodeManager* manager = GetCodeManagerIfExists();
    return manager != nullptr && image != nullptr && manager->GetAssemblyIndex(image) >= 0;
}

int32_t ScriptFieldManagerFindScript(ScriptingClassPtr klass)
{
    CodeManager* manager = GetCodeManagerIfExists();
    if (manager == nullptr || klass == nullptr)
        return 0;
    for (const CodeScriptReference& reference : manager->GetScripts())
    {
        Object* object = FindObjectByInstanceID(reference.instanceID);
        if (object != nullptr && object->Is<CodeScript>() && static_cast<CodeScript*>(object)->GetClass() == klass)
            return reference.instanceID;
    }
    return 0;
}

constinit ScriptFieldScriptManagerSeam s_ScriptFieldDefaultSeam{&ScriptFieldManagerIsScriptImage, &ScriptFieldManagerFindScript};
std::atomic<const ScriptFieldScriptManagerSeam*> s_ScriptFieldSeam{&s_ScriptFieldDefaultSeam};

const ScriptFieldScriptManagerSeam& ScriptFieldSeam()
{
    return *s_ScriptFieldSeam.load(std::memory_order_acquire);
}
}  // namespace

void SetScriptFieldScriptManagerSeam(const ScriptFieldScriptManagerSeam* seam)
{
    s_ScriptFieldSeam.store(seam != nullptr ? seam : &s_ScriptFieldDefaultSeam, std::memory_order_release);
}

// --- the registry -----------------------------------------------------------

namespace
{
// Ids are one byte, so the registry never needs to grow past 256 entries:
// it is a fixed array whose unused slots stay null.
ScriptFieldCallbackTable* s_ScriptFieldTables[256];
ScriptFieldBackendFiller s_ScriptFieldFillers[256] = {nullptr,
                                                      &RegisterSequentialReadScriptCallbacks,
                                                      nullptr,
                                                      &RegisterSequentialWriteScriptCallbacks,
                                                      nullptr,
                                                      &RegisterTypeTreeReadScriptCallbacks,
                                                      &RegisterTypeTreeBuildScriptCallbacks,
                                                      &RegisterPPtrRemapScriptCallbacks};

constexpr int kScriptCommandBuilderCapacity = 32;
ScriptCommandBuilder s_ScriptCommandBuilders[kScriptCommandBuilderCapacity];
int s_ScriptCommandBuilderCount = 0;
std::atomic_flag s_ScriptCommandBuilderLock = ATOMIC_FLAG_INIT;

struct ScriptCommandBuilderLockScope
{
    ScriptCommandBuilderLockScope()
    {
        while (s_ScriptCommandBuilderLock.test_and_set(std::memory_order_acquire))
        {
        }
    }
    ~ScriptCommandBuilderLockScope() { s_ScriptCommandBuilderLock.clear(std::memory_order_release); }
};
}  // namespace

void SetScriptFieldCallbackTable(uint8_t id, ScriptFieldCallbackTable* table)
{
    ScriptFieldCallbackTable* old = s_ScriptFieldTables[id];
    s_ScriptFieldTables[id] = table;
    if (old != nullptr && old != table)
        NUVEX_DELETE(old, kMemSerialization);
}

const ScriptFieldCallbackTable* GetScriptFieldCallbackTable(ScriptFieldCommandKey key)
{
    return s_ScriptFieldTables[key & 0xFF];
}

void SetScriptFieldBackendFiller(uint8_t id, ScriptFieldBackendFiller filler)
{
    s_ScriptFieldFillers[id] = filler;
}

void RegisterScriptFieldCallbackTables()
{
    static const uint8_t kOrder[] = {kScriptFieldBackendSequentialRead, kScriptFieldBackendSequentialWrite,
                                     kScriptFieldBackendTypeTreeBuild, kScriptFieldBackendPPtrRemap,
                                     kScriptFieldBackendTypeTreeRead};
    for (uint8_t id : kOrder)
    {
        ScriptFieldBackendFiller filler = s_ScriptFieldFillers[id];
        if (filler == nullptr)
            continue;  // that backend's script-field operations are not built
        ScriptFieldCallbackTable* table = NUVEX_NEW(ScriptFieldCallbackTable, kMemSerialization)();
        table->Reset();
        filler(*table);
        SetScriptFieldCallbackTable(id, table);
    }
}

void ClearScriptFieldCallbackTables()
{
    for (int id = 0; id < 256; ++id)
        SetScriptFieldCallbackTable(static_cast<uint8_t>(id), nullptr);
}

void RegisterScriptCommandBuilder(ScriptCommandBuilder builder)
{
    if (builder == nullptr)
        return;
    ScriptCommandBuilderLockScope lock;
    for (int i = 0; i < s_ScriptCommandBuilderCount; ++i)
        if (s_ScriptCommandBuilders[i] == builder)
            return;
    if (s_ScriptCommandBuilderCount < kScriptCommandBuilderCapacity)
        s_ScriptCommandBuilders[s_ScriptCommandBuilderCount++] = builder;
    else
        AssertString("Too many script command builders");
}

bool UnregisterScriptCommandBuilder(ScriptCommandBuilder builder)
{
    ScriptCommandBuilderLockScope lock;
    for (int i = 0; i < s_ScriptCommandBuilderCount; ++i)
    {
        if (s_ScriptCommandBuilders[i] != builder)
            continue;
        for (int j = i + 1; j < s_ScriptCommandBuilderCount; ++j)
            s_ScriptCommandBuilders[j - 1] = s_ScriptCommandBuilders[j];
        --s_ScriptCommandBuilderCount;
        return true;
    }
    return false;
}

// --- field selection --------------------------------------------------------

void GetScriptFieldDisplayName(const ScriptFieldInfo& info, char* buffer, size_t size)
{
    ScriptingClassPtr declaring = info.field != nullptr ? ScriptingFieldGetParent(info.field) : nullptr;
    const char* ns = declaring != nullptr ? ScriptingClassGetNamespace(declaring) : "";
    const char* className = declaring != nullptr ? ScriptingClassGetName(declaring) : "";
    if (ns != nullptr && ns[0] != '\0')
        snprintf(buffer, size, "%s::%s.%s", ns, className, info.name);
    else
        snprintf(buffer, size, "%s.%s", className, info.name);
}

namespace
{
constexpr int32_t kScriptFieldDepthLimit = 8;

void ReportScriptFieldDepthLimit(ScriptFieldCommandList& list, const ScriptFieldInfo& info)
{
    if (list.depthReported)
        return;
    std::string hierarchy;
    char line[1024];
    char name[960];
    int32_t number = kScriptFieldDepthLimit;
    for (const ScriptFieldInfo* step = &info; step != nullptr; step = step->parent)
    {
        GetScriptFieldDisplayName(*step, name, sizeof(name));
        snprintf(line, sizeof(line), "%i: %s\n", number--, name);
        hierarchy += line;
    }
    int32_t instanceID = 0;
    if (CurrentThreadIsMainThread() && info.field != nullptr)
        if (int32_t (*find)(ScriptingClassPtr) = ScriptFieldSeam().findScriptInstanceID)
            instanceID = find(ScriptingFieldGetParent(info.field));
    GetScriptFieldDisplayName(info, name, sizeof(name));
    std::string message(hierarchy.size() + 512, '\0');
    const int written = snprintf(message.data(), message.size(),
                                 "Serialization depth limit %i exceeded at '%s'. There may be an object composition cycle in "
                                 "one or more of your serialized classes.\n\nSerialization hierarchy:\n%s",
                                 kScriptFieldDepthLimit - 1, name, hierarchy.c_str());
    message.resize(written > 0 && static_cast<size_t>(written) < message.size() ? static_cast<size_t>(written) : message.size() - 1);
    DebugLogEntry entry;
    entry.message = message.c_str();
    entry.mode = kLogModeScriptingWarning;
    entry.instanceID = instanceID;
    ReportDebugMessage(entry);
    list.depthReported = 1;
}

int32_t ScriptFieldClassTypeCode(ScriptingClassPtr klass)
{
    return klass != nullptr ? ScriptingTypeGetTypeCode(ScriptingClassGetType(klass)) : 0;
}

bool ScriptFieldDerivesFrom(ScriptingClassPtr klass, ScriptingClassPtr base)
{
    return klass != nullptr && base != nullptr && (klass == base || ScriptingClassIsSubclassOf(klass, base));
}
}  // namespace

bool ShouldSerializeScriptField(ScriptFieldCommandList& list, ScriptingClassPtr walkedClass, int32_t depth,
                                ScriptFieldInfo& info, const ScriptFieldClassTable& classes)
{
    info.metaFlags = 0;
    if (info.fieldAttributes & (kScriptingFieldStatic | kScriptingFieldInitOnly | kScriptingFieldNotSerialized))
        return false;
    if (info.fieldClass != nullptr && ScriptingClassIsGenericDictionary(info.fieldClass))
        return false;
    if (info.typeCode == kScriptingTypeClass)
    {
        if (ScriptFieldDerivesFrom(info.fieldClass, classes.multicastDelegate))
            return false;
        if (info.fieldClass == ScriptingFieldGetParent(info.field) && !ScriptFieldDerivesFrom(info.fieldClass, classes.engineObject))
            return false;
    }
    const bool isList = info.fieldClass != nullptr && ScriptingClassIsGenericList(info.fieldClass);
    if (depth >= kScriptFieldDepthLimit && (info.typeCode == kScriptingTypeClass || info.typeCode == kScriptingTypeSzArray || isList))
    {
        ReportScriptFieldDepthLimit(list, info);
        return false;
    }
    if (strchr(info.name, '.') != nullptr)
        return false;
    if ((info.fieldAttributes & kScriptingFieldAccessMask) == kScriptingFieldPublic)
        return true;
    if (classes.serializePrivateVariables != nullptr && ScriptingClassHasAttribute(walkedClass, classes.serializePrivateVariables))
        return true;
    return classes.serializeField != nullptr && ScriptingFieldHasAttribute(info.field, classes.serializeField);
}

const ScriptFieldTypeRow* FindScriptFieldTypeRow(const ScriptFieldCallbackTable& table, ScriptingClassPtr klass,
                                                 ScriptingFieldPtr field, const ScriptFieldClassTable& classes)
{
    if (klass == nullptr)
        return nullptr;
    if (ScriptingClassIsEnum(klass))
    {
        ScriptingTypePtr base = ScriptingClassGetEnumBaseType(klass);
        const int32_t baseCode = base != nullptr ? ScriptingTypeGetTypeCode(base) : 0;
        if (baseCode == kScriptingTypeI8 || baseCode == kScriptingTypeU8)
        {
            char* typeName = ScriptingTypeGetName(ScriptingClassGetType(klass));
            ScriptingClassPtr declaring = field != nullptr ? ScriptingFieldGetParent(field) : nullptr;
            char message[1024];
            snprintf(message, sizeof(message), "Unsupported enum type '%s' used for field '%s' in class '%s'",
                     typeName != nullptr ? typeName : "", field != nullptr ? ScriptingFieldGetName(field) : "",
                     declaring != nullptr ? ScriptingClassGetName(declaring) : "");
            ScriptingFree(typeName);
            DebugLogEntry entry;
            entry.message = message;
            entry.mode = kLogModeError;
            ReportDebugMessage(entry);
            return nullptr;
        }
        klass = base != nullptr ? ScriptingClassFromType(base) : nullptr;
        if (klass == nullptr)
            return nullptr;
    }
    for (const ScriptFieldTypeRow& row : table.rows)
        if (row.klass == klass)
            return &row;
    if (ScriptFieldClassTypeCode(klass) == kScriptingTypeClass && ScriptFieldDerivesFrom(klass, classes.engineObject))
        return &table.engineObjectRow;
    return nullptr;
}

bool IsSerializableScriptClass(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return false;
    if ((ScriptingClassGetFlags(klass) & kScriptingClassSerializable) == 0)
        return false;
    if (ScriptingClassIsAbstract(klass) || ScriptingClassIsInterface(klass))
        return false;
    ScriptingImagePtr image = ScriptingClassGetImage(klass);
    if (image == nullptr || image == ScriptingGetCorlib())
        return false;
    bool (*isScriptImage)(ScriptingImagePtr) = ScriptFieldSeam().isScriptImage;
    return isScriptImage != nullptr && isScriptImage(image);
}

// --- class walks ------------------------------------------------------------

namespace
{
void ScriptFieldWalk(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list, const ScriptFieldInfo* parent,
                     bool baseClassStep);

void AppendScriptFieldCommands(ScriptFieldCommandList& list, const ScriptFieldCommandList& group)
{
    list.commands.reserve(list.commands.size() + group.commands.size());
    for (const ScriptFieldCommand& command : group.commands)
        list.commands.push_back(command);
}

ScriptFieldCommand MakeScriptFieldCommand(const ScriptFieldInfo& info)
{
    ScriptFieldCommand command;
    memset(&command, 0, sizeof(command));
    ScriptFieldDescriptor& d = command.descriptor;
    d.field = info.field;
    d.fieldName = info.name;
    d.typeName = info.fieldClass != nullptr ? ScriptingClassGetName(info.fieldClass) : "";
    d.fieldClass = info.fieldClass;
    d.typeCode = info.typeCode;
    d.fieldOffset = ScriptingFieldGetOffset(info.field);
    d.metaFlags = info.metaFlags;
    d.valueClass = info.fieldClass;
    d.valueTypeCode = info.typeCode;
    d.isValueType = info.fieldClass != nullptr && ScriptingClassIsValueType(info.fieldClass) ? 1 : 0;
    return command;
}

// Walks `klass` into a new group for the field `info` and appends it after
// `command` (whose child count becomes the group's length). References-only
// lists leave out empty groups.
void AddScriptFieldGroup(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list, const ScriptFieldInfo& info,
                         ScriptingClassPtr klass, ScriptFieldCommand& command)
{
    ScriptFieldCommandList group;
    group.depthReported = list.depthReported;
    const ScriptFieldBuildContext nested{klass, klass, context.classes, info.depth + 1, context.key, context.table};
    ScriptFieldWalk(nested, group, &info, false);
    if (!IsReferencesOnlyKey(context.key) || !group.commands.empty())
    {
        command.descriptor.childCount = static_cast<int32_t>(group.commands.size());
        list.commands.push_back(command);
        AppendScriptFieldCommands(list, group);
    }
    list.depthReported |= group.depthReported;
}

void AddScriptFieldCommand(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list, ScriptFieldInfo& info)
{
    const ScriptFieldCallbackTable& table = *context.table;
    const ScriptFieldClassTable& classes = *context.classes;
    const bool referencesOnly = IsReferencesOnlyKey(context.key);
    ScriptFieldCommand command = MakeScriptFieldCommand(info);
    ScriptFieldDescriptor& d = command.descriptor;

    // Arrays and lists.
    const bool isList = info.fieldClass != nullptr && ScriptingClassIsGenericList(info.fieldClass);
    if (info.typeCode == kScriptingTypeSzArray || isList)
    {
        ScriptingClassPtr element = nullptr;
        if (isList)
        {
            ScriptingFieldPtr items = ScriptingListGetItemsField(info.fieldClass);
            element = items != nullptr ? ScriptingTypeGetClassOrElementClass(ScriptingFieldGetType(items)) : nullptr;
        }
        else
        {
            element = ScriptingTypeGetClassOrElementClass(info.type);
        }
        if (element == nullptr)
            return;
        const int32_t elementCode = ScriptFieldClassTypeCode(element);
        d.valueClass = element;
        d.valueTypeCode = elementCode;
        const ScriptFieldTypeRow* row = FindScriptFieldTypeRow(table, element, info.field, classes);
        if (row != nullptr && row->array != nullptr)
        {
            d.metaFlags |= row->metaFlags;
            if (referencesOnly && row->engineObjectMarker == 0)
                return;
            command.operation = table.arrayWrapper;
            d.elementOperation = row->array;
            list.commands.push_back(command);
            return;
        }
        if ((elementCode == kScriptingTypeValueType || elementCode == kScriptingTypeClass) && IsSerializableScriptClass(element))
        {
            command.operation = table.arrayWrapper;
            d.elementOperation = table.nestedClassRow.array;
            d.elementClassName = ScriptingClassGetName(element);
            AddScriptFieldGroup(context, list, info, element, command);
        }
        return;  // arrays of arrays, lists of lists, arrays of unsupported classes
    }

    // Fixed-size buffers inside structs.
    if (info.typeCode == kScriptingTypeValueType && info.parent != nullptr && classes.fixedBufferAttribute != nullptr &&
        ScriptingFieldHasAttribute(info.field, classes.fixedBufferAttribute))
    {
        ScriptingFieldPtr elementField = ScriptingClassGetField(info.fieldClass, "FixedElementField");
        ScriptingClassPtr element = elementField != nullptr ? ScriptingClassFromType(ScriptingFieldGetType(elementField)) : nullptr;
        for (const ScriptFieldTypeRow& row : table.rows)
        {
            if (row.klass != element || element == nullptr)
                continue;
            if (row.fixedBuffer == nullptr)
                return;
            command.operation = row.fixedBuffer;
            d.metaFlags |= row.metaFlags | kScriptFieldFixedBufferMetaFlag;
            d.valueClass = info.fieldClass;
            list.commands.push_back(command);
            return;
        }
        return;
    }

    // A row of the field's class.
    if (const ScriptFieldTypeRow* row = FindScriptFieldTypeRow(table, info.fieldClass, info.field, classes))
    {
        if (row->single != nullptr)
        {
            d.metaFlags |= row->metaFlags;
            if (referencesOnly && row->engineObjectMarker == 0)
                return;
            command.operation = row->single;
            list.commands.push_back(command);
            return;
        }
    }

    // A nested serializable class or struct.
    const bool exposedReference = info.typeCode == kScriptingTypeGenericInst && classes.exposedReference != nullptr &&
                                  info.fieldClass != nullptr &&
                                  strcmp(ScriptingClassGetName(info.fieldClass), ScriptingClassGetName(classes.exposedReference)) == 0;
    if ((info.typeCode == kScriptingTypeValueType || info.typeCode == kScriptingTypeClass || exposedReference) &&
        IsSerializableScriptClass(info.fieldClass))
    {
        command.operation = table.nestedClassRow.single;
        AddScriptFieldGroup(context, list, info, info.fieldClass, command);
    }
}

void AddScriptSerializationCallback(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list, bool before)
{
    const ScriptFieldClassTable& classes = *context.classes;
    ScriptingMethodPtr interfaceMethod = before ? classes.onBeforeSerialize : classes.onAfterDeserialize;
    if (interfaceMethod == nullptr || context.table->serializationCallback == nullptr)
        return;
    if (!ScriptingClassIsSubclassOf(context.walkedClass, classes.serializationCallbackReceiver))
        return;
    // The runtime answers implementations for an instance: a scratch object
    // (no constructor run) is enough to ask.
    ScriptingObjectPtr scratch = ScriptingObjectNew(context.walkedClass);
    if (scratch == nullptr)
        return;
    ScriptingMethodPtr method = ScriptingMethodGetVirtualOverride(scratch, interfaceMethod);
    if (method == nullptr || method == interfaceMethod)
        return;
    ScriptFieldCommand command;
    memset(&command, 0, sizeof(command));
    command.operation = context.table->serializationCallback;
    command.descriptor.callbackMethod = method;
    command.descriptor.before = before ? 1 : 0;
    command.descriptor.after = before ? 0 : 1;
    list.commands.push_back(command);
}

void ScriptFieldWalk(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list, const ScriptFieldInfo* parent,
                     bool baseClassStep)
{
    const ScriptFieldClassTable& classes = *context.classes;
    if (!baseClassStep)
        AddScriptSerializationCallback(context, list, true);

    ScriptingClassPtr base = ScriptingClassGetParent(context.walkedClass);
    if (base != nullptr && base != classes.codeBehaviour && base != classes.scriptableObject && base != classes.engineObject &&
        !ScriptingClassIsGenericDictionary(base))
    {
        ScriptFieldBuildContext baseContext = context;
        baseContext.walkedClass = base;
        ScriptFieldWalk(baseContext, list, nullptr, true);
    }

    const int count = ScriptingClassGetFieldCount(context.walkedClass);
    for (int i = 0; i < count; ++i)
    {
        ScriptingFieldPtr field = ScriptingClassGetFieldAt(context.walkedClass, i);
        ScriptingTypePtr type = field != nullptr ? ScriptingFieldGetType(field) : nullptr;
        if (type == nullptr)
            continue;
        ScriptFieldInfo info;
        info.field = field;
        info.type = type;
        info.fieldClass = ScriptingClassFromType(type);
        info.typeCode = ScriptingTypeGetTypeCode(type);
        info.fieldAttributes = ScriptingFieldGetFlags(field);
        info.name = ScriptingFieldGetName(field);
        info.key = context.key;
        info.depth = context.depth;
        info.classes = context.classes;
        info.parent = parent;
        if (ShouldSerializeScriptField(list, context.walkedClass, context.depth, info, classes))
            AddScriptFieldCommand(context, list, info);
    }

    if (!baseClassStep)
        AddScriptSerializationCallback(context, list, false);
}
}  // namespace

void BuildScriptFieldCommands(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list, const ScriptFieldInfo* parent)
{
    if (context.walkedClass == nullptr || context.table == nullptr || context.classes == nullptr)
        return;
    ScriptFieldWalk(context, list, parent, false);
}

// --- per-class caches -------------------------------------------------------

namespace
{
bool BuildScriptFieldCommandList(const ScriptFieldCallbackTable& table, ScriptFieldCommandKey key, ScriptingClassPtr klass,
                                 ScriptFieldCommandCache& cache, uint8_t& depthReported)
{
    if (cache.usedSlots >= ScriptFieldCommandCache::kSlotCount)
    {
        AssertString("A script class's field command cache holds at most nine lists");
        return false;
    }
    ScriptFieldCommandCache::Slot& slot = cache.slots[cache.usedSlots++];
    slot.key = key;
    slot.list.commands.clear();
    slot.list.depthReported = depthReported;
    const ScriptFieldClassTable classes = GetScriptFieldClassTable();
    const ScriptFieldBuildContext context{klass, klass, &classes, 0, key, &table};
    BuildScriptFieldCommands(context, slot.list, nullptr);
    depthReported = depthReported || slot.list.depthReported ? 1 : 0;
    return true;
}
}  // namespace

bool BuildScriptFieldCommandListForKey(ScriptFieldCommandKey key, ScriptingClassPtr klass, ScriptFieldCommandCache& cache,
                                       uint8_t& depthReported)
{
    const ScriptFieldCallbackTable* table = GetScriptFieldCallbackTable(key);
    if (table == nullptr)
        return false;  // a backend without a table gets no slot: a later one builds on demand
    return BuildScriptFieldCommandList(*table, key, klass, cache, depthReported);
}

ScriptFieldCommandCache* CreateScriptFieldCommandCache(ScriptingClassPtr klass, uint8_t depthReported)
{
    ScriptFieldCommandCache* cache = NUVEX_NEW(ScriptFieldCommandCache, kMemScriptManager)();
    uint8_t flag = depthReported;
    static const ScriptFieldCommandKey kKeys[] = {kScriptFieldKeySequentialRead, kScriptFieldKeySequentialWrite,
                                                  kScriptFieldKeyTypeTreeBuild, kScriptFieldKeyPPtrRemap,
                                                  kScriptFieldKeyTypeTreeRead};
    for (ScriptFieldCommandKey key : kKeys)
        BuildScriptFieldCommandListForKey(key, klass, *cache, flag);

    ScriptCommandBuilder builders[kScriptCommandBuilderCapacity];
    int builderCount = 0;
    {
        ScriptCommandBuilderLockScope lock;
        builderCount = s_ScriptCommandBuilderCount;
        for (int i = 0; i < builderCount; ++i)
            builders[i] = s_ScriptCommandBuilders[i];
    }
    for (int i = 0; i < builderCount; ++i)
        builders[i](klass, *cache, flag);
    return cache;
}

void DestroyScriptFieldCommandCache(ScriptFieldCommandCache* cache)
{
    if (cache != nullptr)
        NUVEX_DELETE(cache, kMemScriptManager);
}

const ScriptFieldCommandList* GetCachedScriptFieldCommands(CodeScriptCache* scriptCache, ScriptFieldCommandKey key,
                                                           uint8_t depthReported)
{
    if (scriptCache == nullptr || scriptCache->GetClass() == nullptr)
        return nullptr;
    ScriptFieldCommandCache* cache = scriptCache->GetFieldCommandCache();
    if (cache == nullptr)
    {
        CodeScriptCache::SetFieldCommandCacheDestroyer(&DestroyScriptFieldCommandCache);
        ScriptFieldCommandCache* created = CreateScriptFieldCommandCache(scriptCache->GetClass(), depthReported);
        if (scriptCache->InstallFieldCommandCache(created))
        {
            cache = created;
        }
        else
        {
            // Another thread published the class's lists first: use those.
            DestroyScriptFieldCommandCache(created);
            cache = scriptCache->GetFieldCommandCache();
        }
    }
    for (int32_t i = 0; i < cache->usedSlots; ++i)
        if (cache->slots[i].key == key)
            return &cache->slots[i].list;
    return nullptr;
}
