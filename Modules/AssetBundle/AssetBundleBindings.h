#pragma once
// The native sides of the script AssetBundle class: a bundle loaded from a
// byte array, and assets loaded from a bundle by name and type. Loading
// faults are logged by the loader and give null; a streamed-scene bundle
// refuses asset loads with System.InvalidOperationException. Main thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

namespace AssetBundle_Bindings
{
// Null for a null or empty array (no operation is made); otherwise a
// temporary load-from-memory operation checks `crc` (0: none), loads the
// bundle synchronously and is released; the bundle's wrapper.
ScriptingObjectPtr LoadFromMemory_Internal(ScriptingArrayPtr binary, uint32_t crc);
// The receiver's asset of the name matching the type's class, or null. A
// null or unloaded receiver raises System.NullReferenceException, a null
// type System.ArgumentNullException "type".
ScriptingObjectPtr LoadAsset_Internal(ScriptingObjectPtr self, ScriptingStringPtr name, ScriptingSystemTypeObjectPtr type);
// A new Object array: the main asset and its sub-assets in the loader's order.
ScriptingArrayPtr LoadAssetWithSubAssets_Internal(ScriptingObjectPtr self, ScriptingStringPtr name,
                                                  ScriptingSystemTypeObjectPtr type);
} // namespace AssetBundle_Bindings

// Registers the three under "NuvexEngine.AssetBundle::" (player start-up,
// with the module's other registrations).
void RegisterAssetBundleInternalCalls();
