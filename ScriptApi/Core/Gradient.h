#pragma once
// Gradient: the script handle on an engine colour gradient (up to eight
// colour and eight alpha keys), owned by the object through its only field.
// The constructor asks the engine for a gradient with the default keys; the
// finaliser releases it through the instance binding "Cleanup" (the engine
// frees it on the main thread). GradientColorKey is the colour key the
// script side hands over: a Color, then the time. Main thread.
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/Color.h"

namespace NuvexEngine
{
struct GradientColorKey
{
    Color color;
    float time;

    void Construct(Color col, float t)
    {
        color = col;
        time = t;
    }
};
static_assert(sizeof(GradientColorKey) == 20, "the engine reads four floats of colour, then the time");

class Gradient : public ScriptingObject
{
public:
    void* m_Ptr;  // the engine gradient (first field: the engine reads it there)

    void Construct();
    // Cleanup on this object, then the base finaliser, which runs whatever
    // Cleanup raises.
    void Finalize() override;
    // The colour at the time (clamped to 0 ... 1 by the engine).
    Color Evaluate(float time);
    // Null or more than eight keys: the engine logs and keeps its keys.
    void set_colorKeys(ScriptingArrayOf<GradientColorKey>* value);

private:
    static void* Init();
    void Cleanup();
};
}  // namespace NuvexEngine
