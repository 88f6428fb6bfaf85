#include "Runtime/Math/Gradient.h"

#include <utility>

namespace
{
    // The float nearest 1/65535. Colour key times are scaled by it, alpha key
    // times divided by 65535; the evaluator converts both the same ways so that
    // a packed entry taken at a key time lands exactly on the key.
    constexpr float kInverseTimeScale = 1.5259022e-05f;
    constexpr float kTimeScale = 65535.0f;

    float ColorKeyTime(const Gradient& g, int i)
    {
        return static_cast<float>(g.ctime[i]) * kInverseTimeScale;
    }

    float AlphaKeyTime(const Gradient& g, int i)
    {
        return static_cast<float>(g.atime[i]) / kTimeScale;
    }

    // Counts read from loaded data may be anything; never index past the keys.
    int UsableCount(uint8_t count)
    {
        return count > Gradient::kMaxKeys ? Gradient::kMaxKeys : static_cast<int>(count);
    }

    // Stable exchange sort of entries 0 .. n-1: after a swap step back one
    // place so the moved entry keeps sinking; equal entries never swap.
    template<class Less, class Swap>
    void ExchangeSort(int n, Less less, Swap swap)
    {
        if (n < 2)
            return;
        int j = 0;
        for (;;)
        {
            if (less(j + 1, j))
            {
                swap(j, j + 1);
                j = j > 0 ? j - 2 : 0;
            }
            if (j + 2 >= n)
                break;
            ++j;
        }
    }

    float Lerp(float a, float b, float t)
    {
        return a + t * (b - a);
    }

    // One channel (or the rgb triple) of a key list at time t.
    template<class KeyTime, class Value>
    void EvaluateKeys(int count, int32_t mode, float t, KeyTime keyTime, Value value)
    {
        if (count <= 1)
        {
            value(0, 0, 0.0f);
            return;
        }
        if (mode == kGradientModeFixed)
        {
            for (int i = 0; i < count; ++i)
            {
                if (t <= keyTime(i))
                {
                    value(i, i, 0.0f);
                    return;
                }
            }
            value(count - 1, count - 1, 0.0f);
            return;
        }
        if (t <= keyTime(0))
        {
            value(0, 0, 0.0f);
            return;
        }
        for (int i = 1; i < count; ++i)
        {
            const float t1 = keyTime(i);
            if (t < t1)
            {
                // t >= keyTime(i - 1) here, so the span is not empty.
                const float t0 = keyTime(i - 1);
                value(i - 1, i, (t - t0) / (t1 - t0));
                return;
            }
        }
        value(count - 1, count - 1, 0.0f);
    }

    ColorRGBAf EvaluateGradient(const Gradient& g, float t)
    {
        ColorRGBAf result;
        EvaluateKeys(UsableCount(g.m_NumColorKeys), g.m_Mode, t,
            [&](int i) { return ColorKeyTime(g, i); },
            [&](int i0, int i1, float f) {
                result.r = Lerp(g.key[i0].r, g.key[i1].r, f);
                result.g = Lerp(g.key[i0].g, g.key[i1].g, f);
                result.b = Lerp(g.key[i0].b, g.key[i1].b, f);
            });
        EvaluateKeys(UsableCount(g.m_NumAlphaKeys), g.m_Mode, t,
            [&](int i) { return AlphaKeyTime(g, i); },
            [&](int i0, int i1, float f) { result.a = Lerp(g.key[i0].a, g.key[i1].a, f); });
        return result;
    }
}

Gradient::Gradient()
{
    for (int i = 0; i < kMaxKeys; ++i)
    {
        key[i] = i < 2 ? ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f) : ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
        ctime[i] = 0;
        atime[i] = 0;
    }
    ctime[1] = 65535;
    atime[1] = 65535;
    m_NumColorKeys = 2;
    m_NumAlphaKeys = 2;
    m_Mode = kGradientModeBlend;
}

ColorRGBAf Gradient::Evaluate(float t) const
{
    return EvaluateGradient(*this, t);
}

uint16_t Gradient::ConvertTime(float t)
{
    // Written so that NaN takes the first branch.
    if (!(t > 0.0f))
        t = 0.0f;
    else if (t > 1.0f)
        t = 1.0f;
    return static_cast<uint16_t>(t * kTimeScale + 0.5f);
}

void Gradient::SwapColorKeys(int i, int j)
{
    std::swap(key[i].r, key[j].r);
    std::swap(key[i].g, key[j].g);
    std::swap(key[i].b, key[j].b);
    std::swap(ctime[i], ctime[j]);
}

