#include "Runtime/Input/KeyCodes.h"
#include <cstdio>
#include <string>
#include <unordered_map>

namespace
{
// Longest name: "joystick 16 button 19" (21 characters); room for any
// two 32-bit numbers keeps the formatting checks quiet.
constexpr size_t kKeyNameCapacity = 48;

struct KeyNameTable
{
    char names[kKeyCodeCount][kKeyNameCapacity] = {};
};

void KeyNameSet(KeyNameTable& table, int32_t code, const char* name)
{
    std::snprintf(table.names[code], kKeyNameCapacity, "%s", name);
}

void KeyNameSetRun(KeyNameTable& table, int32_t first, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        KeyNameSet(table, first++, name);
}

KeyNameTable MakeKeyNameTable()
{
    KeyNameTable table;
    KeyNameSet(table, 8, "backspace");
    KeyNameSet(table, 9, "tab");
    KeyNameSet(table, 12, "clear");
    KeyNameSet(table, 13, "return");
    KeyNameSet(table, 19, "pause");
    KeyNameSet(table, 27, "escape");
    KeyNameSet(table, 32, "space");
    // Printable characters stand for themselves ('%' has no key).
    for (int32_t code = 33; code <= 64; ++code)
    {
        if (code != 37)
            table.names[code][0] = static_cast<char>(code);
    }
    for (int32_t code = 91; code <= 122; ++code)
        table.names[code][0] = static_cast<char>(code);
    KeyNameSet(table, 127, "delete");
    for (int32_t i = 0; i <= 95; ++i)
        std::snprintf(table.names[160 + i], kKeyNameCapacity, "world %d", i);
    for (int32_t i = 0; i <= 9; ++i)
        std::snprintf(table.names[256 + i], kKeyNameCapacity, "[%d]", i);
    KeyNameSetRun(table, 266, {"[.]", "[/]", "[*]", "[-]", "[+]", "enter", "equals"});
    KeyNameSetRun(table, 273, {"up", "down", "right", "left", "insert", "home", "end", "page up", "page down"});
    for (int32_t i = 1; i <= 15; ++i)
        std::snprintf(table.names[281 + i], kKeyNameCapacity, "f%d", i);
    KeyNameSetRun(table, 300, {"numlock", "caps lock", "scroll lock", "right shift", "left shift", "right ctrl",
                               "left ctrl", "right alt", "left alt", "right cmd", "left cmd", "left super",
                               "right super", "alt gr", "compose", "help", "print screen", "sys req", "break", "menu",
                               "power", "euro", "undo"});
    for (int32_t i = 0; i <= 6; ++i)
        std::snprintf(table.names[kKeyCodeMouse0 + i], kKeyNameCapacity, "mouse %d", i);
    for (int32_t b = 0; b <= kJoystickMaxButton; ++b)
        std::snprintf(table.names[kKeyCodeJoystickButton0 + b], kKeyNameCapacity, "joystick button %d", b);
    for (int32_t j = 1; j <= kJoystickMaxIndex; ++j)
    {
        for (int32_t b = 0; b <= kJoystickMaxButton; ++b)
            std::snprintf(table.names[kKeyCodeJoystickButton0 + 20 * j + b], kKeyNameCapacity, "joystick %d button %d", j, b);
    }
    return table;
}

const KeyNameTable& GetKeyNameTable()
{
    static const KeyNameTable s_Table = MakeKeyNameTable();
    return s_Table;
}

std::unordered_map<std::string, int32_t>* s_KeyNameMap = nullptr;
int32_t s_JoystickButtonBase = 0;
} // namespace

void InitializeKeyNames()
{
    if (s_KeyNameMap != nullptr)
        return;
    const KeyNameTable& table = GetKeyNameTable();
    s_KeyNameMap = new std::unordered_map<std::string, int32_t>();
    for (int32_t code = 0; code < kKeyCodeCount; ++code)
    {
        if (table.names[code][0] != '\0')
            s_KeyNameMap->emplace(table.names[code], code);
    }
    s_JoystickButtonBase = s_KeyNameMap->at("joystick button 0");
}

void CleanupKeyNames()
{
    delete s_KeyNameMap;
    s_KeyNameMap = nullptr;
}

int32_t KeyNameToCode(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return 0;
    InitializeKeyNames();
    auto found = s_KeyNameMap->find(name);
    return found != s_KeyNameMap->end() ? found->second : 0;
}

const char* KeyCodeToName(int32_t code)
{
    return code >= 0 && code < kKeyCodeCount ? GetKeyNameTable().names[code] : "";
}

int32_t GetJoystickButtonBase()
{
    return s_JoystickButtonBase;
}

int32_t GetJoystickButtonKeyCode(int32_t joystick, int32_t button)
{
    if (button < 0 || button > kJoystickMaxButton || static_cast<uint32_t>(joystick) > kJoystickMaxIndex)
        return 0;
    return kKeyCodeJoystickButton0 + 20 * joystick + button;
}
