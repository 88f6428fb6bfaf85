#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include <cstdio>
#include <cstring>

namespace
{
char MemoryFileSystemLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MemoryFileSystemIsSeparator(char c)
{
    return c == '/' || c == '\\';
}

MemoryFile* MemoryFileSystemOpenFile(FileEntryData& entry)
{
    return static_cast<MemoryFile*>(entry.GetOpenState());
}

// The relative path of `path` below the root, without one trailing "/"
// (letter case kept).
core::string MemoryFileSystemRelative(const char* path, const core::string& root)
{
    if (path == nullptr)
        path = "";
    const char* relative = SkipPathPrefix(path, root.c_str(), root.size(), false);
    size_t length = strlen(relative);
    if (length > 0 && relative[length - 1] == '/')
        --length;
    return core::string(relative, length, kMemFile);
}

void MemoryFileSystemReleaseData(MemoryFileEntry& entry)
{
    if (entry.data != nullptr)
        entry.data->Release();
    entry.data = nullptr;
}

FileSystemHandler* MemoryFileSystemCreate(MemLabelId label, const char* root)
{
    return NUVEX_NEW(MemoryFileSystem, label)(root);
}
}

bool IsInsideFolder(core::string_ref key, core::string_ref folderKey)
{
    if (!key.empty() && MemoryFileSystemIsSeparator(key.back()))
        key.remove_suffix(1);
    if (!folderKey.empty() && MemoryFileSystemIsSeparator(folderKey.back()))
        folderKey.remove_suffix(1);
    if (folderKey.empty())
        return true;
    if (key.size() < folderKey.size())
        return false;
    for (size_t i = 0; i < folderKey.size(); ++i)
    {
        if (MemoryFileSystemLower(key[i]) != MemoryFileSystemLower(folderKey[i]))
            return false;
    }
    return key.size() == folderKey.size() || MemoryFileSystemIsSeparator(key[folderKey.size()]);
}

void InstallMemoryFileSystemServices()
{
    FileSystemPluginServices services = GetFileSystemPluginServices();
    services.createMemoryFileSystem = &MemoryFileSystemCreate;
    SetFileSystemPluginServices(services);
}

MemoryFileSystem::MemoryFileSystem(const char* root) : m_Root(root != nullptr ? root : "", kMemFile)
{
    if (!m_Root.empty() && m_Root.back() == '/')
        m_Root.resize(m_Root.size() - 1);
    m_Entries.emplace(core::string(kMemFile), MemoryFileEntry());
}

MemoryFileSystem::~MemoryFileSystem()
{
    for (auto& item : m_Entries)
        MemoryFileSystemReleaseData(item.second);
}

core::string MemoryFileSystem::NormalizePath(const char* path) const
{
    core::string key = MemoryFileSystemRelative(path, m_Root);
    for (char& c : key)
        c = MemoryFileSystemLower(c);
    return key;
}

MemoryFileEntry* MemoryFileSystem::Find(const char* path)
{
    EntryMap::iterator it = m_Entries.find(NormalizePath(path));
    return it != m_Entries.end() ? &it->second : nullptr;
}

MemoryFileEntry* MemoryFileSystem::FindOrCreateEntry(const char* path, bool folder)
{
    Mutex::AutoLock lock(m_Mutex);
    core::string relative = MemoryFileSystemRelative(path, m_Root);
    core::string key = NormalizePath(path);
    EntryMap::iterator it = m_Entries.find(key);
    if (it != m_Entries.end())
        return &it->second;
    MemoryFileEntry created;
    if (!folder)
        created.data = NUVEX_NEW(MultiBlocksMemoryFileData, kMemFile)(kMemFile, MultiBlocksMemoryFileData::kDefaultBlockSize);
    if (relative != key)
        created.asGivenPath = relative;
    return &m_Entries.emplace(key, std::move(created)).first->second;
}

size_t MemoryFileSystem::GetEntryCount()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Entries.size();
}

// ---- content operations

