// The class library's delegate types (Action, Action<T>, Func<bool>), its
// stream classes and its object monitors.
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
const char* const kSystemTypesCorlib = "mscorlib.dll";

using SystemTypesAction1 = ScriptingSystemAction1<ScriptingObject*>;
using SystemTypesFuncBool = ScriptingSystemFunc<bool>;
using SystemTypesAction1Definition = ScriptingCorlibTag<40>;
using SystemTypesFuncDefinition = ScriptingCorlibTag<41>;

void SystemTypesDefinition(const void* key, const char* name)
{
    ScriptingClassRegistration r = {};
    r.key = key;
    r.parentKey = ScriptingKeyOf<ScriptingObject>();
    r.assembly = kSystemTypesCorlib;
    r.ns = "System";
    r.name = name;
    r.kind = kScriptingKindClass;
    r.flags = kScriptingClassPublic | kScriptingClassAbstract | kScriptingClassGenericDefinition;
    r.hasReferences = true;
    ScriptingRegisterClass(r);
}

[[noreturn]] void SystemTypesRaiseOutOfRange(const char* paramName, const char* message)
{
    ScriptingExceptionPtr e = ScriptRuntime::NewCorlibException("System", "ArgumentOutOfRangeException", message);
    static_cast<ScriptingExceptionObject*>(e)->m_ParamName = ScriptingStringNew(paramName);
    ScriptingRaiseException(e);
}

// FNV-1a over the bytes (the same bytes give the same hash in every run).
int32_t SystemTypesHashBytes(const void* bytes, size_t count)
{
    uint32_t hash = 2166136261u;
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ p[i]) * 16777619u;
    return static_cast<int32_t>(hash);
}
}  // namespace

bool ScriptingStream::get_CanRead() { return false; }
bool ScriptingStream::get_CanSeek() { return false; }
int64_t ScriptingStream::get_Length()
{
    ScriptingRaiseCorlibException("System", "NotSupportedException", "Stream does not support seeking.");
}
int32_t ScriptingStream::Read(ScriptingArrayOf<uint8_t>*, int32_t, int32_t)
{
    ScriptingRaiseCorlibException("System", "NotSupportedException", "Stream does not support reading.");
}
int64_t ScriptingStream::Seek(int64_t, ScriptingSeekOrigin)
{
    ScriptingRaiseCorlibException("System", "NotSupportedException", "Stream does not support seeking.");
}

void ScriptingMemoryStream::Construct(ScriptingArrayOf<uint8_t>* buffer)
{
    ScriptingStream::Construct();
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("buffer");
    m_Buffer = buffer;
    m_Position = 0;
    m_Length = buffer->Length();
    m_Expandable = false;
}

void ScriptingMemoryStream::ConstructWithCapacity(int32_t capacity)
{
    ScriptingStream::Construct();
    if (capacity < 0)
        SystemTypesRaiseOutOfRange("capacity", "Non-negative number required.");
    m_Buffer = ScriptNewArray<uint8_t>(capacity);
    m_Position = 0;
    m_Length = 0;
    m_Expandable = true;
}

int64_t ScriptingMemoryStream::get_Length()
{
    return m_Length;
}

void ScriptingMemoryStream::set_Position(int64_t value)
{
    if (value < 0)
        SystemTypesRaiseOutOfRange("value", "Non-negative number required.");
    m_Position = value;
}

size_t ScriptingMemoryStream::ReadRaw(uint8_t* out, size_t count)
{
    if (m_Position >= m_Length)
        return 0;
    const uint64_t available = static_cast<uint64_t>(m_Length - m_Position);
    const size_t n = available < count ? static_cast<size_t>(available) : count;
    if (n > 0)
        std::memcpy(out, m_Buffer->Begin() + m_Position, n);
    m_Position += static_cast<int64_t>(n);
    return n;
}

int32_t ScriptingMemoryStream::Read(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count)
{
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("buffer");
    if (offset < 0)
        SystemTypesRaiseOutOfRange("offset", "Non-negative number required.");
    if (count < 0)
        SystemTypesRaiseOutOfRange("count", "Non-negative number required.");
    if (static_cast<int64_t>(buffer->Length()) - offset < count)
        ScriptingRaiseArgumentException("Offset and length were out of bounds for the array or count is greater than the number of elements from index to the end of the source collection.");
    return static_cast<int32_t>(ReadRaw(buffer->Begin() + offset, static_cast<size_t>(count)));
}

int64_t ScriptingMemoryStream::Seek(int64_t offset, ScriptingSeekOrigin origin)
{
    int64_t base;
    switch (origin)
    {
        case ScriptingSeekOrigin::Begin: base = 0; break;
        case ScriptingSeekOrigin::Current: base = m_Position; break;
        case ScriptingSeekOrigin::End: base = get_Length(); break;
        default: ScriptingRaiseArgumentException("Invalid seek origin.");
    }
    int64_t position;
    if (__builtin_add_overflow(base, offset, &position) || position < 0)
        ScriptingRaiseCorlibException("System.IO", "IOException", "An attempt was made to move the position before the beginning of the stream.");
    m_Position = position;
    return position;
}

