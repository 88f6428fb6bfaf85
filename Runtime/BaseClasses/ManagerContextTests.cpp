#include "Runtime/BaseClasses/ManagerContext.h"
#include <map>
#include <string>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"

using namespace objecttests;

OBJECTTEST_CLASS(PlayerSettingsStandIn, GlobalGameManager)
OBJECTTEST_CLASS(InputManagerStandIn, GlobalGameManager)
OBJECTTEST_CLASS(BuildSettingsStandIn, GlobalGameManager)
OBJECTTEST_CLASS(GraphicsSettingsStandIn, GlobalGameManager)
OBJECTTEST_CLASS(QualitySettingsStandIn, GlobalGameManager)
OBJECTTEST_CLASS(RuntimeInitializeStandIn, GlobalGameManager)
OBJECTTEST_CLASS(TimeManagerStandIn, GlobalGameManager)
OBJECTTEST_CLASS(RenderSettingsStandIn, LevelGameManager)
class PreloadData;

// Registered as the engine's PreloadData class.
class PreloadDataStandIn : public EditorExtension
{
public:
    PreloadDataStandIn(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<PreloadData>(); }
};

namespace
{
// Objects of two files, by (path, local ID).
class FilePersistentManager : public IPersistentManager
{
public:
    int32_t GetInstanceIDFromPathAndLocalID(const char* path, int64_t localID) override
    {
        auto key = std::make_pair(std::string(path), localID);
        auto it = ids.find(key);
        if (it != ids.end())
            return it->second;
        const int32_t id = nextID++;
        ids[key] = id;
        return id;
    }
    Object* LoadObject(int32_t instanceID) override
    {
        for (auto& entry : ids)
            if (entry.second == instanceID)
            {
                auto made = makers.find(entry.first);
                if (made == makers.end())
                    return nullptr;
                Object* object = ProduceObject(made->second, made->second, instanceID, kMemBaseObject, kCreateObjectDefault);
                return object;
            }
        return nullptr;
    }
    void LoadObjects(const int32_t* instanceIDs, size_t count) override { loadedList.assign(instanceIDs, instanceIDs + count); }
    int32_t LoadFileCompletely(const char* path) override
    {
        completed.push_back(path);
        return completeResult;
    }

    void Put(const char* path, int64_t localID, const NativeTypeRecord* type) { makers[{path, localID}] = type; }

    int32_t nextID = 2;
    std::map<std::pair<std::string, int64_t>, int32_t> ids;
    std::map<std::pair<std::string, int64_t>, const NativeTypeRecord*> makers;
    std::vector<int32_t> loadedList;
    std::vector<std::string> completed;
    int32_t completeResult = 0;
};

class ManagerContextTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<PlayerSettingsStandIn, GlobalGameManager>({"PlayerSettings", "", "Tests", 14000});
        RegisterNativeClass<InputManagerStandIn, GlobalGameManager>({"InputManager", "", "Tests", 14001});
        RegisterNativeClass<BuildSettingsStandIn, GlobalGameManager>({"BuildSettings", "", "Tests", 14002});
        RegisterNativeClass<GraphicsSettingsStandIn, GlobalGameManager>({"GraphicsSettings", "", "Tests", 14003});
        RegisterNativeClass<QualitySettingsStandIn, GlobalGameManager>({"QualitySettings", "", "Tests", 14004});
        RegisterNativeClass<RuntimeInitializeStandIn, GlobalGameManager>(
            {"RuntimeInitializeOnLoadManager", "", "Tests", 14005});
        RegisterNativeClass<TimeManagerStandIn, GlobalGameManager>({"TimeManager", "", "Tests", 14006});
        RegisterNativeClass<RenderSettingsStandIn, LevelGameManager>({"RenderSettings", "", "Tests", 14007});
        // The asset file's first object.
        RegisterNativeClass<PreloadDataStandIn, EditorExtension>({"PreloadData", "", "Tests", 150},
                                                                 &TypeContainer<PreloadData>::rtti);
    }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        SetPersistentManager(&m_Files);
    }
    void TearDown() override
    {
        SetPreloadDataAssetReader(nullptr);
        ObjectModelTest::TearDown();
    }

    // The global managers file with the six no-graphics managers.
    void PutNoGraphicsManagers()
    {
        m_Files.Put("globalgamemanagers", 1, TypeOf<PlayerSettingsStandIn>());
        m_Files.Put("globalgamemanagers", 2, TypeOf<InputManagerStandIn>());
        m_Files.Put("globalgamemanagers", 11, TypeOf<BuildSettingsStandIn>());
        m_Files.Put("globalgamemanagers", 7, TypeOf<GraphicsSettingsStandIn>());
        m_Files.Put("globalgamemanagers", 12, TypeOf<QualitySettingsStandIn>());
        m_Files.Put("globalgamemanagers", 17, TypeOf<RuntimeInitializeStandIn>());
    }

    FilePersistentManager m_Files;
};

