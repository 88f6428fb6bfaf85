#include <gtest/gtest.h>
#include "Game/Match/Actors/ModelPartIndex.h"
#include "ScriptApi/Core/GameObject.h"

namespace
{
int g_PartIndexLiveMarker = 0;

// A script wrapper standing for a live engine object.
NuvexEngine::GameObject* PartIndexLiveObject()
{
    auto* object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    object->m_CachedPtr = &g_PartIndexLiveMarker;
    return object;
}

TEST(ModelPartIndex, KeepsTheFirstPartOfANameAndAMissingModelLeavesItEmpty)
{
    Game::ModelPartIndex* index = ScriptNew<Game::ModelPartIndex>();
    NuvexEngine::GameObject* first = PartIndexLiveObject();
    NuvexEngine::GameObject* second = PartIndexLiveObject();
    EXPECT_TRUE(index->Add(ScriptingStringNew("Hand_L"), first));
    EXPECT_FALSE(index->Add(ScriptingStringNew("Hand_L"), second));
    EXPECT_FALSE(index->Add(nullptr, second));
    EXPECT_TRUE(index->Add(ScriptingStringNew("Hand_R"), second));
    EXPECT_EQ(first, index->Find(ScriptingStringNew("Hand_L")));
    EXPECT_EQ(second, index->Find(ScriptingStringNew("Hand_R")));
    EXPECT_EQ(nullptr, index->Find(ScriptingStringNew("Hand")));
    EXPECT_EQ(2, index->get_Count());
    index->Build(nullptr, ScriptingStringNew("Body"));
    EXPECT_EQ(0, index->get_Count()) << "emptied, then nothing to index";
}
}  // namespace
