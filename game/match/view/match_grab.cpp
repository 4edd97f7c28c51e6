#include "game/match/view/match_grab.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/match/core/match_engine.h"
#include "game/model/match_report.h"
#include "platform/draw2d.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {
// gMillisecs of the last grab, kept for the whole program run.
long long gLastGrab = 0;
constexpr long long kGrabGap = 20000;
// The region a step asked for, taken from the next drawn frame.
std::optional<TGrabRegion> gPending;

void CentreSide(int size, int screen, int& start, int& length)
{
    if (size <= 0 || size > screen) {
        start = 0;
        length = std::max(screen, 0);
    } else {
        start = screen / 2 - size / 2;
        length = size;
    }
}
} // namespace

TGrabRegion MatchGrabRegion(int, int, int w, int h, int screenWidth, int screenHeight)
{
    TGrabRegion r;
    CentreSide(w, screenWidth, r.x, r.w);
    CentreSide(h, screenHeight, r.y, r.h);
    return r;
}

bool MatchGrabDue(long long now, long long lastGrab, int matchstatus, int playStatus)
{
    return now - lastGrab > kGrabGap && matchstatus == TMatchEngine::kPlaying && (playStatus == 1 || playStatus == 8);
}

bool SaveMatchPicture(const PixmapPtr& picture, const std::string& path)
{
    if (!picture) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.string() + ".part";
    if (!SavePixmapPNG(picture, temp.string(), 5)) {
        fs::remove(temp, ec);
        AppLog("Match picture could not be written: " + temp.string());
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        AppLog("Match picture could not be renamed to: " + path);
        return false;
    }
    return true;
}

int GrabMatchPicture(int x, int y, int w, int h)
{
    if (!matchengine || !MatchGrabDue(gMillisecs, gLastGrab, matchengine->matchstatus, matchengine->m_PlayStatus))
        return 0;
    // A step runs before its frame is drawn, and after a swap the back
    // buffer holds nothing defined: the next frame is read once drawn.
    gPending = MatchGrabRegion(x, y, w, h, screenW, screenH);
    return 0;
}

int TakeMatchPicture()
{
    if (!gPending) return 0;
    const TGrabRegion r = *gPending;
    gPending.reset();
    PixmapPtr picture = GrabPixmap(r.x, r.y, r.w, r.h);
    if (!picture) return 0; // no window: nothing to grab
    gLastGrab = gMillisecs;
    SaveMatchPicture(picture, TMatchReport::MatchPicturePath());
    return 0;
}

void DropMatchPicture() { gPending.reset(); }
