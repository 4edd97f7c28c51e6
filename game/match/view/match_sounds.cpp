/*
 * Loads the match's sounds into the engine's own fields and plays the background ones on the
 * channels of MatchAudio(). SetUpSounds walks a table of fields and paths and has to run before
 * DoSoundCrowd, which plays from those fields. UpdateVolumes sets the levels from OpVolumeFX,
 * called by a view's set-up or through the shell hook, and shares with DoSoundCrowd the rule that
 * fixture types from 6 up have no crowd. The view at the end joins these for a run without a
 * window.
 */
#include "game/match/view/match_sounds.h"

#include "app/program_constants.h"
#include "app/random.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/rules/weather.h"
#include "game/match/view/weather_view.h"
#include "game/shell/loaders.h"
#include "game/shell/shell_hooks.h"

#include <array>

namespace {

struct TSoundFile {
    // A pointer to member, not to a sound: the one constant table serves whichever engine
    // SetUpSounds is given.
    SoundPtr TMatchEngine::*field;
    const char* path;
    int flags; // 1: loops
};

// In the order the engine's set-up loads them.
const TSoundFile kSoundFiles[] = {
    {&TMatchEngine::soundWhistle, "Media/Sounds/Match/Whistle.ogg", 0},
    {&TMatchEngine::soundFinalWhistle, "Media/Sounds/Match/FinalWhistle.ogg", 0},
    {&TMatchEngine::soundSkill, "Media/Sounds/Match/Skill.ogg", 0},
    {&TMatchEngine::soundGoal, "Media/Sounds/Match/Goal.ogg", 0},
    {&TMatchEngine::soundOoh, "Media/Sounds/Match/Ooh.ogg", 0},
    {&TMatchEngine::soundBooShort, "Media/Sounds/Match/BoosShort.ogg", 0},
    {&TMatchEngine::soundBoo, "Media/Sounds/Match/Boos.ogg", 0},
    {&TMatchEngine::soundSlide, "Media/Sounds/Match/Sweep.ogg", 0},
    {&TMatchEngine::soundPost, "Media/Sounds/Match/Post.ogg", 0},
    {&TMatchEngine::soundKick, "Media/Sounds/Match/Kick.ogg", 0},
    {&TMatchEngine::soundBounce, "Media/Sounds/Match/Bounce.ogg", 0},
    {&TMatchEngine::soundOof, "Media/Sounds/Match/Oof.ogg", 0},
    {&TMatchEngine::soundGroan, "Media/Sounds/Match/Groan.ogg", 0},
    {&TMatchEngine::soundCheer, "Media/Sounds/Match/Cheer.ogg", 0},
    {&TMatchEngine::soundCrowd1, "Media/Sounds/Match/Crowdloop1.ogg", 1},
    {&TMatchEngine::soundCrowd2, "Media/Sounds/Match/Crowdloop2.ogg", 1},
    {&TMatchEngine::soundChant1, "Media/Sounds/Match/Chant1.ogg", 0},
    {&TMatchEngine::soundChant2, "Media/Sounds/Match/Chant2.ogg", 0},
    {&TMatchEngine::soundChant3, "Media/Sounds/Match/Chant3.ogg", 0},
    {&TMatchEngine::soundChant4, "Media/Sounds/Match/Chant4.ogg", 0},
    {&TMatchEngine::soundChant5, "Media/Sounds/Match/Chant5.ogg", 0},
    {&TMatchEngine::soundChant6, "Media/Sounds/Match/Chant6.ogg", 0},
    {&TMatchEngine::soundCalling1, "Media/Sounds/Match/Calling1.ogg", 0},
    {&TMatchEngine::soundCalling2, "Media/Sounds/Match/Calling2.ogg", 0},
    {&TMatchEngine::soundCalling3, "Media/Sounds/Match/Calling3.ogg", 0},
    {&TMatchEngine::soundBird1, "Media/Sounds/Match/Bird1.ogg", 0},
    {&TMatchEngine::soundBird2, "Media/Sounds/Match/Bird2.ogg", 0},
    {&TMatchEngine::soundBird3, "Media/Sounds/Match/Bird3.ogg", 0},
    {&TMatchEngine::soundBird4, "Media/Sounds/Match/Bird4.ogg", 0},
    {&TMatchEngine::snd_ChallengeTick, "Media/Sounds/Match/Tick.ogg", 0},
    {&TMatchEngine::snd_ChallengeTarget, "Media/Sounds/Match/Target.ogg", 0},
    {&TMatchEngine::snd_ChallengeCone, "Media/Sounds/Match/Cone.ogg", 0},
    {&TMatchEngine::snd_ChallengeConeSplit, "Media/Sounds/Match/ConeSplit.ogg", 0},
    {&TMatchEngine::snd_ChallengeMarker, "Media/Sounds/Match/Marker.ogg", 0},
};

// Training is tested as kTraining or above, so a new match type numbered over 7 would lose its
// crowd too; the birds need exactly 7.
constexpr int kTraining = 6, kOutdoorTraining = 7;

} // namespace

int SetUpSounds(TMatchEngine& engine)
{
    // Channels come from MatchAudio(), which makes each on first use.
    for (const TSoundFile& f : kSoundFiles) {
        // A reference, so the loaded sound lands in the engine's field; a field still empty after
        // a load is tried again at the next call.
        SoundPtr& field = engine.*f.field;
        if (!field) field = LoadMySound(f.path, f.flags);
    }
    return 0;
}

