#include "Runtime/Scripting/Serialization/ScriptFieldPPtrRemap.h"

#include <cstring>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

namespace
{
typedef ScriptFieldDescriptor RemapDescriptor;
typedef ScriptFieldTransferArgs RemapArgs;

inline PPtrRemapTransfer& RemapTransfer(const RemapArgs& args)
{
    return *static_cast<PPtrRemapTransfer*>(args.backend);
}

// Pushes the field's meta flags for the life of the scope when it has any.
class RemapMetaFlagScope
{
public:
    RemapMetaFlagScope(PPtrRemapTransfer& transfer, uint32_t metaFlags) : m_Transfer(transfer), m_Pushed(metaFlags != 0)
    {
        if (m_Pushed)
            m_Transfer.PushMetaFlag(static_cast<int32_t>(metaFlags));
    }
    ~RemapMetaFlagScope()
    {
        if (m_Pushed)
            m_Transfer.PopMetaFlag();
    }
    RemapMetaFlagScope(const RemapMetaFlagScope&) = delete;
    RemapMetaFlagScope& operator=(const RemapMetaFlagScope&) = delete;

private:
    PPtrRemapTransfer& m_Transfer;
    bool m_Pushed;
};

// One reference offered with the flags in force; the answer is kept only
// under write-back.
inline void RemapOffer(PPtrRemapTransfer& transfer, int32_t& instanceID)
{
    const int32_t remapped = transfer.RemapInstanceID(instanceID, 0);
    if (transfer.IsWritingPPtrBack())
        instanceID = remapped;
}

// What the field holds after the pass: the managed object of the ID it ends
// with. A reference the pass left as it was, to a live object whose kept
// wrapper it already holds, is that wrapper: no lookup (the common case of a
// collecting pass).
inline ScriptingObjectPtr RemapResolve(ScriptingObjectPtr held, const Object* heldNative, int32_t instanceID, ScriptingClassPtr klass,
                                       uint32_t flags)
{
    const int32_t heldID = heldNative != nullptr ? heldNative->GetInstanceID() : 0;
    if (instanceID == heldID)
    {
        if (instanceID == 0)
            return nullptr;  // null stays null; a destroyed object's reference becomes null
        if (heldNative->GetManagedObjectHandle().object == held)
            return held;
    }
    return ScriptObjectFromInstanceID(instanceID, klass, flags);
}

// The engine object behind a managed reference (null for null and for a
// destroyed object).
inline const Object* RemapNativeOf(ScriptingObjectPtr object)
{
    return object != nullptr ? static_cast<const Object*>(ScriptingObjectGetNativePtr(object)) : nullptr;
}

// --- engine objects -------------------------------------------------------------

void RemapEngineObjectSingle(const RemapDescriptor& d, RemapArgs& args)
{
    if (args.base == nullptr)
        return;
    PPtrRemapTransfer& transfer = RemapTransfer(args);
    void* address = GetScriptFieldAddress(args, d.fieldOffset);
    ScriptingObjectPtr object;
    memcpy(&object, address, sizeof(object));
    const Object* native = RemapNativeOf(object);
    int32_t instanceID = native != nullptr ? native->GetInstanceID() : 0;
    {
        RemapMetaFlagScope scope(transfer, d.metaFlags);
        RemapOffer(transfer, instanceID);
    }
    // Written in every pass: a reference to a destroyed object becomes null,
    // a live one the wrapper of its object.
    object = RemapResolve(object, native, instanceID, d.valueClass, transfer.GetFlags());
    memcpy(address, &object, sizeof(object));
}

void RemapEngineObjectArray(const RemapDescriptor& d, RemapArgs& args)
{
    PPtrRemapTransfer& transfer = RemapTransfer(args);
    ScriptArrayRef& reference = *args.arrayRef;
    const int32_t length = reference.array != nullptr ? ScriptingArrayLength(reference.array) : 0;
    const int32_t count = reference.count < 0 ? 0 : (reference.count < length ? reference.count : length);
    if (count == 0)
        return;
    // The engine objects held and the IDs the pass leaves, in index order.
    constexpr int32_t kInline = 64;
    const Object* inlineNatives[kInline];
    int32_t inlineIDs[kInline];
    dynamic_array<const Object*> heapNatives(kMemTempAlloc);
    dynamic_array<int32_t> heapIDs(kMemTempAlloc);
    const Object** natives = inlineNatives;
    int32_t* ids = inlineIDs;
    if (count > kInline)
    {
        heapNatives.resize_uninitialized(static_cast<size_t>(count));
        heapIDs.resize_uninitialized(static_cast<size_t>(count));
        natives = heapNatives.data();
        ids = heapIDs.data();
    }
    const ScriptingObjectPtr* elements =
        static_cast<const ScriptingObjectPtr*>(ScriptingArrayElementAddress(reference.array, 0, sizeof(ScriptingObjectPtr)));
    for (int32_t i = 0; i < count; ++i)
    {
        natives[i] = RemapNativeOf(elements[i]);
        ids[i] = natives[i] != nullptr ? natives[i]->GetInstanceID() : 0;
    }
    {
        RemapMetaFlagScope scope(transfer, d.metaFlags);
        for (int32_t i = 0; i < count; ++i)
            RemapOffer(transfer, ids[i]);
    }
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingObjectPtr element = elements[i];
        ScriptingObjectPtr result = RemapResolve(element, natives[i], ids[i], d.valueClass, transfer.GetFlags());
        if (result != element)
            ScriptingArraySetObject(reference.array, i, result);
    }
}

