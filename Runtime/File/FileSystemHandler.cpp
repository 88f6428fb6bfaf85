#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/StringUtilities.h"
#include <cstring>

namespace
{
bool FileSystemHandlerNotSupported(FileEntryData& entry)
{
    entry.SetError(kFileSystemErrorNotSupported);
    return false;
}
}

bool EnumerationFilterDrops(uint32_t filter, const char* name, size_t nameLength, bool isDirectory, bool isHidden)
{
    if (isHidden ? (filter & (isDirectory ? kEnumerationSkipHiddenDirectories : kEnumerationSkipHiddenFiles)) != 0
                 : (filter & (isDirectory ? kEnumerationSkipDirectories : kEnumerationSkipFiles)) != 0)
        return true;
    // Ignored names: beginning with ".", "cvs" in any case, ending in "~".
    if ((filter & kEnumerationSkipIgnoredNames) != 0 && nameLength > 0
        && (name[0] == '.' || (nameLength == 3 && BeginsWithCaseInsensitive(core::string_ref(name, 3), "cvs")) || name[nameLength - 1] == '~'))
        return true;
    return (filter & kEnumerationSkipTemporaryFiles) != 0 && !isDirectory && EndsWithCaseInsensitive(name, nameLength, ".tmp", 4);
}

FileEntryList::FileEntryList(MemLabelId label) : m_Blocks(label), m_Label(label)
{
}

FileEntryList::~FileEntryList()
{
    clear();
}

FileEntryInfo& FileEntryList::push_back()
{
    if (m_Count == m_Blocks.size() * kBlockSize)
    {
        void* block = NUVEX_MALLOC(m_Label, sizeof(FileEntryInfo) * kBlockSize);
        m_Blocks.push_back(static_cast<FileEntryInfo*>(block));
    }
    FileEntryInfo& record = (*this)[m_Count++];
    memset(&record, 0, sizeof(record));
    return record;
}

void FileEntryList::clear()
{
    for (FileEntryInfo* block : m_Blocks)
        NUVEX_FREE(m_Label, block);
    m_Blocks.clear_dealloc();
    m_Count = 0;
}

FileAccessorHandler::~FileAccessorHandler() = default;

bool FileSystemHandler::GetParentDirectory(const char*, core::string&)
{
    return false;
}

const char* FileSystemHandler::GetFileName(const char*)
{
    return nullptr;
}

bool FileSystemHandler::TestFileFlag4(FileEntryData& entry)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::IsSymbolicLink(FileEntryData& entry)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::IsReadOnly(FileEntryData& entry)
{
    return FileSystemHandlerNotSupported(entry);
}

int64_t FileSystemHandler::GetModificationTime(FileEntryData& entry)
{
    FileSystemHandlerNotSupported(entry);
    return 0;
}

bool FileSystemHandler::IsLocked(FileEntryData& entry)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::ReservedPathQuery(FileEntryData&, uint32_t)
{
    return false;
}

bool FileSystemHandler::SetFileFlags(FileEntryData&, uint32_t, uint32_t)
{
    return false;
}

bool FileSystemHandler::CreateEmptyFile(FileEntryData&)
{
    return false;
}

bool FileSystemHandler::DeleteRecursive(FileEntryData& entry)
{
    Delete(entry, true);
    return true;
}

bool FileSystemHandler::ResolveRealPath(FileEntryData& entry, FileEntryData&)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::SetReadOnly(FileEntryData& entry, bool)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::Copy(FileEntryData& from, FileEntryData&)
{
    return FileSystemHandlerNotSupported(from);
}

bool FileSystemHandler::Move(FileEntryData& from, FileEntryData&)
{
    return FileSystemHandlerNotSupported(from);
}

FileReservedPair FileSystemHandler::ReservedPairQuery(const char*)
{
    return FileReservedPair();
}

bool FileSystemHandler::ExistsUnlessSkipped(FileEntryData& entry, uint32_t)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::GetNativeFileRange(FileEntryData& entry, core::string&, uint64_t&, uint64_t&)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::TouchModificationTime(FileEntryData& entry)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::ReservedEntryOperation(FileEntryData& entry)
{
    return FileSystemHandlerNotSupported(entry);
}

bool FileSystemHandler::ResolvesRelativePaths() const
{
    return false;
}

core::string FileSystemHandler::GetNativePath(const char*)
{
    return core::string();
}
