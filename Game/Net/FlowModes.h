#pragma once
// The flow-mode family: one object per mode id 1 to 11, made by the
// factory with its owner, which it holds until released. Modes 4, 5 and 6
// live here and add nothing to the base; ids 8 and 10 have no object, and
// the other ids' objects are not built yet (the factory answers null).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class FlowMode : public ScriptingObject
{
public:
    ScriptingObject* m_Owner;

    using ScriptingObject::Construct;
    void Construct(ScriptingObject* owner) { m_Owner = owner; }
    virtual int32_t ModeId() { return 0; }
    virtual void Release() { m_Owner = nullptr; }
    ScriptingObject* get_Owner() { return m_Owner; }
};

class FlowMode4 : public FlowMode
{
public:
    int32_t ModeId() override { return 4; }
};

class FlowMode5 : public FlowMode
{
public:
    int32_t ModeId() override { return 5; }
};

class FlowMode6 : public FlowMode
{
public:
    int32_t ModeId() override { return 6; }
};

class FlowModeFactory
{
public:
    static FlowMode* Create(ScriptingObject* owner, int32_t modeId);
};

// A plain pair of the protocol layer: 1 and 5 from its constructor.
class NetValuePair : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;

    void Construct()
    {
        ScriptingObject::Construct();
        m_First = 1;
        m_Second = 5;
    }
};
}  // namespace Game
