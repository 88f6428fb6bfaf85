#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/UI/GameUiTestSupport.h"
#include "Game/UI/Shortcuts.h"

namespace
{
using Game::SceneId;
using Game::SceneLoader;
using Strings = std::vector<std::string>;

class ShortcutsTests : public GameUiTesting::GameUiFixture
{
};

TEST_F(ShortcutsTests, ALinkBacksOutOfTheScreensThenOpensItsKind)
{
    struct Case
    {
        int32_t kind;
        Strings calls;
    };
    const Case cases[] = {
        {17, {"BackAll", "OpenScreen 17 2 5"}}, {91, {"BackAll", "OpenScreen 91 2 5"}}, {10, {"BackAll", "OpenScreen 10 2 5"}},
        {12, {"BackAll", "OpenScreen 12 2 5"}}, {25, {"BackAll", "OpenScreen 25 2 5"}}, {26, {"BackAll", "OpenScreen 26 2 5"}},
        {27, {"BackAll", "OpenScreen 27 2 5"}}, {11, {"BackAll"}},                      {0, {"BackAll"}},
    };
    for (const Case& c : cases)
    {
        UiCalls().clear();
        Game::ShortcutLink* link = ScriptNew<Game::ShortcutLink>();
        link->Construct(c.kind, 2, 5);
        static_cast<Game::ShortcutTarget*>(link)->Open();
        EXPECT_EQ(c.calls, UiCalls()) << c.kind;
    }
    EXPECT_TRUE(Engine().events.empty());
}

TEST_F(ShortcutsTests, ASceneShortcutClosesTheScreensAndLoadsAtOnce)
{
    Game::SceneShortcut* plain = ScriptNew<Game::SceneShortcut>();
    plain->Construct(7, 3, 1);
    EXPECT_FALSE(plain->hasExtras);
    plain->Open();
    EXPECT_EQ(SceneId::League, SceneLoader::get_CurrentScene());
    EXPECT_EQ(3, SceneLoader::get_SceneParam());
    int32_t e2 = 0, e3 = 0;
    EXPECT_EQ(-1, Loader()->GetExtras(e2, e3));

    // With extras; immediate even when a root could run an asynchronous load.
    RegisterRoot();
    UiCalls().clear();
    Game::SceneShortcut* extras = ScriptNew<Game::SceneShortcut>();
    extras->Construct(9, 4, 11, 12, 13);
    EXPECT_TRUE(extras->hasExtras);
    extras->Open();
    EXPECT_EQ(SceneId::Events, SceneLoader::get_CurrentScene());
    EXPECT_EQ(11, Loader()->GetExtras(e2, e3));
    EXPECT_EQ(12, e2);
    EXPECT_EQ(13, e3);
    EXPECT_EQ((Strings{"CloseHolderScreens"}), UiCalls());
    EXPECT_EQ((Strings{"LoadScene League", "LoadScene Events"}), Engine().events);
}
TEST_F(ShortcutsTests, ATwoValueSceneShortcutExecutesAsALoadWithItsParameter)
{
    Game::SceneShortcut* request = ScriptNew<Game::SceneShortcut>();
    request->Construct(9, 2);
    EXPECT_FALSE(request->hasExtras);
    EXPECT_EQ(0, request->extra1 + request->extra2 + request->extra3);
    UiCalls().clear();
    request->Execute();
    EXPECT_EQ((Strings{"CloseHolderScreens"}), UiCalls()) << "the open screens are closed first";
    EXPECT_EQ(SceneId::Events, SceneLoader::get_CurrentScene());
    EXPECT_EQ(2, SceneLoader::get_SceneParam());
    int32_t e2 = 0, e3 = 0;
    EXPECT_EQ(-1, Loader()->GetExtras(e2, e3)) << "no extras handed on";
}
}  // namespace
