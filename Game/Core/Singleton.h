#pragma once
// Singleton<T>: the one process-wide instance of a game manager or table.
// Every such class X derives from Singleton<X> and is reached through
// Singleton<X>::get_Instance() (the script property Singleton<X>.Instance).
//
//   class TimerScheduler : public Game::Singleton<TimerScheduler> { ... };
//   NUVEX_GAME_SINGLETON(Game::TimerScheduler);             // Singleton<TimerScheduler>
//   NUVEX_SCRIPT_CLASS(Game::TimerScheduler, Game::Singleton<Game::TimerScheduler>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TimerScheduler");
//
// The first read creates T by its parameterless script constructor
// (ScriptNew<T>) and stores it; later reads answer that object. The slot is
// never cleared: a restart re-initialises the same instances in place.
// Main thread only: there is no lock, and two threads racing on the first
// read could each create an instance.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// The key of the generic definition "Singleton`1".
class SingletonDefinition : public ScriptingObject
{
};

template<class T>
class Singleton : public ScriptingObject
{
public:
    // The slot of T: a static variable, which the collector scans.
    static inline T* s_Instance = nullptr;

    static T* get_Instance()
    {
        if (s_Instance == nullptr)
            s_Instance = ScriptNew<T>();
        return s_Instance;
    }

    // Nothing beyond the base object: each derived class sets its own
    // fields up after calling this.
    void Construct() { ScriptingObject::Construct(); }
};
}  // namespace Game

// Registers Singleton<T> as the generic instance of "Singleton`1" over T
// with its Instance property; once per T, in T's .cpp. Needs
// Runtime/Scripting/ScriptReflection.h.
#define NUVEX_GAME_SINGLETON(T) \
    NUVEX_SCRIPT_CLASS(Game::Singleton<T>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Singleton`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::Singleton<T>, Game::SingletonDefinition, T*); \
    NUVEX_SCRIPT_STATIC_FIELD(Game::Singleton<T>, s_Instance, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD(Game::Singleton<T>, get_Instance)
