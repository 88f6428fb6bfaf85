#pragma once
// Script classes the runtime's tests share; registered in ScriptRegistryTests.cpp.
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include "Runtime/Scripting/ScriptClass.h"

namespace TestEngine
{
// Stands for the engine's Object: the native pointer is the first field.
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};

class NuvexException : public ScriptingExceptionObject
{
};

class SerializeField : public ScriptingAttribute
{
};

class TooltipAttribute : public SerializeField
{
};

class UnusedAttribute : public ScriptingAttribute
{
};
}  // namespace TestEngine

namespace TestGame
{
struct Vector3
{
    float x, y, z;
    float Sum() const { return x + y + z; }
    void Scale(float factor) { x *= factor; y *= factor; z *= factor; }
};

enum class Mode : int32_t
{
    Idle = 0,
    Running = 1
};

enum class BigMode : int64_t
{
    Huge = 1
};

class IHittable
{
public:
    virtual int32_t Hit(int32_t power) = 0;

protected:
    ~IHittable() = default;
};

class Actor : public TestEngine::Object
{
public:
    class Stats : public ScriptingObject
    {
    public:
        int32_t m_Hits;
        class Deep : public ScriptingObject
        {
        };
    };

    int32_t m_Health;
    float m_Speed;
    Vector3 m_Position;
    ScriptingStringPtr m_Name;
    Actor* m_Target;
    Mode m_Mode;
    BigMode m_Big;
    ScriptingArrayOf<int32_t>* m_Scores;

    static inline int32_t s_Constructed = 0;
    static inline Actor* s_Main = nullptr;

    void Construct()
    {
        Object::Construct();
        m_Health = 100;
        ++s_Constructed;
    }

    int32_t GetHealth() const { return m_Health; }
    void SetHealth(int32_t health)
    {
        if (health < 0)
            ScriptingRaiseArgumentException("health must not be negative");
        m_Health = health;
    }
    void Damage(int32_t amount) { m_Health -= amount; }
    void DamageScaled(int32_t amount, float scale) { m_Health -= static_cast<int32_t>(amount * scale); }
    static int32_t Add(int32_t a, int32_t b) { return a + b; }
    static void Reset() { s_Constructed = 0; }
    Vector3 GetPosition() const { return m_Position; }
    void Move(const Vector3& delta)
    {
        m_Position.x += delta.x;
        m_Position.y += delta.y;
        m_Position.z += delta.z;
    }
    void ReadPosition(Vector3& out) const { out = m_Position; }
    ScriptingStringPtr Describe() const { return ScriptingStringNew("actor"); }
    Actor* GetTarget() const { return m_Target; }
    void SetTarget(Actor* target) { m_Target = target; }
    bool IsRunning() const { return m_Mode == Mode::Running; }
    double Half(double value) const { return value / 2; }
    virtual int32_t Kind() { return 1; }
    void Update() {}
    void Fail() { ScriptNotNull<Actor>(nullptr); }
    void FailNative() { throw std::runtime_error("native failure"); }
    int32_t HitWith(IHittable* target, int32_t power) { return ScriptNotNull(target)->Hit(power); }
    IHittable* AsHittable() { return dynamic_cast<IHittable*>(this); }
    int32_t Sum(ScriptingArrayOf<int32_t>* values)
    {
        int32_t total = 0;
        for (int i = 0; i < ScriptNotNull(values)->Length(); ++i)
            total += (*values)[i];
        return total;
    }
};

class Pitcher : public Actor, public IHittable
{
public:
    int32_t m_Pitches;

    int32_t Kind() override { return 2; }
    int32_t Hit(int32_t power) override { return power * 2; }
    void Update() {}
};

class Catcher : public Actor
{
public:
    int32_t Kind() override { return 3; }
};

class Finalizable : public ScriptingObject
{
public:
    static inline std::atomic<int> s_Finalized{0};
    static inline std::atomic<bool> s_RanOnTestThread{false};
    static inline std::thread::id s_TestThread;
    void Finalize() override
    {
        if (std::this_thread::get_id() == s_TestThread)
            s_RanOnTestThread = true;
        ++s_Finalized;
    }
};

class AbstractThing : public ScriptingObject
{
public:
    virtual void Do() = 0;
};
}  // namespace TestGame

namespace ScriptTest
{
inline ScriptingClassPtr GameClass(const char* name) { return ScriptingClassFromName("Assembly-CSharp.dll", "Game", name); }
inline ScriptingClassPtr Corlib(const char* ns, const char* name) { return ScriptingImageClassFromName(ScriptingGetCorlib(), ns, name); }
inline std::string TypeName(ScriptingTypePtr type)
{
    char* name = ScriptingTypeGetName(type);
    std::string result = name;
    ScriptingFree(name);
    return result;
}
}  // namespace ScriptTest
