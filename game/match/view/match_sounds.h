#pragma once
// The window match's sounds: loading them, the crowd's background noise,
// chants and training's bird song, and the channels' volumes after the
// user's effects volume. Everything here only sounds: its random draws come
// from the effects generator, so a match plays the same with sound or not.
class TMatchEngine;

// Loads every match sound whose field is still empty (a filled field is
// left as it is, so each file is read once per engine). Returns 0.
int SetUpSounds(TMatchEngine& engine);
// Once per update step: training silences the crowd, outdoor training has
// birds, the two crowd loops restart when they end, a chant starts now and
// then. Returns 0.
int DoSoundCrowd(TMatchEngine& engine);
// Every match channel's volume from OpVolumeFX and the channel's divisor.
void UpdateVolumes(TMatchEngine& engine);
// The channel divisor of UpdateVolumes (0 for a channel it does not set).
int MatchChannelDivisor(int channel);

// A view that only sounds, for a match without a window (torvalo-match
// --sound): the match's sounds, the crowd and the weather's rain and snow
// once a step, through whatever MatchAudio() is installed.
class TMatchView;
TMatchView& MatchSoundView();

// Installs UpdateVolumes as the shell's matchUpdateVolumes (for the running
// engine), so the options' sliders reach the match's channels.
void InstallMatchSounds();
