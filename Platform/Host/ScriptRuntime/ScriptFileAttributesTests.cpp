#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"

TEST(ScriptFileAttributes, DirectoriesAndTheReadOnlyBit)
{
    char pattern[] = "/tmp/nuvex-attributes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const std::string locked = root + "/locked";
    const std::string file = root + "/file";
    ASSERT_EQ(mkdir(locked.c_str(), 0555), 0);
    FILE* f = fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);

    EXPECT_TRUE(ScriptDirectoryExists(ScriptingStringNew(root.c_str())));
    EXPECT_FALSE(ScriptDirectoryExists(ScriptingStringNew(file.c_str()))) << "a file is no directory";
    EXPECT_FALSE(ScriptDirectoryExists(ScriptingStringNew((root + "/none").c_str())));
    EXPECT_FALSE(ScriptDirectoryExists(ScriptingStringNew("")));
    EXPECT_FALSE(ScriptDirectoryExists(nullptr));

    ScriptingArrayOf<ScriptingStringPtr>* directories = ScriptDirectoryGetDirectories(ScriptingStringNew(root.c_str()));
    ASSERT_EQ(1, directories->Length()) << "the file is not listed";
    EXPECT_EQ(locked, ScriptingStringToUtf8((*directories)[0]));
    EXPECT_EQ(0, ScriptDirectoryGetDirectories(ScriptingStringNew(locked.c_str()))->Length());
    for (const std::string& missing : {root + "/none", file})
    {
        try
        {
            ScriptDirectoryGetDirectories(ScriptingStringNew(missing.c_str()));
            ADD_FAILURE() << "no directory: " << missing;
        }
        catch (const ScriptingManagedException& raised)
        {
            EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(raised.GetException())), "IOException");
        }
    }

    EXPECT_FALSE(ScriptFileAttributesReadOnly(ScriptingStringNew(root.c_str())));
    EXPECT_TRUE(ScriptFileAttributesReadOnly(ScriptingStringNew(locked.c_str())));
    try
    {
        ScriptFileAttributesReadOnly(ScriptingStringNew((root + "/none").c_str()));
        ADD_FAILURE() << "a missing path raises";
    }
    catch (const ScriptingManagedException& raised)
    {
        EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(raised.GetException())), "IOException");
    }
    rmdir(locked.c_str());
    unlink(file.c_str());
    rmdir(root.c_str());
}
