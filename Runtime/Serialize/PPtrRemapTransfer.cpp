#include "Runtime/Serialize/PPtrRemapTransfer.h"

PPtrRemapTransfer::PPtrRemapTransfer(uint32_t flags, GenerateIDFunctor* functor, bool writeBack)
    : m_Flags(flags), m_Functor(functor), m_WriteBack(writeBack), m_MetaFlags(kMemTempAlloc)
{
    // A deeper nesting moves the stack into owned memory on its first growth.
    m_MetaFlags.assign_external(m_InlineStack, 0, kInlineDepth);
    m_MetaFlags.push_back(0);
}
