#pragma once
// The fonts, pictures, sounds, sound channels and music that every screen
// shares. The start-up loads them; a file that is missing leaves its value
// empty (the loaders log it).
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

#include <functional>

// The embedded GUI font at 9, 16 and 24 pixels.
extern FontPtr FontSmall, FontMedium, FontLarge;

extern ImagePtr imgOstrel, imgTessix;
extern ImagePtr imgBg_Main, imgBg_Stable;
// The casino's backgrounds: the casino, the two tables' felts, the slot machine
// and its small mode.
extern ImagePtr imgBg_Casino, imgBg_Felt, imgBg_FeltBlue, imgBg_SlotMachine, imgBg_SlotMachineMini;
extern ImagePtr imgColourPicker;
extern PixmapPtr pixmapPicker;
extern ImagePtr img_TableInj, img_TableRed, img_TableYel, img_TableInt, img_TableStar;
extern ImagePtr imgCompetitionShine;

extern ChannelPtr chn_music, chn_fx, chn_CasinoAmbience, chn_Casino;
extern SoundPtr snd_Click, snd_Open, snd_NewsPaper, snd_NewsPersonal, snd_NewsInjRecovery,
    snd_NewsAchievement;
extern SoundPtr snd_CasinoAmbience, snd_BlackJackSweep, snd_RouletteSpin, snd_RouletteHit,
    snd_RouletteLand, snd_SlotsArm, snd_SlotsStop, snd_Cash;
// The music track playing (or last played).
extern SoundPtr music;

// The embedded music tracks, 1 to 4.
constexpr int kMusicTracks = 4;
const char* MusicTrackUrl(int track);

void LoadSharedFonts();
void LoadSharedImages();
// Allocates the four channels and loads the fourteen sounds.
void LoadSharedSounds();

// Starts the next music track when the music channel is silent, the music
// volume option is above 1 and no 3D match is in play; the first call picks
// the track before the first one at random. Then eases the volumes.
void CheckMusicTrack();
// The track number last chosen (0 before the first call).
int CurrentMusicTrack();
// Forgets the track choice, so the next call picks at random again.
void ResetMusicTrack();

