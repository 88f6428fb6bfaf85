#include <gtest/gtest.h>
#include <string>
#include "Runtime/ScriptBindings/NoAllocHelpersBindings.h"
#include "Runtime/Scripting/ScriptClass.h"

NUVEX_SCRIPT_LIST(int64_t);

TEST(NoAllocHelpersBindings, ExtractArrayFromListGivesTheWholeBackingArray)
{
    auto* list = ScriptNew<ScriptingListOf<int64_t>>();
    auto* items = ScriptNewArray<int64_t>(8);
    (*items)[0] = 5;
    (*items)[1] = 6;
    (*items)[7] = 99;  // spare capacity beyond the count
    list->m_Items = items;
    list->m_Size = 2;
    ScriptingArrayPtr array = NoAllocHelpers_Bindings::ExtractArrayFromList(list);
    EXPECT_EQ(static_cast<void*>(array), static_cast<void*>(items)) << "the list's own array, not a copy";
    EXPECT_EQ(ScriptingArrayLength(array), 8);
    EXPECT_EQ(NoAllocHelpers_Bindings::ExtractArrayFromList(nullptr), nullptr);
}

TEST(NoAllocHelpersBindings, PlayerConnectionIsInertAndEverythingIsRegistered)
{
    namespace Connection = PlayerConnectionInternal_Bindings;
    Connection::Initialize();
    Connection::RegisterInternal(ScriptingStringNew("id"));
    Connection::SendMessage(ScriptingStringNew("id"), nullptr, 0);
    Connection::PollInternal();
    Connection::UnregisterInternal(ScriptingStringNew("id"));
    Connection::DisconnectAll();
    EXPECT_FALSE(Connection::IsConnected());

    RegisterNoAllocHelpersInternalCalls();
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.NoAllocHelpers::ExtractArrayFromList"),
              reinterpret_cast<const void*>(&NoAllocHelpers_Bindings::ExtractArrayFromList));
    for (const char* name : {"IsConnected", "Initialize", "RegisterInternal", "UnregisterInternal", "SendMessage", "PollInternal",
                             "DisconnectAll"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.PlayerConnectionInternal::") + name).c_str()), nullptr) << name;
}
