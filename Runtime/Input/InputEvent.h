#pragma once
// The GUI event record: what the mouse simulation queues (GUIEventManager)
// and the immediate-mode GUI and the script class NuvexEngine.Event read.
// Plain values plus one owned text, the command name. Main thread only.
#include <cstdint>
#include "Runtime/Math/Vector2.h"

struct InputEvent
{
    // The kinds the input code writes (rawType).
    enum Type : int64_t
    {
        kMouseDown = 0,
        kMouseUp = 1,
        kMouseMove = 2,
        kMouseDrag = 3,
        kIgnore = 11,
    };

    int64_t rawType;         // 11 at construction; the script getter reads the low 32 bits
    Vector2f mousePosition;  // x, and y measured from the top of the display
    Vector2f delta;          // pointer movement
    int32_t button;
    int32_t modifiers;
    float pressure;
    int32_t clickCount;
    int16_t character;
    uint16_t keyCode;
    int32_t displayIndex;
    char* commandName;       // owned, zero-terminated (general allocator), or null
    int64_t reserved;        // 0 at construction; copied with the record

    // Type 11, every other value 0, the given display, no command name.
    explicit InputEvent(int32_t display = 0);
    // Copies the plain values and duplicates the command name.
    InputEvent(const InputEvent& other);
    // Frees the own command name, then copies as the copy constructor does.
    InputEvent& operator=(const InputEvent& other);
    ~InputEvent();

    // Replaces the command name with a copy of `name` (null clears it).
    void SetCommandName(const char* name);
};
