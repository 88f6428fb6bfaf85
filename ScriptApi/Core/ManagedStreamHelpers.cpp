#include "ScriptApi/Core/ManagedStreamHelpers.h"
#include <cstring>

namespace NuvexEngine
{
namespace
{
// ArgumentNullException when `null`, else ArgumentException, with the
// message and the parameter's name.
[[noreturn]] void ManagedStreamRaiseArgument(bool null, const char* message, const char* paramName)
{
    if (!null)
        ScriptingRaiseException(ScriptingCreateArgumentExceptionForParameter(message, paramName));
    ScriptingExceptionPtr exception = ScriptingCreateArgumentNullException(paramName);
    static_cast<ScriptingExceptionObject*>(exception)->m_Message = ScriptingStringNew(message);
    ScriptingRaiseException(exception);
}

void ManagedStreamCheckResultAddress(void* returnValueAddress)
{
    ScriptingCheckResultAddress(returnValueAddress, "returnValueAddress");
}
}  // namespace

void ManagedStreamHelpers::ValidateLoadFromStream(ScriptingStream* stream)
{
    if (stream == nullptr)
        ManagedStreamRaiseArgument(true, kStreamNullMessage, "stream");
    if (!stream->get_CanRead())
        ManagedStreamRaiseArgument(false, kStreamNotReadableMessage, "stream");
    if (!stream->get_CanSeek())
        ManagedStreamRaiseArgument(false, kStreamNotSeekableMessage, "stream");
}

void ManagedStreamHelpers::ManagedStreamRead(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count, ScriptingStream* stream,
                                             void* returnValueAddress)
{
    ManagedStreamCheckResultAddress(returnValueAddress);
    ValidateLoadFromStream(stream);
    const int32_t read = stream->Read(buffer, offset, count);
    std::memcpy(returnValueAddress, &read, sizeof(read));
}

void ManagedStreamHelpers::ManagedStreamSeek(int64_t offset, uint32_t origin, ScriptingStream* stream, void* returnValueAddress)
{
    ManagedStreamCheckResultAddress(returnValueAddress);
    ValidateLoadFromStream(stream);
    const int64_t position = stream->Seek(offset, static_cast<ScriptingSeekOrigin>(origin));
    std::memcpy(returnValueAddress, &position, sizeof(position));
}

void ManagedStreamHelpers::ManagedStreamLength(ScriptingStream* stream, void* returnValueAddress)
{
    ManagedStreamCheckResultAddress(returnValueAddress);
    ValidateLoadFromStream(stream);
    const int64_t length = stream->get_Length();
    std::memcpy(returnValueAddress, &length, sizeof(length));
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::ManagedStreamHelpers, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ManagedStreamHelpers",
    kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::ManagedStreamHelpers, ValidateLoadFromStream);
NUVEX_SCRIPT_METHOD(NuvexEngine::ManagedStreamHelpers, ManagedStreamRead);
NUVEX_SCRIPT_METHOD(NuvexEngine::ManagedStreamHelpers, ManagedStreamSeek);
NUVEX_SCRIPT_METHOD(NuvexEngine::ManagedStreamHelpers, ManagedStreamLength);
