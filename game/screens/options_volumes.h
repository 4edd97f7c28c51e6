#pragma once
// The volumes of the sound channels. The music fades toward its option
// instead of jumping (and out while a match is played); the effect and
// casino channels take the effects option at once.

// Applies the volumes; called every frame by the music handling, by the load
// of a career and by the options screen's sliders. Returns 0.
int UpdateVolumes();
// The music level (0..100) the channel was last given.
float MusicVolumeLevel();
// The next UpdateVolumes starts the level at OpVolumeMusic again.
void ResetMusicVolumeLevel();