// --- GUI styles ----------------------------------------------------------------------

void RemapGUIStyleSingle(const RemapDescriptor& d, RemapArgs& args)
{
    if (args.base == nullptr)
        return;
    PPtrRemapTransfer& transfer = RemapTransfer(args);
    void* address = GetScriptFieldAddress(args, d.fieldOffset);
    ScriptingObjectPtr object;
    memcpy(&object, address, sizeof(object));
    GUIStyle style;
    CopyScriptValueToNative(object, d.valueClass, style);
    {
        RemapMetaFlagScope scope(transfer, d.metaFlags);
        RemapGUIStyleReferences(transfer, style);
    }
    CopyScriptValueFromNative(object, d.valueClass, style);
    memcpy(address, &object, sizeof(object));
}

void RemapGUIStyleArray(const RemapDescriptor& d, RemapArgs& args)
{
    PPtrRemapTransfer& transfer = RemapTransfer(args);
    ScriptArrayRef& reference = *args.arrayRef;
    dynamic_array<GUIStyle> styles(kMemTempAlloc);
    CopyScriptArrayToNative(reference.array, styles);
    {
        RemapMetaFlagScope scope(transfer, d.metaFlags);
        for (GUIStyle& style : styles)
            RemapGUIStyleReferences(transfer, style);
    }
    CopyScriptArrayFromNative(reference, d.valueClass, styles);
}

// --- nested classes -----------------------------------------------------------------

void RemapNestedSingle(const RemapDescriptor& d, RemapArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    // A null class-typed field gets its default instance in every pass.
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    if (nested.base == nullptr)
        return;
    RemapMetaFlagScope scope(RemapTransfer(args), d.metaFlags);
    RunScriptFieldCommands(group, args.backend, nested);
}

void RemapNestedArray(const RemapDescriptor& d, RemapArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    RemapMetaFlagScope scope(RemapTransfer(args), d.metaFlags);
    ScriptArrayElementIterator elements;
    elements.Init(*args.arrayRef, d.valueClass, group);
    while (elements.Next())
        RunScriptFieldCommands(elements.childCursor, args.backend, elements.elementArgs);
}

// --- wrapper, callbacks, fixed buffers ---------------------------------------------------

void RemapArrayWrapper(const RemapDescriptor& d, RemapArgs& args)
{
    ScriptArrayAccessor accessor;
    accessor.Init(args, d);
    ScriptArrayRef reference = {nullptr, -1};
    if (args.base != nullptr)
        reference = accessor.Get();
    if (reference.array == nullptr || reference.count == -1)
    {
        // An empty array stands in for a missing one; it reaches the field
        // only under write-back.
        reference.array = ScriptingArrayNew(d.valueClass, ScriptingClassGetValueSize(d.valueClass), 0);
        reference.count = 0;
    }
    ScriptArrayRef* outer = args.arrayRef;
    args.arrayRef = &reference;
    d.elementOperation(d, args);
    args.arrayRef = outer;
    if (RemapTransfer(args).IsWritingPPtrBack() && reference.array != nullptr)
        accessor.Set(reference);
}

void RemapSerializationCallback(const RemapDescriptor& d, RemapArgs& args)
{
    PPtrRemapTransfer& transfer = RemapTransfer(args);
    if (d.before && (transfer.GetFlags() & kTransferNoScriptSerializationCallbacks) != 0)
        return;
    if (d.after && !transfer.IsWritingPPtrBack())
        return;  // a collecting pass changes nothing, so nothing was deserialized
    InvokeScriptSerializationCallback(d, args);
}

