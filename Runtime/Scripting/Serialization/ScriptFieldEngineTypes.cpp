#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"

#include <cstring>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

namespace
{
// The slot's object, created (constructor run) and stored when it is null.
ScriptingObjectPtr EngineTypeObjectInSlot(ScriptingObjectPtr& slot, ScriptingClassPtr klass)
{
    if (slot == nullptr)
        slot = NewScriptObjectConstructed(klass);
    return slot;
}

template<class T>
T* EngineTypePeer(ScriptingObjectPtr object)
{
    return static_cast<T*>(ScriptingObjectGetNativePtr(object));
}
}  // namespace

template<class T>
void CopyScriptValueToNative(ScriptingObjectPtr& slot, ScriptingClassPtr klass, T& value)
{
    if (T* peer = EngineTypePeer<T>(EngineTypeObjectInSlot(slot, klass)))
        value = *peer;
}

template<class T>
void CopyScriptValueFromNative(ScriptingObjectPtr& slot, ScriptingClassPtr klass, const T& value)
{
    if (T* peer = EngineTypePeer<T>(EngineTypeObjectInSlot(slot, klass)))
        *peer = value;
}

template<class T>
void CopyScriptArrayToNative(ScriptingArrayPtr array, dynamic_array<T>& values)
{
    const int32_t length = array != nullptr ? ScriptingArrayLength(array) : 0;
    values.clear();
    values.resize_initialized(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        if (T* peer = EngineTypePeer<T>(ScriptingArrayGetObject(array, i)))
            values[i] = *peer;
}

template<class T>
void CopyScriptArrayFromNative(ScriptArrayRef& reference, ScriptingClassPtr elementClass, const dynamic_array<T>& values)
{
    const int32_t count = static_cast<int32_t>(values.size());
    ResizeScriptArray(reference, elementClass, count);
    if (reference.array == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingObjectPtr element = ScriptingArrayGetObject(reference.array, i);
        const ScriptingObjectPtr before = element;
        CopyScriptValueFromNative(element, elementClass, values[i]);
        if (element != before)
            ScriptingArraySetObject(reference.array, i, element);
    }
}

#define SCRIPT_FIELD_ENGINE_TYPE_COPIES(T)                                                                  \
    template void CopyScriptValueToNative<T>(ScriptingObjectPtr&, ScriptingClassPtr, T&);                  \
    template void CopyScriptValueFromNative<T>(ScriptingObjectPtr&, ScriptingClassPtr, const T&);          \
    template void CopyScriptArrayToNative<T>(ScriptingArrayPtr, dynamic_array<T>&);                        \
    template void CopyScriptArrayFromNative<T>(ScriptArrayRef&, ScriptingClassPtr, const dynamic_array<T>&);
SCRIPT_FIELD_ENGINE_TYPE_COPIES(AnimationCurve)
SCRIPT_FIELD_ENGINE_TYPE_COPIES(Gradient)
SCRIPT_FIELD_ENGINE_TYPE_COPIES(RectOffset)
SCRIPT_FIELD_ENGINE_TYPE_COPIES(GUIStyle)
#undef SCRIPT_FIELD_ENGINE_TYPE_COPIES

// --- strings ------------------------------------------------------------------

core::string ScriptStringToEngineString(ScriptingStringPtr string)
{
    if (string == nullptr)
        return core::string();
    const std::string utf8 = ScriptingStringToUtf8(string);
    return core::string(utf8.data(), utf8.size());
}

void ScriptStringArrayToEngineStrings(ScriptingArrayPtr array, dynamic_array<core::string>& strings)
{
    const int32_t length = array != nullptr ? ScriptingArrayLength(array) : 0;
    strings.clear();
    strings.resize_initialized(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        strings[i] = ScriptStringToEngineString(static_cast<ScriptingStringPtr>(ScriptingArrayGetObject(array, i)));
}

void EngineStringsToScriptStringArray(ScriptArrayRef& reference, ScriptingClassPtr stringClass, const dynamic_array<core::string>& strings)
{
    const int32_t count = static_cast<int32_t>(strings.size());
    ResizeScriptArray(reference, stringClass, count);
    if (reference.array == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        ScriptingArraySetObject(reference.array, i, ScriptingStringNewWithLength(strings[i].c_str(), strings[i].size()));
}

// --- sequential reads of the native values ------------------------------------

void ReadRectOffsetSequential(SequentialReadTransfer& transfer, RectOffset& value)
{
    transfer.Transfer(value.left, "m_Left");
    transfer.Transfer(value.right, "m_Right");
    transfer.Transfer(value.top, "m_Top");
    transfer.Transfer(value.bottom, "m_Bottom");
}

namespace
{
int32_t ReadEngineTypeReference(SequentialReadTransfer& transfer)
{
    int32_t fileID = 0;
    int64_t pathID = 0;
    transfer.Transfer(fileID, "m_FileID");
    transfer.Transfer(pathID, "m_PathID");
    if ((transfer.GetFlags() & kTransferFromSerializedFile) == 0)
        return fileID;
    int32_t instanceID = 0;
    LocalFileIdentifierToInstanceID(LocalIdentifier{fileID, pathID}, instanceID);
    return instanceID;
}
}  // namespace

void ReadGUIStyleSequential(SequentialReadTransfer& transfer, GUIStyle& value)
{
    transfer.Transfer(value.name, "m_Name");  // the string aligns itself
    transfer.Align();
    for (GUIStyleState& state : value.states)
    {
        state.background = ReadEngineTypeReference(transfer);
        transfer.Transfer(state.textColor.r, "r");
        transfer.Transfer(state.textColor.g, "g");
        transfer.Transfer(state.textColor.b, "b");
        transfer.Transfer(state.textColor.a, "a");
    }
    ReadRectOffsetSequential(transfer, value.border);
    ReadRectOffsetSequential(transfer, value.margin);
    ReadRectOffsetSequential(transfer, value.padding);
    ReadRectOffsetSequential(transfer, value.overflow);
    value.font = ReadEngineTypeReference(transfer);
    transfer.Transfer(value.fontSize, "m_FontSize");
    transfer.Transfer(value.fontStyle, "m_FontStyle");
    transfer.Transfer(value.alignment, "m_Alignment");
    transfer.Transfer(value.wordWrap, "m_WordWrap");
    transfer.Transfer(value.richText, "m_RichText");
    transfer.Align();
    transfer.Transfer(value.textClipping, "m_TextClipping");
    transfer.Transfer(value.imagePosition, "m_ImagePosition");
    transfer.Transfer(value.contentOffset.x, "x");
    transfer.Transfer(value.contentOffset.y, "y");
    transfer.Transfer(value.fixedWidth, "m_FixedWidth");
    transfer.Transfer(value.fixedHeight, "m_FixedHeight");
    transfer.Transfer(value.stretchWidth, "m_StretchWidth");
    transfer.Transfer(value.stretchHeight, "m_StretchHeight");
    transfer.Align();
}

void InvokeGUIStyleInternalOnAfterDeserialize(ScriptingObjectPtr style)
{
    if (style == nullptr)
        return;
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingObjectGetClass(style), "InternalOnAfterDeserialize");
    if (method == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(style, method);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}
