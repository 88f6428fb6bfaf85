#include <gtest/gtest.h>
#include <deque>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/OutfitTables.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::Utf8;
using Game::BodyShapeRow;
using Game::BodyShapeTable;
using Game::PlayerOutfitRow;
using Game::PlayerOutfitTable;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

// An outfit row of 40 columns: id, key, the two texts, the modes 0, 1, 2, 1
// and part id id * 100 + column in columns 8 to 39.
std::string OutfitLine(int32_t id, int32_t key)
{
    std::string line = std::to_string(id) + "\t" + std::to_string(key) + "\tfirst" + std::to_string(id) + "\tmotion" + std::to_string(id) + "\t0\t1\t2\t1";
    for (int32_t column = 8; column < PlayerOutfitRow::kColumnCount; ++column)
        line += "\t" + std::to_string(id * 100 + column);
    return line + "\n";
}

// A body-shape row: key, kit slot, text, the count, then per bone its name
// and position (i, i, i), rotation (0, 90 * i, 0), scale (1 + i, 1, 1).
std::string BodyShapeLine(int32_t key, const std::vector<std::string>& bones)
{
    std::string line = std::to_string(key) + "\t2\tshape\t" + std::to_string(bones.size());
    for (size_t i = 0; i < bones.size(); ++i)
    {
        const std::string n = std::to_string(i + 1);
        line += "\t" + bones[i] + "\t" + n + "\t" + n + "\t" + n + "\t0\t" + std::to_string(90 * (i + 1)) + "\t0\t" + std::to_string(2 + i) + "\t1\t1";
    }
    return line + "\n";
}

// Stand-in bones: a transform wrapper whose native pointer is its bone.
struct OutfitBone
{
    std::string name;
    std::vector<ScriptingObjectPtr> children;
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation{0.0f, 0.0f, 0.0f, 1.0f};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    int writes = 0;
};
std::deque<OutfitBone>& OutfitBones()
{
    static std::deque<OutfitBone> s_Bones;
    return s_Bones;
}
// Keeps the wrappers reachable for the collector.
ScriptingListOf<ScriptingObject*>* g_OutfitBoneWrappers = nullptr;

OutfitBone& OutfitBoneOf(ScriptingObjectPtr self)
{
    return *static_cast<OutfitBone*>(static_cast<NuvexEngine::Object*>(self)->m_CachedPtr);
}
ScriptingStringPtr OutfitBoneName(ScriptingObjectPtr self)
{
    return ScriptingStringNew(OutfitBoneOf(self).name.c_str());
}
int32_t OutfitBoneChildCount(ScriptingObjectPtr self)
{
    return static_cast<int32_t>(OutfitBoneOf(self).children.size());
}
ScriptingObjectPtr OutfitBoneChild(ScriptingObjectPtr self, int32_t index)
{
    return OutfitBoneOf(self).children.at(static_cast<size_t>(index));
}
void OutfitBoneSetPosition(ScriptingObjectPtr self, const Vector3* value)
{
    OutfitBoneOf(self).position = *value;
    ++OutfitBoneOf(self).writes;
}
void OutfitBoneSetRotation(ScriptingObjectPtr self, const Quaternion* value)
{
    OutfitBoneOf(self).rotation = *value;
    ++OutfitBoneOf(self).writes;
}
void OutfitBoneSetScale(ScriptingObjectPtr self, const Vector3* value)
{
    OutfitBoneOf(self).scale = *value;
    ++OutfitBoneOf(self).writes;
}
// The engine's conversion stands in as the radians in x, y, z and w = 2, so
// a test sees what reached it.
void OutfitBoneFromEuler(const Vector3* radians, Quaternion* out)
{
    *out = Quaternion(radians->x, radians->y, radians->z, 2.0f);
}

class OutfitTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TearDown();
        AddInternalCall("NuvexEngine.Object::GetName(NuvexEngine.Object)", reinterpret_cast<const void*>(&OutfitBoneName));
        AddInternalCall("NuvexEngine.Transform::get_childCount()", reinterpret_cast<const void*>(&OutfitBoneChildCount));
        AddInternalCall("NuvexEngine.Transform::GetChild(System.Int32)", reinterpret_cast<const void*>(&OutfitBoneChild));
        AddInternalCall("NuvexEngine.Transform::set_localPosition_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&OutfitBoneSetPosition));
        AddInternalCall("NuvexEngine.Transform::set_localRotation_Injected(NuvexEngine.Quaternion&)", reinterpret_cast<const void*>(&OutfitBoneSetRotation));
        AddInternalCall("NuvexEngine.Transform::set_localScale_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&OutfitBoneSetScale));
        AddInternalCall("NuvexEngine.Quaternion::Internal_FromEulerRad_Injected(NuvexEngine.Vector3&,NuvexEngine.Quaternion&)",
                        reinterpret_cast<const void*>(&OutfitBoneFromEuler));
        OutfitBones().clear();
        g_OutfitBoneWrappers = ScriptListNew<ScriptingObject*>(0);
    }
    void TearDown() override
    {
        PlayerOutfitTable::get_Instance()->Unload();
        BodyShapeTable::get_Instance()->Unload();
    }
    // A bone under `parent` (none: a root); its wrapper.
    NuvexEngine::Transform* Bone(const std::string& name, NuvexEngine::Transform* parent = nullptr)
    {
        OutfitBones().push_back(OutfitBone{name, {}, {}, {}, {}, 0});
        auto* wrapper = static_cast<NuvexEngine::Transform*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Transform>()));
        wrapper->m_CachedPtr = &OutfitBones().back();
        ScriptListAdd(g_OutfitBoneWrappers, static_cast<ScriptingObject*>(wrapper));
        if (parent != nullptr)
            OutfitBoneOf(parent).children.push_back(wrapper);
        return wrapper;
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(OutfitTablesTest, ANewOutfitRowHoldsItsDefaultsAndEveryFileRowOverwritesThem)
{
    PlayerOutfitRow* fresh = ScriptNew<PlayerOutfitRow>();
    EXPECT_EQ(0, fresh->m_Id);
    EXPECT_EQ(0, fresh->m_BodyShapeKey);
    EXPECT_EQ(nullptr, fresh->m_FirstText);
    EXPECT_TRUE(fresh->HasNoMotionText());
    EXPECT_EQ((std::vector<int32_t>{3, 3, 3, 2}), (std::vector<int32_t>{fresh->m_Mode10And11, fresh->m_Mode3, fresh->m_Mode100, fresh->m_Mode300}));
    const std::vector<std::pair<Game::OutfitPartSet*, int32_t>> sets = {
        {fresh->m_BaseParts, 8}, {fresh->m_Parts100, 10}, {fresh->m_Parts200, 2}, {fresh->m_Parts300, 8}, {fresh->m_Parts400, 4}};
    for (const auto& [set, count] : sets)
    {
        ASSERT_EQ(count, set->get_Count());
        for (int32_t i = 0; i < count; ++i)
            EXPECT_EQ(0, set->Get(i));
    }

    m_Assets.Set("PlayerOutfitTable", OutfitLine(11, 4) + OutfitLine(12, 0));
    ASSERT_TRUE(PlayerOutfitTable::get_Instance()->Load());
    PlayerOutfitRow* row = PlayerOutfitTable::GetRow(11);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(4, row->m_BodyShapeKey);
    EXPECT_EQ("first11", Utf8(row->m_FirstText));
    EXPECT_EQ("motion11", Utf8(row->m_MotionText));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 1}), (std::vector<int32_t>{row->m_Mode10And11, row->m_Mode3, row->m_Mode100, row->m_Mode300}));
    // Columns 8 to 39 in order across the five sets.
    int32_t column = 8;
    for (Game::OutfitPartSet* set : {static_cast<Game::OutfitPartSet*>(row->m_BaseParts), static_cast<Game::OutfitPartSet*>(row->m_Parts100),
                                     static_cast<Game::OutfitPartSet*>(row->m_Parts200), static_cast<Game::OutfitPartSet*>(row->m_Parts300),
                                     static_cast<Game::OutfitPartSet*>(row->m_Parts400)})
        for (int32_t i = 0; i < set->get_Count(); ++i, ++column)
            EXPECT_EQ(1100 + column, set->Get(i)) << "column " << column;
    EXPECT_EQ(40, column);
    EXPECT_EQ(2, PlayerOutfitTable::get_Rows()->get_Count());
    EXPECT_EQ("PlayerOutfitTable (2 rows)", Utf8(PlayerOutfitTable::get_Instance()->Describe()));
}

TEST_F(OutfitTablesTest, AMissingPlayerIsLoggedWithTheTableAndTheId)
{
    m_Assets.Set("PlayerOutfitTable", OutfitLine(11, 4));
    ASSERT_TRUE(PlayerOutfitTable::get_Instance()->Load());
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, PlayerOutfitTable::GetRow(13));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"PlayerOutfitTable (1 rows)", "13"}), log.Entries()[0].args);
}