// Plain values hold no reference: their fixed buffers offer nothing.
void RemapFixedBuffer(const RemapDescriptor&, RemapArgs&)
{
}

// Rows of plain and value types never reach a references-only list, except
// through the fixed buffers of the rows that have them.
ScriptFieldTypeRow RemapPlainRow(ScriptingClassPtr klass, bool fixedBuffer, uint32_t metaFlags = 0)
{
    return MakeScriptFieldTypeRow(klass, nullptr, nullptr, fixedBuffer ? &RemapFixedBuffer : nullptr, metaFlags);
}
}  // namespace

void RemapGUIStyleReferences(PPtrRemapTransfer& transfer, GUIStyle& style)
{
    for (GUIStyleState& state : style.states)
        RemapOffer(transfer, state.background);
    RemapOffer(transfer, style.font);
}

void RegisterPPtrRemapScriptCallbacks(ScriptFieldCallbackTable& table)
{
    table.Reset();
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    auto system = [corlib](const char* name) { return ScriptingImageClassFromName(corlib, "System", name); };
    CoreScriptingClasses empty = {};
    const CoreScriptingClasses* coreTable = GetCoreScriptingClasses();
    const CoreScriptingClasses& core = coreTable != nullptr ? *coreTable : empty;

    table.AddLoadedRow(RemapPlainRow(system("Int32"), true));
    table.AddLoadedRow(RemapPlainRow(system("Boolean"), true, kScriptFieldBoolMetaFlag));
    table.AddLoadedRow(RemapPlainRow(system("Single"), true));
    table.AddLoadedRow(RemapPlainRow(system("String"), false));
    table.AddLoadedRow(RemapPlainRow(core.vector3, false));
    table.AddLoadedRow(RemapPlainRow(core.vector3Int, false));
    table.AddLoadedRow(RemapPlainRow(core.vector2, false));
    table.AddLoadedRow(RemapPlainRow(core.vector2Int, false));
    table.AddLoadedRow(RemapPlainRow(core.quaternion, false));
    table.AddLoadedRow(RemapPlainRow(core.color, false));
    table.AddLoadedRow(RemapPlainRow(core.bounds, false));
    table.AddLoadedRow(RemapPlainRow(core.boundsInt, false));
    table.AddLoadedRow(RemapPlainRow(system("Byte"), true));
    table.AddLoadedRow(RemapPlainRow(system("Int16"), true));
    table.AddLoadedRow(RemapPlainRow(system("Int64"), true));
    table.AddLoadedRow(RemapPlainRow(system("Char"), true, kScriptFieldCharMetaFlag));
    table.AddLoadedRow(RemapPlainRow(core.vector4, false));
    table.AddLoadedRow(RemapPlainRow(core.rect, false));
    table.AddLoadedRow(RemapPlainRow(core.rectInt, false));
    table.AddLoadedRow(RemapPlainRow(core.matrix4x4, false));
    table.AddLoadedRow(RemapPlainRow(core.color32, false));
    table.AddLoadedRow(RemapPlainRow(core.layerMask, false));
    table.AddLoadedRow(RemapPlainRow(core.propertyName, false));
    table.AddLoadedRow(RemapPlainRow(core.animationCurve, false));
    table.AddLoadedRow(RemapPlainRow(core.gradient, false));
    table.AddLoadedRow(RemapPlainRow(core.rectOffset, false));
    table.AddLoadedRow(RemapPlainRow(system("SByte"), true));
    table.AddLoadedRow(RemapPlainRow(system("UInt16"), true));
    table.AddLoadedRow(RemapPlainRow(system("UInt32"), true));
    table.AddLoadedRow(RemapPlainRow(system("UInt64"), true));
    table.AddLoadedRow(RemapPlainRow(system("Double"), true));
    if (IIMGUI* imgui = GetIMGUIInterface())
        table.AddLoadedRow(MakeScriptFieldTypeRow(imgui->GetGUIStyleClass(), &RemapGUIStyleSingle, &RemapGUIStyleArray, nullptr, 0, 1));

    table.serializationCallback = &RemapSerializationCallback;
    table.arrayWrapper = &RemapArrayWrapper;
    table.nestedClassRow = MakeScriptFieldTypeRow(nullptr, &RemapNestedSingle, &RemapNestedArray, nullptr);
    table.engineObjectRow = MakeScriptFieldTypeRow(core.object, &RemapEngineObjectSingle, &RemapEngineObjectArray, nullptr, 0, 1);
}
