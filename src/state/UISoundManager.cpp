/*
 * Plays the castle's effects and runs its music as a sequence: the main track, two bird songs,
 * then the slow track. MenuMusicPlay starts RotateMusic, which goes on through its own waits, and
 * MenuMusicPause ends it. Once the slow track has had its turn, isSlowMusicPlaying makes
 * MenuMusicPlay resume that track instead of starting over.
 */
#include "state/UISoundManager.h"

#include "platform/engine/AudioSource.h"

namespace brisk {
namespace {

constexpr std::string_view mainTrack = "menuMusic";
constexpr std::string_view slowTrack = "menuMusicExtra";

}  // namespace

void UISoundManager::RewardSound() {
    PlayEffect("reward");
    StartRoutine(PlayLater(0.2, "rewardContinue"));
}

void UISoundManager::QuestCollect() { StartRoutine(PlayLater(0.3, "questCollect")); }

Routine UISoundManager::PlayLater(double seconds, std::string_view source) {
    co_await Seconds(seconds);
    PlayEffect(source);
}

void UISoundManager::MergeSound() {
    constexpr std::string_view merges[] = {"merge1", "merge2", "merge3"};
    PlayEffect(merges[mergeNumber]);
    mergeNumber = (mergeNumber + 1) % std::ssize(merges);
}

void UISoundManager::CreatureAppearLoop() {
    // The loop can be stopped while sound is off, but not started.
    if (AudioSource& loop = Source("creatureAppearLoop"); loop.IsPlaying()) {
        loop.Stop();
    } else if (IsSoundOn()) {
        loop.Play();
    }
}

void UISoundManager::MenuMusicPlay() {
    if (!IsMusicSet()) return;
    // A fade left running would still stop the tracks at its end.
    CancelFade();
    if (!IsMusicOn()) {
        Source(mainTrack).Stop();
        Source(slowTrack).Stop();
    } else if (isSlowMusicPlaying) {
        Source(slowTrack).Resume();
    } else {
        Source(slowTrack).Stop();
        // Must come before the rotation starts, since RotateMusic takes a silent main track for a
        // finished one.
        Source(mainTrack).Play();
        restartMenuMusic.Stop();
        restartMenuMusic = StartRoutine(RotateMusic());
    }
}

void UISoundManager::MenuMusicPause() {
    restartMenuMusic.Stop();
    if (!IsMusicOn()) return;
    for (const std::string_view track : {mainTrack, slowTrack}) {
        if (Source(track).IsPlaying()) Source(track).Pause();
    }
}

void UISoundManager::MenuMusicStop() { FadeOutAndStop({mainTrack, slowTrack}); }

Routine UISoundManager::RotateMusic() {
    while (Source(mainTrack).IsPlaying()) co_await NextFrame();
    // Counted from the end of the main track, the three turns come after about 5.3, 10.6 and 18.9
    // seconds.
    co_await Seconds(5.3);
    PlayBetweenTracks("birdSong");
    co_await Seconds(5.3);
    PlayBetweenTracks("birdSong2");
    co_await Seconds(8.3);
    PlayBetweenTracks(slowTrack);
}

void UISoundManager::PlayBetweenTracks(std::string_view source) {
    // Asked again at each turn, as the music may have been switched off or restarted during the
    // wait.
    if (Source(mainTrack).IsPlaying() || !IsMusicOn()) return;
    if (source == slowTrack) isSlowMusicPlaying = true;
    Source(source).Play();
}

}  // namespace brisk
