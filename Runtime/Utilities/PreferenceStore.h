#pragma once
// The platform's preference store as the engine sees it: the application's
// standard user defaults, a map from keys to one value each, an integer, a
// floating-point number or a text, whichever was stored last. Numbers carry
// the platform's type code ('q' for a 64-bit integer, 'f' for a float, 'd'
// for a double, other codes for other integer widths). The platform shell
// hands out the store (IPlatformShell::GetPreferenceStore); it saves on its
// own schedule. Main thread only.
#include <cstdint>
#include <string>

struct PreferenceValue
{
    enum Kind : uint8_t
    {
        kNumber,
        kText
    };
    Kind kind = kNumber;
    char typeCode = 'q';
    int64_t integer = 0;  // integer codes
    double real = 0.0;    // 'f' and 'd'
    std::string text;     // texts
};

class IPreferenceStore
{
public:
    virtual ~IPreferenceStore() = default;
    virtual void SetInteger(const char* key, int64_t value) = 0;
    virtual void SetFloat(const char* key, float value) = 0;
    virtual void SetString(const char* key, const char* value) = 0;
    // False when nothing is stored under the key.
    virtual bool Find(const char* key, PreferenceValue& out) const = 0;
    virtual void Remove(const char* key) = 0;
};
