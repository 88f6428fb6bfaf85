#include "Runtime/File/FileEntryData.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemHandler.h"
#include <cerrno>
#include <cstring>

namespace
{
// The handler of entries whose path was too long to store. The cut text
// would name a different file, so nothing may act on it: every operation
// answers false (or 0) with kFileSystemErrorFailure.
class FileEntryOverlongPathHandler final : public FileSystemHandler
{
public:
    bool Open(FileEntryData& e, FileOpenMode, uint32_t) override { return Refuse(e); }
    bool ReadAt(FileEntryData& e, uint64_t, uint64_t, void*, uint64_t& n) override { return Refuse(e, n); }
    bool Read(FileEntryData& e, uint64_t, void*, uint64_t& n) override { return Refuse(e, n); }
    bool WriteAt(FileEntryData& e, uint64_t, uint64_t, const void*, uint64_t& n) override { return Refuse(e, n); }
    bool Write(FileEntryData& e, uint64_t, const void*, uint64_t& n) override { return Refuse(e, n); }
    bool Close(FileEntryData& e) override { return Refuse(e); }
    bool Seek(FileEntryData& e, int64_t, FileSeekOrigin) override { return Refuse(e); }
    int64_t GetPosition(FileEntryData& e) override { Refuse(e); return -1; }
    bool SetLength(FileEntryData& e, uint64_t) override { return Refuse(e); }
    uint64_t GetSize(FileEntryData& e) override { Refuse(e); return 0; }
    bool HandlesPath(const char*) override { return false; }
    core::string ToAbsolutePath(const char* path) override { return core::string(path); }
    bool IsAbsolutePath(const char*) override { return false; }
    void AttachEntry(FileEntryData& e) override { e.SetHandlers(this, this); }
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "OverlongPath"; }
    bool IsDirectory(FileEntryData& e) override { return Refuse(e); }
    bool TestFileFlag4(FileEntryData& e) override { return Refuse(e); }
    bool IsSymbolicLink(FileEntryData& e) override { return Refuse(e); }
    bool IsReadOnly(FileEntryData& e) override { return Refuse(e); }
    int64_t GetModificationTime(FileEntryData& e) override { Refuse(e); return 0; }
    bool IsLocked(FileEntryData& e) override { return Refuse(e); }
    bool ReservedPathQuery(FileEntryData& e, uint32_t) override { return Refuse(e); }
    bool SetFileFlags(FileEntryData& e, uint32_t, uint32_t) override { return Refuse(e); }
    bool CreateEmptyFile(FileEntryData& e) override { return Refuse(e); }
    bool CreateDirectory(FileEntryData& e) override { return Refuse(e); }
    bool Delete(FileEntryData& e, bool) override { return Refuse(e); }
    bool DeleteRecursive(FileEntryData& e) override { return Refuse(e); }
    bool ResolveRealPath(FileEntryData& e, FileEntryData&) override { return Refuse(e); }
    bool Lock(FileEntryData& e, FileLockMode) override { return Refuse(e); }
    bool SetReadOnly(FileEntryData& e, bool) override { return Refuse(e); }
    bool Copy(FileEntryData& from, FileEntryData& to) override { Refuse(to); return Refuse(from); }
    bool Move(FileEntryData& from, FileEntryData& to) override { Refuse(to); return Refuse(from); }
    bool ExistsUnlessSkipped(FileEntryData& e, uint32_t) override { return Refuse(e); }
    bool GetNativeFileRange(FileEntryData& e, core::string&, uint64_t&, uint64_t&) override { return Refuse(e); }
    bool Enumerate(FileEntryData& e, FileEntryList&, bool, uint64_t&, uint32_t) override { return Refuse(e); }
    bool TouchModificationTime(FileEntryData& e) override { return Refuse(e); }
    bool Exists(FileEntryData& e) override { return Refuse(e); }
    bool ReservedEntryOperation(FileEntryData& e) override { return Refuse(e); }

private:
    // Always false; records the refusal.
    static bool Refuse(FileEntryData& e)
    {
        e.SetError(kFileSystemErrorFailure);
        return false;
    }
    static bool Refuse(FileEntryData& e, uint64_t& count)
    {
        count = 0;
        return Refuse(e);
    }
};

