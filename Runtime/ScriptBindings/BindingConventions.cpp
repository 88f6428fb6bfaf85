#include "Runtime/ScriptBindings/BindingConventions.h"
#include <cstring>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Utilities/UTF8.h"

namespace
{
constexpr const char* kBindingCannotUnmarshalText = "Cannot unmarshal. No scripting class type for element!";

template<typename T>
T& BindingListField(ScriptingObjectPtr list, ScriptingFieldPtr field)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(list) + ScriptingFieldGetOffset(field));
}

int BindingArrayLengthOrZero(ScriptingArrayPtr array)
{
    return array != nullptr ? ScriptingArrayLength(array) : 0;
}
} // namespace

void* BindingNativeSelf(ScriptingObjectPtr self)
{
    void* native = self != nullptr ? *reinterpret_cast<void**>(reinterpret_cast<char*>(self) + kScriptingObjectHeaderSize) : nullptr;
    if (native == nullptr)
        ScriptingRaiseArgumentNullException("_nuvex_self");
    return native;
}

ScriptingObjectPtr BindingWrapperOf(Object* object)
{
    if (object == nullptr)
        return nullptr;
    if (ScriptingObjectPtr kept = object->GetManagedObjectHandle().object)
        return kept;
    return GetScriptComponentServices().GetOrCreateManagedWrapper(*object);
}

ScriptingObjectPtr BindingWrapperOfManaged(ScriptingObjectPtr object)
{
    Object* native = BindingNativeOf(object);
    return native != nullptr ? BindingWrapperOf(native) : object;
}

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

const char* ManagedStringArgument::Utf8()
{
    if (m_Text != nullptr)
        return m_Text;
    if (m_String == nullptr)
    {
        m_Inline[0] = '\0';
        m_Text = m_Inline;
        return m_Text;
    }
    const size_t units = static_cast<size_t>(ScriptingStringLength(m_String));
    // A UTF-16 unit becomes at most three UTF-8 bytes (a surrogate pair, two
    // units, becomes four).
    if (units * 3 < kInlineBytes)
    {
        m_Length = ConvertUTF16toUTF8(ScriptingStringChars(m_String), units, m_Inline);
        m_Inline[m_Length] = '\0';
        m_Text = m_Inline;
    }
    else
    {
        m_Heap.resize(units * 3);
        m_Length = ConvertUTF16toUTF8(ScriptingStringChars(m_String), units, &m_Heap[0]);
        m_Heap.resize(m_Length);
        m_Text = m_Heap.c_str();
    }
    return m_Text;
}

size_t ManagedStringArgument::Utf8Length()
{
    Utf8();
    return m_Length;
}

ScriptingStringPtr BindingStringResult(const core::string& text)
{
    return ScriptingStringNewWithLength(text.c_str(), text.size());
}

ScriptingStringPtr BindingStringResult(const char* text)
{
    return text != nullptr ? ScriptingStringNew(text) : nullptr;
}

// ---------------------------------------------------------------------------
// Arrays
// ---------------------------------------------------------------------------

void BindingObjectPointerArray(ScriptingArrayPtr array, BindingObjectPointers& out)
{
    const int count = BindingArrayLengthOrZero(array);
    out.clear();
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(BindingNativeOf(ScriptingArrayGetObject(array, i)));
}

void BindingInstanceIDArray(ScriptingArrayPtr array, BindingInstanceIDs& out)
{
    const int count = BindingArrayLengthOrZero(array);
    out.clear();
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        Object* native = BindingNativeOf(ScriptingArrayGetObject(array, i));
        out.push_back(native != nullptr ? native->GetInstanceID() : 0);
    }
}

void BindingStringArray(ScriptingArrayPtr array, dynamic_array<core::string>& out)
{
    const int count = BindingArrayLengthOrZero(array);
    out.clear();
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        ManagedStringArgument element(reinterpret_cast<ScriptingStringPtr>(ScriptingArrayGetObject(array, i)));
        out.push_back(core::string(element.Utf8(), element.Utf8Length()));
    }
}

ScriptingArrayPtr BindingValueArrayResult(const char* assembly, const char* ns, const char* name, const void* elements,
                                          size_t count, size_t elementSize)
{
    ScriptingClassPtr elementClass = ScriptingClassFromNameChecked(assembly, ns, name);
    if (elementClass == nullptr)
        ScriptingRaiseArgumentException("%s", kBindingCannotUnmarshalText);
    ScriptingArrayPtr array = ScriptingArrayNew(elementClass, static_cast<int>(elementSize), count);
    if (count > 0)
        memcpy(ScriptingArrayElementAddress(array, 0, static_cast<int>(elementSize)), elements, count * elementSize);
    return array;
}

