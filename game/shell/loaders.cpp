/*
 * Supplies the loaders for images, fonts, pixmaps and sounds, with the path and log helpers they
 * share. Each loader gives LoadMyResource its path, its set of log texts and a lambda with the
 * platform call; the template completes the path, checks the file and logs the outcome. The texts
 * for the 3D resources are defined here as well, as those loaders use the same template.
 */
#include "game/shell/loaders.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "platform/filesystem.h"
#include "platform/incbin.h"
#include "platform/stream.h"

// The order is loading, missing, loaded, failed. All but the third end in a space because
// LoaderLog appends the path directly; the third is logged with an empty path.
const TLoaderTexts kImageTexts{"Loading image: ", "WARNING! >>>>>>>>>>>> Cannot see image: ", "Image loaded",
                               "ERROR! >>>>>>>>>>>>>> Image could not be loaded: "};
const TLoaderTexts kAnimImageTexts{"Loading anim image: ", "WARNING! >>>>>>>>>>>> Cannot see anim image: ",
                                   "Anim Image loaded", "ERROR! >>>>>>>>>>>>>> Anim Image could not be loaded: "};
const TLoaderTexts kFontTexts{"Loading font: ", "WARNING! >>>>>>>>>>>> Cannot see font: ", "Font loaded",
                              "ERROR! >>>>>>>>>>>>>> Font could not be loaded: "};
const TLoaderTexts kPixmapTexts{"Loading pixmap: ", "WARNING! >>>>>>>>>>>> Cannot see pixmap: ", "Pixmap loaded",
                                "ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: "};
const TLoaderTexts kSoundTexts{"Loading sound: ", "WARNING! >>>>>>>>>>>> Cannot see sound: ", "Sound loaded",
                               "ERROR! >>>>>>>>>>>>>> Sound could not be loaded: "};
const TLoaderTexts kTextureTexts{"Loading texture: ", "WARNING! >>>>>>>>>>>> Cannot see texture: ", "Texture loaded",
                                 "ERROR! >>>>>>>>>>>>>> Texture could not be loaded: "};
const TLoaderTexts kSpriteTexts{"Loading sprite: ", "WARNING! >>>>>>>>>>>> Cannot see sprite: ", "Sprite loaded",
                                "ERROR! >>>>>>>>>>>>>> Sprite could not be loaded: "};
const TLoaderTexts kMeshTexts{"Loading mesh: ", "WARNING! >>>>>>>>>>>> Cannot see mesh: ", "Mesh loaded",
                              "ERROR! >>>>>>>>>>>>>> Mesh could not be loaded: "};
const TLoaderTexts kAnimMeshTexts{"Loading anim mesh: ", "WARNING! >>>>>>>>>>>> Cannot see anim mesh: ",
                                  "Anim mesh loaded", "ERROR! >>>>>>>>>>>>>> Anim mesh could not be loaded: "};
const TLoaderTexts kBrushTexts{"Loading Brush: ", "WARNING! >>>>>>>>>>>> Cannot see brush: ", "Brush loaded",
                               "ERROR! >>>>>>>>>>>>>> Brush could not be loaded: "};

bool LoaderFilePresent(const std::string& path)
{
    // Embedded files exist when registered, others when they are files.
    if (UrlIsIncbin(path)) return IncbinExists(UrlPath(path));
    return FileExists(path);
}

void LoaderLog(const char* text, const std::string& path) { AppLog(std::string(text) + path); }

std::string GameFilePath(const std::string& path)
{
    // Matched anywhere in the path, the same test LoadMyResource makes, so both agree on which
    // names are embedded.
    if (path.find("incbin") != std::string::npos) return path;
    // An absolute path is already complete (the user's own folders).
    if (!path.empty() && path.front() == '/') return path;
    // A path that already contains either folder stays as it is, so completing it twice adds the
    // prefix once: with a data folder of "Data/", "Skin/a.png" becomes "Data/Skin/a.png" and then
    // no longer changes. Both folders must be set by now, as an empty one is found in every path
    // and nothing would be prefixed.
    if (path.find(gSaveLoc) == std::string::npos && path.find(gAppLoc) == std::string::npos)
        return gAppLoc + path;
    return path;
}

ImagePtr LoadMyImage(const std::string& path, int)
{
    return LoadMyResource(path, kImageTexts, [](const std::string& p) { return LoadImage(p, DEFAULT_IMAGE_FLAGS); });
}

ImagePtr LoadMyAnimImage(const std::string& path, int cellW, int cellH, int first, int count)
{
    // Capturing by reference works because LoadMyResource runs the lambda before it returns and
    // does not keep it.
    return LoadMyResource(path, kAnimImageTexts, [&](const std::string& p) {
        return LoadAnimImage(p, cellW, cellH, first, count, DEFAULT_IMAGE_FLAGS);
    });
}

FontPtr LoadMyImageFont(const std::string& path, int size, int style)
{
    return LoadMyResource(path, kFontTexts, [&](const std::string& p) { return LoadImageFont(p, size, style); });
}

PixmapPtr LoadMyPixmapPNG(const std::string& path)
{
    return LoadMyResource(path, kPixmapTexts, [](const std::string& p) { return LoadPixmapPNG(p); });
}

SoundPtr LoadMySound(const std::string& path, int flags)
{
    // Only the lowest bit counts: flags 1 and 3 loop, 2 does not.
    return LoadMyResource(path, kSoundTexts,
                          [&](const std::string& p) { return LoadSound(p, (flags & 1) ? SOUND_LOOP : 0); });
}
