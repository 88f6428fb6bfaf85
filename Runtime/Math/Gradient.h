#pragma once
// A colour gradient over normalised time 0..1: up to eight colour (rgb) keys
// and, independently, up to eight alpha keys, in one fixed-size record with
// 16-bit key times (0 .. 65535 for 0 .. 1) so that it copies and serializes
// without allocation. Edited by its owner on one thread.
#include <cstdint>

#include "Runtime/Math/Color.h"

struct GradientColorKey
{
    ColorRGBAf color; // alpha ignored
    float time = 0.0f;
};

struct GradientAlphaKey
{
    float alpha = 0.0f;
    float time = 0.0f;
};

enum GradientMode : int32_t
{
    kGradientModeBlend = 0, // blend linearly between neighbouring keys
    kGradientModeFixed = 1  // hold each key's value back to the previous key
};

class Gradient
{
public:
    static constexpr int kMaxKeys = 8;

    // Two opaque white keys at 0 and 1 for both colour and alpha; blend mode.
    Gradient();

    // Sets colour keys 0 .. n-1 from `keys` (n = min(count, 8)), converting
    // and clamping each time, then sorts them by time (equal times keep their
    // order). A single key becomes a constant colour (two keys at 0 and 1);
    // with no keys colour key 0 keeps its colour. The alpha channel stays.
    void SetColorKeys(const GradientColorKey* keys, uint32_t count);
    // The same for the alpha keys; the rgb channels stay.
    void AssignAlphaKeys(const GradientAlphaKey* keys, uint32_t count);

    // Exchanges r, g, b and ctime of colour keys i and j (a stays).
    void SwapColorKeys(int i, int j);
    // Exchanges a and atime of alpha keys i and j.
    void SwapAlphaKeys(int i, int j);

    // Raise a count below two to two, repeating key 0 as a constant (after
    // loading or reading data that may hold fewer keys).
    void EnsureTwoColorKeys();
    void EnsureTwoAlphaKeys();
    // After reading outside data: key counts above eight become eight, then
    // both counts are raised to at least two.
    void ClampLoadedKeyCounts();

    // Key time conversion: clamped into [0, 1] (NaN gives 0), then
    // trunc(t * 65535 + 0.5).
    static uint16_t ConvertTime(float t);

    // The colour at normalised time `t` by the gradient's mode (as
    // EvaluateGradient4, unclamped and unquantised).
    ColorRGBAf Evaluate(float t) const;

    // Serialized form, in this order: "key0" .. "key7", "ctime0" .. "ctime7",
    // "atime0" .. "atime7", "m_Mode", "m_NumColorKeys", "m_NumAlphaKeys",
    // padding to 4 bytes (the layout stored files and the type tree use).
    // Stored as "Gradient"; key counts read from outside data are not
    // checked here (ClampLoadedKeyCounts).
    static const char* GetTypeString() { return "Gradient"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    ColorRGBAf key[kMaxKeys];   // colour key i in r, g, b; alpha key i in a
    uint16_t ctime[kMaxKeys];   // colour key times
    uint16_t atime[kMaxKeys];   // alpha key times
    uint8_t m_NumColorKeys;     // 2 .. 8 after any setter
    uint8_t m_NumAlphaKeys;     // 2 .. 8 after any setter
    int32_t m_Mode;             // GradientMode
};

template<class TransferFunction>
void Gradient::Transfer(TransferFunction& transfer)
{
    static const char* const kKeyNames[kMaxKeys] = {"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7"};
    static const char* const kColorTimeNames[kMaxKeys] = {"ctime0", "ctime1", "ctime2", "ctime3", "ctime4", "ctime5", "ctime6", "ctime7"};
    static const char* const kAlphaTimeNames[kMaxKeys] = {"atime0", "atime1", "atime2", "atime3", "atime4", "atime5", "atime6", "atime7"};
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(key[i], kKeyNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(ctime[i], kColorTimeNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(atime[i], kAlphaTimeNames[i]);
    transfer.Transfer(m_Mode, "m_Mode");
    transfer.Transfer(m_NumColorKeys, "m_NumColorKeys");
    transfer.Transfer(m_NumAlphaKeys, "m_NumAlphaKeys");
    transfer.Align();
}

// The form the particle system evaluates: the merged colour and alpha key
// times (at most 16, ascending, ending at 1.0 and padded with 1.0 to a
// multiple of four) with the gradient's colour at each, so that it can be
// evaluated four entries at a time.
struct PackedGradient
{
    ColorRGBA32 colors[16];
    float times[16];
    float inverseSteps[16]; // [k] = 1 / (times[k] - times[k - 1]); [0] unused
    int32_t count;          // used times
};

// Builds `out` from `gradient`. Entries past the padded count and
// inverseSteps[0] are left as they were.
void BuildPackedGradient(const Gradient& gradient, PackedGradient& out);

// The gradient's colour at four normalised times, by its mode: blend
// interpolates linearly between the neighbouring keys (colour and alpha keys
// separately), fixed takes the first key at or after the time; times outside
// the keys take the first or last key. Channels are clamped to [0, 1], times
// 255, plus 0.5, truncated.
void EvaluateGradient4(const Gradient& gradient, const float times[4], ColorRGBA32 out[4]);
