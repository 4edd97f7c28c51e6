/*
 * Finds the picture file for a kind and id and loads it into the one global image kept for that
 * kind, so a new load replaces the last picture. Numbered files in the user's save folder come
 * before the stock pictures. Clubs and competitions have no stock picture: a club gets a shield
 * made on demand, a competition an empty path.
 */
#include "game/shell/game_images.h"

#include "app/globals.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/model/kit.h"
#include "game/shell/loaders.h"
#include "platform/filesystem.h"

#include <vector>

ImagePtr imgGlobeStadium, imgManager, imgPlayer, imgClubLogo, imgCompetitionLogo;

namespace {

ImagePtr* Slot(int kind)
{
    switch (kind) {
    case kGameImageStadium: return &imgGlobeStadium;
    case kGameImageManager: return &imgManager;
    case kGameImagePlayer: return &imgPlayer;
    case kGameImageClub: return &imgClubLogo;
    case kGameImageCompetition: return &imgCompetitionLogo;
    default: return nullptr;
    }
}

// The first candidate that is a file (relative ones from the data folder),
// else the last one.
std::string FirstPresent(const std::vector<std::string>& candidates)
{
    for (const std::string& c : candidates)
        if (FileExists(GameFilePath(c))) return c;
    // The list must not be empty; the callers end it with the stock picture, which is returned
    // without being checked.
    return candidates.back();
}

// Numbered pictures of the user's own folders: <stem><id>.jpg, then .png.
std::vector<std::string> Numbered(const std::string& stem, int id)
{
    const std::string base = gSaveLoc + stem + IntToText(id);
    return {base + ".jpg", base + ".png"};
}

} // namespace

std::string GameImagePath(int kind, int id)
{
    switch (kind) {
    case kGameImageStadium: {
        auto c = Numbered("Images/Stadiums/StadiumIm", id);
        c.push_back("Media/Stadiums/Small/StadiumIm.jpg");
        return FirstPresent(c);
    }
    case kGameImageManager:
    case kGameImagePlayer: {
        std::vector<std::string> c;
        // The user's own picture is tried before the numbered ones. For a manager with this id the
        // order is You.jpg, the numbered .jpg, the numbered .png, then BossIm.jpg.
        if (id == PlayerId)
            c.push_back(gSaveLoc + (kind == kGameImageManager ? "Images/People/Default/You.jpg" : "Images/People/You.jpg"));
        for (auto& p : Numbered("Images/People/PersonIm", id)) c.push_back(p);
        c.push_back(kind == kGameImageManager ? "Media/Player/BossIm.jpg" : "Media/Player/PersonIm.jpg");
        return FirstPresent(c);
    }
    case kGameImageClub: {
        const auto c = Numbered("Images/Clubs/ClubIm", id);
        for (const auto& p : c)
            if (FileExists(p)) return p;
        TKit kit = TKit::CreateById(id, 0);
        kit.CreateClubShield(id);
        // Element 1 is the .png name, so the shield has to be stored under it for the load to find
        // it.
        return c[1];
    }
    case kGameImageCompetition: {
        for (const auto& p : Numbered("Images/Competitions/CompetitionIm", id))
            if (FileExists(p)) return p;
        return "";
    }
    default: return "";
    }
}

std::string LoadMyGameImage(int kind, int id)
{
    ImagePtr* slot = Slot(kind);
    if (!slot) return "";
    // Free the old picture before the new one is read.
    slot->reset();
    const std::string path = GameImagePath(kind, id);
    // The slot was emptied above, so a kind without a picture shows none instead of the previous
    // one.
    if (path.empty()) return "";
    *slot = LoadMyImage(path);
    return path;
}