void ScriptingMemoryStream::EnsureCapacity(int64_t needed)
{
    const int64_t capacity = m_Buffer != nullptr ? m_Buffer->Length() : 0;
    if (needed <= capacity)
        return;
    if (!m_Expandable)
        ScriptingRaiseCorlibException("System", "NotSupportedException", "Memory stream is not expandable.");
    if (needed > std::numeric_limits<int32_t>::max())
        ScriptingRaiseCorlibException("System.IO", "IOException", "Stream was too long.");
    int64_t grown = capacity < 256 ? 256 : capacity * 2;
    if (grown < needed)
        grown = needed;
    if (grown > std::numeric_limits<int32_t>::max())
        grown = std::numeric_limits<int32_t>::max();
    ScriptingArrayOf<uint8_t>* larger = ScriptNewArray<uint8_t>(static_cast<int>(grown));
    if (m_Length > 0)
        std::memcpy(larger->Begin(), m_Buffer->Begin(), static_cast<size_t>(m_Length));
    m_Buffer = larger;
}

void ScriptingMemoryStream::WriteRaw(const uint8_t* bytes, size_t count)
{
    int64_t end;
    if (__builtin_add_overflow(m_Position, static_cast<int64_t>(count), &end))
        ScriptingRaiseCorlibException("System.IO", "IOException", "Stream was too long.");
    EnsureCapacity(end);
    // A position past the end leaves a gap that reads as zeros (the array
    // may hold older bytes there after a rewind and a shorter write).
    if (m_Position > m_Length)
        std::memset(m_Buffer->Begin() + m_Length, 0, static_cast<size_t>(m_Position - m_Length));
    if (count > 0)
        std::memcpy(m_Buffer->Begin() + m_Position, bytes, count);
    m_Position = end;
    if (end > m_Length)
        m_Length = end;
}

void ScriptingMemoryStream::Write(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count)
{
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("buffer");
    if (offset < 0)
        SystemTypesRaiseOutOfRange("offset", "Non-negative number required.");
    if (count < 0)
        SystemTypesRaiseOutOfRange("count", "Non-negative number required.");
    if (static_cast<int64_t>(buffer->Length()) - offset < count)
        ScriptingRaiseArgumentException("Offset and length were out of bounds for the array or count is greater than the number of elements from index to the end of the source collection.");
    WriteRaw(buffer->Begin() + offset, static_cast<size_t>(count));
}

void ScriptingMemoryStream::WriteByte(uint8_t value)
{
    WriteRaw(&value, 1);
}

ScriptingArrayOf<uint8_t>* ScriptingMemoryStream::ToArray()
{
    ScriptingArrayOf<uint8_t>* copy = ScriptNewArray<uint8_t>(static_cast<int>(m_Length));
    if (m_Length > 0)
        std::memcpy(copy->Begin(), m_Buffer->Begin(), static_cast<size_t>(m_Length));
    return copy;
}

int32_t ScriptObjectGetHashCode(ScriptingObjectPtr object)
{
    if (object == nullptr)
        return 0;
    ScriptingClassPtr klass = ScriptingObjectGetClass(object);
    if (klass == ScriptRuntime::StringClass())
        return SystemTypesHashBytes(ScriptingStringChars(static_cast<ScriptingStringPtr>(object)),
                                    static_cast<size_t>(ScriptingStringLength(static_cast<ScriptingStringPtr>(object))) * sizeof(char16_t));
    if (klass->kind == kScriptingKindPrimitive || klass->kind == kScriptingKindEnum)
    {
        const int typeCode = klass->kind == kScriptingKindEnum ? ScriptingClassGetEnumBaseType(klass)->typeCode : klass->type.typeCode;
        const void* value = ScriptingObjectUnbox(object);
        switch (typeCode)
        {
            case kScriptingTypeR4:
            {
                float f = *static_cast<const float*>(value);
                if (f == 0.0f || f != f)
                    f = f == 0.0f ? 0.0f : std::numeric_limits<float>::quiet_NaN();
                int32_t bits;
                std::memcpy(&bits, &f, sizeof(bits));
                return bits;
            }
            case kScriptingTypeR8:
            {
                double d = *static_cast<const double*>(value);
                if (d == 0.0 || d != d)
                    d = d == 0.0 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
                int64_t bits;
                std::memcpy(&bits, &d, sizeof(bits));
                return static_cast<int32_t>(bits) ^ static_cast<int32_t>(bits >> 32);
            }
            case kScriptingTypeBoolean:
                return *static_cast<const uint8_t*>(value) != 0 ? 1 : 0;
            default:
                return SystemTypesHashBytes(value, static_cast<size_t>(ScriptingClassGetValueSize(klass)));
        }
    }
    if (ScriptingMethodPtr method = ScriptingFindMethod(klass, "GetHashCode", 0, kScriptingMethodInstanceOnly))
    {
        void* self = ScriptingClassIsValueType(klass) ? ScriptingObjectUnbox(object) : object;
        ScriptingExceptionPtr exception = nullptr;
        ScriptingObjectPtr result = ScriptingInvokeMethod(method, self, nullptr, &exception);
        if (exception != nullptr)
            ScriptingRaiseException(exception);
        return result != nullptr ? *static_cast<const int32_t*>(ScriptingObjectUnbox(result)) : 0;
    }
    if (ScriptingClassIsValueType(klass))
        return SystemTypesHashBytes(ScriptingObjectUnbox(object), static_cast<size_t>(ScriptingClassGetValueSize(klass)));
    return ScriptObjectGetIdentityHashCode(object);
}

