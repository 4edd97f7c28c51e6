/*
 * Maps a kind number to one of the shared sounds and plays it on the effects channel.
 */
#include "game/shell/gui_sounds.h"

#include "game/shell/shared_media.h"

int PlayGuiSound(int kind)
{
    SoundPtr sound;
    bool onlyWhenSilent = false;
    switch (kind) {
    case 0: sound = snd_Click; onlyWhenSilent = true; break;
    case 1: sound = snd_Open; onlyWhenSilent = true; break;
    case 2: sound = snd_NewsPaper; break;
    case 3: sound = snd_NewsPersonal; break;
    case 4: sound = snd_NewsInjRecovery; break;
    case 5: sound = snd_Cash; break;
    case 6: sound = snd_NewsAchievement; break;
    default: return 0;
    }
    if (!sound || !chn_fx) return 0;
    // Click and open give way to whatever is still playing; kinds 2 to 6 start regardless.
    if (onlyWhenSilent && ChannelPlaying(chn_fx)) return 0;
    PlaySound(sound, chn_fx);
    return 0;
}
