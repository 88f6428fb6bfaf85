#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include <cstring>

PPtrRemapTransfer::PPtrRemapTransfer(uint32_t flags, GenerateIDFunctor* functor, bool writeBack)
    : m_Flags(flags), m_Functor(functor), m_WriteBack(writeBack), m_Bottom(m_InlineStack), m_Top(m_InlineStack),
      m_StackEnd(m_InlineStack + kInlineDepth), m_Grown(kMemTempAlloc)
{
    m_InlineStack[0] = 0;
}

void PPtrRemapTransfer::GrowMetaFlagStack()
{
    const size_t used = static_cast<size_t>(m_Top - m_Bottom) + 1;
    const size_t room = static_cast<size_t>(m_StackEnd - m_Bottom) * 2;
    dynamic_array<int32_t> grown(kMemTempAlloc);
    grown.resize_uninitialized(room);
    std::memcpy(grown.data(), m_Bottom, used * sizeof(int32_t));
    m_Grown.swap(grown);
    m_Bottom = m_Grown.data();
    m_Top = m_Bottom + used - 1;
    m_StackEnd = m_Bottom + room;
}