int DoSoundCrowd(TMatchEngine& engine)
{
    TMatchAudio& audio = MatchAudio();
    const int kind = engine.FixtureMatchType();
    // Training only mutes these channels: the code further down still starts the loops and chants
    // there, so the volume is put to 0 again at each step.
    if (kind >= kTraining)
        for (TMatchChannel c : {TMatchChannel::Crowd1, TMatchChannel::Crowd2, TMatchChannel::Crowd3,
                                TMatchChannel::Crowd4})
            audio.SetVolume(c, 0);
    if (kind == kOutdoorTraining) {
        const std::array<const SoundPtr*, 4> birds{&engine.soundBird1, &engine.soundBird2, &engine.soundBird3,
                                                   &engine.soundBird4};
        for (TMatchChannel c : {TMatchChannel::Bird1, TMatchChannel::Bird2})
            for (int k = 1; k <= 4; ++k) {
                // A playing channel costs no draw. A silent one makes up to four separate draws,
                // each with 1 chance in 1000, so a bird starts in about 4 of 1000 steps. Drawing
                // 512 and then 2 fails for k = 1, hits for k = 2 and plays soundBird2.
                if (audio.Playing(c) || FxRand(1, 1000) != k) continue;
                audio.Play(c, *birds[size_t(k - 1)]);
                break; // the channel now sings: its other tries are skipped
            }
    }
    // Covers the first start as well as a restart: nothing else here sets the crowd loops going.
    if (!audio.Playing(TMatchChannel::Crowd1)) audio.Play(TMatchChannel::Crowd1, engine.soundCrowd1);
    if (!audio.Playing(TMatchChannel::Crowd2)) audio.Play(TMatchChannel::Crowd2, engine.soundCrowd2);
    // The draw is made only while the channel is silent, so chants never overlap and the gap
    // between two is about 20 steps on average.
    if (!audio.Playing(TMatchChannel::Crowd3) && FxRand(1, 20) == 1) {
        const std::array<const SoundPtr*, 6> chants{&engine.soundChant1, &engine.soundChant2, &engine.soundChant3,
                                                    &engine.soundChant4, &engine.soundChant5, &engine.soundChant6};
        // A second draw picks the chant: 1 to 6 becomes index 0 to 5, so a 6 plays soundChant6.
        audio.Play(TMatchChannel::Crowd3, *chants[size_t(FxRand(1, 6) - 1)]);
    }
    return 0;
}

// A larger divisor makes a quieter channel: with OpVolumeFX at 60, a divisor of 100 gives 0.6, 120
// gives 0.5 and 200 gives 0.3. A channel added without a case here falls to 0, and UpdateVolumes
// then leaves its volume alone.
int MatchChannelDivisor(int channel)
{
    switch (static_cast<TMatchChannel>(channel)) {
    case TMatchChannel::Whistle: return 100;
    case TMatchChannel::Crowd1: return 120;
    case TMatchChannel::Crowd2: return 110;
    case TMatchChannel::Crowd3: return 100;
    case TMatchChannel::Crowd4: return 100;
    case TMatchChannel::Ball: return 100;
    case TMatchChannel::Calling: return 100;
    case TMatchChannel::Bird1: return 200;
    case TMatchChannel::Bird2: return 200;
    case TMatchChannel::Training: return 200;
    default: return 0; // the weather's channel follows the rain itself
    }
}

void UpdateVolumes(TMatchEngine& engine)
{
    // Training has no crowd: its loops, muted by DoSoundCrowd, are never raised.
    const bool noCrowd = engine.FixtureMatchType() >= kTraining;
    // Relies on the channels being numbered from 0 without gaps, with Count last.
    for (int c = 0; c < static_cast<int>(TMatchChannel::Count); ++c) {
        const int divisor = MatchChannelDivisor(c);
        const auto channel = static_cast<TMatchChannel>(c);
        const bool crowd = channel == TMatchChannel::Crowd1 || channel == TMatchChannel::Crowd2 ||
                           channel == TMatchChannel::Crowd3 || channel == TMatchChannel::Crowd4;
        // The test also keeps the division from meeting a 0. Crowd channels get 0 in training, so
        // moving the slider there does not bring the crowd back until the next step mutes it.
        if (divisor > 0) MatchAudio().SetVolume(channel, noCrowd && crowd ? 0.0f : float(OpVolumeFX) / float(divisor));
    }
    // The rain, while it falls, is heard at the effects volume (its fade
    // then goes on from there).
    if (engine.weather && engine.weather->doingweather != 0)
        MatchAudio().SetVolume(TMatchChannel::Weather, float(OpVolumeFX) / 100.0f);
}

void InstallMatchSounds()
{
    // The engine is looked up at each call, not captured, so one installation serves every later
    // match and does nothing between matches.
    ShellHooks().matchUpdateVolumes = [] {
        if (matchengine) UpdateVolumes(*matchengine);
    };
}

namespace {
// Without a window: the sounds and the weather's frame once a step, nothing drawn.
class TMatchSoundView : public TMatchView {
public:
    void SetUpView(TMatchEngine& engine) override
    {
        SetUpSounds(engine);
        UpdateVolumes(engine);
    }
    void AfterStep(TMatchEngine& engine) override
    {
        DoSoundCrowd(engine);
        // The weather's frame is advanced here, on the step, because this view has no drawn frame
        // to do it from.
        DoWeatherFrame(engine, 1);
    }
    void SetUpWeather(TMatchEngine& engine) override { SetUpWeatherLooks(engine); }
    void FreeWeather(TMatchEngine& engine) override { FreeWeatherLooks(engine); }
};
// Holds no state of its own, so one object for the whole program can serve one engine after
// another.
TMatchSoundView gSoundView;
} // namespace

TMatchView& MatchSoundView() { return gSoundView; }
