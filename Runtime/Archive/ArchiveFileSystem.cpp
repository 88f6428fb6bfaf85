#include "Runtime/Archive/ArchiveFileSystem.h"
#include <xxhash.h>
#include <cstdio>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveReadFile.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
ArchiveReadFile* ArchiveFileSystemOpenFile(FileEntryData& entry)
{
    return static_cast<ArchiveReadFile*>(entry.GetOpenState());
}

bool ArchiveFileSystemBeginsWith(const char* path, const core::string& prefix)
{
    return !prefix.empty() && strncmp(path, prefix.c_str(), prefix.size()) == 0;
}

FileSystemHandler* ArchiveFileSystemCreate(MemLabelId label, const char* root)
{
    return NUVEX_NEW(ArchiveFileSystem, label)(label, root);
}

bool ArchiveFileSystemMountFile(FileSystemHandler* archive, const char* archivePath)
{
    return static_cast<ArchiveFileSystem*>(archive)->MountArchiveFile(archivePath, nullptr);
}
} // namespace

size_t ArchivePathMountHash::operator()(const core::string& path) const
{
    return XXH32(path.data(), path.size(), kArchivePathMountHashSeed);
}

void InstallArchiveFileSystemServices()
{
    FileSystemPluginServices services = GetFileSystemPluginServices();
    services.createArchiveFileSystem = &ArchiveFileSystemCreate;
    services.mountArchiveFile = &ArchiveFileSystemMountFile;
    SetFileSystemPluginServices(services);
}

ArchiveFileSystem::ArchiveFileSystem(MemLabelId label, const char* root)
    : m_Label(label), m_Root(root != nullptr ? root : "", kMemFile), m_Readers(label), m_AwaitingDirectory(label)
{
    if (!m_Root.empty() && m_Root.back() == '/')
        m_Root.resize(m_Root.size() - 1);
}

ArchiveFileSystem::~ArchiveFileSystem()
{
    for (auto& mount : m_PathMounts)
        mount.second->Release();
}

bool ArchiveFileSystem::MountArchiveFile(const char* archivePath, const char* prefix)
{
    if (archivePath == nullptr)
        return false;
    ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    FileEntryData archive(archivePath);
    if (reader->ReadHeader(archive, 0, true) != kArchiveReadOk)
    {
        reader->Release();
        return false;
    }
    reader->SetMountPrefix(prefix != nullptr ? prefix : "");
    {
        Mutex::AutoLock lock(m_Mutex);
        if (!m_PathMounts.emplace(core::string(archivePath, kMemFile), reader).second)
        {
            reader->CloseFile();
            reader->Release();
            return false;
        }
        reader->SetMountFolder(DeleteLastPathNameComponent(archivePath).c_str());
        AddArchiveLocked(reader);
    }
    reader->CloseFile();
    return true;
}

bool ArchiveFileSystem::AddArchive(ArchiveStorageReader* reader)
{
    Mutex::AutoLock lock(m_Mutex);
    AddArchiveLocked(reader);
    return true;
}

void ArchiveFileSystem::AddArchiveLocked(ArchiveStorageReader* reader)
{
    m_Readers.push_back(reader);
    if (reader->IsDirectoryKnown())
        IndexNodes(reader);
    else
        m_AwaitingDirectory.push_back(reader);
}

void ArchiveFileSystem::IndexNodes(ArchiveStorageReader* reader)
{
    const ArchiveNodeList& nodes = reader->GetNodes();
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        core::string key(reader->GetMountPrefix());
        key.append(nodes[i].path.c_str(), nodes[i].path.size());
        m_Nodes[key] = NodeRef{reader, i};
    }
}

void ArchiveFileSystem::IndexLateDirectories()
{
    for (size_t i = 0; i < m_AwaitingDirectory.size();)
    {
        ArchiveStorageReader* reader = m_AwaitingDirectory[i];
        if (reader->IsDirectoryKnown())
        {
            IndexNodes(reader);
            m_AwaitingDirectory.erase(m_AwaitingDirectory.begin() + i);
        }
        else
            ++i;
    }
}

