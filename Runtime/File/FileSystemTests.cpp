#include "Runtime/File/FileSystem.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/File/HandlerChain.h"
#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
using shelltest::ScopedTemporaryFolder;

// What the fake plugin services saw.
int s_RegistryArchivesCreated = 0;
std::string s_RegistryArchiveRoot;
std::vector<std::string> s_RegistryArchiveMounts;
bool s_RegistryArchiveMountAnswer = true;
int s_RegistryMemorySystemsCreated = 0;
std::string s_RegistryMemoryRoot;

FileSystemHandler* RegistryCreateArchive(MemLabelId label, const char* root)
{
    ++s_RegistryArchivesCreated;
    s_RegistryArchiveRoot = root;
    return NUVEX_NEW(ScriptedFileSystemHandler, label)("Archive");
}

bool RegistryMountArchive(FileSystemHandler* archive, const char* path)
{
    s_RegistryArchiveMounts.push_back(std::string(archive->GetName()) + " " + path);
    return s_RegistryArchiveMountAnswer;
}

FileSystemHandler* RegistryCreateMemory(MemLabelId label, const char* root)
{
    ++s_RegistryMemorySystemsCreated;
    s_RegistryMemoryRoot = root;
    return NUVEX_NEW(ScriptedFileSystemHandler, label)("Memory", "mem:/");
}

// Installs the fake archive and memory file systems for one test.
class FileSystemWithPlugins : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_RegistryArchivesCreated = 0;
        s_RegistryArchiveMounts.clear();
        s_RegistryArchiveMountAnswer = true;
        s_RegistryMemorySystemsCreated = 0;
        FileSystemPluginServices services;
        services.createArchiveFileSystem = &RegistryCreateArchive;
        services.mountArchiveFile = &RegistryMountArchive;
        services.createMemoryFileSystem = &RegistryCreateMemory;
        SetFileSystemPluginServices(services);
        ASSERT_TRUE(m_Folder.IsValid());
    }
    void TearDown() override { SetFileSystemPluginServices(FileSystemPluginServices()); }

    ScopedTemporaryFolder m_Folder;
};
}

TEST(FileSystemRegistry, CreateKeepsOneRegistryAndDestroyClearsIt)
{
    ASSERT_EQ(GetFileSystem(), nullptr);
    FileSystem* created = CreateFileSystem();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created, CreateFileSystem());
    EXPECT_EQ(created, GetFileSystem());
    EXPECT_STREQ(created->GetRootHandler()->GetName(), "Local");
    EXPECT_EQ(static_cast<FileSystemHandler*>(created->GetLocalHandler()), created->GetRootHandler());
    EXPECT_EQ(created->GetArchiveHandler(), nullptr);
    EXPECT_EQ(created->GetMemoryFileSystem(), nullptr) << "no memory file system is built";
    EXPECT_EQ(created->AcquireMemoryFileSystem(), nullptr);
    created->ReleaseMemoryFileSystem();
    DestroyFileSystem();
    EXPECT_EQ(GetFileSystem(), nullptr);
    DestroyFileSystem();
}

TEST(FileSystemRegistry, MountingAndFindingHandlers)
{
    ScopedFileSystem registry;
    FileSystem& fs = registry.Get();
    ScriptedFileSystemHandler older("Older", "archive:/");
    ScriptedFileSystemHandler newer("Newer", "archive:/CAB");

    EXPECT_EQ(fs.FindHandler("/anything"), fs.GetRootHandler()) << "nothing mounted: the root";
    EXPECT_FALSE(fs.Mount(nullptr));
    EXPECT_TRUE(fs.Mount(&older));
    EXPECT_FALSE(fs.Mount(&older)) << "mounted once only";
    EXPECT_TRUE(fs.Mount(&newer));

    EXPECT_EQ(fs.FindHandler("archive:/CAB-1/file"), &newer) << "the newest claimant wins";
    EXPECT_EQ(fs.FindHandler("archive:/other"), &older);
    EXPECT_EQ(fs.FindHandler("/local/file"), fs.GetRootHandler());

    EXPECT_TRUE(fs.Unmount(&newer));
    EXPECT_FALSE(fs.Unmount(&newer));
    EXPECT_EQ(fs.FindHandler("archive:/CAB-1/file"), &older);
    EXPECT_TRUE(fs.Unmount(&older));
    EXPECT_EQ(fs.FindHandler("archive:/CAB-1/file"), fs.GetRootHandler());
}

