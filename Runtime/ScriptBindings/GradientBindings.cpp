#include "Runtime/ScriptBindings/GradientBindings.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
void DeleteGradient(void* gradient)
{
    NUVEX_DELETE(static_cast<Gradient*>(gradient), kMemDefault);
}
} // namespace

namespace Gradient_Bindings
{
Gradient* Init()
{
    return NUVEX_NEW(Gradient, kMemDefault)();
}

void Cleanup(Gradient* gradient)
{
    if (gradient != nullptr)
        ReleaseOnMainThread(&DeleteGradient, gradient);
}

ColorRGBAf Evaluate(const Gradient& gradient, float time)
{
    const float t = time < 0.0f ? 0.0f : (time > 1.0f ? 1.0f : time);
    return gradient.Evaluate(t);
}

void SetColorKeys(Gradient& gradient, const ScriptGradientColorKey* keys, int count, bool keysGiven)
{
    if (!keysGiven)
    {
        DebugStringToFile("SetKeys: Invalid input ColorKey array", kLogModeError);
        return;
    }
    if (count > Gradient::kMaxKeys)
    {
        const core::string text = FormatString("Max number of color keys is %d (given %d)", Gradient::kMaxKeys, count);
        DebugStringToFile(text.c_str(), kLogModeError);
        return;
    }
    GradientColorKey copied[Gradient::kMaxKeys];
    for (int i = 0; i < count; ++i)
    {
        copied[i].color = ColorRGBAf(keys[i].r, keys[i].g, keys[i].b, keys[i].a);
        copied[i].time = keys[i].time;
    }
    gradient.SetColorKeys(copied, static_cast<uint32_t>(count < 0 ? 0 : count));
}
} // namespace Gradient_Bindings
