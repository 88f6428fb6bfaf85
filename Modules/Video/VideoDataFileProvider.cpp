#include "Modules/Video/VideoDataFileProvider.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/File.h"

VideoDataFileProvider::VideoDataFileProvider() = default;

VideoDataFileProvider::~VideoDataFileProvider()
{
    if (m_File != nullptr)
    {
        m_File->Close();
        NUVEX_DELETE(m_File, kMemVideo);
    }
}

bool VideoDataFileProvider::Init(core::string_ref path, uint64_t offset, uint64_t size)
{
    if (m_File == nullptr)
        m_File = NUVEX_NEW(File, kMemVideo)();
    if (!m_File->OpenPath(path, kFileOpenRead))
    {
        m_Offset = 0;
        m_Size = 0;
        return false;
    }
    const uint64_t length = m_File->GetLength();
    m_Offset = offset < length ? offset : length;
    const uint64_t available = length - m_Offset;
    m_Size = size < available ? size : available;
    return true;
}

uint64_t VideoDataFileProvider::ReadAt(uint64_t position, uint64_t count, void* buffer)
{
    if (m_File == nullptr || !m_File->IsOpen() || position >= m_Size)
        return 0;
    const uint64_t available = m_Size - position;
    return m_File->ReadAt(m_Offset + position, buffer, count < available ? count : available);
}