bool MemoryFileSystem::Open(FileEntryData& entry, FileOpenMode mode, uint32_t)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFile* file = nullptr;
    MemoryFileEntry* found = nullptr;
    if (mode == kFileOpenRead)
    {
        found = Find(entry.GetPath());
        if (found == nullptr || (found->data != nullptr && found->openState == kMemoryFileOpenForWriting))
            return false;
        found->openState = kMemoryFileOpenForReading;
        // A folder has no data: the file reads an empty one of its own.
        file = NUVEX_NEW(MemoryFile, kMemFile)(kMemFile, found->data, kFileOpenRead);
    }
    else if (mode == kFileOpenWrite || mode == kFileOpenReadWrite || mode == kFileOpenAppend)
    {
        found = FindOrCreateEntry(entry.GetPath(), false);
        if (found->data == nullptr || found->openState == kMemoryFileOpenForWriting)
            return false;
        if (found->cloneBeforeWrite)
        {
            MemoryFileData* clone = found->data->Clone();
            if (clone == nullptr)
            {
                entry.SetError(kFileSystemErrorFailure);
                return false;
            }
            found->data->Release();
            found->data = clone;
            found->cloneBeforeWrite = false;
        }
        found->openState = kMemoryFileOpenForWriting;
        file = NUVEX_NEW(MemoryFile, kMemFile)(kMemFile, found->data, mode);
        if ((mode == kFileOpenWrite && !file->SetLength(0)) || (mode == kFileOpenAppend && !file->Seek(0, kFileSeekEnd)))
            file->Close();
    }
    else
    {
        return false;
    }

    if (file->IsOpen())
    {
        entry.SetHandlers(this, this);
        entry.SetOpenState(file);
        return true;
    }
    NUVEX_DELETE(file, kMemFile);
    entry.SetError(kFileSystemErrorFailure);
    return false;
}

bool MemoryFileSystem::ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    bytesRead = 0;
    return file != nullptr && file->ReadAt(position, size, buffer, bytesRead);
}

bool MemoryFileSystem::Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    bytesRead = 0;
    return file != nullptr && file->Read(size, buffer, bytesRead);
}

bool MemoryFileSystem::WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    bytesWritten = 0;
    return file != nullptr && file->WriteAt(position, size, data, bytesWritten);
}

bool MemoryFileSystem::Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    bytesWritten = 0;
    return file != nullptr && file->Write(size, data, bytesWritten);
}

bool MemoryFileSystem::Close(FileEntryData& entry)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    NUVEX_DELETE(file, kMemFile);
    entry.SetError(kFileSystemErrorNone);
    entry.SetOpenState(nullptr);
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    if (found != nullptr && (found->data == nullptr || found->data->GetRefCount() == 1))
        found->openState = kMemoryFileClosed;
    return true;
}

bool MemoryFileSystem::Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    return file != nullptr && file->Seek(offset, origin);
}

int64_t MemoryFileSystem::GetPosition(FileEntryData& entry)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    return file != nullptr ? file->GetPosition() : 0;
}

bool MemoryFileSystem::SetLength(FileEntryData& entry, uint64_t length)
{
    MemoryFile* file = MemoryFileSystemOpenFile(entry);
    return file != nullptr && file->SetLength(length);
}

uint64_t MemoryFileSystem::GetSize(FileEntryData& entry)
{
    if (MemoryFile* file = MemoryFileSystemOpenFile(entry))
        return file->GetLength();
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    return found != nullptr && found->data != nullptr ? found->data->GetLength() : 0;
}

// ---- paths

bool MemoryFileSystem::HandlesPath(const char* path)
{
    return path != nullptr && strstr(path, m_Root.c_str()) != nullptr;
}

core::string MemoryFileSystem::ToAbsolutePath(const char* path)
{
    return AppendPathName(m_Root, path != nullptr ? path : "");
}

bool MemoryFileSystem::IsAbsolutePath(const char* path)
{
    return path != nullptr && strncmp(path, m_Root.c_str(), m_Root.size()) == 0;
}

void MemoryFileSystem::AttachEntry(FileEntryData& entry)
{
    entry.SetHandlers(this, this);
}

bool MemoryFileSystem::GetParentDirectory(const char* path, core::string& parent)
{
    parent = DeleteLastPathNameComponent(path != nullptr ? path : "");
    Mutex::AutoLock lock(m_Mutex);
    return Find(parent.c_str()) != nullptr;
}

