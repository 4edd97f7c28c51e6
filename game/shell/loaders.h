#pragma once
// The game's loaders of pictures, fonts and sounds, and the opening of a
// database file into `db`. A path that holds neither the data folder nor the
// save folder (and is no "incbin::" name) is taken from the data folder. A
// missing or unreadable file is logged and gives nothing; nothing here stops
// the program.
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

#include <string>

// The path as the loaders open it.
std::string GameFilePath(const std::string& path);

// flags is not used: images get the platform's default image flags.
ImagePtr LoadMyImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// style 4 (SMOOTHFONT) smooths the glyphs.
FontPtr LoadMyImageFont(const std::string& path, int size, int style = SMOOTHFONT);
PixmapPtr LoadMyPixmapPNG(const std::string& path);
// flags 1 loads the sound for looped play.
SoundPtr LoadMySound(const std::string& path, int flags = 0);

// OpenMyDatabase lives with the career files.
#include "game/career/career_files.h"