TEST(FileSystemRegistry, AbsolutePathsAndTheCurrentDirectory)
{
    ScopedFileSystem registry;
    FileSystem& fs = registry.Get();
    FileSystem::SetCurrentDirectory("/app/Data");
    EXPECT_STREQ(FileSystem::GetCurrentDirectory().c_str(), "/app/Data");
    EXPECT_STREQ(FileSystem::SetCurrentDirectory("/app/Data/").c_str(), "/app/Data") << "the previous text comes back";

    // Nothing mounted: the local rules, one "/" at the joint.
    EXPECT_STREQ(fs.ToAbsolutePath("level0").c_str(), "/app/Data/level0");
    FileSystem::SetCurrentDirectory("/app/Data");
    EXPECT_STREQ(fs.ToAbsolutePath("level0").c_str(), "/app/Data/level0");
    EXPECT_STREQ(fs.ToAbsolutePath("/abs").c_str(), "/abs");
    EXPECT_TRUE(fs.IsAbsolutePath("/abs"));
    EXPECT_FALSE(fs.IsAbsolutePath("archive:/x"));

    ScriptedFileSystemHandler archive("Archive", "archive:/");
    archive.answerAbsolute = true;
    fs.Mount(&archive);
    EXPECT_STREQ(fs.ToAbsolutePath("archive:/x").c_str(), "archive:/x") << "a handler that calls it absolute";
    EXPECT_TRUE(fs.IsAbsolutePath("archive:/x"));
    archive.answerAbsolute = false;
    archive.resolvesRelative = false;
    EXPECT_STREQ(fs.ToAbsolutePath("rel").c_str(), "/app/Data/rel") << "undecided: the local handler";
    fs.Unmount(&archive);

    // The text keeps at most 1039 bytes.
    const std::string longPath(1100, 'c');
    FileSystem::SetCurrentDirectory(longPath.c_str());
    EXPECT_EQ(std::string(FileSystem::GetCurrentDirectory().c_str()), longPath.substr(0, 1039));
}

TEST(FileSystemRegistry, AMountedResolverConvertsRelativePaths)
{
    ScopedFileSystem registry;
    ScriptedFileSystemHandler resolver("Resolving", "res:/");
    resolver.absolutePrefix = "res:/";
    resolver.resolvesRelative = true;
    registry.Get().Mount(&resolver);
    EXPECT_STREQ(registry.Get().ToAbsolutePath("rel").c_str(), "res:/rel");
    registry.Get().Unmount(&resolver);
}

