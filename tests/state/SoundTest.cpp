/*
 * Plays the castle's and the level's sounds into a recording audio service and checks which clips
 * start, in what order and how loud. The fixture lists the mix's clips in an index, launches the
 * engine and puts a sound component on each of two objects. A test calls these, changes the
 * preferences they heed, lets time pass with Wait and reads the record. Reading empties it, so a
 * check covers what was played since the last one.
 */
#include <utility>

#include "platform/services/Json.h"
#include "state/EngineRun.h"
#include "state/SoundManager.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

using namespace testing;

/// The game's own mix, with every clip ten seconds long.
struct Sound : fixtures::EngineRun {
    Sound() {
        assets.files["sound/mix.json"] = fixtures::BytesOf(BRISKLOWE_SOURCE_DIR "/assets/sound/mix.json");
        for (const auto& [group, sources] : Json::Load(assets, "sound/mix.json").Members()) {
            for (const auto& source : sources.Members())
                assets.files["sound/index.txt"] += group + "/" + source.first + " 10\n";
        }
        Launch();
        castle = &engine->Create("Castle").Add<UISoundManager>();
        level = &engine->Create("Level").Add<SoundManager>();
        Wait(0.01);
    }
    ~Sound() override { EXPECT_THAT(log.errors, IsEmpty()); }

    std::vector<std::string> Heard() { return std::exchange(audio.played, {}); }

    UISoundManager* castle;
    SoundManager* level;
};

TEST_F(Sound, EffectsFollowThePreferenceAndTheirOwnRules) {
    for (int merge = 0; merge < 4; ++merge) castle->MergeSound();
    EXPECT_THAT(Heard(), ElementsAre("castle/merge1", "castle/merge2", "castle/merge3", "castle/merge1"));

    // The calls fall at 0, 0.15 and 0.3 seconds and two of the three are heard, so calls this
    // close together are thinned out.
    for (int call = 0; call < 3; ++call, Wait(0.15)) castle->ManaCollected();
    EXPECT_THAT(Heard(), SizeIs(2));

    castle->CreatureAppearLoop();
    // The loop that already runs is silenced too: its one entry comes from the first call, and its
    // loudness ends at 0.
    local->preferences.SetInt("Sound", 0);
    castle->CreatureAppearLoop();
    castle->RewardSound();
    level->LevelWinLoop();
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("castle/creatureAppearLoop"));
    EXPECT_EQ(audio.loudness["castle/creatureAppearLoop"], 0);
}

TEST_F(Sound, CloseMatchesClimbAndAPauseStartsOver) {
    // A pause follows its match. Four matches a second apart give 0, 1, 2, 3, the fifth stays at
    // 3, and the one after three seconds is back at 0.
    for (const double pause : {1, 1, 1, 1, 3, 0}) {
        level->MatchingPlaySound();
        Wait(pause);
    }
    std::string steps;
    for (const std::string& clip : Heard()) steps += clip.back();
    EXPECT_EQ(steps, "012330");
}

TEST_F(Sound, TheCastleGoesFromItsMainTrackThroughBirdSongToTheSlowTrack) {
    castle->MenuMusicPlay();
    Wait(28.8);
    EXPECT_THAT(Heard(), ElementsAre("castle/menuMusic", "castle/birdSong", "castle/birdSong2"));
    Wait(0.3);
    castle->MenuMusicStop();
    Wait(2);
    castle->MenuMusicPlay();
    EXPECT_THAT(Heard(), ElementsAre("castle/menuMusicExtra", "castle/menuMusicExtra"));
}

TEST_F(Sound, MusicSwitchedOffEndsTheRotation) {
    castle->MenuMusicPlay();
    local->preferences.SetInt("Music", 0);
    castle->MenuMusicStop();
    Wait(40);
    EXPECT_THAT(Heard(), ElementsAre("castle/menuMusic"));
}

TEST_F(Sound, WithoutAMusicKeyTheMusicIsNeitherStartedNorStopped) {
    castle->MenuMusicPlay();
    local->preferences.DeleteKey("Music");
    castle->MenuMusicPlay();
    level->GameplayMusicPlay();
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("castle/menuMusic"));
    EXPECT_GT(audio.loudness["castle/menuMusic"], 0);
}

TEST_F(Sound, AnInterruptedFadeCostsTheMusicNoVolume) {
    // A reference, so that later reads give the loudness of that moment, while full keeps a copy
    // of the starting value.
    const float& loudness = audio.loudness["castle/menuMusic"];
    castle->MenuMusicPlay();
    const float full = loudness;
    // Half a second brings the fade halfway. The second round also switches the object off in
    // mid-fade and on again, and both rounds must return to exactly the full volume.
    for (const bool leftForALevel : {false, true}) {
        castle->MenuMusicStop();
        Wait(0.5);
        EXPECT_NEAR(loudness, full / 2, 0.02);
        castle->object().SetActive(!leftForALevel);
        castle->object().Show();
        castle->MenuMusicPlay();
        Wait(2);
        EXPECT_EQ(loudness, full);
    }
}

TEST_F(Sound, TheBackgroundHearsNothingAndLetsGoOfWhatWouldComeLate) {
    castle->MenuMusicPlay();
    Heard();
    for (const bool minimised : {false, true}) {
        minimised ? engine->SetPaused(true) : engine->SetFocused(false);
        EXPECT_TRUE(audio.isSuspended);
        castle->RewardSound();
        castle->DoorOpen();
        level->MatchingPlaySound();
        // Long enough for the main track to end and the bird songs to follow, had its time not stood still.
        Wait(30);
        EXPECT_THAT(Heard(), IsEmpty());
        minimised ? engine->SetPaused(false) : engine->SetFocused(true);
        EXPECT_FALSE(audio.isSuspended);
    }
    // One doorOpen shows that the calls made in the background were dropped, not held back. The
    // main track still has its ten seconds to run, so 15.5 seconds reach the first bird song but
    // not the second.
    castle->DoorOpen();
    Wait(15.5);
    EXPECT_THAT(Heard(), ElementsAre("castle/doorOpen", "castle/birdSong"));
}

TEST_F(Sound, TheLevelsMusicDucksForALossAndComesBack) {
    level->GameplayMusicPlay();
    level->GameplayMusicFadeOut();
    Wait(1);
    EXPECT_FLOAT_EQ(audio.loudness["level/gameplayMusic"], 0.05f);
    level->GameplayMusicFadeIn();
    Wait(1);
    EXPECT_FLOAT_EQ(audio.loudness["level/gameplayMusic"], 0.2f);
}

}  // namespace
}  // namespace brisk
