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

// The log texts of one loader: before loading, for a missing file, after a
// good load and after a failed one.
struct TLoaderTexts {
    const char* loading;
    const char* missing;
    const char* loaded;
    const char* failed;
};
extern const TLoaderTexts kImageTexts, kAnimImageTexts, kFontTexts, kPixmapTexts, kSoundTexts;
// For the 3D engine's loaders (texture, sprite, mesh, animated mesh, brush).
extern const TLoaderTexts kTextureTexts, kSpriteTexts, kMeshTexts, kAnimMeshTexts, kBrushTexts;

// The loaders' shared steps: path as GameFilePath gives it; an "incbin" name
// skips the existence test; a missing file is logged and gives nothing;
// otherwise load(path) runs and its outcome is logged.
bool LoaderFilePresent(const std::string& path);
void LoaderLog(const char* text, const std::string& path);
template <class Load>
auto LoadMyResource(const std::string& pathIn, const TLoaderTexts& texts, Load load) -> decltype(load(pathIn))
{
    const std::string path = GameFilePath(pathIn);
    if (path.find("incbin") == std::string::npos) {
        if (!LoaderFilePresent(path)) {
            LoaderLog(texts.missing, path);
            return nullptr;
        }
        LoaderLog(texts.loading, path);
    }
    auto result = load(path);
    if (!result) {
        LoaderLog(texts.failed, path);
        return nullptr;
    }
    LoaderLog(texts.loaded, "");
    return result;
}

// flags is not used: images get the platform's default image flags.
ImagePtr LoadMyImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// Cells cellW x cellH from cell first on; default image flags.
ImagePtr LoadMyAnimImage(const std::string& path, int cellW, int cellH, int first, int count);
// style 4 (SMOOTHFONT) smooths the glyphs.
FontPtr LoadMyImageFont(const std::string& path, int size, int style = SMOOTHFONT);
PixmapPtr LoadMyPixmapPNG(const std::string& path);
// flags 1 loads the sound for looped play.
SoundPtr LoadMySound(const std::string& path, int flags = 0);

// OpenMyDatabase lives with the career files.
#include "game/career/career_files.h"