TEST(FileSystemRegistry, DeleteAndEnumerateGoThroughTheHandlerOfThePath)
{
    ScopedFileSystem registry;
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    folder.WriteFile("tree/a.txt", "a");
    folder.WriteFile("tree/b/c.txt", "c");

    FileEntryList list;
    ASSERT_TRUE(registry.Get().Enumerate(folder.Child("tree").c_str(), list, true, 0));
    EXPECT_EQ(3u, list.size());
    EXPECT_FALSE(registry.Get().Enumerate(folder.Child("missing").c_str(), list, false, 0));

    EXPECT_TRUE(registry.Get().DeletePath(folder.Child("tree").c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(folder.Child("tree")));
}

TEST_F(FileSystemWithPlugins, AMissingArchiveIsSkippedSilently)
{
    ScopedFileSystem registry;
    ScopedConsoleCapture console;
    EXPECT_FALSE(registry.Get().MountPlayerDataArchive(m_Folder.Path().c_str(), m_Folder.Child("data.nuvex3d").c_str()));
    EXPECT_TRUE(console.Get().empty());
    EXPECT_STREQ(registry.Get().GetRootHandler()->GetName(), "Local") << "the root stays the local handler";
    EXPECT_EQ(0, s_RegistryArchivesCreated);
}

TEST_F(FileSystemWithPlugins, AnExistingArchiveIsMountedBehindAChainOnce)
{
    const std::string archive = m_Folder.WriteFile("data.nuvex3d", "NuvexFS");
    ScopedFileSystem registry;
    FileSystem& fs = registry.Get();
    {
        ScopedConsoleCapture console;
        EXPECT_TRUE(fs.MountPlayerDataArchive(m_Folder.Path().c_str(), archive.c_str()));
        EXPECT_EQ((std::vector<std::string>{"Loading player data from " + archive + "\n"}), console.Get());
    }
    EXPECT_STREQ(fs.GetRootHandler()->GetName(), "Chain");
    EXPECT_EQ(1, s_RegistryArchivesCreated);
    EXPECT_EQ(s_RegistryArchiveRoot, m_Folder.Path());
    EXPECT_EQ((std::vector<std::string>{"Archive " + archive}), s_RegistryArchiveMounts);

    // The archive, added after the local files, answers first.
    auto* archiveHandler = static_cast<ScriptedFileSystemHandler*>(fs.GetArchiveHandler());
    archiveHandler->files[m_Folder.Child("level0")] = 77;
    FileEntryData level0(m_Folder.Child("level0").c_str());
    EXPECT_EQ(level0.GetFileSystemHandler(), fs.GetRootHandler());
    EXPECT_EQ(77u, level0.GetFileSystemHandler()->GetSize(level0));

    // A second call builds nothing new; a failing mount is reported.
    s_RegistryArchiveMountAnswer = false;
    ScopedConsoleCapture console;
    FileSystemHandler* chain = fs.GetRootHandler();
    EXPECT_FALSE(fs.MountPlayerDataArchive(m_Folder.Path().c_str(), archive.c_str()));
    EXPECT_EQ(1, s_RegistryArchivesCreated);
    EXPECT_EQ(chain, fs.GetRootHandler());
    EXPECT_EQ((std::vector<std::string>{"Loading player data from " + archive + "\n",
                                        "Failed to install Player data archive: " + archive + "!\n"}),
              console.Get());
}

TEST(FileSystemRegistry, WithoutAnArchiveFileSystemTheChainHoldsTheLocalFilesAlone)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string archive = folder.WriteFile("data.nuvex3d", "NuvexFS");
    const std::string loose = folder.WriteFile("loose.txt", "abc");
    ScopedFileSystem registry;
    ScopedConsoleCapture console;
    EXPECT_FALSE(registry.Get().MountPlayerDataArchive(folder.Path().c_str(), archive.c_str()));
    EXPECT_EQ((std::vector<std::string>{"Loading player data from " + archive + "\n"}), console.Get());
    EXPECT_STREQ(registry.Get().GetRootHandler()->GetName(), "Chain");
    EXPECT_EQ(registry.Get().GetArchiveHandler(), nullptr);
    FileEntryData entry(loose.c_str());
    EXPECT_EQ(3u, entry.GetFileSystemHandler()->GetSize(entry)) << "loose files still read";
}

TEST_F(FileSystemWithPlugins, TheMemoryFileSystemIsMountedWhileItHasUsers)
{
    ScopedFileSystem registry;
    FileSystem& fs = registry.Get();
    ASSERT_NE(fs.GetMemoryFileSystem(), nullptr);
    EXPECT_EQ(1, s_RegistryMemorySystemsCreated);
    EXPECT_EQ(s_RegistryMemoryRoot, "mem:/");
    EXPECT_EQ(fs.FindHandler("mem:/a"), fs.GetRootHandler()) << "not mounted before its first user";

    EXPECT_EQ(fs.AcquireMemoryFileSystem(), fs.GetMemoryFileSystem());
    EXPECT_EQ(fs.FindHandler("mem:/a"), fs.GetMemoryFileSystem());
    fs.AcquireMemoryFileSystem();
    fs.ReleaseMemoryFileSystem();
    EXPECT_EQ(fs.FindHandler("mem:/a"), fs.GetMemoryFileSystem()) << "one user is left";
    fs.ReleaseMemoryFileSystem();
    EXPECT_EQ(fs.FindHandler("mem:/a"), fs.GetRootHandler());
}

TEST(FileSystemRegistry, LookupsRunWhileHandlersComeAndGo)
{
    ScopedFileSystem registry;
    FileSystem& fs = registry.Get();
    ScriptedFileSystemHandler mounted("Mounted", "bundle:/");
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] {
            while (!stop.load())
            {
                FileSystemHandler* handler = fs.FindHandler("bundle:/x");
                if (handler != &mounted && handler != fs.GetRootHandler())
                    wrong.fetch_add(1);
                if (fs.FindHandler("/local") != fs.GetRootHandler())
                    wrong.fetch_add(1);
            }
        });
    for (int round = 0; round < 2000; ++round)
    {
        ASSERT_TRUE(fs.Mount(&mounted));
        ASSERT_TRUE(fs.Unmount(&mounted));
    }
    stop = true;
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(0, wrong.load());
}