bool ArchiveFileSystem::RemoveArchive(ArchiveStorageReader* reader)
{
    Mutex::AutoLock lock(m_Mutex);
    for (size_t i = 0; i < m_Readers.size(); ++i)
    {
        if (m_Readers[i] != reader)
            continue;
        for (NodeMap::iterator it = m_Nodes.begin(); it != m_Nodes.end();)
        {
            if (it->second.reader == reader)
                it = m_Nodes.erase(it);
            else
                ++it;
        }
        m_Readers.erase(m_Readers.begin() + i);
        for (size_t j = 0; j < m_AwaitingDirectory.size(); ++j)
        {
            if (m_AwaitingDirectory[j] == reader)
            {
                m_AwaitingDirectory.erase(m_AwaitingDirectory.begin() + j);
                break;
            }
        }
        break;
    }
    return true;
}

bool ArchiveFileSystem::HasArchives()
{
    Mutex::AutoLock lock(m_Mutex);
    return !m_Readers.empty();
}

bool ArchiveFileSystem::BeginsWithMountFolder(const char* path, const core::string** folder)
{
    // An archive added by its owner has no mount folder: it claims nothing
    // by folder (an empty folder would begin every path).
    for (ArchiveStorageReader* reader : m_Readers)
    {
        if (ArchiveFileSystemBeginsWith(path, reader->GetMountFolder()))
        {
            if (folder != nullptr)
                *folder = &reader->GetMountFolder();
            return true;
        }
    }
    return false;
}

core::string ArchiveFileSystem::StripMountPrefix(const char* path)
{
    if (path == nullptr)
        path = "";
    Mutex::AutoLock lock(m_Mutex);
    const char* rest = path;
    const core::string* folder = nullptr;
    if (ArchiveFileSystemBeginsWith(path, m_Root))
        rest = path + m_Root.size();
    else if (BeginsWithMountFolder(path, &folder))
        rest = path + folder->size();
    if (*rest == '/')
        ++rest;
    return core::string(rest, kMemFile);
}

const ArchiveNode* ArchiveFileSystem::FindNode(const char* path, ArchiveStorageReader** reader)
{
    IndexLateDirectories();
    NodeMap::const_iterator it = m_Nodes.find(StripMountPrefix(path));
    if (it == m_Nodes.end())
        return nullptr;
    if (reader != nullptr)
        *reader = it->second.reader;
    return &it->second.reader->GetNodes()[it->second.index];
}

bool ArchiveFileSystem::Open(FileEntryData& entry, FileOpenMode mode, uint32_t)
{
    if (mode != kFileOpenRead)
        return false;
    ArchiveReadFile* file = nullptr;
    {
        Mutex::AutoLock lock(m_Mutex);
        ArchiveStorageReader* reader = nullptr;
        const ArchiveNode* node = FindNode(entry.GetPath(), &reader);
        if (node == nullptr)
            return false;
        // The file takes its own reference and user of the archive file.
        file = NUVEX_NEW(ArchiveReadFile, kMemFile)(reader, *node);
    }
    // The file reports open even when its archive file did not open: that
    // is asked separately.
    if (file->IsOpen() && file->IsArchiveFileOpen())
    {
        entry.SetHandlers(this, this);
        entry.SetOpenState(file);
        return true;
    }
    NUVEX_DELETE(file, kMemFile);
    entry.SetError(kFileSystemErrorFailure);
    return false;
}

bool ArchiveFileSystem::ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    bytesRead = 0;
    return file != nullptr && file->ReadAt(position, size, buffer, bytesRead);
}

bool ArchiveFileSystem::Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    bytesRead = 0;
    return file != nullptr && file->Read(size, buffer, bytesRead);
}

bool ArchiveFileSystem::WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    bytesWritten = 0;
    return file != nullptr && file->WriteAt(position, size, data, bytesWritten);
}

bool ArchiveFileSystem::Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    bytesWritten = 0;
    return file != nullptr && file->Write(size, data, bytesWritten);
}

bool ArchiveFileSystem::Close(FileEntryData& entry)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    if (file == nullptr)
        return false;
    NUVEX_DELETE(file, kMemFile);
    entry.SetError(kFileSystemErrorNone);
    entry.SetOpenState(nullptr);
    return true;
}

bool ArchiveFileSystem::Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    return file != nullptr && file->Seek(offset, origin);
}

int64_t ArchiveFileSystem::GetPosition(FileEntryData& entry)
{
    ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry);
    return file != nullptr ? file->GetPosition() : 0;
}

