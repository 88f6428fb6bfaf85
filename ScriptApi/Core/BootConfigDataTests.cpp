#include "ScriptApi/Core/BootConfigData.h"
#include <gtest/gtest.h>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using ScriptApiTestSupport::RaisedBy;

TEST(ScriptBootConfigData, WrapsTheEnginesStoreAndRefusesAZeroHandle)
{
    int store = 0;
    NuvexEngine::BootConfigData* data = NuvexEngine::BootConfigData::WrapBootConfigData(&store);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_Ptr, &store);
    EXPECT_NE(NuvexEngine::BootConfigData::WrapBootConfigData(&store), data) << "a new object each time";

    EXPECT_EQ(RaisedBy([] { NuvexEngine::BootConfigData::WrapBootConfigData(nullptr); }).rfind("ArgumentException: ", 0), 0u);
    auto* direct = static_cast<NuvexEngine::BootConfigData*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::BootConfigData>()));
    EXPECT_EQ(RaisedBy([&] { direct->Construct(nullptr); }).rfind("ArgumentException: ", 0), 0u);
    EXPECT_EQ(direct->m_Ptr, nullptr);
}

TEST(ScriptBootConfigData, TheEngineFindsTheWrapperByName)
{
    ScriptingClassPtr klass = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "BootConfigData");
    ASSERT_NE(klass, nullptr);
    ScriptingMethodPtr wrap = ScriptingFindMethod(klass, "WrapBootConfigData", 1);
    ASSERT_NE(wrap, nullptr);
    int store = 0;
    void* handle = &store;
    void* args[] = {&handle};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr made = ScriptingInvokeMethod(wrap, nullptr, args, &exception);
    EXPECT_EQ(exception, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<NuvexEngine::BootConfigData*>(made)->m_Ptr, &store);
}
