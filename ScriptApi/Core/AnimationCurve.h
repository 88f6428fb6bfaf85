#pragma once
// AnimationCurve: the script handle on an engine curve, a list of key frames
// the engine evaluates at a time with a wrap mode before the first and after
// the last key. The keys live in native memory the object owns (its only
// field): made by the constructor, freed by the finaliser (on the
// finalizer thread; the engine frees it on the main thread). Every member
// but the constructors, the finaliser and the linear factory asks the
// engine; a curve without native data raises System.ArgumentNullException
// naming "_nuvex_self" there. Main thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/UtilityTypes.h"

namespace NuvexEngine
{
// What a curve does before its first and after its last key; passed to and
// from the engine as its 32-bit value, unchecked.
enum class WrapMode : int32_t
{
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8
};

class AnimationCurve : public ScriptingObject
{
public:
    void* m_Ptr;  // the engine curve (first field: the engine reads it there)

    // A curve holding a copy of `keys` (null: no keys).
    void Construct(ScriptingArrayOf<Keyframe>* keys);
    void Construct() { Construct(nullptr); }
    void Finalize() override;

    float Evaluate(float time);
    // A new array each time, a copy of the keys in time order.
    ScriptingArrayOf<Keyframe>* get_keys();
    void set_keys(ScriptingArrayOf<Keyframe>* value);
    // The inserted key's index; -1 when a key has that time already.
    int32_t AddKey(Keyframe key);
    int32_t MoveKey(int32_t index, Keyframe key);
    // The key at the index (the indexer and GetKey are one).
    Keyframe get_Item(int32_t index) { return GetKey(index); }
    Keyframe GetKey(int32_t index);
    int32_t get_length();
    // Two keys joined by one straight segment (slope stored as computed,
    // also when the times are equal).
    static AnimationCurve* Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    WrapMode get_preWrapMode();
    void set_preWrapMode(WrapMode value);
    WrapMode get_postWrapMode();
    void set_postWrapMode(WrapMode value);

private:
    static void* Internal_Create(ScriptingArrayOf<Keyframe>* keys);
    static void Internal_Destroy(void* ptr);
};
}  // namespace NuvexEngine