FileEntryOverlongPathHandler& GetFileEntryOverlongPathHandler()
{
    static FileEntryOverlongPathHandler s_Handler;
    return s_Handler;
}
}

FileSystemError FileSystemErrorFromErrno(int errorNumber)
{
    switch (errorNumber)
    {
        case 0: return kFileSystemErrorNone;
        case EPERM:
        case EACCES: return kFileSystemErrorAccessDenied;
        case ENOENT: return kFileSystemErrorNotFound;
        case EEXIST: return kFileSystemErrorAlreadyExists;
        case EXDEV: return kFileSystemErrorCrossDevice;
        default: return kFileSystemErrorFailure;
    }
}

FileEntryData::FileEntryData()
    : m_FileSystemHandler(nullptr)
    , m_AccessorHandler(nullptr)
    , m_Reserved(0)
    , m_OpenState(nullptr)
    , m_Error(kFileSystemErrorNone)
{
    m_Path[0] = '\0';
}

FileEntryData::FileEntryData(const char* path) : FileEntryData()
{
    SetPath(path);
}

FileEntryData::FileEntryData(const FileEntryData& other) : FileEntryData()
{
    memcpy(m_Path, other.m_Path, strlen(other.m_Path) + 1);
    m_FileSystemHandler = other.m_FileSystemHandler;
    m_AccessorHandler = other.m_AccessorHandler;
    if (m_FileSystemHandler != nullptr)
        m_FileSystemHandler->AttachEntry(*this);
}

FileEntryData::~FileEntryData()
{
    Detach();
}

void FileEntryData::Detach()
{
    if (m_FileSystemHandler != nullptr)
        m_FileSystemHandler->DetachEntry(*this);
}

void FileEntryData::CopyPathText(const char* path)
{
    // memmove: the source may lie in this entry's own text.
    const size_t length = strnlen(path, kMaxFilePathLength);
    memmove(m_Path, path, length);
    m_Path[length] = '\0';
    for (char* p = strchr(m_Path, '\\'); p != nullptr; p = strchr(p + 1, '\\'))
        *p = '/';
}

void FileEntryData::SetPath(const char* path)
{
    if (path == nullptr)
        path = "";
    Detach();
    m_FileSystemHandler = nullptr;
    m_AccessorHandler = nullptr;
    m_OpenState = nullptr;
    m_Error = kFileSystemErrorNone;
    const bool overlong = strnlen(path, kMaxFilePathLength + 1) > kMaxFilePathLength;
    CopyPathText(path);

    if (overlong)
    {
        GetFileEntryOverlongPathHandler().AttachEntry(*this);
        m_Error = kFileSystemErrorFailure;
        return;
    }
    FileSystem* fileSystem = GetFileSystem();
    FileSystemHandler* handler = fileSystem != nullptr ? fileSystem->FindHandler(m_Path) : nullptr;
    if (handler != nullptr)
        handler->AttachEntry(*this);
}

void FileEntryData::Assign(const FileEntryData& other)
{
    if (&other == this)
        return;
    Detach();
    memcpy(m_Path, other.m_Path, strlen(other.m_Path) + 1);
    m_FileSystemHandler = other.m_FileSystemHandler;
    m_AccessorHandler = other.m_AccessorHandler;
    m_OpenState = nullptr;
    m_Reserved = 0;
    m_Error = kFileSystemErrorNone;
    if (m_FileSystemHandler != nullptr)
        m_FileSystemHandler->AttachEntry(*this);
}

void FileEntryData::Clear()
{
    Detach();
    m_Path[0] = '\0';
    m_FileSystemHandler = nullptr;
    m_AccessorHandler = nullptr;
    m_Reserved = 0;
    m_OpenState = nullptr;
    m_Error = kFileSystemErrorNone;
}
