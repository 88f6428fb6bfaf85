#include "Runtime/GfxDevice/MeshChannelLayout.h"

int GetChannelFormatSize(int format)
{
    static const int kSizes[kChannelFormatCount] = {4, 2, 1, 1, 2, 2, 1, 1, 2, 2, 4, 4};
    if (format < 0 || format >= kChannelFormatCount)
        return 0;
    return kSizes[format];
}

bool operator==(const ChannelInfo& a, const ChannelInfo& b)
{
    return a.stream == b.stream && a.offset == b.offset && a.format == b.format && a.dimension == b.dimension;
}

bool operator==(const MeshChannelLayout& a, const MeshChannelLayout& b)
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!(a.channels[c] == b.channels[c]))
            return false;
    }
    return true;
}
