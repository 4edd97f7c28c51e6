/*
 * Owns the fonts, pictures, sounds and channels that the screens share, and keeps the music going.
 * The three load functions fill the globals, and LoadSharedSounds has to run before music can
 * play, since it allocates the channel. CheckMusicTrack is meant to be called repeatedly: it steps
 * gTrack when the channel has fallen silent, loads that track and then updates the volumes through
 * the hook or the default here.
 */
#include "game/shell/shared_media.h"
#include "game/shell/shell_hooks.h"

#include "app/applog.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/shell/loaders.h"

FontPtr FontSmall, FontMedium, FontLarge;

ImagePtr imgOstrel, imgTessix;
ImagePtr imgBg_Main, imgBg_Stable;
ImagePtr imgBg_Casino, imgBg_Felt, imgBg_FeltBlue, imgBg_SlotMachine, imgBg_SlotMachineMini;
ImagePtr imgColourPicker;
PixmapPtr pixmapPicker;
ImagePtr img_TableInj, img_TableRed, img_TableYel, img_TableInt, img_TableStar;
ImagePtr imgCompetitionShine;

ChannelPtr chn_music, chn_fx, chn_CasinoAmbience, chn_Casino;
SoundPtr snd_Click, snd_Open, snd_NewsPaper, snd_NewsPersonal, snd_NewsInjRecovery, snd_NewsAchievement;
SoundPtr snd_CasinoAmbience, snd_BlackJackSweep, snd_RouletteSpin, snd_RouletteHit, snd_RouletteLand,
    snd_SlotsArm, snd_SlotsStop, snd_Cash;
SoundPtr music;

namespace {

// 0 means no choice yet; otherwise 1 to kMusicTracks.
int gTrack = 0;

// The options count in percent and the channels in fractions: an option of 40 sets 0.4. The two
// casino channels are not touched here.
void DefaultUpdateVolumes()
{
    if (chn_music) SetChannelVolume(chn_music, OpVolumeMusic / 100.0f);
    if (chn_fx) SetChannelVolume(chn_fx, OpVolumeFX / 100.0f);
}

} // namespace

const char* MusicTrackUrl(int track)
{
    // Sized by kMusicTracks: raising that constant without adding a name here would leave a null
    // pointer at the end.
    static const char* const urls[kMusicTracks] = {
        "incbin::Inc/M_PartyLQ2.ogg", "incbin::Inc/S_SwingLQ2.ogg",
        "incbin::Inc/B_FluteLQ2.ogg", "incbin::Inc/T_OleLQ2.ogg",
    };
    // Track numbers start at 1 and the array at 0, so track 4 reads urls[3]. A number outside the
    // range gives an empty string, not null.
    return track >= 1 && track <= kMusicTracks ? urls[track - 1] : "";
}

void LoadSharedFonts()
{
    FontSmall = LoadMyImageFont("incbin::Inc/trebucbd.ttf", 9, SMOOTHFONT);
    FontMedium = LoadMyImageFont("incbin::Inc/trebucbd.ttf", 16, SMOOTHFONT);
    FontLarge = LoadMyImageFont("incbin::Inc/trebucbd.ttf", 24, SMOOTHFONT);
}

void LoadSharedImages()
{
    imgOstrel = LoadMyImage("Media/Interface/Ostrel.png");
    imgTessix = LoadMyImage("Media/Interface/Tessix.png");
    imgBg_Main = LoadMyImage("Media/Backgrounds/bg_main.jpg");
    imgBg_Stable = LoadMyImage("Media/Backgrounds/bg_stable.jpg");
    imgBg_Casino = LoadMyImage("Media/Backgrounds/bg_casino.jpg");
    imgBg_Felt = LoadMyImage("Media/Backgrounds/bg_felt.png");
    imgBg_FeltBlue = LoadMyImage("Media/Backgrounds/bg_feltblue.png");
    imgBg_SlotMachine = LoadMyImage("Media/Backgrounds/bg_machine.png");
    imgBg_SlotMachineMini = LoadMyImage("Media/Backgrounds/bg_minimachine.png");
    imgColourPicker = LoadMyImage("Media/Interface/ColourPick.png");
    // The same file as imgColourPicker, loaded a second time as a pixmap; the two have to stay the
    // same picture.
    pixmapPicker = LoadMyPixmapPNG("Media/Interface/ColourPick.png");
    img_TableInj = LoadMyImage("Skin/Graphics/Buttons/tbl_Inj.png");
    img_TableRed = LoadMyImage("Skin/Graphics/Buttons/tbl_Red.png");
    img_TableYel = LoadMyImage("Skin/Graphics/Buttons/tbl_Yel.png");
    img_TableInt = LoadMyImage("Skin/Graphics/Buttons/tbl_Int.png");
    img_TableStar = LoadMyImage("Skin/Graphics/Buttons/tbl_Star.png");
    imgCompetitionShine = LoadMyImage("Media/Club/CompShine.png");
}

