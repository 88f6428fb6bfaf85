#pragma once
// The fielding layouts, in their least form: for a stadium id and a layout
// id, the field positions of fielders 1 to 9 as a list of floats (x, y, z
// of position 1, then of position 2, ...). A value outside the list reads
// 0. The layouts arrive with the server-fed records; until then the table
// holds none and Find answers null.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FieldingLayout : public ScriptingObject
{
public:
    int32_t m_StadiumId;
    int32_t m_LayoutId;
    ScriptingListOf<float>* m_Values;

    // Value `index` of the list; 0 outside it.
    float GetValue(int32_t index);
    // The position of slot 0 to 8 (fielders 1 to 9).
    NuvexEngine::Vector3 GetPosition(int32_t slot);
};

class FieldingLayoutTable : public Singleton<FieldingLayoutTable>
{
public:
    ScriptingListOf<FieldingLayout*>* m_Layouts;

    void Construct();
    // Adds (or replaces) the layout of a stadium id and a layout id.
    FieldingLayout* Add(int32_t stadiumId, int32_t layoutId, ScriptingListOf<float>* values);
    void Clear();
    // The layout of the two ids, or null.
    static FieldingLayout* Find(int32_t stadiumId, int32_t layoutId);
};
}  // namespace Game
