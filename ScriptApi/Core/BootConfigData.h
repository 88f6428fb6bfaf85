#pragma once
// NuvexEngine.BootConfigData: the script view of the engine's boot options
// (the native store of Runtime/Utilities/BootConfig.h), made by the engine
// through WrapBootConfigData with the store's address.
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class BootConfigData : public ScriptingObject
{
public:
    // The engine's boot option store; never null once constructed.
    void* m_Ptr;

    using ScriptingObject::Construct;
    // System.ArgumentException for a zero handle.
    void Construct(void* nativeHandle);
    // A new BootConfigData over the handle (the engine's entry point).
    static BootConfigData* WrapBootConfigData(void* nativeHandle);
};
}  // namespace NuvexEngine