TEST_F(OutfitTablesTest, CopyFromTakesTheIdOnlyWithTheFlagClearAndNeverTheFirstText)
{
    m_Assets.Set("PlayerOutfitTable", OutfitLine(11, 4));
    ASSERT_TRUE(PlayerOutfitTable::get_Instance()->Load());
    PlayerOutfitRow* source = PlayerOutfitTable::GetRow(11);
    for (bool keepId : {true, false})
    {
        PlayerOutfitRow* copy = ScriptNew<PlayerOutfitRow>();
        copy->m_Id = 77;
        copy->m_FirstText = ScriptingStringNew("mine");
        copy->CopyFrom(source, keepId);
        EXPECT_EQ(keepId ? 77 : 11, copy->m_Id) << keepId;
        EXPECT_EQ("mine", Utf8(copy->m_FirstText)) << "column 2 is not copied";
        EXPECT_EQ(4, copy->m_BodyShapeKey);
        EXPECT_EQ("motion11", Utf8(copy->m_MotionText));
        EXPECT_EQ(2, copy->m_Mode100);
        EXPECT_EQ(1108, copy->m_BaseParts->Get(0));
        EXPECT_EQ(1139, copy->m_Parts400->Get(3));
        EXPECT_NE(source->m_Parts100, copy->m_Parts100) << "the copy keeps its own sets";
        EXPECT_EQ(1116, copy->m_Parts100->Get(0));
    }
}

TEST_F(OutfitTablesTest, BadOutfitRowsStopTheLoadKeepingTheRowsBefore)
{
    struct Case
    {
        std::string second;
        const char* error;
    };
    std::string shortRow = OutfitLine(12, 0);
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    std::string badNumber = OutfitLine(12, 0);
    badNumber.replace(badNumber.find("\t0\t1\t2\t1"), 8, "\tx\t1\t2\t1");
    for (const Case& c : std::vector<Case>{{shortRow, "ArgumentOutOfRangeException"}, {badNumber, "FormatException"}, {OutfitLine(11, 0), "ArgumentException"}})
    {
        PlayerOutfitTable::get_Instance()->Unload();
        m_Assets.Set("PlayerOutfitTable", OutfitLine(11, 4) + c.second + OutfitLine(13, 0));
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { PlayerOutfitTable::get_Instance()->Load(); }).find(c.error)) << c.error;
        EXPECT_EQ(1, PlayerOutfitTable::get_Rows()->get_Count()) << c.error;
    }
    m_Assets.Remove("PlayerOutfitTable");
    PlayerOutfitTable::get_Instance()->Unload();
    EXPECT_FALSE(PlayerOutfitTable::get_Instance()->Load());
}

TEST_F(OutfitTablesTest, BodyShapeRowsReadTheirAdjustmentsAndAMissingKeyIsNotLogged)
{
    m_Assets.Set("BodyShapeTable", BodyShapeLine(3, {"Spine", "Head"}) + BodyShapeLine(4, {}));
    ASSERT_TRUE(BodyShapeTable::get_Instance()->Load());
    BodyShapeRow* row = nullptr;
    ASSERT_TRUE(BodyShapeTable::TryGetRow(3, row));
    EXPECT_EQ(2, row->m_KitSlot);
    EXPECT_EQ("shape", Utf8(row->m_Text));
    ASSERT_EQ(2, row->m_Adjustments->Length());
    Game::BoneAdjust* head = (*row->m_Adjustments)[1];
    EXPECT_EQ("Head", Utf8(head->m_Name));
    EXPECT_EQ(Vector3(2.0f, 2.0f, 2.0f), head->m_Position);
    EXPECT_EQ(Vector3(0.0f, 180.0f, 0.0f), head->m_Rotation);
    EXPECT_EQ(Vector3(3.0f, 1.0f, 1.0f), head->m_Scale);
    ASSERT_TRUE(BodyShapeTable::TryGetRow(4, row));
    EXPECT_EQ(0, row->m_Adjustments->Length()) << "n = 0: four columns, no adjustment";
    EXPECT_EQ("BodyShapeTable (2 rows)", Utf8(BodyShapeTable::get_Instance()->Describe()));

    GameLogTesting::Recorder log;
    EXPECT_FALSE(BodyShapeTable::TryGetRow(5, row));
    EXPECT_EQ(nullptr, row);
    EXPECT_EQ(0u, log.Entries().size()) << "no log for a missing key";
}

