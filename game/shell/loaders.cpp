#include "game/shell/loaders.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "platform/filesystem.h"
#include "platform/incbin.h"
#include "platform/stream.h"

namespace {

// Embedded files exist when registered, others when they are files.
bool Present(const std::string& path)
{
    if (UrlIsIncbin(path)) return IncbinExists(UrlPath(path));
    return FileExists(path);
}

} // namespace

std::string GameFilePath(const std::string& path)
{
    if (path.find("incbin") != std::string::npos) return path;
    if (!path.empty() && path.front() == '/') return path;
    if (path.find(gSaveLoc) == std::string::npos && path.find(gAppLoc) == std::string::npos)
        return gAppLoc + path;
    return path;
}

ImagePtr LoadMyImage(const std::string& pathIn, int)
{
    const std::string path = GameFilePath(pathIn);
    if (!Present(path)) {
        AppLog("WARNING! >>>>>>>>>>>> Cannot see image: " + path);
        return nullptr;
    }
    AppLog("Loading image: " + path);
    ImagePtr img = LoadImage(path, DEFAULT_IMAGE_FLAGS);
    if (!img) {
        AppLog("ERROR! >>>>>>>>>>>>>> Image could not be loaded: " + path);
        return nullptr;
    }
    AppLog("Image loaded");
    return img;
}

FontPtr LoadMyImageFont(const std::string& pathIn, int size, int style)
{
    const std::string path = GameFilePath(pathIn);
    if (!Present(path)) {
        AppLog("WARNING! >>>>>>>>>>>> Cannot see font: " + path);
        return nullptr;
    }
    AppLog("Loading font: " + path);
    FontPtr font = LoadImageFont(path, size, style);
    if (!font) {
        AppLog("ERROR! >>>>>>>>>>>>>> Font could not be loaded: " + path);
        return nullptr;
    }
    AppLog("Font loaded");
    return font;
}

PixmapPtr LoadMyPixmapPNG(const std::string& pathIn)
{
    const std::string path = GameFilePath(pathIn);
    if (!Present(path)) {
        AppLog("WARNING! >>>>>>>>>>>> Cannot see pixmap: " + path);
        return nullptr;
    }
    AppLog("Loading pixmap: " + path);
    PixmapPtr pix = LoadPixmapPNG(path);
    if (!pix) {
        AppLog("ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: " + path);
        return nullptr;
    }
    AppLog("Pixmap loaded");
    return pix;
}

SoundPtr LoadMySound(const std::string& pathIn, int flags)
{
    const std::string path = GameFilePath(pathIn);
    if (!Present(path)) {
        AppLog("WARNING! >>>>>>>>>>>> Cannot see sound: " + path);
        return nullptr;
    }
    AppLog("Loading sound: " + path);
    SoundPtr snd = LoadSound(path, (flags & 1) ? SOUND_LOOP : 0);
    if (!snd) {
        AppLog("ERROR! >>>>>>>>>>>>>> Sound could not be loaded: " + path);
        return nullptr;
    }
    AppLog("Sound loaded");
    return snd;
}
