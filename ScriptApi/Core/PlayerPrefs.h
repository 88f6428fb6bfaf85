#pragma once
// NuvexEngine.PlayerPrefs: the persistent key/value store the game keeps its
// options, flags and identifiers in. Integers, floats and texts keep their
// kinds: a getter of another kind answers the caller's default. The engine's
// store turns every "@" of a key into "_" before use. A refused write raises
// PreferenceStoreException (the store on this platform never refuses; the
// check stays). Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
// A preference write the store refused; the store keeps its previous value.
class PreferenceStoreException : public ScriptingExceptionObject
{
public:
    static constexpr const char* kMessage = "Could not store preference value";

    // The fixed message.
    void Construct();
};

class PlayerPrefs : public ScriptingObject
{
public:
    static void SetInt(ScriptingStringPtr key, int32_t value);
    static void SetFloat(ScriptingStringPtr key, float value);
    static void SetString(ScriptingStringPtr key, ScriptingStringPtr value);
    static int32_t GetInt(ScriptingStringPtr key, int32_t defaultValue);
    static int32_t GetInt(ScriptingStringPtr key) { return GetInt(key, 0); }
    static float GetFloat(ScriptingStringPtr key, float defaultValue);
    static float GetFloat(ScriptingStringPtr key) { return GetFloat(key, 0.0f); }
    static ScriptingStringPtr GetString(ScriptingStringPtr key, ScriptingStringPtr defaultValue);
    static ScriptingStringPtr GetString(ScriptingStringPtr key);
    static bool HasKey(ScriptingStringPtr key);
    static void DeleteKey(ScriptingStringPtr key);

    // The engine's writes: whether the store kept the value.
    static bool TrySetInt(ScriptingStringPtr key, int32_t value);
    static bool TrySetFloat(ScriptingStringPtr key, float value);
    static bool TrySetSetString(ScriptingStringPtr key, ScriptingStringPtr value);
};
}  // namespace NuvexEngine
