#pragma once
// NuvexEngine.ReflectionProbe and NuvexEngine.Projector: two setters each,
// wrappers of the engine's natives (a null or destroyed component raises
// System.NullReferenceException from the native), and the probe's two
// engine callbacks, CallReflectionProbeEvent and CallSetDefaultReflection,
// which the engine finds by name: each calls its script callback when one
// is set and does nothing otherwise. Main thread only.
//
// The texture and cubemap script classes come with their own owners; until
// then these members take any engine object.
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Behaviour.h"

namespace NuvexEngine
{
class ReflectionProbe : public Behaviour
{
public:
    enum class ReflectionProbeEvent : int32_t
    {
        ReflectionProbeAdded = 0,
        ReflectionProbeRemoved = 1
    };
    // System.Action<ReflectionProbe, ReflectionProbeEvent>.
    class ProbeChangedCallback : public ScriptingDelegate
    {
    public:
        void Invoke(ReflectionProbe* probe, ReflectionProbeEvent event) { InvokeEntries(probe, event); }
    };
    // System.Action<Cubemap>.
    class DefaultReflectionCallback : public ScriptingDelegate
    {
    public:
        void Invoke(Object* cubemap) { InvokeEntries(cubemap); }
    };

    static ProbeChangedCallback* reflectionProbeChanged;
    static DefaultReflectionCallback* defaultReflectionSet;

    void set_intensity(float value);
    // Passed to the engine by instance ID (null: no texture).
    void set_customBakedTexture(Object* texture);

    static void CallReflectionProbeEvent(ReflectionProbe* probe, ReflectionProbeEvent probeEvent);
    static void CallSetDefaultReflection(Object* defaultReflectionCubemap);
};

class Projector : public Behaviour
{
public:
    void set_orthographicSize(float value);
};
}  // namespace NuvexEngine
