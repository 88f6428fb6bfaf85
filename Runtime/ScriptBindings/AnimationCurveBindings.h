#pragma once
// The native side of the script AnimationCurve: an engine curve owned by its
// managed object (the object's first field), made by Internal_Create and
// freed by Internal_Destroy. Every instance call raises
// System.ArgumentNullException naming "_nuvex_self" when the object is null
// or holds no curve. Main thread, except Internal_Destroy, which the
// finalizer thread calls: the curve is then freed on the main thread
// (MainThreadRelease.h), so an evaluation still running there never reads
// freed keys.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

template<class T>
struct KeyframeT;
template<class T>
class AnimationCurveT;

namespace AnimationCurve_Bindings
{
// A new curve (label NewDelete) holding the array's keys sorted by time,
// caches empty; a null array gives a curve without keys.
AnimationCurveT<float>* Internal_Create(ScriptingArrayPtr keys);
// Frees the curve and its keys (null does nothing): at once on the main
// thread, else at the main thread's next release point.
void Internal_Destroy(AnimationCurveT<float>* curve);
float Evaluate(ScriptingObjectPtr self, float time);
// The new key's index; -1 when a key has that time already.
int32_t AddKey_Internal_Injected(ScriptingObjectPtr self, const KeyframeT<float>* key);
// The moved key's new index; an index outside the keys raises
// System.IndexOutOfRangeException "MoveKey".
int32_t MoveKey_Injected(ScriptingObjectPtr self, int32_t index, const KeyframeT<float>* key);
int32_t get_length(ScriptingObjectPtr self);
// Replaces the keys with a sorted copy of the array (null: no keys).
void SetKeys(ScriptingObjectPtr self, ScriptingArrayPtr keys);
// The key at the index; outside the keys `out` first receives a key of
// zeros with both weights 1/3, then System.IndexOutOfRangeException
// "GetKey" is raised.
void GetKey_Injected(ScriptingObjectPtr self, int32_t index, KeyframeT<float>* out);
// A new Keyframe array ("NuvexEngine.CoreModule.dll") with a copy of the keys.
ScriptingArrayPtr GetKeys(ScriptingObjectPtr self);
// Wrap modes as script WrapMode values (the curve converts both ways;
// setting empties the evaluation caches).
int32_t get_preWrapMode(ScriptingObjectPtr self);
void set_preWrapMode(ScriptingObjectPtr self, int32_t mode);
int32_t get_postWrapMode(ScriptingObjectPtr self);
void set_postWrapMode(ScriptingObjectPtr self, int32_t mode);
}  // namespace AnimationCurve_Bindings

// Registers the thirteen under "NuvexEngine.AnimationCurve::<name>".
void RegisterAnimationCurveInternalCalls();
