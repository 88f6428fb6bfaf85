#include "ScriptApi/Core/ScriptAttributes.h"
#include <gtest/gtest.h>
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

TEST(ScriptAttributes, ComponentMenuPathKeepsPathAndOrder)
{
    auto* menu = static_cast<NuvexEngine::ComponentMenuPath*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::ComponentMenuPath>()));
    menu->Construct(ScriptingStringNew("Game/Scoreboard"));
    EXPECT_EQ(ScriptApiTestSupport::Utf8(menu->get_componentMenu()), "Game/Scoreboard");
    EXPECT_EQ(menu->get_componentOrder(), 0) << "order 0 unless given";
    menu->Construct(ScriptingStringNew("Game/Radar"), 12);
    EXPECT_EQ(ScriptApiTestSupport::Utf8(menu->get_componentMenu()), "Game/Radar");
    EXPECT_EQ(menu->get_componentOrder(), 12);
}

TEST(ScriptAttributes, RequiredComponentsFillTheirTypesInOrder)
{
    auto* required = static_cast<NuvexEngine::RequiredComponents*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::RequiredComponents>()));
    auto* type = static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<NuvexEngine::RequiredComponents>()));
    required->Construct(type);
    EXPECT_EQ(required->m_Type0, type);
    EXPECT_EQ(required->m_Type1, nullptr);
    EXPECT_EQ(required->m_Type2, nullptr);
    required->Construct(nullptr, type);
    EXPECT_EQ(required->m_Type0, nullptr);
    EXPECT_EQ(required->m_Type1, type);
    ScriptingClassPtr klass = ScriptingClassOf<NuvexEngine::RequiredComponents>();
    for (const char* field : {"m_Type0", "m_Type1", "m_Type2"})
        EXPECT_NE(ScriptingClassGetField(klass, field), nullptr) << field;
}