void Gradient::SwapAlphaKeys(int i, int j)
{
    std::swap(key[i].a, key[j].a);
    std::swap(atime[i], atime[j]);
}

void Gradient::SetColorKeys(const GradientColorKey* keys, uint32_t count)
{
    const int n = keys == nullptr ? 0 : (count < static_cast<uint32_t>(kMaxKeys) ? static_cast<int>(count) : kMaxKeys);
    for (int i = 0; i < n; ++i)
    {
        key[i].r = keys[i].color.r;
        key[i].g = keys[i].color.g;
        key[i].b = keys[i].color.b;
        ctime[i] = ConvertTime(keys[i].time);
    }
    m_NumColorKeys = static_cast<uint8_t>(n);
    ExchangeSort(n, [this](int a, int b) { return ctime[a] < ctime[b]; },
        [this](int a, int b) { SwapColorKeys(a, b); });
    EnsureTwoColorKeys();
}

void Gradient::AssignAlphaKeys(const GradientAlphaKey* keys, uint32_t count)
{
    const int n = keys == nullptr ? 0 : (count < static_cast<uint32_t>(kMaxKeys) ? static_cast<int>(count) : kMaxKeys);
    for (int i = 0; i < n; ++i)
    {
        key[i].a = keys[i].alpha;
        atime[i] = ConvertTime(keys[i].time);
    }
    m_NumAlphaKeys = static_cast<uint8_t>(n);
    ExchangeSort(n, [this](int a, int b) { return atime[a] < atime[b]; },
        [this](int a, int b) { SwapAlphaKeys(a, b); });
    EnsureTwoAlphaKeys();
}

void Gradient::ClampLoadedKeyCounts()
{
    if (m_NumColorKeys > kMaxKeys)
        m_NumColorKeys = kMaxKeys;
    if (m_NumAlphaKeys > kMaxKeys)
        m_NumAlphaKeys = kMaxKeys;
    EnsureTwoColorKeys();
    EnsureTwoAlphaKeys();
}

void Gradient::EnsureTwoColorKeys()
{
    if (m_NumColorKeys >= 2)
        return;
    m_NumColorKeys = 2;
    key[1].r = key[0].r;
    key[1].g = key[0].g;
    key[1].b = key[0].b;
    ctime[0] = 0;
    ctime[1] = 65535;
}

void Gradient::EnsureTwoAlphaKeys()
{
    if (m_NumAlphaKeys >= 2)
        return;
    m_NumAlphaKeys = 2;
    key[1].a = key[0].a;
    atime[0] = 0;
    atime[1] = 65535;
}

void EvaluateGradient4(const Gradient& gradient, const float times[4], ColorRGBA32 out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = ColorRGBA32::FromColorRGBAf(EvaluateGradient(gradient, times[i]));
}

void BuildPackedGradient(const Gradient& gradient, PackedGradient& out)
{
    float* times = out.times;
    const int colorCount = UsableCount(gradient.m_NumColorKeys);
    const int alphaCount = UsableCount(gradient.m_NumAlphaKeys);
    int n = 0;
    for (int i = 0; i < colorCount; ++i)
        times[n++] = ColorKeyTime(gradient, i);
    for (int i = 0; i < alphaCount; ++i)
        times[n++] = AlphaKeyTime(gradient, i);

    // Drop exact duplicates by moving them to the end (order not kept; the
    // sort below restores it).
    for (int i = 0; i < n - 1; ++i)
    {
        int k = i + 1;
        while (k < n)
        {
            if (times[k] == times[i])
            {
                std::swap(times[k], times[n - 1]);
                --n;
            }
            else
            {
                ++k;
            }
        }
    }

    // In fixed mode every entry moves just before its key, where the
    // gradient already holds that key's value.
    if (gradient.m_Mode == kGradientModeFixed)
    {
        for (int i = 0; i < n; ++i)
            times[i] -= kInverseTimeScale;
    }

    if (n < 2)
    {
        times[n++] = 1.0f;
    }
    else
    {
        ExchangeSort(n, [times](int a, int b) { return times[a] < times[b]; },
            [times](int a, int b) { std::swap(times[a], times[b]); });
        if (n > 15)
            times[n - 1] = 1.0f;
        else
            times[n++] = 1.0f;
    }

    const int padded = (n + 3) & ~3;
    for (int i = n; i < padded; ++i)
        times[i] = 1.0f;

    for (int group = 0; group < padded; group += 4)
        EvaluateGradient4(gradient, times + group, out.colors + group);

    out.count = n;
    // Equal neighbours (the padding) give infinity.
    for (int k = 1; k < padded; ++k)
        out.inverseSteps[k] = 1.0f / (times[k] - times[k - 1]);
}