// The count sizes the adjustment array; it is checked against the row's
// columns before anything is allocated, and a row that cannot hold it fails
// the load as a format error.
TEST_F(OutfitTablesTest, ABodyShapeCountTheRowCannotHoldIsAFormatErrorBeforeAnythingIsSized)
{
    const std::string good = BodyShapeLine(3, {"Spine"});
    std::string oneShort = BodyShapeLine(4, {"Spine", "Head"});
    oneShort = oneShort.substr(0, oneShort.rfind('\t')) + "\n";
    for (const std::string& bad : {std::string("4\t2\tshape\t-1\n"), std::string("4\t2\tshape\t2147483647\n"), std::string("4\t2\tshape\t1\n"), oneShort})
    {
        BodyShapeTable::get_Instance()->Unload();
        m_Assets.Set("BodyShapeTable", good + bad + BodyShapeLine(5, {}));
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { BodyShapeTable::get_Instance()->Load(); }).find("FormatException")) << bad;
        EXPECT_EQ(1, BodyShapeTable::get_Rows()->get_Count()) << "the rows before stay: " << bad;
    }
    BodyShapeTable::get_Instance()->Unload();
    m_Assets.Set("BodyShapeTable", good + "4\t2\tshape\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { BodyShapeTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"))
        << "no count column";
}

TEST_F(OutfitTablesTest, ApplyingSetsEachNamedBoneDepthFirstAndSkipsMissingBones)
{
    m_Assets.Set("BodyShapeTable", BodyShapeLine(3, {"Spine", "Tail", "Head"}) + BodyShapeLine(4, {}));
    ASSERT_TRUE(BodyShapeTable::get_Instance()->Load());
    NuvexEngine::Transform* root = Bone("Root");
    NuvexEngine::Transform* hips = Bone("Hips", root);
    NuvexEngine::Transform* spine = Bone("Spine", hips);
    NuvexEngine::Transform* head = Bone("Head", spine);
    NuvexEngine::Transform* laterSpine = Bone("Spine", root);

    EXPECT_EQ(spine, BodyShapeTable::FindBone(ScriptingStringNew("Spine"), root)) << "pre-order: the first met depth first";
    EXPECT_EQ(root, BodyShapeTable::FindBone(ScriptingStringNew("Root"), root)) << "the root itself counts";
    EXPECT_EQ(nullptr, BodyShapeTable::FindBone(ScriptingStringNew("spine"), root)) << "ordinal comparison";

    BodyShapeRow* row = nullptr;
    ASSERT_TRUE(BodyShapeTable::TryGetRow(3, row));
    row->ApplyTo(root);
    const OutfitBone& spineBone = OutfitBoneOf(spine);
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), spineBone.position);
    EXPECT_EQ(Vector3(2.0f, 1.0f, 1.0f), spineBone.scale);
    EXPECT_FLOAT_EQ(1.5707964f, spineBone.rotation.y) << "90 degrees reach the conversion as radians";
    EXPECT_EQ(2.0f, spineBone.rotation.w) << "the rotation comes from the Euler conversion";
    EXPECT_EQ(Vector3(3.0f, 3.0f, 3.0f), OutfitBoneOf(head).position) << "the third adjustment; the missing second is skipped";
    EXPECT_EQ(0, OutfitBoneOf(laterSpine).writes);
    EXPECT_EQ(0, OutfitBoneOf(hips).writes);

    // n = 0 changes nothing.
    ASSERT_TRUE(BodyShapeTable::TryGetRow(4, row));
    const int before = OutfitBoneOf(spine).writes + OutfitBoneOf(head).writes;
    row->ApplyTo(root);
    EXPECT_EQ(before, OutfitBoneOf(spine).writes + OutfitBoneOf(head).writes);
    row->ApplyTo(nullptr);
}

TEST_F(OutfitTablesTest, TheApplierUsesTheFirstKeyWithARow)
{
    m_Assets.Set("BodyShapeTable", BodyShapeLine(3, {"Spine"}) + BodyShapeLine(4, {"Head"}));
    ASSERT_TRUE(BodyShapeTable::get_Instance()->Load());
    NuvexEngine::Transform* root = Bone("Root");
    NuvexEngine::Transform* spine = Bone("Spine", root);
    NuvexEngine::Transform* head = Bone("Head", root);
    EXPECT_TRUE(Game::BodyShapeApplier::Apply(9, 4, root)) << "the person's key has no row: the fallback";
    EXPECT_EQ(0, OutfitBoneOf(spine).writes);
    EXPECT_EQ(3, OutfitBoneOf(head).writes);
    EXPECT_TRUE(Game::BodyShapeApplier::Apply(3, 4, root));
    EXPECT_EQ(3, OutfitBoneOf(spine).writes);
    EXPECT_EQ(3, OutfitBoneOf(head).writes);
    EXPECT_FALSE(Game::BodyShapeApplier::Apply(8, 9, root));
}
}  // namespace
