#include <gtest/gtest.h>
#include <string>
#include "Game/Dev/FieldPositionPreview.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

TEST(FieldPositionPreviewTest, AMissingMarkerIsASetUpFaultAndNoMarkersIsNothing)
{
    Game::FieldPositionPreview* preview = ScriptNew<Game::FieldPositionPreview>();
    EXPECT_EQ("nothing raised", ScriptApiTestSupport::RaisedBy([preview] { preview->Start(); })) << "no marker array";
    preview->markers = ScriptNewArray<NuvexEngine::GameObject*>(0);
    EXPECT_EQ("nothing raised", ScriptApiTestSupport::RaisedBy([preview] { preview->Start(); }));
    preview->markers = ScriptNewArray<NuvexEngine::GameObject*>(2);
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([preview] { preview->Start(); }).find("NullReferenceException"));
}