TEST_F(ManagerContextTest, SlotClassesAreLookedUpByName)
{
    const ManagerSlotTable& table = GetManagerSlotTable();
    EXPECT_EQ(table.classes[kTagManagerSlot], FindTypeByName("TagManager"));
    EXPECT_EQ(table.classes[kInputManagerSlot], TypeOf<InputManagerStandIn>());
    EXPECT_EQ(table.classes[kClusterInputManagerSlot], nullptr) << "never registered in this program";
    EXPECT_EQ(GetManagerBySlot(kClusterInputManagerSlot), nullptr);
    EXPECT_EQ(table.classes[kAudioManagerSlot], nullptr);
    EXPECT_STREQ(GetManagerSlotClassName(kNavMeshSettingsSlot), "NavMeshSettings");
    EXPECT_TRUE(IsInPlayMode());
}

TEST_F(ManagerContextTest, SlotsHoldManagersAndIgnoreOutOfRangeSlots)
{
    TimeManagerStandIn* time = Make<TimeManagerStandIn>();
    SetManagerBySlot(kTimeManagerSlot, time);
    EXPECT_EQ(GetManagerBySlot(kTimeManagerSlot), time);
    EXPECT_TRUE(IsManagerSlotSet(kTimeManagerSlot));
    SetManagerBySlot(-1, time);
    SetManagerBySlot(kManagerSlotCount, time);
    EXPECT_EQ(GetManagerBySlot(-1), nullptr);
    EXPECT_EQ(GetManagerBySlot(kManagerSlotCount), nullptr);
    EXPECT_STREQ(time->GetName(), "TimeManager") << "global managers are named after their class";
}

TEST_F(ManagerContextTest, DestroyingAManagerEmptiesEverySlotThatHoldsIt)
{
    TimeManagerStandIn* time = Make<TimeManagerStandIn>();
    RenderSettingsStandIn* render = Make<RenderSettingsStandIn>();
    SetManagerBySlot(kTimeManagerSlot, time);
    SetManagerBySlot(kDelayedCallManagerSlot, time);
    SetManagerBySlot(kRenderSettingsSlot, render);
    DestroyObjectImmediateInternal(time);
    EXPECT_EQ(GetManagerBySlot(kTimeManagerSlot), nullptr);
    EXPECT_EQ(GetManagerBySlot(kDelayedCallManagerSlot), nullptr);
    EXPECT_EQ(GetManagerBySlot(kRenderSettingsSlot), render);
    EXPECT_STREQ(render->GetName(), "RenderSettings");
}

TEST_F(ManagerContextTest, NoGraphicsManagersLoadFromTheGlobalManagersFile)
{
    PutNoGraphicsManagers();
    EXPECT_EQ(LoadGlobalManagersNoGraphics("globalgamemanagers"), core::string());
    EXPECT_TRUE(GetManagerBySlot(kPlayerSettingsSlot)->Is<PlayerSettingsStandIn>());
    EXPECT_TRUE(GetManagerBySlot(kInputManagerSlot)->Is<InputManagerStandIn>());
    EXPECT_TRUE(GetManagerBySlot(kRuntimeInitializeOnLoadManagerSlot)->Is<RuntimeInitializeStandIn>());
    EXPECT_EQ(GetManagerBySlot(kTimeManagerSlot), nullptr) << "only the six come before graphics";
}

