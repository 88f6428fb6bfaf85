#include "Runtime/Input/InputEvent.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
char* InputEventDuplicateName(const char* name)
{
    if (name == nullptr)
        return nullptr;
    const size_t length = std::strlen(name);
    char* copy = static_cast<char*>(NUVEX_MALLOC(kMemDefault, length + 1));
    std::memcpy(copy, name, length + 1);
    return copy;
}

void InputEventCopyValues(InputEvent& to, const InputEvent& from)
{
    to.rawType = from.rawType;
    to.mousePosition = from.mousePosition;
    to.delta = from.delta;
    to.button = from.button;
    to.modifiers = from.modifiers;
    to.pressure = from.pressure;
    to.clickCount = from.clickCount;
    to.character = from.character;
    to.keyCode = from.keyCode;
    to.displayIndex = from.displayIndex;
    to.reserved = from.reserved;
}
} // namespace

InputEvent::InputEvent(int32_t display)
    : rawType(kIgnore), mousePosition(0.0f, 0.0f), delta(0.0f, 0.0f), button(0), modifiers(0), pressure(0.0f),
      clickCount(0), character(0), keyCode(0), displayIndex(display), commandName(nullptr), reserved(0)
{
}

InputEvent::InputEvent(const InputEvent& other) : commandName(nullptr)
{
    InputEventCopyValues(*this, other);
    commandName = InputEventDuplicateName(other.commandName);
}

InputEvent& InputEvent::operator=(const InputEvent& other)
{
    if (this == &other)
        return *this;
    InputEventCopyValues(*this, other);
    SetCommandName(other.commandName);
    return *this;
}

InputEvent::~InputEvent()
{
    NUVEX_FREE(kMemDefault, commandName);
}

void InputEvent::SetCommandName(const char* name)
{
    // Duplicated before the old one goes, so a name can be set from itself.
    char* copy = InputEventDuplicateName(name);
    NUVEX_FREE(kMemDefault, commandName);
    commandName = copy;
}
