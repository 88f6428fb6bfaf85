#pragma once
// The native side of the script Gradient: a native Gradient owned by its
// managed object, created by Init and destroyed by Cleanup (from the
// object's finaliser, so the free is carried out on the main thread).
class Gradient;
struct ColorRGBAf;

// The managed GradientColorKey: a colour as four floats, then the time.
struct ScriptGradientColorKey
{
    float r, g, b, a;
    float time;
};

namespace Gradient_Bindings
{
Gradient* Init();
// Null does nothing.
void Cleanup(Gradient* gradient);
// The colour at `time` clamped into [0, 1].
ColorRGBAf Evaluate(const Gradient& gradient, float time);
// Logs (as errors) a null key array and more than 8 keys, leaving the
// gradient unchanged; otherwise copies the keys in order and sets them.
void SetColorKeys(Gradient& gradient, const ScriptGradientColorKey* keys, int count, bool keysGiven);
} // namespace Gradient_Bindings
