#pragma once
// Test doubles for the platform shell, the log sink and the file system,
// shared by the tests of this library. Header only; nothing here is built
// into the library.
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace shelltest
{
// A platform shell whose answers the test sets and whose calls it reads.
class FakePlatformShell : public IPlatformShell
{
public:
    std::string contentsPath = "/bundle";
    std::optional<std::string> documentsDirectory;
    std::optional<std::string> cachesDirectory;
    std::optional<std::string> libraryDirectory;
    // "exclude <path>" or "include <path>" for each backup-mark request.
    std::vector<std::string> backupExclusions;
    bool backupExclusionAnswer = false;
    std::optional<std::string> advertisingIdentifier;
    bool trackingEnabled = false;
    double timeSinceStartup = 0.0;

    int identifierFetches = 0;
    std::vector<std::string> debugMessages;

    const char* GetApplicationContentsPath() override { return contentsPath.c_str(); }
    const char* GetUserDocumentsDirectory() override { return documentsDirectory ? documentsDirectory->c_str() : nullptr; }
    const char* GetUserCachesDirectory() override { return cachesDirectory ? cachesDirectory->c_str() : nullptr; }
    const char* GetUserLibraryDirectory() override { return libraryDirectory ? libraryDirectory->c_str() : nullptr; }
    bool SetExcludeFromBackup(const char* path, bool exclude) override
    {
        backupExclusions.push_back(std::string(exclude ? "exclude " : "include ") + path);
        return backupExclusionAnswer;
    }
    const char* GetAdvertisingIdentifier() override
    {
        ++identifierFetches;
        return advertisingIdentifier ? advertisingIdentifier->c_str() : nullptr;
    }
    bool IsAdvertisingTrackingEnabled() override { return trackingEnabled; }
    double GetTimeSinceStartup() override { return timeSinceStartup; }
    void ShowBlockingDebugMessage(const char* text) override { debugMessages.emplace_back(text); }
};

// Installs a shell for one scope.
class ScopedPlatformShell
{
public:
    explicit ScopedPlatformShell(IPlatformShell& shell) : m_Previous(SetPlatformShell(&shell)) {}
    ~ScopedPlatformShell() { SetPlatformShell(m_Previous); }
    ScopedPlatformShell(const ScopedPlatformShell&) = delete;
    ScopedPlatformShell& operator=(const ScopedPlatformShell&) = delete;

private:
    IPlatformShell* m_Previous;
};

struct CapturedLogEntry
{
    std::string message;
    int32_t mode;
};

// Collects the log entries reported during one scope.
class ScopedLogCapture
{
public:
    ScopedLogCapture()
    {
        Entries().clear();
        SetLogEntryObserver(&Observe);
    }
    ~ScopedLogCapture() { SetLogEntryObserver(nullptr); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<CapturedLogEntry>& GetEntries() const { return Entries(); }

private:
    static std::vector<CapturedLogEntry>& Entries()
    {
        static std::vector<CapturedLogEntry> s_Entries;
        return s_Entries;
    }
    static void Observe(const DebugLogEntry& entry) { Entries().push_back({entry.message, entry.mode}); }
};

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it at the end of the scope.
class ScopedTemporaryFolder
{
public:
    ScopedTemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuvex-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            m_Path = pattern;
    }
    ~ScopedTemporaryFolder()
    {
        if (!m_Path.empty())
        {
            std::error_code error;
            std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
            std::filesystem::remove_all(m_Path, error);
        }
    }
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

    bool IsValid() const { return !m_Path.empty(); }
    const std::string& Path() const { return m_Path; }
    std::string Child(const std::string& relative) const { return m_Path + "/" + relative; }

    // Writes `contents` to the file `relative`, creating its folders.
    std::string WriteFile(const std::string& relative, const std::string& contents) const
    {
        std::string path = Child(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        out << contents;
        return path;
    }

private:
    std::string m_Path;
};
}