void LoadSharedSounds()
{
    chn_music = AllocChannel();
    chn_fx = AllocChannel();
    snd_Click = LoadMySound("Skin/Sounds/Click.ogg");
    snd_Open = LoadMySound("Skin/Sounds/Open.ogg");
    snd_NewsPaper = LoadMySound("Skin/Sounds/NewsPaper.ogg");
    snd_NewsPersonal = LoadMySound("Skin/Sounds/NewsPersonal.ogg");
    snd_NewsInjRecovery = LoadMySound("Skin/Sounds/NewsInjRecovery.ogg");
    snd_NewsAchievement = LoadMySound("Skin/Sounds/NewsAchievement.ogg");
    chn_CasinoAmbience = AllocChannel();
    snd_CasinoAmbience = LoadMySound("Skin/Sounds/CasinoAmbience.ogg", 1);
    chn_Casino = AllocChannel();
    snd_BlackJackSweep = LoadMySound("Skin/Sounds/BlackJackSweep.ogg");
    snd_RouletteSpin = LoadMySound("Skin/Sounds/RouletteSpin.ogg", 1);
    snd_RouletteHit = LoadMySound("Skin/Sounds/RouletteHit.ogg");
    snd_RouletteLand = LoadMySound("Skin/Sounds/RouletteLand.ogg");
    snd_SlotsArm = LoadMySound("Skin/Sounds/SlotsArm.ogg");
    snd_SlotsStop = LoadMySound("Skin/Sounds/SlotsStop.ogg");
    snd_Cash = LoadMySound("Skin/Sounds/Cash.ogg");
}

int CurrentMusicTrack() { return gTrack; }
// Does not stop the sound under way. The next CheckMusicTrack draws a new number at once, but a
// track follows from it only when the channel is silent.
void ResetMusicTrack() { gTrack = 0; }

void CheckMusicTrack()
{
    // The music only sounds: it draws from the effects' generator, so the
    // frames of a window never move the game's numbers on.
    if (gTrack == 0) gTrack = FxRand(1, kMusicTracks);
    // Read once per call; status 2 keeps a new track from starting but does not stop one already
    // playing.
    const int status = GetMatchEngineStatus();
    if (chn_music && !ChannelPlaying(chn_music) && OpVolumeMusic > 1 && status != 2) {
        // The channel is reused from track to track, so its rate is put back to normal before the
        // next one.
        SetChannelRate(chn_music, 1.0f);
        // Steps round the list: 2 goes to 3, and 4 goes to 4 % 4 + 1 = 1. After a first random
        // pick of 4, the first track heard is therefore 1.
        gTrack = gTrack % kMusicTracks + 1;
        // Lets go of the old track before the next is loaded, so this variable does not keep both
        // in memory.
        music.reset();
        music = LoadMySound(MusicTrackUrl(gTrack), 0);
        // If the load failed, nothing plays and the channel stays silent, so the next call moves
        // on to the following track.
        if (music) PlaySound(music, chn_music);
    }
    // Runs on calls that start no track too, so a changed volume option also reaches music already
    // playing. A set hook replaces the default entirely.
    if (ShellHooks().updateVolumes)
        ShellHooks().updateVolumes();
    else
        DefaultUpdateVolumes();
}