ScriptingArrayPtr BindingObjectArrayResult(ScriptingClassPtr elementClass, Object* const* objects, size_t count)
{
    if (elementClass == nullptr)
        ScriptingRaiseArgumentException("%s", kBindingCannotUnmarshalText);
    ScriptingArrayPtr array = ScriptingArrayNew(elementClass, static_cast<int>(sizeof(ScriptingObjectPtr)), count);
    for (size_t i = 0; i < count; ++i)
        ScriptingArraySetObject(array, static_cast<int>(i), BindingWrapperOf(objects[i]));
    return array;
}

ScriptingArrayPtr BindingStringArrayResult(const core::string* texts, size_t count)
{
    ScriptingClassPtr stringClass = ScriptingClassFromName("mscorlib.dll", "System", "String");
    ScriptingArrayPtr array = ScriptingArrayNew(stringClass, static_cast<int>(sizeof(ScriptingStringPtr)), count);
    for (size_t i = 0; i < count; ++i)
        ScriptingArraySetObject(array, static_cast<int>(i), reinterpret_cast<ScriptingObjectPtr>(BindingStringResult(texts[i])));
    return array;
}

void BindingObjectArrayWriteBack(ScriptingArrayPtr array, Object* const* objects, size_t count)
{
    const size_t length = static_cast<size_t>(BindingArrayLengthOrZero(array));
    for (size_t i = 0; i < count && i < length; ++i)
        ScriptingArraySetObject(array, static_cast<int>(i), BindingWrapperOf(objects[i]));
}

// ---------------------------------------------------------------------------
// Lists
// ---------------------------------------------------------------------------

namespace
{
struct BindingListFields
{
    ScriptingFieldPtr items;
    ScriptingFieldPtr size;
    ScriptingFieldPtr version;
};

BindingListFields BindingListFieldsOf(ScriptingObjectPtr list)
{
    if (list == nullptr)
        ScriptingRaiseArgumentNullException("list");
    ScriptingClassPtr klass = ScriptingObjectGetClass(list);
    // The core library's List<T>, or a class of the same layout.
    ScriptingFieldPtr items = ScriptingListGetItemsField(klass);
    if (items == nullptr)
        items = ScriptingClassGetField(klass, "_items");
    BindingListFields fields{items, nullptr, nullptr};
    if (fields.items != nullptr)
    {
        fields.size = ScriptingClassGetField(klass, "_size");
        fields.version = ScriptingClassGetField(klass, "_version");
    }
    if (fields.items == nullptr || fields.size == nullptr || fields.version == nullptr)
        ScriptingRaiseArgumentException("The object given is not a generic list.");
    return fields;
}

// The list's item array with room for `count`: the old one when long
// enough, else a new one of exactly that length and the same element class.
// Trusting the caller to have made room would write past a short array into
// the managed heap.
ScriptingArrayPtr BindingListItemsWithRoom(ScriptingObjectPtr list, const BindingListFields& fields, size_t count)
{
    ScriptingArrayPtr& items = BindingListField<ScriptingArrayPtr>(list, fields.items);
    if (static_cast<size_t>(BindingArrayLengthOrZero(items)) < count)
    {
        ScriptingClassPtr elementClass = items != nullptr ? ScriptingArrayGetElementClass(items) : nullptr;
        if (elementClass == nullptr)
            elementClass = ScriptingClassFromName("mscorlib.dll", "System", "Object");
        items = ScriptingArrayNew(elementClass, static_cast<int>(sizeof(ScriptingObjectPtr)), count);
    }
    return items;
}

void BindingFinishList(ScriptingObjectPtr list, const BindingListFields& fields, ScriptingArrayPtr items, size_t count)
{
    const int length = BindingArrayLengthOrZero(items);
    for (int i = static_cast<int>(count); i < length; ++i)
        ScriptingArraySetObject(items, i, nullptr);
    BindingListField<int32_t>(list, fields.size) = static_cast<int32_t>(count);
    BindingListField<int32_t>(list, fields.version) += 1;
}
} // namespace

void BindingFillList(ScriptingObjectPtr list, const ScriptingObjectPtr* objects, size_t count)
{
    const BindingListFields fields = BindingListFieldsOf(list);
    ScriptingArrayPtr items = BindingListItemsWithRoom(list, fields, count);
    for (size_t i = 0; i < count; ++i)
        ScriptingArraySetObject(items, static_cast<int>(i), objects[i]);
    BindingFinishList(list, fields, items, count);
}

void BindingFillListWithObjects(ScriptingObjectPtr list, Object* const* objects, size_t count)
{
    const BindingListFields fields = BindingListFieldsOf(list);
    ScriptingArrayPtr items = BindingListItemsWithRoom(list, fields, count);
    for (size_t i = 0; i < count; ++i)
        ScriptingArraySetObject(items, static_cast<int>(i), BindingWrapperOf(objects[i]));
    BindingFinishList(list, fields, items, count);
}
