#pragma once
// A vertex layout that draws are described with. The device turns it into
// its own declaration for the channels a draw uses.
#include "Runtime/GfxDevice/MeshChannelLayout.h"

class GfxDevice;
class VertexDeclaration;

class VertexFormat
{
public:
    explicit VertexFormat(const MeshChannelLayout& layout) : m_Layout(layout) {}

    const MeshChannelLayout& GetLayout() const { return m_Layout; }
    // The device's declaration for the channels of this layout in `mask`.
    VertexDeclaration* GetVertexDeclaration(GfxDevice& device, ShaderChannelMask mask) const;

private:
    MeshChannelLayout m_Layout;
};
