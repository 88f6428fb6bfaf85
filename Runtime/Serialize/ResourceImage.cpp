#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/File/FileEntryData.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/FileUtilities.h"
#include <cstring>

namespace
{
const char* const kResourceImageExtensions[kResourceImageKindCount] = {"resG", "res", "resS"};
constexpr uint64_t kResourceImageMaxSize = UINT32_MAX;
constexpr size_t kResourceImageAlignment = 16;
const char kResourceImageIncomplete[] = "Resource image couldn't be loaded completely";
} // namespace

const char* GetResourceImageExtension(int32_t kind)
{
    return kind >= 0 && kind < kResourceImageKindCount ? kResourceImageExtensions[kind] : nullptr;
}

ResourceImage::ResourceImage(const char* path) : m_Data(nullptr), m_Size(0)
{
    const uint64_t length = GetFileLength(path);
    // Cutting the length to 32 bits would load the wrong part of the file
    // and leave the rest to read as if it were there.
    if (length > kResourceImageMaxSize)
    {
        ErrorString(kResourceImageIncomplete);
        return;
    }
    m_Size = static_cast<uint32_t>(length);
    if (m_Size != 0)
        m_Data = static_cast<uint8_t*>(NUVEX_MALLOC_ALIGNED(kMemResource, m_Size, kResourceImageAlignment));
    // ReadFileRange's read, keeping the count of bytes that arrived: the
    // part that did not is zeroed rather than left as stale heap memory.
    File file;
    const bool opened = file.Open(FileEntryData(path != nullptr ? path : ""), kFileOpenRead);
    const uint64_t read = opened ? file.ReadAt(0, m_Data, m_Size) : 0;
    file.Close();
    if (!opened || read != m_Size)
    {
        if (read != m_Size)
            std::memset(m_Data + read, 0, m_Size - read);
        ErrorString(kResourceImageIncomplete);
    }
}

ResourceImage::~ResourceImage()
{
    NUVEX_FREE(kMemResource, m_Data);
}
