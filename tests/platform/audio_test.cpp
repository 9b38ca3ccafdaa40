/*
 * Checks when sounds and videos start, hold and end by stepping an exact number of frames and
 * asking the players for their state. The fixture builds a scene with a 1-s voice, a 0.5-s shot
 * and a 1-s video, whose end event goes to a watcher on the same object. At 60 frames a second
 * these last 60, 30 and 60 frames. Most timing checks look one frame before the expected end and
 * again on it, so a shift of a single frame makes them fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/video_player.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// At 60 frames a second, 30 frames are exactly 0.5 s.

// Counts the end-reached events of a video player.
class VideoWatcher : public Behaviour {
  public:
    // Holds the player that sent each event, so a test can check the sender as well as the count.
    std::vector<VideoPlayer*> ends;
    void OnEnd(VideoPlayer& player) { ends.push_back(&player); }
};

class AudioTest : public RuntimeTest {
  protected:
    void SetUp() override {
        BuildList builds;
        builds.AddResource("Audio/Shot", AudioClip{"Shot", 0.5f});
        builds.AddResource("Audio/Voice", AudioClip{"Voice", 1});
        builds.AddResource("Video/Battle", VideoClip{"Battle", 1});
        // The lambda runs when the scene is built, and by then the clips added above can be found
        // by path.
        builds.AddScene("test", [this] {
            object = GameObject::Create("speaker");
            source = object->Add<AudioSource>();
            source->clip = Resources::Find<AudioClip>("Audio/Voice");
            other = GameObject::Create("radio")->Add<AudioSource>();
            other->clip = Resources::Find<AudioClip>("Audio/Shot");
            screen = GameObject::Create("screen");
            video = screen->Add<VideoPlayer>();
            video->clip = Resources::Find<VideoClip>("Video/Battle");
            watcher = screen->Add<VideoWatcher>();
            video->endReached.Add(watcher, &VideoWatcher::OnEnd);
        });
        StartBuilds(std::move(builds));
        // Looked up after the start, since the clips reach Resources through the build list handed
        // over above.
        shot = Resources::Find<AudioClip>("Audio/Shot");
    }

    GameObject* object = nullptr;
    AudioSource* source = nullptr;  // the 1-s voice
    AudioSource* other = nullptr;   // the 0.5-s shot
    GameObject* screen = nullptr;
    VideoPlayer* video = nullptr;  // the 1-s battle clip
    VideoWatcher* watcher = nullptr;
    const AudioClip* shot = nullptr;
};

TEST_F(AudioTest, ClipsAreResourcesOfTheirOwnType) {
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name, "Voice");
    EXPECT_EQ(source->clip->length, 1.f);
    EXPECT_EQ(Resources::Find<AudioClip>("Video/Battle"), nullptr) << "a video clip is not a sound clip";
    EXPECT_EQ(Resources::Find<AudioClip>("Audio/Missing"), nullptr);
}

TEST_F(AudioTest, SourceStopsAfterItsClipsLengthUnlessItLoops) {
    // The Stop at the end of the body leaves the source silent, so the looping pass starts from
    // the same state as the first.
    for (bool loop : {false, true}) {
        source->loop = loop;
        source->Play();
        EXPECT_TRUE(source->IsPlaying()) << "loop " << loop;
        StepFrames(59);
        EXPECT_TRUE(source->IsPlaying()) << "loop " << loop;
        StepFrames(1);
        EXPECT_EQ(source->IsPlaying(), loop) << "1 s of a 1-s clip";
        // Five more seconds: a looping voice goes round five times, and one that has ended must
        // not start again.
        StepFrames(300);
        EXPECT_EQ(source->IsPlaying(), loop);
        source->Stop();
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, PlayStartsTheClipOver) {
    source->Play();
    StepFrames(45);
    source->Play();
    // This is frame 104 since the first Play, well past the clip's 60, so it sounds only because
    // the second Play began it anew.
    StepFrames(59);
    EXPECT_TRUE(source->IsPlaying()) << "1 s from the second Play";
    StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, DelayedPlayStartsLater) {
    source->PlayDelayed(0.5f);
    StepFrames(29);
    EXPECT_FALSE(source->IsPlaying()) << "not playing during the delay";
    StepFrames(1);
    EXPECT_TRUE(source->IsPlaying());
    // The 30 frames of delay do not use up the clip: it ends at frame 90, not 60.
    StepFrames(59);
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(1);
    EXPECT_FALSE(source->IsPlaying()) << "delay + length";
}

TEST_F(AudioTest, PauseHoldsTheClipAndUnpauseGoesOn) {
    source->Play();
    StepFrames(30);
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    // A source paused by itself does not count as playing, unlike one held by the global pause.
    EXPECT_FALSE(source->IsPlaying());
    StepFrames(120);
    source->Unpause();
    EXPECT_TRUE(source->IsPlaying());
    // 30 frames were played before the pause and 30 remain. The 120 frames in between count for
    // nothing.
    StepFrames(29);
    EXPECT_TRUE(source->IsPlaying()) << "0.5 s was left at the pause";
    StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, GlobalPauseHoldsEverySourceAndKeepsThemPlaying) {
    source->Play();
    other->Play();
    StepFrames(15);
    Audio::SetPaused(true);
    EXPECT_TRUE(Audio::IsPaused());
    StepFrames(600);
    EXPECT_TRUE(source->IsPlaying()) << "paused sounds are still under way";
    EXPECT_TRUE(other->IsPlaying());
    Audio::SetPaused(false);
    EXPECT_FALSE(Audio::IsPaused());
    // 15 + 14 makes 29 of the shot's 30 frames. The next one ends it, while the voice has used
    // just 30 of its 60.
    StepFrames(14);
    EXPECT_TRUE(other->IsPlaying());
    StepFrames(1);
    EXPECT_FALSE(other->IsPlaying()) << "its 0.5 s, less the 15 frames before the pause";
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TimeScaleZeroHoldsSources) {
    other->Play();
    Time::SetScale(0);
    StepFrames(120);
    EXPECT_TRUE(other->IsPlaying());
    Time::SetScale(1);
    // The whole 30 frames are still needed, because the 120 at scale zero moved the clip on by
    // nothing.
    StepFrames(30);
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
    source->PlayOnce(shot, 0.5f);
    // Counted from the first shot, the shots run over frames 0 to 30 and 15 to 45, and the voice
    // from 15 to 75. The checks below fall on frames 15, 30 and 45.
    StepFrames(15);
    source->PlayOnce(shot);
    source->Play();  // the voice beside them
    std::vector<AudioSource::OneShot> shots = source->OneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].volumeScale, 0.5f);
    EXPECT_EQ(shots[1].volumeScale, 1.f);
    EXPECT_EQ(shots[1].clip, shot);

    StepFrames(15);
    EXPECT_EQ(source->OneShots().size(), 1u) << "the first ended after its 0.5 s";
    StepFrames(15);
    EXPECT_TRUE(source->OneShots().empty());
    EXPECT_TRUE(source->IsPlaying()) << "the voice goes on";
}

TEST_F(AudioTest, AOneShotAloneCountsAsPlayingAndStopEndsIt) {
    other->PlayOnce(shot);
    EXPECT_TRUE(other->IsPlaying());
    other->Stop();
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_TRUE(other->OneShots().empty());
    // A null clip is accepted and starts nothing.
    other->PlayOnce(nullptr);
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioTest, SourcesPlayOnlyWhileActiveAndEnabled) {
    source->SetEnabled(false);
    // Neither call is kept for later: they find the source disabled and are dropped.
    source->Play();
    source->PlayOnce(shot);
    EXPECT_FALSE(source->IsPlaying());

    // Set while the source is still disabled, so that switching it on is what starts the clip.
    source->playOnActivate = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "switched on, it plays its clip";

    source->PlayOnce(shot);
    // Deactivating the object ends the clip and its one-shots together.
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->OneShots().empty());
}

TEST_F(AudioTest, MasterVolumeIsClampedToZeroToOne) {
    EXPECT_EQ(Audio::Volume(), 1.f);
    struct Case {
        float set;
        float read;
    };
    // Values inside the range come back unchanged, while 1.5 reads as 1 and -1 as 0.
    for (Case c : {Case{0, 0}, Case{0.4f, 0.4f}, Case{1.5f, 1}, Case{-1, 0}}) {
        Audio::SetVolume(c.set);
        EXPECT_EQ(Audio::Volume(), c.read) << c.set;
    }
}

TEST_F(AudioTest, VideoReachesItsEndOnceAndStops) {
    video->Play();
    EXPECT_TRUE(video->IsPlaying());
    StepFrames(59);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_TRUE(watcher->ends.empty());
    StepFrames(1);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(watcher->ends, (std::vector<VideoPlayer*>{video}));
    // Two more clip lengths pass, enough to show a second event if the video had gone on.
    StepFrames(120);
    EXPECT_EQ(watcher->ends.size(), 1u);
}

TEST_F(AudioTest, LoopingVideoReachesItsEndEveryPassAndPlaysOn) {
    video->loop = true;
    video->Play();
    // 150 frames are two and a half passes, so the ends fall on frames 60 and 120. The next would
    // come at 180, within the 60 frames stepped after the Stop.
    StepFrames(150);
    EXPECT_EQ(watcher->ends.size(), 2u);
    EXPECT_TRUE(video->IsPlaying());
    video->Stop();
    StepFrames(60);
    EXPECT_EQ(watcher->ends.size(), 2u) << "a stopped video reaches no end";
    EXPECT_FALSE(video->IsPlaying());
}

TEST_F(AudioTest, VideoPlaysWhileEnabledAndRestarts) {
    video->playOnActivate = true;
    // The video has been enabled since the scene started, before playOnActivate was set, so it is
    // switched off first to make the next line a real change.
    video->SetEnabled(false);
    video->SetEnabled(true);
    EXPECT_TRUE(video->IsPlaying()) << "enabling it plays the clip";
    StepFrames(45);
    video->Play();
    // 45 + 59 frames lie past the first pass's end at 60. The restart puts the end at frame 105.
    StepFrames(59);
    EXPECT_TRUE(watcher->ends.empty()) << "the restart moved the end";
    StepFrames(1);
    EXPECT_EQ(watcher->ends.size(), 1u);

    video->Play();
    // Disabling ends the pass for good: twice the clip's length goes by below and no further end
    // is reported.
    video->SetEnabled(false);
    EXPECT_FALSE(video->IsPlaying());
    StepFrames(120);
    EXPECT_EQ(watcher->ends.size(), 1u);
}

}  // namespace
}  // namespace engine
