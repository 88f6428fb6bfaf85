#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
using shelltest::ScopedTemporaryFolder;

TEST(FileUtilities, IsDirectoryCreatedOnlyForExistingFolders)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    std::string file = folder.WriteFile("file.txt", "x");
    EXPECT_TRUE(IsDirectoryCreated(folder.Path().c_str()));
    EXPECT_FALSE(IsDirectoryCreated(file.c_str()));
    EXPECT_FALSE(IsDirectoryCreated(folder.Child("missing").c_str()));
    EXPECT_FALSE(IsDirectoryCreated(""));
    EXPECT_FALSE(IsDirectoryCreated(nullptr));
}

TEST(FileUtilities, CreateDirectoryRecursiveCreatesMissingParents)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    std::string nested = folder.Child("a/b/c");
    EXPECT_TRUE(CreateDirectoryRecursive(nested.c_str()));
    EXPECT_TRUE(IsDirectoryCreated(nested.c_str()));
    EXPECT_TRUE(CreateDirectoryRecursive(nested.c_str())) << "an existing folder counts as success";
}

TEST(FileUtilities, CreateDirectoryRecursiveFailsWhereAParentCannotBeMade)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    std::string file = folder.WriteFile("file.txt", "x");
    EXPECT_FALSE(CreateDirectoryRecursive((file + "/child").c_str())) << "a parent that is a file";
    EXPECT_FALSE(CreateDirectoryRecursive(file.c_str())) << "the path is a file";
    EXPECT_FALSE(CreateDirectoryRecursive(""));
    EXPECT_FALSE(CreateDirectoryRecursive(nullptr));
}
}
