#include <gtest/gtest.h>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Game/Match/Stage/StageTables.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"

namespace
{
using StageTesting::Calls;

std::vector<int32_t> AudioKeys(Game::AudioChannelManager* manager)
{
    std::vector<int32_t> keys;
    for (int32_t i = 0; manager->m_Keys != nullptr && i < manager->m_Keys->m_Size; ++i)
        keys.push_back(ScriptListGet(manager->m_Keys, i));
    return keys;
}

class RecordingSoundService : public Game::IMatchSoundService
{
public:
    void PlaySound(int32_t key, bool restart, float fadeIn, float delay) override
    {
        StageTesting::Note("sound " + std::to_string(key) + (restart ? " 1 " : " 0 ") + StageTesting::Num(fadeIn) + " " + StageTesting::Num(delay));
    }
    void StopSound(int32_t key, float fadeTime) override { StageTesting::Note("stopSound " + std::to_string(key) + " " + StageTesting::Num(fadeTime)); }
    void StopAllSounds() override { StageTesting::Note("stopAllSounds"); }
};

class MatchAudioFixture : public ::testing::Test
{
protected:
    StageTesting::AudioHost m_Host;
    StageTesting::OptionsStore m_Options;
    Game::MatchAudio* m_Audio = nullptr;

    void SetUp() override
    {
        Calls().clear();
        Game::SetAudioChannelHost(&m_Host);
        Game::SetGameOptionsStore(&m_Options);
        m_Options.ints[16] = 1;
        m_Options.ints[17] = 1;
        m_Options.ints[18] = 1;
        m_Options.floats[12] = 50.0f;
        m_Options.floats[13] = 100.0f;
        m_Options.floats[14] = 80.0f;
        Game::SoundVolumeTable::Clear();
        Game::SoundVolumeTable::Add(2, 60);
        Game::SoundVolumeTable::Add(3, 90);
        Game::SoundVolumeTable::Add(4, 40);
        Game::GameSound::ClearRows();
        Game::GameSound::AddRow(2, 1, "cheer", 50, false);
        Game::GameSound::AddRow(2, 5, "bat", 100, false);
        Game::GameSound::AddRow(2, 6, "missing", 100, false);
        Game::GameSound::AddRow(3, 1, "voice1", 80, true);
        Game::GameSound::AddRow(3, 2, "voice2", 100, false);
        m_Host.AddClip("Sounds/Match/cheer");
        m_Host.AddClip("Sounds/Match/bat");
        m_Host.AddClip("MatchVoice/voice1");
        m_Host.AddClip("MatchVoice/voice2");
        m_Host.AddClip("MatchVoice/extra");
        m_Host.AddClip("MatchClips/crowd");
        m_Audio = ScriptNew<Game::MatchAudio>();
    }
    void TearDown() override
    {
        Game::SetAudioChannelHost(nullptr);
        Game::SetGameOptionsStore(nullptr);
        Game::SoundVolumeTable::Clear();
        Game::GameSound::ClearRows();
        Game::MatchAudio::ClearService();
    }
    void Init()
    {
        ASSERT_TRUE(m_Audio->Initialize());
        m_Host.names[m_Audio->m_Cues] = "cue";
        m_Host.names[m_Audio->m_Clips] = "clip";
        m_Host.names[m_Audio->m_Free] = "free";
        Calls().clear();
    }
    std::string Log()
    {
        std::string text;
        for (const std::string& call : Calls())
            text += call + "; ";
        return text;
    }
};

TEST_F(MatchAudioFixture, GroupVolumesFollowTheFlagsTheBaseVolumesAndTheVolumeOptions)
{
    Init();
    EXPECT_FLOAT_EQ(60.0f * 50.0f * 0.01f, m_Audio->m_Cues->m_GroupVolume);
    EXPECT_FLOAT_EQ(90.0f * 80.0f * 0.01f, m_Audio->m_Clips->m_GroupVolume);
    EXPECT_FLOAT_EQ(40.0f * 100.0f * 0.01f, m_Audio->m_Free->m_GroupVolume);

    // Flag 17 off: the free channel is silent after every resume too.
    m_Options.ints[17] = 0;
    m_Options.floats[12] = 10.0f;
    m_Audio->ResumeAll();
    EXPECT_EQ(0.0f, m_Audio->m_Free->m_GroupVolume);
    EXPECT_FLOAT_EQ(6.0f, m_Audio->m_Cues->m_GroupVolume) << "resume applies the options again";

    auto* fresh = ScriptNew<Game::MatchAudio>();
    fresh->Initialize();
    EXPECT_EQ(0.0f, fresh->m_Free->m_GroupVolume) << "and so does Initialize";
}

TEST_F(MatchAudioFixture, InitializeRegistersTheKeysThatHaveARowAndAClip)
{
    Init();
    EXPECT_EQ((std::vector<int32_t>{1, 5}), AudioKeys(m_Audio->m_Cues))
        << "key 6's clip does not load; keys without a row stay unregistered";
    EXPECT_EQ((std::vector<int32_t>{1, 2, 7}), AudioKeys(m_Audio->m_Clips));
    EXPECT_EQ(1, m_Audio->m_Free->m_Keys->m_Size);
    EXPECT_EQ(2, m_Audio->m_Clips->m_ClipsByName->get_Count()) << "the row clips are kept by name";

    m_Audio->PlayCue(1);
    m_Audio->PlayCue(6);
    EXPECT_EQ("play cue 1 15; ", Log()) << "the row's volume / 100 times the group volume; key 6 plays nothing";
}

TEST_F(MatchAudioFixture, WithoutAudioSourcesNothingRegistersAndNothingPlays)
{
    m_Host.canCreate = false;
    ASSERT_TRUE(m_Audio->Initialize()) << "the groups exist even without sources";
    EXPECT_TRUE(m_Audio->HasCueChannels());
    EXPECT_FALSE(m_Audio->m_Cues->IsReady());
    Calls().clear();
    m_Audio->PlayCue(1);
    m_Audio->PlayClip(1);
    m_Audio->StopClips(0.0f);
    EXPECT_EQ("", Log());
    EXPECT_FALSE(m_Audio->IsClipPlaying());
}

TEST_F(MatchAudioFixture, AVolumeOptionOfZeroSkipsPlayRequestsWithoutStoppingWhatPlays)
{
    Init();
    m_Audio->PlayClip(1);
    Calls().clear();
    m_Options.floats[14] = 0.0f;
    m_Audio->PlayClip(2);
    m_Audio->PlayClipByName(ScriptingStringNew("extra"));
    EXPECT_EQ("", Log()) << "neither stops nor plays";
    EXPECT_TRUE((m_Host.playing[{m_Audio->m_Clips, 1}]));

    m_Options.floats[12] = 0.0f;
    m_Options.floats[13] = 0.0f;
    m_Audio->PlayCue(1);
    m_Audio->PlayFreeByName(ScriptingStringNew("crowd"));
    EXPECT_EQ("", Log());
}

TEST_F(MatchAudioFixture, PlayClipStopsEveryKeyOfTheGroupFirst)
{
    Init();
    m_Audio->PlayClip(2);
    EXPECT_EQ("stop clip 1 0; stop clip 2 0; stop clip 7 0; play clip 2 72; ", Log());
}

TEST_F(MatchAudioFixture, AClipPlayedTwiceByNameLoadsOnceAndPlaysOnKeySeven)
{
    Init();
    const int loads = m_Host.loads;
    m_Audio->PlayClipByName(ScriptingStringNew("extra"));
    m_Audio->PlayClipByName(ScriptingStringNew("extra"));
    EXPECT_EQ(loads + 1, m_Host.loads);
    EXPECT_TRUE(m_Audio->IsClipPlaying());
    m_Audio->PlayClipByName(ScriptingStringNew("voice1"));
    EXPECT_EQ(loads + 1, m_Host.loads) << "a row clip is in the dictionary already";

    m_Audio->PlayClipByName(ScriptingStringNew("nowhere"));
    m_Audio->PlayClipByName(ScriptingStringNew("nowhere"));
    EXPECT_EQ(loads + 3, m_Host.loads) << "a clip that does not load is not kept";

    Calls().clear();
    m_Audio->PlayFreeByName(ScriptingStringNew("crowd"));
    EXPECT_EQ("play free 0 40; ", Log());
    EXPECT_TRUE(m_Audio->IsFreePlaying());
}

TEST_F(MatchAudioFixture, StopClipsStopsKeysOneToSevenWithTheFadeTime)
{
    Init();
    m_Audio->StopClips(0.0f);
    EXPECT_EQ("stop clip 1 0; stop clip 2 0; stop clip 7 0; ", Log()) << "every registered key of 1 to 7, at once";
    Calls().clear();
    m_Audio->StopClips(1.5f);
    EXPECT_EQ("stop clip 1 1.5; stop clip 2 1.5; stop clip 7 1.5; ", Log());
}

TEST_F(MatchAudioFixture, PauseResumeStopCueAndReleaseReachEveryGroup)
{
    Init();
    m_Audio->PauseAll();
    EXPECT_EQ("pause cue 1; pause cue 5; pause clip 1; pause clip 2; pause clip 7; pause free 0; ", Log());
    Calls().clear();
    m_Audio->StopCue(5);
    EXPECT_EQ("stop cue 5 0; ", Log());

    m_Audio->PlayClipByName(ScriptingStringNew("extra"));
    Calls().clear();
    m_Audio->m_Clips->Release();
    EXPECT_EQ("stop clip 1 0; stop clip 2 0; stop clip 7 0; unload MatchVoice/voice1; unload MatchVoice/voice2; unload MatchVoice/extra; "
              "destroy clip; unload MatchVoice/voice1; unload MatchVoice/voice2; unload MatchVoice/extra; ",
              Log())
        << "the sources' clips, then every clip loaded by name";
    EXPECT_EQ(0, m_Audio->m_Clips->m_ClipsByName->get_Count());

    m_Audio->ClearGroups();
    EXPECT_FALSE(m_Audio->HasCueChannels());
    Calls().clear();
    m_Audio->PlayCue(1);
    m_Audio->StopClips(0.0f);
    EXPECT_EQ("", Log());
}

TEST_F(MatchAudioFixture, TheServiceForwardsDoNothingWithoutAService)
{
    Game::MatchAudio::ServicePlaySound(10, true, 0.0f, 0.0f);
    Game::MatchAudio::ServiceStopSound(10, 0.5f);
    Game::MatchAudio::ServiceStopAllSounds();
    EXPECT_EQ("", Log());

    RecordingSoundService service;
    Game::MatchAudio::set_Service(&service);
    Game::MatchAudio::ServicePlaySound(10, true, 0.25f, 1.0f);
    Game::MatchAudio::ServiceStopSound(10, 0.5f);
    Game::MatchAudio::ServiceStopAllSounds();
    EXPECT_EQ("sound 10 1 0.25 1; stopSound 10 0.5; stopAllSounds; ", Log());
}

TEST(MatchAudioKeyComparers, HashIsTheKeyAndEachKeyTypeSharesOneInstance)
{
    EXPECT_EQ(Game::MatchCueKeyComparer::get_Shared(), Game::MatchCueKeyComparer::get_Shared());
    EXPECT_EQ(Game::MatchClipKeyComparer::get_Shared(), Game::MatchClipKeyComparer::get_Shared());
    EXPECT_EQ(Game::MatchFreeKeyComparer::get_Shared(), Game::MatchFreeKeyComparer::get_Shared());
    EXPECT_EQ(42, Game::MatchCueKeyComparer::get_Shared()->GetHashCode(42));
    EXPECT_EQ(7, Game::MatchClipKeyComparer::get_Shared()->GetHashCode(7));
    EXPECT_TRUE(Game::MatchFreeKeyComparer::get_Shared()->Equals(0, 0));
    EXPECT_FALSE(Game::MatchCueKeyComparer::get_Shared()->Equals(1, 2));
}
}  // namespace
