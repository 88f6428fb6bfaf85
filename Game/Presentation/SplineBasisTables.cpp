#include "Game/Presentation/SplineBasisTables.h"
#include <cstring>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Floats of each block, in file order.
constexpr int32_t kSplineBasisBlockFloats[] = {257, 257, 257, 257, 16, 25, 36, 49, 64, 81, 100};
constexpr int32_t kSplineBasisBlockCount = 11;

float SplineBasisReadFloat(const uint8_t* p)
{
    const uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
                          (static_cast<uint32_t>(p[3]) << 24);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}
}  // namespace

namespace Game
{
bool SplineBasisTables::Init()
{
    ScriptingArrayOf<float>** blocks[kSplineBasisBlockCount] = {&m_Basis0,  &m_Basis1,  &m_Basis2,  &m_Basis3,  &m_Matrix4, &m_Matrix5,
                                                              &m_Matrix6, &m_Matrix7, &m_Matrix8, &m_Matrix9, &m_Matrix10};
    for (int32_t i = 0; i < kSplineBasisBlockCount; ++i)
        *blocks[i] = ScriptNewArray<float>(kSplineBasisBlockFloats[i]);
    Load();
    return true;
}

bool SplineBasisTables::Load()
{
    ScriptingArrayOf<uint8_t>* bytes = AssetLoader::LoadTextAssetBytes(AssetLoader::kTableTextKind, ScriptingStringNew(""), ScriptingStringNew(kAssetName));
    if (bytes == nullptr)
    {
        GameLog::Error(ScriptingStringNew("SplineBasisTables: the spline basis asset is missing"));
        return true;
    }
    if (!LoadBytes(bytes->Begin(), bytes->Length()))
        GameLog::Error(ScriptingStringNew("SplineBasisTables: the spline basis asset is too short"));
    return true;
}

bool SplineBasisTables::LoadBytes(const uint8_t* bytes, int32_t length)
{
    ScriptingArrayOf<float>* blocks[kSplineBasisBlockCount] = {m_Basis0,  m_Basis1,  m_Basis2,  m_Basis3,  m_Matrix4, m_Matrix5,
                                                             m_Matrix6, m_Matrix7, m_Matrix8, m_Matrix9, m_Matrix10};
    int32_t offset = 0;
    for (int32_t i = 0; i < kSplineBasisBlockCount; ++i)
    {
        const int32_t count = kSplineBasisBlockFloats[i];
        if (length - offset < count * 4)
            return false;
        ScriptingArrayOf<float>* block = ScriptNotNull(blocks[i]);
        for (int32_t k = 0; k < count; ++k)
            block->Begin()[k] = SplineBasisReadFloat(bytes + offset + k * 4);
        offset += count * 4;
    }
    return true;
}

ScriptingArrayOf<float>* SplineBasisTables::GetBasis(int32_t i)
{
    switch (i)
    {
        case 0: return m_Basis0;
        case 1: return m_Basis1;
        case 2: return m_Basis2;
        case 3: return m_Basis3;
        default: return nullptr;
    }
}

ScriptingArrayOf<float>* SplineBasisTables::GetMatrix(int32_t n)
{
    switch (n)
    {
        case 4: return m_Matrix4;
        case 5: return m_Matrix5;
        case 6: return m_Matrix6;
        case 7: return m_Matrix7;
        case 8: return m_Matrix8;
        case 9: return m_Matrix9;
        case 10: return m_Matrix10;
        default: return nullptr;
    }
}

void SplineBasisTables::Release()
{
    m_Basis0 = m_Basis1 = m_Basis2 = m_Basis3 = nullptr;
    m_Matrix4 = m_Matrix5 = m_Matrix6 = m_Matrix7 = m_Matrix8 = m_Matrix9 = m_Matrix10 = nullptr;
}

}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SplineBasisTables, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SplineBasisTables");
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Basis0, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Basis1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Basis2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Basis3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix5, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix6, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix7, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix8, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix9, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SplineBasisTables, m_Matrix10, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SplineBasisTables, Init);
NUVEX_SCRIPT_METHOD(Game::SplineBasisTables, Load);
NUVEX_SCRIPT_METHOD(Game::SplineBasisTables, GetBasis);
NUVEX_SCRIPT_METHOD(Game::SplineBasisTables, GetMatrix);
NUVEX_SCRIPT_METHOD(Game::SplineBasisTables, Release);