uint64_t ArchiveFileSystem::GetSize(FileEntryData& entry)
{
    if (ArchiveReadFile* file = ArchiveFileSystemOpenFile(entry))
        return file->GetLength();
    // The node map is only changed under the mutex; taking it here is cheap
    // and keeps a concurrent unmount from freeing the node under the read.
    Mutex::AutoLock lock(m_Mutex);
    const ArchiveNode* node = FindNode(entry.GetPath(), nullptr);
    return node != nullptr ? node->size : 0;
}

bool ArchiveFileSystem::HandlesPath(const char* path)
{
    if (path == nullptr)
        return false;
    if (ArchiveFileSystemBeginsWith(path, m_Root))
        return true;
    Mutex::AutoLock lock(m_Mutex);
    return BeginsWithMountFolder(path, nullptr);
}

core::string ArchiveFileSystem::ToAbsolutePath(const char* path)
{
    return AppendPathName(m_Root, path != nullptr ? path : "");
}

bool ArchiveFileSystem::IsAbsolutePath(const char* path)
{
    return HandlesPath(path);
}

void ArchiveFileSystem::AttachEntry(FileEntryData& entry)
{
    entry.SetHandlers(this, this);
}

bool ArchiveFileSystem::GetParentDirectory(const char* path, core::string& parent)
{
    parent = DeleteLastPathNameComponent(path != nullptr ? path : "");
    Mutex::AutoLock lock(m_Mutex);
    return FindNode(parent.c_str(), nullptr) != nullptr;
}

bool ArchiveFileSystem::IsDirectory(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    const ArchiveNode* node = FindNode(entry.GetPath(), nullptr);
    return node != nullptr && (node->flags & 1) != 0;
}

bool ArchiveFileSystem::Exists(FileEntryData& entry)
{
    Mutex::AutoLock lock(m_Mutex);
    return FindNode(entry.GetPath(), nullptr) != nullptr;
}

bool ArchiveFileSystem::GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size)
{
    ArchiveStorageReader* reader = nullptr;
    ArchiveNode node;
    {
        Mutex::AutoLock lock(m_Mutex);
        const ArchiveNode* found = FindNode(entry.GetPath(), &reader);
        if (found == nullptr)
            return false;
        node = *found;
    }
    return reader->GetNativeFileRange(node, nativePath, offset, size);
}

bool ArchiveFileSystem::Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t&, uint32_t filter)
{
    const char* path = entry.GetPath();
    const bool absolute = IsAbsolutePath(path);
    Mutex::AutoLock lock(m_Mutex);
    IndexLateDirectories();
    core::string key = StripMountPrefix(path);
    if (!key.empty() && key.back() == '/')
        key.resize(key.size() - 1);
    NodeMap::const_iterator it = m_Nodes.begin();
    if (!key.empty())
    {
        it = m_Nodes.find(key);
        if (it == m_Nodes.end())
            return false;
        ++it;
    }
    for (; it != m_Nodes.end(); ++it)
    {
        const core::string& name = it->first;
        if (name.size() < key.size() || memcmp(name.data(), key.data(), key.size()) != 0)
            break;
        // Below the key: the rest after the key and its separator.
        size_t restStart = key.size();
        if (!key.empty())
        {
            if (name.size() == key.size() || name[key.size()] != '/')
                continue;
            ++restStart;
        }
        if (!recursive && name.find('/', restStart) != core::string::npos)
            continue;
        const ArchiveNode& node = it->second.reader->GetNodes()[it->second.index];
        const bool isDirectory = (node.flags & 1) != 0;
        const size_t slash = name.rfind('/');
        const char* shortName = name.c_str() + (slash == core::string::npos ? 0 : slash + 1);
        if (EnumerationFilterDrops(filter, shortName, strlen(shortName), isDirectory, false))
            continue;
        FileEntryInfo& info = list.push_back();
        if (absolute)
            snprintf(info.path, sizeof(info.path), "%s/%s", it->second.reader->GetMountFolder().c_str(), name.c_str());
        else
            snprintf(info.path, sizeof(info.path), "%s", name.c_str());
        info.modificationTime = 0;
        info.isDirectory = isDirectory;
        info.isSymbolicLink = false;
        info.isHidden = false;
    }
    return true;
}
