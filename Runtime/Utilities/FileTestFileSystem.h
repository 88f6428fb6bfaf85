#pragma once
// Test helper: a second, working file-system handler beside the local one,
// holding a small tree in memory under its own root (for example "test:"),
// so that file operations can cross handlers. Failures can be injected per
// path: opens that are refused (as for a file another holder keeps locked),
// writes, deletes, moves and folder creation that fail. Every path operation
// it answers is recorded as "<operation> <path>".
//
// Header only; nothing here is built into a library.
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemHandler.h"
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace filetests
{
class MemoryTestFileSystem : public FileSystemHandler
{
public:
    // Claims the paths that begin with `root` ("test:"); "test:" and
    // "test:/" name the root folder, which always exists.
    explicit MemoryTestFileSystem(std::string root) : m_Root(std::move(root)) {}

    // Injected failures, by normalised path.
    std::set<std::string> refuseOpen;            // Open fails with kFileSystemErrorAccessDenied
    std::set<std::string> failWrite;             // Write/WriteAt fail with kFileSystemErrorFailure
    std::set<std::string> failDelete;            // Delete fails with kFileSystemErrorAccessDenied
    std::map<std::string, FileSystemError> failMove; // Move of this source fails with the error
    std::vector<std::string> existsPrefixes;     // Exists answers true for paths beginning so
    std::vector<std::string> failCreatePrefixes; // CreateDirectory fails (access denied) below these
    bool supportsMove = true;                    // false: Move answers kFileSystemErrorNotSupported

    int openAttempts = 0;
    std::vector<std::string> calls;

    // Direct access to the tree.
    void AddFile(const std::string& path, const std::string& data) { m_Nodes[Normalise(path)] = Node{false, data}; }
    void AddDirectory(const std::string& path) { m_Nodes[Normalise(path)] = Node{true, std::string()}; }
    bool HasFile(const std::string& path) const
    {
        auto it = m_Nodes.find(Normalise(path));
        return it != m_Nodes.end() && !it->second.directory;
    }
    bool HasDirectory(const std::string& path) const { return IsDir(Normalise(path)); }
    std::string Contents(const std::string& path) const
    {
        auto it = m_Nodes.find(Normalise(path));
        return it != m_Nodes.end() ? it->second.data : std::string();
    }
    // Every path in the tree, sorted.
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& node : m_Nodes)
            paths.push_back(node.first);
        return paths;
    }

    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t) override
    {
        ++openAttempts;
        const std::string path = Normalise(entry.GetPath());
        if (refuseOpen.count(path) != 0)
            return Fail(entry, kFileSystemErrorAccessDenied);
        auto it = m_Nodes.find(path);
        if (mode == kFileOpenRead || mode > kFileOpenAppend)
        {
            if (it == m_Nodes.end() || it->second.directory)
                return Fail(entry, kFileSystemErrorNotFound);
        }
        else
        {
            if (it != m_Nodes.end() && it->second.directory)
                return Fail(entry, kFileSystemErrorAccessDenied);
            if (!IsDir(Parent(path)))
                return Fail(entry, kFileSystemErrorNotFound);
            if (it == m_Nodes.end() || mode == kFileOpenWrite)
                m_Nodes[path] = Node{false, std::string()};
        }
        OpenFile* open = new OpenFile{path, mode == kFileOpenAppend ? m_Nodes[path].data.size() : 0};
        entry.SetOpenState(open);
        entry.SetHandlers(this, this);
        entry.SetError(kFileSystemErrorNone);
        return true;
    }
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override
    {
        Note("ReadAt " + std::to_string(position), entry);
        return ReadAtPosition(entry, position, size, buffer, bytesRead);
    }
    bool ReadAtPosition(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
    {
        bytesRead = 0;
        OpenFile* open = State(entry);
        if (open == nullptr)
            return false;
        const std::string& data = m_Nodes[open->path].data;
        if (position >= data.size())
            return false;
        bytesRead = std::min<uint64_t>(size, data.size() - position);
        std::memcpy(buffer, data.data() + position, bytesRead);
        open->position = position + bytesRead;
        return true;
    }
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override
    {
        Note("Read", entry);
        OpenFile* open = State(entry);
        return open != nullptr && ReadAtPosition(entry, open->position, size, buffer, bytesRead);
    }
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override
    {
        bytesWritten = 0;
        OpenFile* open = State(entry);
        if (open == nullptr)
            return false;
        if (failWrite.count(open->path) != 0)
            return Fail(entry, kFileSystemErrorFailure);
        std::string& contents = m_Nodes[open->path].data;
        if (contents.size() < position + size)
            contents.resize(position + size);
        std::memcpy(&contents[position], data, size);
        bytesWritten = size;
        return true;
    }
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override
    {
        OpenFile* open = State(entry);
        if (open == nullptr || !WriteAt(entry, open->position, size, data, bytesWritten))
            return false;
        open->position += bytesWritten;
        return true;
    }
    bool Close(FileEntryData& entry) override
    {
        delete State(entry);
        entry.SetOpenState(nullptr);
        return true;
    }
    bool Seek(FileEntryData&, int64_t, FileSeekOrigin) override { return false; }
    int64_t GetPosition(FileEntryData& entry) override
    {
        OpenFile* open = State(entry);
        return open != nullptr ? static_cast<int64_t>(open->position) : 0;
    }
    bool SetLength(FileEntryData&, uint64_t) override { return false; }
    uint64_t GetSize(FileEntryData& entry) override
    {
        auto it = m_Nodes.find(Normalise(entry.GetPath()));
        return it != m_Nodes.end() ? it->second.data.size() : 0;
    }

    bool HandlesPath(const char* path) override { return std::strncmp(path, m_Root.c_str(), m_Root.size()) == 0; }
    core::string ToAbsolutePath(const char* path) override { return core::string(path); }
    bool IsAbsolutePath(const char* path) override { return HandlesPath(path); }
    void AttachEntry(FileEntryData& entry) override { entry.SetHandlers(this, this); }
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "MemoryTest"; }
    const char* GetFileName(const char* path) override
    {
        const char* slash = std::strrchr(path, '/');
        return slash != nullptr ? slash + 1 : path;
    }
    bool IsDirectory(FileEntryData& entry) override { return IsDir(Normalise(entry.GetPath())); }
    bool SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values) override
    {
        Note("SetFileFlags " + std::to_string(mask) + " " + std::to_string(values), entry);
        return true;
    }
    bool CreateEmptyFile(FileEntryData& entry) override
    {
        const std::string path = Normalise(entry.GetPath());
        if (m_Nodes.count(path) != 0 || !IsDir(Parent(path)))
            return false;
        m_Nodes[path] = Node{false, std::string()};
        return true;
    }
    bool CreateDirectory(FileEntryData& entry) override
    {
        Note("CreateDirectory", entry);
        const std::string path = Normalise(entry.GetPath());
        for (const std::string& prefix : failCreatePrefixes)
        {
            if (path.compare(0, prefix.size(), prefix) == 0)
                return Fail(entry, kFileSystemErrorAccessDenied);
        }
        if (path == m_Root || m_Nodes.count(path) != 0)
            return Fail(entry, kFileSystemErrorAlreadyExists);
        if (!IsDir(Parent(path)))
            return Fail(entry, kFileSystemErrorNotFound);
        m_Nodes[path] = Node{true, std::string()};
        entry.SetError(kFileSystemErrorNone);
        return true;
    }
    bool Delete(FileEntryData& entry, bool recursive) override
    {
        Note(recursive ? "Delete recursive" : "Delete", entry);
        const std::string path = Normalise(entry.GetPath());
        if (failDelete.count(path) != 0)
            return Fail(entry, kFileSystemErrorAccessDenied);
        auto it = m_Nodes.find(path);
        if (it == m_Nodes.end())
            return Fail(entry, kFileSystemErrorNotFound);
        if (it->second.directory && !Children(path).empty() && !recursive)
            return Fail(entry, kFileSystemErrorFailure);
        EraseTree(path);
        return true;
    }
    bool Lock(FileEntryData&, FileLockMode) override { return true; }
    bool Copy(FileEntryData& from, FileEntryData& to) override
    {
        Note("Copy", from);
        const std::string source = Normalise(from.GetPath());
        const std::string target = Normalise(to.GetPath());
        if (!HasFile(source))
            return Fail(from, kFileSystemErrorNotFound);
        if (!IsDir(Parent(target)) || failWrite.count(target) != 0)
            return Fail(to, kFileSystemErrorFailure);
        m_Nodes[target] = m_Nodes[source];
        return true;
    }
    bool Move(FileEntryData& from, FileEntryData& to) override
    {
        Note("Move", from);
        const std::string source = Normalise(from.GetPath());
        const std::string target = Normalise(to.GetPath());
        if (!supportsMove)
            return Fail(from, kFileSystemErrorNotSupported);
        auto failure = failMove.find(source);
        if (failure != failMove.end())
            return Fail(from, failure->second);
        if (m_Nodes.count(source) == 0)
            return Fail(from, kFileSystemErrorNotFound);
        if (m_Nodes.count(target) != 0 || !IsDir(Parent(target)))
            return Fail(from, kFileSystemErrorFailure);
        std::map<std::string, Node> moved;
        for (auto it = m_Nodes.begin(); it != m_Nodes.end();)
        {
            if (it->first == source || it->first.compare(0, source.size() + 1, source + "/") == 0)
            {
                moved[target + it->first.substr(source.size())] = it->second;
                it = m_Nodes.erase(it);
            }
            else
            {
                ++it;
            }
        }
        m_Nodes.insert(moved.begin(), moved.end());
        from.SetError(kFileSystemErrorNone);
        return true;
    }
    bool Enumerate(FileEntryData& entry, FileEntryList& list, bool, uint64_t&, uint32_t) override
    {
        const std::string path = Normalise(entry.GetPath());
        if (!IsDir(path))
            return false;
        for (const std::string& child : Children(path))
            std::snprintf(list.push_back().path, kFilePathBufferSize, "%s", child.c_str());
        return true;
    }
    bool Exists(FileEntryData& entry) override
    {
        const std::string path = Normalise(entry.GetPath());
        for (const std::string& prefix : existsPrefixes)
        {
            if (path.compare(0, prefix.size(), prefix) == 0)
                return true;
        }
        return path == m_Root || m_Nodes.count(path) != 0;
    }

