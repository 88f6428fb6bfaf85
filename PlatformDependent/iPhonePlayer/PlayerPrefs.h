#pragma once
// The engine's preferences store over the application's standard user
// defaults. A key's "@" characters become "_" in the stored key, so "a@b"
// and "a_b" name one value. Integers, floats and texts keep their kinds: a
// getter of another kind answers its default. The store is written to disk
// by Save (the engine saves when it pauses or quits). Main thread only.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class PlayerPrefs
{
public:
    static bool SetInt(const core::string& key, int32_t value);
    static bool SetFloat(const core::string& key, float value);
    static bool SetString(const core::string& key, const core::string& value);
    // The stored integer when its number type is one of "cCiIsSlLqQ".
    static int32_t GetInt(const core::string& key, int32_t defaultValue = 0);
    // The stored number when its type is "f" or "d".
    static float GetFloat(const core::string& key, float defaultValue = 0.0f);
    static core::string GetString(const core::string& key, const core::string& defaultValue = core::string());
    static bool HasKey(const core::string& key);
    static void DeleteKey(const core::string& key);
    // Writes the defaults to disk now; false when they could not be written.
    static bool Save();

    // The stored key of an engine key.
    static std::string StoredKey(const core::string& key);
};
