#pragma once
// The one call for the GUI's sounds, on the effects channel.

// 0 click and 1 open (both only while the effects channel is silent),
// 2 newspaper, 3 personal news, 4 injury recovery, 5 cash, 6 achievement;
// any other kind plays nothing. Returns 0.
int PlayGuiSound(int kind);