private:
    struct Node
    {
        bool directory;
        std::string data;
    };
    struct OpenFile
    {
        std::string path;
        uint64_t position;
    };

    static OpenFile* State(FileEntryData& entry) { return static_cast<OpenFile*>(entry.GetOpenState()); }
    static bool Fail(FileEntryData& entry, FileSystemError error)
    {
        entry.SetError(error);
        return false;
    }
    void Note(const std::string& operation, const FileEntryData& entry)
    {
        calls.push_back(operation + " " + entry.GetPath());
    }

    // Without a trailing "/"; the root is `m_Root` itself.
    std::string Normalise(std::string path) const
    {
        while (path.size() > m_Root.size() && path.back() == '/')
            path.pop_back();
        return path;
    }
    std::string Parent(const std::string& path) const
    {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash < m_Root.size())
            return m_Root;
        return path.substr(0, slash);
    }
    bool IsDir(const std::string& path) const
    {
        if (path == m_Root)
            return true;
        auto it = m_Nodes.find(path);
        return it != m_Nodes.end() && it->second.directory;
    }
    std::vector<std::string> Children(const std::string& path) const
    {
        std::vector<std::string> children;
        for (const auto& node : m_Nodes)
        {
            if (node.first != path && Parent(node.first) == path)
                children.push_back(node.first);
        }
        return children;
    }
    void EraseTree(const std::string& path)
    {
        for (auto it = m_Nodes.begin(); it != m_Nodes.end();)
        {
            if (it->first == path || it->first.compare(0, path.size() + 1, path + "/") == 0)
                it = m_Nodes.erase(it);
            else
                ++it;
        }
    }

    std::string m_Root;
    std::map<std::string, Node> m_Nodes;
};

// Mounts a handler into the registry for one scope.
class ScopedMount
{
public:
    explicit ScopedMount(FileSystemHandler& handler) : m_Handler(handler) { GetFileSystem()->Mount(&m_Handler); }
    ~ScopedMount() { GetFileSystem()->Unmount(&m_Handler); }
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

private:
    FileSystemHandler& m_Handler;
};
} // namespace filetests
