#pragma once
// Test helpers of the file layer: a registry for the length of a scope, a
// scripted file-system handler that records what it is asked, and a capture
// of console lines. Header only; nothing here is built into the library.
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Logging/LogAssert.h"
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class ScopedFileSystem
{
public:
    // Creates the registry unless one exists already (then it is left alone).
    ScopedFileSystem() : m_Created(GetFileSystem() == nullptr)
    {
        CreateFileSystem();
        m_PreviousDirectory = FileSystem::GetCurrentDirectory();
    }
    ~ScopedFileSystem()
    {
        FileSystem::SetCurrentDirectory(m_PreviousDirectory.c_str());
        if (m_Created)
            DestroyFileSystem();
    }
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

    FileSystem& Get() { return *GetFileSystem(); }

private:
    bool m_Created;
    core::string m_PreviousDirectory;
};

// A handler over a made-up tree: `files` (path to size) and `directories`.
// It claims the paths that begin with `claimedPrefix` (none when empty) and
// writes every question it answers into `calls` as "<name> <operation>".
class ScriptedFileSystemHandler : public FileSystemHandler
{
public:
    explicit ScriptedFileSystemHandler(std::string name, std::string claimedPrefix = std::string())
        : m_Name(std::move(name)), m_ClaimedPrefix(std::move(claimedPrefix))
    {
    }

    std::map<std::string, uint64_t> files;
    std::set<std::string> directories;
    bool answerAbsolute = false;    // IsAbsolutePath
    bool resolvesRelative = false;  // ResolvesRelativePaths
    std::string absolutePrefix;     // ToAbsolutePath: prefix + path when set
    bool answerYes = false;         // the "first yes" operations
    FileReservedPair pair;
    int attachCount = 0;
    int detachCount = 0;
    std::vector<std::string>* calls = nullptr;

    bool Has(const FileEntryData& e) const { return files.count(e.GetPath()) != 0 || directories.count(e.GetPath()) != 0; }

    bool Open(FileEntryData& e, FileOpenMode, uint32_t) override
    {
        Note("Open");
        if (files.count(e.GetPath()) == 0)
            return false;
        e.SetOpenState(this);
        e.SetHandlers(this, this);
        return true;
    }
    bool ReadAt(FileEntryData&, uint64_t, uint64_t, void*, uint64_t& n) override { n = 0; return false; }
    bool Read(FileEntryData&, uint64_t, void*, uint64_t& n) override { n = 0; return false; }
    bool WriteAt(FileEntryData&, uint64_t, uint64_t, const void*, uint64_t& n) override { n = 0; return false; }
    bool Write(FileEntryData&, uint64_t, const void*, uint64_t& n) override { n = 0; return false; }
    bool Close(FileEntryData& e) override
    {
        Note("Close");
        e.SetOpenState(nullptr);
        return true;
    }
    bool Seek(FileEntryData&, int64_t, FileSeekOrigin) override { return false; }
    int64_t GetPosition(FileEntryData&) override { return 0; }
    bool SetLength(FileEntryData&, uint64_t) override { return false; }
    uint64_t GetSize(FileEntryData& e) override
    {
        Note("GetSize");
        auto it = files.find(e.GetPath());
        return it != files.end() ? it->second : 0;
    }
    bool HandlesPath(const char* path) override
    {
        return !m_ClaimedPrefix.empty() && std::string(path).compare(0, m_ClaimedPrefix.size(), m_ClaimedPrefix) == 0;
    }
    core::string ToAbsolutePath(const char* path) override
    {
        Note("ToAbsolutePath");
        return core::string((absolutePrefix + path).c_str());
    }
    bool IsAbsolutePath(const char*) override
    {
        Note("IsAbsolutePath");
        return answerAbsolute;
    }
    void AttachEntry(FileEntryData& e) override
    {
        ++attachCount;
        e.SetHandlers(this, this);
    }
    void DetachEntry(FileEntryData&) override { ++detachCount; }
    const char* GetName() const override { return m_Name.c_str(); }
    const char* GetFileName(const char* path) override
    {
        Note("GetFileName");
        return answerYes ? path : nullptr;
    }
    bool IsDirectory(FileEntryData& e) override
    {
        Note("IsDirectory");
        return directories.count(e.GetPath()) != 0;
    }
    bool IsSymbolicLink(FileEntryData&) override
    {
        Note("IsSymbolicLink");
        return true;
    }
    int64_t GetModificationTime(FileEntryData&) override
    {
        Note("GetModificationTime");
        return 42;
    }
    bool IsLocked(FileEntryData&) override { return Yes("IsLocked"); }
    bool CreateDirectory(FileEntryData&) override { return Yes("CreateDirectory"); }
    bool Delete(FileEntryData&, bool recursive) override { return Yes(recursive ? "Delete recursive" : "Delete"); }
    bool Lock(FileEntryData&, FileLockMode) override { return Yes("Lock"); }
    bool Copy(FileEntryData&, FileEntryData&) override { return Yes("Copy"); }
    bool Move(FileEntryData&, FileEntryData&) override { return Yes("Move"); }
    FileReservedPair ReservedPairQuery(const char*) override
    {
        Note("ReservedPairQuery");
        return pair;
    }
    bool Enumerate(FileEntryData& e, FileEntryList& list, bool, uint64_t&, uint32_t) override
    {
        Note("Enumerate");
        if (directories.count(e.GetPath()) == 0)
            return false;
        const std::string prefix = std::string(e.GetPath()) + "/";
        for (const auto& f : files)
        {
            if (f.first.compare(0, prefix.size(), prefix) == 0)
                snprintf(list.push_back().path, kFilePathBufferSize, "%s", f.first.c_str());
        }
        return true;
    }
    bool TouchModificationTime(FileEntryData&) override { return Yes("TouchModificationTime"); }
    bool ResolvesRelativePaths() const override { return resolvesRelative; }
    bool Exists(FileEntryData& e) override
    {
        Note("Exists");
        return Has(e);
    }

private:
    void Note(const char* operation)
    {
        if (calls != nullptr)
            calls->push_back(m_Name + " " + operation);
    }
    bool Yes(const char* operation)
    {
        Note(operation);
        return answerYes;
    }

    std::string m_Name;
    std::string m_ClaimedPrefix;
};

// Records the console lines (LogConsolePrintf) printed during one scope,
// and keeps them off the console.
class ScopedConsoleCapture
{
public:
    ScopedConsoleCapture()
    {
        Lines().clear();
        SetLogConsoleCallback(&Capture);
    }
    ~ScopedConsoleCapture() { SetLogConsoleCallback(nullptr); }
    ScopedConsoleCapture(const ScopedConsoleCapture&) = delete;
    ScopedConsoleCapture& operator=(const ScopedConsoleCapture&) = delete;

    std::vector<std::string> Get() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Lines();
    }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> s_Lines;
        return s_Lines;
    }
    static std::mutex& Mutex()
    {
        static std::mutex s_Mutex;
        return s_Mutex;
    }
    static bool Capture(int, const char* format, va_list args)
    {
        char buffer[4096];
        vsnprintf(buffer, sizeof(buffer), format, args);
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().emplace_back(buffer);
        return false;
    }
};
