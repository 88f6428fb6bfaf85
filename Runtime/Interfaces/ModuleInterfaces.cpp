#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Utilities/VersionText.h"
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/Utilities/PlatformShell.h"

#define NUVEX_DEFINE_MODULE_INTERFACE(Type, Name)                             \
    namespace                                                                 \
    {                                                                         \
    Type* s_##Name##Interface = nullptr;                                      \
    }                                                                         \
    Type* Get##Name##Interface() { return s_##Name##Interface; }              \
    void Set##Name##Interface(Type* implementation) { s_##Name##Interface = implementation; }
NUVEX_MODULE_INTERFACES(NUVEX_DEFINE_MODULE_INTERFACE)
#undef NUVEX_DEFINE_MODULE_INTERFACE

namespace
{
struct JoystickEntry
{
    std::string name;
    int32_t state;
};

// Created on first use; the cached name strings are what the input layer
// hands out for the names and are dropped at most once a second.
struct JoystickNameRegistry
{
    double lastFlush = -2.0;
    std::vector<std::string> cachedNames;
    std::vector<JoystickEntry> entries;

    void Flush()
    {
        const double now = GetPlatformShell().GetTimeSinceStartup();
        if (now - lastFlush > 1.0)
        {
            cachedNames.clear();
            lastFlush = now;
        }
    }
};

JoystickNameRegistry& Joysticks()
{
    static JoystickNameRegistry s_Registry;
    return s_Registry;
}
} // namespace

int32_t GetJoystickIndex(const char* name)
{
    if (name == nullptr)
        return -1;
    JoystickNameRegistry& registry = Joysticks();
    for (size_t i = 0; i < registry.entries.size(); ++i)
    {
        if (registry.entries[i].name == name)
        {
            registry.Flush();
            return static_cast<int32_t>(i);
        }
    }
    registry.entries.push_back({name, 1});
    registry.Flush();
    return static_cast<int32_t>(registry.entries.size() - 1);
}

void SetJoystickState(const char* name, int32_t state)
{
    if (name == nullptr)
        return;
    for (JoystickEntry& entry : Joysticks().entries)
        if (entry.name == name)
            entry.state = state;
}

int32_t GetJoystickState(int32_t index)
{
    const std::vector<JoystickEntry>& entries = Joysticks().entries;
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return -1;
    return entries[index].state;
}

int32_t GetJoystickCount()
{
    return static_cast<int32_t>(Joysticks().entries.size());
}

void ClearJoystickNames()
{
    JoystickNameRegistry& registry = Joysticks();
    registry.entries.clear();
    registry.cachedNames.clear();
    registry.lastFlush = -2.0;
}

bool AnyBoxOverlapsQuad(const float centreX[4], const float centreY[4], const float centreZ[4],
                        const float extentX[4], const float extentY[4], const float extentZ[4], const float* boxes,
                        int32_t count)
{
    for (int32_t b = 0; b < count; ++b)
    {
        const float* box = boxes + 6 * b;
        for (int q = 0; q < 4; ++q)
        {
            if (std::fabs(box[0] - centreX[q]) <= box[3] + extentX[q] &&
                std::fabs(box[1] - centreY[q]) <= box[4] + extentY[q] &&
                std::fabs(box[2] - centreZ[q]) <= box[5] + extentZ[q])
                return true;
        }
    }
    return false;
}

// One engine version: the text the version checks and the start-up line use.
const char* GetEngineVersionString()
{
    return GetEngineVersionText();
}

const char* GetEngineBranchString()
{
    return "main";
}
