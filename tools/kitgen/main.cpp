// kitgen <data folder>: writes the kit, skin, hair and club shield templates into
// Media/Player and Media/Club of the data folder.
#include "platform/filesystem.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tools/kitgen/kit_templates.h"

#include <cstdio>
#include <string>

namespace {

// A null pixmap counts as a failed write, so a drawing that could not be made is reported under
// the path it was meant for.
bool save(const PixmapPtr& pix, const std::string& path)
{
    if (!pix || !SavePixmapPNG(pix, path, 9)) {
        std::fprintf(stderr, "kitgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kitgen <data folder>\n");
        return 2;
    }
    SetNullBackend(true);
    std::string data = argv[1];
    // The paths below are joined as plain text, so the slash must be there: "out" becomes "out/"
    // and then "out/Media/Player/".
    if (data.empty() || data.back() != '/') data += '/';
    const std::string player = data + "Media/Player/", club = data + "Media/Club/";
    if (!CreateDir(player, true) || !CreateDir(club, true)) {
        std::fprintf(stderr, "kitgen: cannot make the folders below %s\n", data.c_str());
        return 1;
    }
    bool ok = true;
    for (int style = 0; style < kitgen::kKitStyles; ++style) {
        // With &= the call to save runs even after a failure, where && would skip it. One bad file
        // thus leaves the rest written, each failure gets its message, and the exit code is still
        // 1.
        ok &= save(kitgen::DrawKitPattern(style), player + "MyKit" + std::to_string(style) + ".png");
        ok &= save(kitgen::DrawShield(style), club + "ClubShield" + std::to_string(style) + ".png");
    }
    // Tones and hair colours count from 1, unlike styles, and the same number goes into the file
    // name.
    for (int tone = 1; tone <= kitgen::kSkinTones; ++tone)
        ok &= save(kitgen::DrawSkin(tone), player + "Skin" + std::to_string(tone) + ".png");
    for (int hair = 1; hair <= kitgen::kHairColours; ++hair)
        ok &= save(kitgen::DrawHair(hair), player + "Hair" + std::to_string(hair) + ".png");
    ok &= save(kitgen::DrawShine(), club + "Shine.png");
    return ok ? 0 : 1;
}
