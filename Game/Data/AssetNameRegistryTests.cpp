#include <gtest/gtest.h>
#include "Game/Data/AssetNameRegistry.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::AssetNameRegistry;
using ScriptApiTestSupport::RaisedBy;


// A screen registering its defaults the way the scene flow does: only while
// the list is empty.
void AssetNameRegistryRegisterDefaults(AssetNameRegistry* registry, const char* first, const char* second)
{
    if (registry->get_Count() != 0)
        return;
    registry->Add(ScriptingStringNew(first));
    registry->Add(ScriptingStringNew(second));
}

TEST(AssetNameRegistry, EntriesKeepTheirRegistrationIndex)
{
    AssetNameRegistry* registry = ScriptNew<AssetNameRegistry>();
    EXPECT_EQ(0, registry->get_Count());
    EXPECT_EQ(nullptr, registry->Get(0));

    registry->Add(ScriptingStringNew("Lobby"));
    registry->Add(ScriptingStringNew("Shop"));
    ASSERT_EQ(2, registry->get_Count());
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(i, registry->Get(i)->Index);
    EXPECT_EQ("Shop", ScriptingStringToUtf8(registry->Get(1)->AssetName));
    EXPECT_EQ(nullptr, registry->Get(2)) << "Get(count)";
}

TEST(AssetNameRegistry, NegativeIndexRaisesTheArgumentError)
{
    AssetNameRegistry* registry = ScriptNew<AssetNameRegistry>();
    registry->Add(ScriptingStringNew("Lobby"));
    EXPECT_EQ(0u, RaisedBy([registry] { registry->Get(-1); }).rfind("ArgumentException: ", 0));
}

TEST(AssetNameRegistry, DefaultsRegisterOnlyOncePerRun)
{
    AssetNameRegistry* registry = AssetNameRegistry::get_Instance();
    EXPECT_EQ(registry, AssetNameRegistry::get_Instance());
    const int32_t before = registry->get_Count();
    AssetNameRegistryRegisterDefaults(registry, "Hub", "Roster");
    AssetNameRegistryRegisterDefaults(registry, "Other", "Names");
    if (before == 0)
    {
        ASSERT_EQ(2, registry->get_Count());
        EXPECT_EQ("Hub", ScriptingStringToUtf8(registry->Get(0)->AssetName));
    }
    else
    {
        EXPECT_EQ(before, registry->get_Count());
    }
}
}  // namespace