const char* MemoryFileSystem::GetFileName(const char* path)
{
    if (path == nullptr)
        return nullptr;
    if (const char* slash = strrchr(path, '/'))
        return slash + 1;
    if (const char* backslash = strrchr(path, '\\'))
        return backslash + 1;
    return path;
}

bool MemoryFileSystem::IsDirectory(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    return found != nullptr && found->data == nullptr;
}

bool MemoryFileSystem::Exists(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    return Find(entry.GetPath()) != nullptr;
}

bool MemoryFileSystem::TestFileFlag4(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    return found != nullptr && (found->flags & 4) != 0;
}

bool MemoryFileSystem::IsLocked(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    return found != nullptr && found->data != nullptr && found->openState == kMemoryFileOpenForWriting;
}

int64_t MemoryFileSystem::GetModificationTime(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    return found != nullptr ? found->time : 0;
}

bool MemoryFileSystem::SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* found = Find(entry.GetPath());
    if (found == nullptr)
        return false;
    found->flags = values | (found->flags & ~mask);
    return true;
}

bool MemoryFileSystem::CreateEmptyFile(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    if (Find(entry.GetPath()) != nullptr)
        return false;
    FindOrCreateEntry(entry.GetPath(), false);
    return true;
}

bool MemoryFileSystem::CreateDirectory(FileEntryData& entry)
{
    const core::string path = StripSingleLeadingSlash(entry.GetPath());
    Mutex::AutoLock lock(m_Mutex);
    if (Find(path.c_str()) != nullptr)
    {
        entry.SetError(kFileSystemErrorAlreadyExists);
        return false;
    }
    FindOrCreateEntry(path.c_str(), true);
    entry.SetError(kFileSystemErrorNone);
    return true;
}

bool MemoryFileSystem::Delete(FileEntryData& entry, bool recursive)
{
    Mutex::AutoLock lock(m_Mutex);
    const core::string key = NormalizePath(entry.GetPath());
    if (key.empty())
        return false;
    EntryMap::iterator it = m_Entries.find(key);
    if (it == m_Entries.end())
        return false;
    if (it->second.data == nullptr)
    {
        // Keys that begin with the folder's key follow it; only those whose
        // next character is "/" lie inside (a sibling "folder.txt" does not).
        dynamic_array<EntryMap::iterator> inside(kMemFile);
        for (EntryMap::iterator next = std::next(it); next != m_Entries.end(); ++next)
        {
            const core::string& other = next->first;
            if (other.size() < key.size() || memcmp(other.data(), key.data(), key.size()) != 0)
                break;
            if (other.size() > key.size() && other[key.size()] == '/')
            {
                if (!recursive)
                    return false;
                inside.push_back(next);
            }
        }
        for (EntryMap::iterator& doomed : inside)
        {
            MemoryFileSystemReleaseData(doomed->second);
            m_Entries.erase(doomed);
        }
    }
    MemoryFileSystemReleaseData(it->second);
    m_Entries.erase(it);
    return true;
}

bool MemoryFileSystem::Lock(FileEntryData&, FileLockMode)
{
    Mutex::AutoLock lock(m_Mutex);
    return false;
}

bool MemoryFileSystem::TouchModificationTime(FileEntryData&)
{
    Mutex::AutoLock lock(m_Mutex);
    return false;
}

bool MemoryFileSystem::Copy(FileEntryData& from, FileEntryData& to)
{
    Mutex::AutoLock lock(m_Mutex);
    MemoryFileEntry* source = Find(from.GetPath());
    if (source == nullptr || source->data == nullptr || source->openState == kMemoryFileOpenForWriting)
        return false;
    MemoryFileEntry* destination = FindOrCreateEntry(to.GetPath(), true);
    if (destination == source)
        return true;
    MemoryFileSystemReleaseData(*destination);
    source->data->Retain();
    destination->data = source->data;
    destination->cloneBeforeWrite = true;
    source->cloneBeforeWrite = true;
    return true;
}

