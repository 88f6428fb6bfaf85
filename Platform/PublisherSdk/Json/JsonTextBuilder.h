#pragma once
// The text builder of JsonNode's writers: UTF-16 units appended to a managed
// buffer that grows by doubling. Managed, so that a stepwise print abandoned
// half-way leaves nothing behind for anyone to free.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

class JsonTextBuilder : public ScriptingObject
{
public:
    ScriptingArrayOf<char16_t>* m_Units;  // capacity = its length
    int32_t m_Length;

    void Append(char16_t unit);
    void Append(const char16_t* units, int32_t count);
    // ASCII text.
    void AppendAscii(const char* text);
    void Append(ScriptingStringPtr text);
    // Drops the last `count` units (all of them when fewer are there).
    void RemoveLast(int32_t count);
    int32_t get_Length() const { return m_Length; }
    ScriptingStringPtr ToString();

private:
    char16_t* Reserve(int32_t count);
};