TEST_F(ManagerContextTest, AMissingManagerFailsWithItsNameAndIndex)
{
    PutNoGraphicsManagers();
    m_Files.makers.erase({"globalgamemanagers", 2});
    const core::string error = LoadGlobalManagersNoGraphics("globalgamemanagers");
    EXPECT_EQ(error, core::string("Failed to load InputManager (internal index #1).\r\nMost likely data file is corrupted, or "
                                  "built with mismatching\r\neditor and platform support versions."));
    EXPECT_EQ(GetManagerBySlot(kInputManagerSlot), nullptr);
}

TEST_F(ManagerContextTest, AManagerOfTheWrongClassFailsAndStaysOutOfItsSlot)
{
    PutNoGraphicsManagers();
    m_Files.Put("globalgamemanagers", 11, TypeOf<TimeManagerStandIn>());
    const core::string error = LoadGlobalManagersNoGraphics("globalgamemanagers");
    EXPECT_EQ(error, core::string("Failed to load BuildSettings (internal index #10).\r\nMost likely data file is corrupted, or "
                                  "built with mismatching\r\neditor and platform support versions."));
    EXPECT_EQ(GetManagerBySlot(kBuildSettingsSlot), nullptr);
}

TEST_F(ManagerContextTest, ANoGraphicsManagerWhoseClassIsNotBuiltIsSkipped)
{
    PutNoGraphicsManagers();
    m_Files.makers.erase({"globalgamemanagers", 7});
    GetManagerSlotTable().classes[kGraphicsSettingsSlot] = nullptr;
    EXPECT_EQ(LoadGlobalManagersNoGraphics("globalgamemanagers"), core::string());
    EXPECT_EQ(GetManagerBySlot(kGraphicsSettingsSlot), nullptr);
    EXPECT_NE(GetManagerBySlot(kRuntimeInitializeOnLoadManagerSlot), nullptr) << "the slots after it still load";
}

TEST_F(ManagerContextTest, LoadGlobalManagersFillsMaskedSlotsAndLoadsThePreloadedAssets)
{
    PutNoGraphicsManagers();
    m_Files.Put("globalgamemanagers", 8, TypeOf<TimeManagerStandIn>());
    m_Files.Put("globalgamemanagers.assets", 1, TypeOf<PreloadData>());
    SetPreloadDataAssetReader([](Object&, dynamic_array<int32_t>& out) {
        out.push_back(70);
        out.push_back(71);
    });
    const uint32_t allSlots = 0xFFFFFFFFu & ~(1u << kInputManagerSlot);
    EXPECT_EQ(LoadGlobalManagers("globalgamemanagers", "globalgamemanagers.assets", allSlots), core::string());
    EXPECT_TRUE(GetManagerBySlot(kTimeManagerSlot)->Is<TimeManagerStandIn>());
    EXPECT_EQ(GetManagerBySlot(kInputManagerSlot), nullptr) << "its mask bit is clear";
    EXPECT_EQ(GetManagerBySlot(kAudioManagerSlot), nullptr) << "its class is not registered";
    EXPECT_EQ(m_Files.loadedList, (std::vector<int32_t>{70, 71}));
    EXPECT_EQ(m_Files.completed, std::vector<std::string>{"globalgamemanagers.assets"});
}

TEST_F(ManagerContextTest, LoadGlobalManagersFailureTexts)
{
    PutNoGraphicsManagers();
    EXPECT_EQ(LoadGlobalManagers("globalgamemanagers", "globalgamemanagers.assets", 0xFFFFFFFFu),
              core::string("PreloadData is missing. It should always be there."));

    m_Files.Put("globalgamemanagers.assets", 1, TypeOf<TimeManagerStandIn>());
    EXPECT_EQ(LoadGlobalManagers("globalgamemanagers", "globalgamemanagers.assets", 0xFFFFFFFFu),
              core::string("PreloadData is missing. It should always be there."))
        << "object 1 of another class counts as missing";

    DestroyEverything();
    m_Files.ids.clear();
    m_Files.Put("globalgamemanagers.assets", 1, TypeOf<PreloadData>());
    m_Files.completeResult = 1;
    EXPECT_EQ(LoadGlobalManagers("globalgamemanagers", "globalgamemanagers.assets", 0xFFFFFFFFu),
              core::string("PlayerInitEngineGraphics: Loading game manager assets failed"));
}
} // namespace