void MemoryFileSystem::Collect(const core::string& folderKey, bool recursive, dynamic_array<EntryMap::iterator>& out)
{
    EntryMap::iterator it = m_Entries.begin();
    if (!folderKey.empty())
    {
        it = m_Entries.find(folderKey);
        if (it == m_Entries.end())
            return;
    }
    ++it;
    // Siblings whose names extend the folder's ("a.txt" after "a") come
    // before the folder's contents ("a/..."): skip them first.
    if (!folderKey.empty())
    {
        while (it != m_Entries.end() && !IsInsideFolder(it->first, folderKey)
               && it->first.size() >= folderKey.size() && memcmp(it->first.data(), folderKey.data(), folderKey.size()) == 0)
            ++it;
    }
    const size_t childStart = folderKey.empty() ? 0 : folderKey.size() + 1;
    for (; it != m_Entries.end() && IsInsideFolder(it->first, folderKey); ++it)
    {
        if (!recursive && it->first.find('/', childStart) != core::string::npos)
            continue;
        out.push_back(it);
    }
}

bool MemoryFileSystem::Move(FileEntryData& from, FileEntryData& to)
{
    Mutex::AutoLock lock(m_Mutex);
    const core::string sourceKey = NormalizePath(from.GetPath());
    if (sourceKey.empty())
        return false;
    EntryMap::iterator source = m_Entries.find(sourceKey);
    if (source == m_Entries.end())
        return false;
    MemoryFileEntry* destination = Find(to.GetPath());
    if (destination != nullptr
        && (destination->data == nullptr || destination == &source->second
            || destination->openState == kMemoryFileOpenForWriting))
        return false;

    dynamic_array<EntryMap::iterator> moved(kMemFile);
    moved.push_back(source);
    if (source->second.data == nullptr)
        Collect(sourceKey, true, moved);
    for (size_t i = 1; i < moved.size(); ++i)
    {
        if (moved[i]->second.data != nullptr && moved[i]->second.openState == kMemoryFileOpenForWriting)
            return false;
    }
    // Relative paths as created, so the moved entries keep their letter case.
    dynamic_array<core::string> paths(kMemFile);
    for (EntryMap::iterator& item : moved)
        paths.push_back(item->second.asGivenPath.empty() ? item->first : item->second.asGivenPath);
    const core::string prefix = paths[0];

    for (size_t i = 0; i < moved.size(); ++i)
    {
        const core::string newPath = RebasePath(paths[i], prefix, to.GetPath());
        MemoryFileEntry* target = Find(newPath.c_str());
        if (target == &moved[i]->second)
            continue;
        if (target != nullptr)
        {
            MemoryFileSystemReleaseData(*target);
            target->cloneBeforeWrite = false;
        }
        else
        {
            target = FindOrCreateEntry(newPath.c_str(), true);
        }
        MemoryFileEntry& old = moved[i]->second;
        target->data = old.data;
        target->time = old.time;
        target->flags = old.flags;
        target->cloneBeforeWrite = old.cloneBeforeWrite;
        old.data = nullptr;
        m_Entries.erase(moved[i]);
    }
    return true;
}

bool MemoryFileSystem::Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t&, uint32_t filter)
{
    Mutex::AutoLock lock(m_Mutex);
    const core::string key = NormalizePath(entry.GetPath());
    if (!key.empty() && m_Entries.find(key) == m_Entries.end())
        return false;
    // Counting bytes lists nothing; memory entries leave the total alone.
    if ((filter & kEnumerationCountBytesOnly) != 0)
        return true;
    const bool absolute = IsAbsolutePath(entry.GetPath());
    dynamic_array<EntryMap::iterator> found(kMemFile);
    Collect(key, recursive, found);
    for (EntryMap::iterator& item : found)
    {
        const core::string& shown = item->second.asGivenPath.empty() ? item->first : item->second.asGivenPath;
        const bool isDirectory = item->second.data == nullptr;
        const size_t slash = shown.rfind('/');
        const char* name = shown.c_str() + (slash == core::string::npos ? 0 : slash + 1);
        if (EnumerationFilterDrops(filter, name, strlen(name), isDirectory, false))
            continue;
        FileEntryInfo& info = list.push_back();
        if (absolute)
            snprintf(info.path, sizeof(info.path), "%s/%s", m_Root.c_str(), shown.c_str());
        else
            snprintf(info.path, sizeof(info.path), "%s", shown.c_str());
        info.isDirectory = isDirectory;
        info.modificationTime = item->second.time;
        info.isSymbolicLink = false;
        info.isHidden = false;
    }
    return true;
}