int32_t ScriptObjectGetIdentityHashCode(ScriptingObjectPtr object)
{
    const uint64_t address = reinterpret_cast<uintptr_t>(object) >> 4;  // the collector does not move objects
    return static_cast<int32_t>(static_cast<uint32_t>(address) ^ static_cast<uint32_t>(address >> 32));
}

void ScriptRuntime::RegisterSystemTypes()
{
    using namespace ScriptingDetail;
    ScriptingRegisterClass(ClassRegistration<ScriptingSystemAction, ScriptingDelegate>(kSystemTypesCorlib, "System", "Action",
        kScriptingClassPublic | kScriptingClassSealed));
    ScriptingRegisterMethod(MethodRegistration<ScriptingSystemAction, &ScriptingSystemAction::Invoke>("Invoke", kScriptingMethodVirtual));

    SystemTypesDefinition(ScriptingKeyOf<SystemTypesAction1Definition>(), "Action`1");
    ScriptingRegisterClass(ClassRegistration<SystemTypesAction1, ScriptingDelegate>(kSystemTypesCorlib, "System", "Action`1",
        kScriptingClassPublic | kScriptingClassSealed | kScriptingClassGenericInstance));
    {
        static const ScriptingTypeResolver arguments[] = {&ScriptingTypeOf<ScriptingCanon*>::Resolve};
        ScriptingRegisterGenericInstance(ScriptingGenericInstanceRegistration{ScriptingKeyOf<SystemTypesAction1>(),
            ScriptingKeyOf<SystemTypesAction1Definition>(), arguments, 1});
    }
    ScriptingRegisterMethod(GenericMethodRegistration<SystemTypesAction1, &SystemTypesAction1::Invoke, 1u>("Invoke", kScriptingMethodVirtual));

    SystemTypesDefinition(ScriptingKeyOf<SystemTypesFuncDefinition>(), "Func`1");
    ScriptingRegisterClass(ClassRegistration<SystemTypesFuncBool, ScriptingDelegate>(kSystemTypesCorlib, "System", "Func`1",
        kScriptingClassPublic | kScriptingClassSealed | kScriptingClassGenericInstance));
    {
        static const ScriptingTypeResolver arguments[] = {&ScriptingTypeOf<bool>::Resolve};
        ScriptingRegisterGenericInstance(ScriptingGenericInstanceRegistration{ScriptingKeyOf<SystemTypesFuncBool>(),
            ScriptingKeyOf<SystemTypesFuncDefinition>(), arguments, 1});
    }
    ScriptingRegisterMethod(MethodRegistration<SystemTypesFuncBool, &SystemTypesFuncBool::Invoke>("Invoke", kScriptingMethodVirtual));

    ScriptingRegisterClass(EnumRegistration<ScriptingSeekOrigin>(kSystemTypesCorlib, "System.IO", "SeekOrigin", kScriptingClassPublic));
    ScriptingRegisterClass(ClassRegistration<ScriptingStream, ScriptingObject>(kSystemTypesCorlib, "System.IO", "Stream",
        kScriptingClassPublic | kScriptingClassAbstract));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStream, &ScriptingStream::get_CanRead>("get_CanRead", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStream, &ScriptingStream::get_CanSeek>("get_CanSeek", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStream, &ScriptingStream::get_Length>("get_Length", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStream, &ScriptingStream::Read>("Read", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingStream, &ScriptingStream::Seek>("Seek", kScriptingMethodVirtual));
    ScriptingRegisterClass(ClassRegistration<ScriptingMemoryStream, ScriptingStream>(kSystemTypesCorlib, "System.IO", "MemoryStream",
        kScriptingClassPublic | kScriptingClassSerializable));
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingMemoryStream>(), "_buffer",
        &ScriptingTypeOf<ScriptingArrayOf<uint8_t>*>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingMemoryStream, m_Buffer), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingMemoryStream>(), "_position",
        &ScriptingTypeOf<int64_t>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingMemoryStream, m_Position), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingMemoryStream>(), "_length",
        &ScriptingTypeOf<int64_t>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingMemoryStream, m_Length), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingMemoryStream>(), "_expandable",
        &ScriptingTypeOf<bool>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingMemoryStream, m_Expandable), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterMethod(MethodRegistration<ScriptingMemoryStream,
        static_cast<void (ScriptingMemoryStream::*)(ScriptingArrayOf<uint8_t>*)>(&ScriptingMemoryStream::Construct)>(".ctor", 0u));
    RegisterStreamReader();
}
