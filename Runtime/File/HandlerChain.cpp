#include "Runtime/File/HandlerChain.h"

// Walks the members from the newest to the oldest and answers true at the
// first member whose `call` does.
#define HANDLER_CHAIN_FIRST_YES(call)                               \
    for (size_t i = m_Members.size(); i-- > 0;)                     \
    {                                                               \
        if (m_Members[i]->call)                                     \
            return true;                                            \
    }                                                               \
    return false

HandlerChain::HandlerChain(MemLabelId label) : m_Members(label)
{
}

void HandlerChain::Add(FileSystemHandler* handler)
{
    if (handler != nullptr)
        m_Members.push_back(handler);
}

FileSystemHandler* HandlerChain::FindOwner(FileEntryData& entry)
{
    for (size_t i = m_Members.size(); i-- > 0;)
    {
        if (m_Members[i]->Exists(entry))
            return m_Members[i];
    }
    return nullptr;
}

bool HandlerChain::Open(FileEntryData& entry, FileOpenMode mode, uint32_t options)
{
    HANDLER_CHAIN_FIRST_YES(Open(entry, mode, options));
}

bool HandlerChain::ReadAt(FileEntryData&, uint64_t, uint64_t, void*, uint64_t& bytesRead)
{
    bytesRead = 0;
    return false;
}

bool HandlerChain::Read(FileEntryData&, uint64_t, void*, uint64_t& bytesRead)
{
    bytesRead = 0;
    return false;
}

bool HandlerChain::WriteAt(FileEntryData&, uint64_t, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return false;
}

bool HandlerChain::Write(FileEntryData&, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return false;
}

bool HandlerChain::Close(FileEntryData&)
{
    return true;
}

bool HandlerChain::Seek(FileEntryData&, int64_t, FileSeekOrigin)
{
    return false;
}

int64_t HandlerChain::GetPosition(FileEntryData&)
{
    return 0;
}

bool HandlerChain::SetLength(FileEntryData&, uint64_t)
{
    return false;
}

uint64_t HandlerChain::GetSize(FileEntryData& entry)
{
    FileSystemHandler* owner = FindOwner(entry);
    return owner != nullptr ? owner->GetSize(entry) : 0;
}

bool HandlerChain::HandlesPath(const char* path)
{
    HANDLER_CHAIN_FIRST_YES(HandlesPath(path));
}

core::string HandlerChain::ToAbsolutePath(const char* path)
{
    const core::string_ref input(path != nullptr ? path : "");
    for (size_t i = m_Members.size(); i-- > 0;)
    {
        core::string answer = m_Members[i]->ToAbsolutePath(path);
        if (core::string_ref(answer) != input)
            return answer;
    }
    return core::string(input);
}

bool HandlerChain::IsAbsolutePath(const char* path)
{
    HANDLER_CHAIN_FIRST_YES(IsAbsolutePath(path));
}

void HandlerChain::AttachEntry(FileEntryData& entry)
{
    entry.SetHandlers(this, this);
}

void HandlerChain::DetachEntry(FileEntryData&)
{
}

bool HandlerChain::GetParentDirectory(const char* path, core::string& parent)
{
    HANDLER_CHAIN_FIRST_YES(GetParentDirectory(path, parent));
}

const char* HandlerChain::GetFileName(const char* path)
{
    for (size_t i = m_Members.size(); i-- > 0;)
    {
        if (const char* name = m_Members[i]->GetFileName(path))
            return name;
    }
    return nullptr;
}

bool HandlerChain::IsDirectory(FileEntryData& entry)
{
    FileSystemHandler* owner = FindOwner(entry);
    return owner != nullptr && owner->IsDirectory(entry);
}

bool HandlerChain::TestFileFlag4(FileEntryData& entry)
{
    FileSystemHandler* owner = FindOwner(entry);
    return owner != nullptr && owner->TestFileFlag4(entry);
}

bool HandlerChain::IsSymbolicLink(FileEntryData& entry)
{
    FileSystemHandler* owner = FindOwner(entry);
    return owner != nullptr && owner->IsSymbolicLink(entry);
}

int64_t HandlerChain::GetModificationTime(FileEntryData& entry)
{
    FileSystemHandler* owner = FindOwner(entry);
    return owner != nullptr ? owner->GetModificationTime(entry) : 0;
}

bool HandlerChain::IsLocked(FileEntryData& entry)
{
    HANDLER_CHAIN_FIRST_YES(IsLocked(entry));
}

bool HandlerChain::ReservedPathQuery(FileEntryData& entry, uint32_t word)
{
    HANDLER_CHAIN_FIRST_YES(ReservedPathQuery(entry, word));
}

bool HandlerChain::SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values)
{
    HANDLER_CHAIN_FIRST_YES(SetFileFlags(entry, mask, values));
}

bool HandlerChain::CreateEmptyFile(FileEntryData& entry)
{
    HANDLER_CHAIN_FIRST_YES(CreateEmptyFile(entry));
}

bool HandlerChain::CreateDirectory(FileEntryData& entry)
{
    HANDLER_CHAIN_FIRST_YES(CreateDirectory(entry));
}

bool HandlerChain::Delete(FileEntryData& entry, bool recursive)
{
    HANDLER_CHAIN_FIRST_YES(Delete(entry, recursive));
}

bool HandlerChain::DeleteRecursive(FileEntryData& entry)
{
    Delete(entry, true);
    return true;
}

bool HandlerChain::ResolveRealPath(FileEntryData& entry, FileEntryData& resolved)
{
    HANDLER_CHAIN_FIRST_YES(ResolveRealPath(entry, resolved));
}

bool HandlerChain::Lock(FileEntryData& entry, FileLockMode mode)
{
    HANDLER_CHAIN_FIRST_YES(Lock(entry, mode));
}

bool HandlerChain::Copy(FileEntryData& from, FileEntryData& to)
{
    HANDLER_CHAIN_FIRST_YES(Copy(from, to));
}

bool HandlerChain::Move(FileEntryData& from, FileEntryData& to)
{
    HANDLER_CHAIN_FIRST_YES(Move(from, to));
}

FileReservedPair HandlerChain::ReservedPairQuery(const char* path)
{
    for (size_t i = m_Members.size(); i-- > 0;)
    {
        const FileReservedPair answer = m_Members[i]->ReservedPairQuery(path);
        if (answer.first != 0)
            return answer;
        if (answer.second != 0)
        {
            FileReservedPair ended;
            ended.second = answer.second;
            return ended;
        }
    }
    return FileReservedPair();
}

bool HandlerChain::ExistsUnlessSkipped(FileEntryData& entry, uint32_t skip)
{
    HANDLER_CHAIN_FIRST_YES(ExistsUnlessSkipped(entry, skip));
}

bool HandlerChain::GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size)
{
    HANDLER_CHAIN_FIRST_YES(GetNativeFileRange(entry, nativePath, offset, size));
}

bool HandlerChain::Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter)
{
    bool any = false;
    for (size_t i = m_Members.size(); i-- > 0;)
    {
        if (m_Members[i]->Enumerate(entry, list, recursive, byteTotal, filter))
            any = true;
    }
    return any;
}

bool HandlerChain::TouchModificationTime(FileEntryData&)
{
    return false;
}

bool HandlerChain::Exists(FileEntryData& entry)
{
    HANDLER_CHAIN_FIRST_YES(Exists(entry));
}

#undef HANDLER_CHAIN_FIRST_YES
