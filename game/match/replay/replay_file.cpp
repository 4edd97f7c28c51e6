/*
 * Saves the recorded frames of a match as one file and builds the match's objects again from such
 * a file. For saving, CreateReplay picks a free name, ReplayBytes puts header and frames together
 * in memory, and WriteWholeFile brings the bytes to disk. Loading takes two calls: LoadReplayFile
 * fills a TReplay and leaves the match's objects alone, then LoadReplayFrames on that TReplay
 * replaces them. ToFrameData and FromFrameData convert between the live frame and the file's
 * record.
 */
#include "game/match/replay/replay_file.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/replay_frame.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/screens/kit_screen.h"
#include "game/ports.h"
#include "game/shell/shell_gadgets.h"
#include "game/match/core/match_clock.h"

#include <algorithm>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// A field added to the frame needs a line here and in FromFrameData, or it is lost between saving
// and loading. The velocity is cast to float for the record.
TReplayFrameData ToFrameData(const TReplayFrame& f)
{
    TReplayFrameData d;
    d.obText = f.obText;
    d.obType = f.obType, d.obId = f.obId, d.ftime = f.ftime, d.clubid = f.clubid, d.nationid = f.nationid;
    d.selectionno = f.selectionno, d.skincol = f.skincol, d.haircol = f.haircol, d.eyecol = f.eyecol;
    d.height = f.height, d.weight = f.weight;
    d.x = f.x, d.y = f.y, d.z = f.z, d.xrot = f.xrot, d.yrot = f.yrot, d.zrot = f.zrot;
    d.vx = static_cast<float>(f.vecVelocity.X), d.vy = static_cast<float>(f.vecVelocity.Y);
    d.vz = static_cast<float>(f.vecVelocity.Z);
    d.animsequence = f.animsequence, d.animframe = f.animframe;
    return d;
}

TReplayFrame FromFrameData(const TReplayFrameData& d)
{
    TReplayFrame f;
    f.obText = d.obText;
    f.obType = d.obType, f.obId = d.obId, f.ftime = d.ftime, f.clubid = d.clubid, f.nationid = d.nationid;
    f.selectionno = d.selectionno, f.skincol = d.skincol, f.haircol = d.haircol, f.eyecol = d.eyecol;
    f.height = d.height, f.weight = d.weight;
    f.x = d.x, f.y = d.y, f.z = d.z, f.xrot = d.xrot, f.yrot = d.yrot, f.zrot = d.zrot;
    f.vecVelocity.SetXYZ(d.vx, d.vy, d.vz);
    f.animsequence = d.animsequence, f.animframe = d.animframe;
    return f;
}

void TReplayFrame::Save(std::ostream& out) const { WriteReplayFrameData(out, ToFrameData(*this)); }

namespace {

// Runs a query with one integer parameter; empty when the statement fails or finds no row.
std::string queryText(const std::string& sql, int arg)
{
    TStatement st = db.Prepare(sql, arg);
    return st.Ok() && st.Next() ? st.Text(0) : std::string();
}

std::string shortName(const TClub* club)
{
    if (!club) return {};
    return club->m_ShortName.empty() ? club->m_Name : club->m_ShortName;
}

// The title: the career's footballer and the version, or a quick match's
// mark, then the two sides.
std::string replayTitle(const TMatchEngine& me)
{
    if (!db.IsOpen()) return {};
    std::string title;
    TStatement st = db.Prepare("SELECT playerid FROM gamedata WHERE id = 1");
    // No row, or an id of 0, counts as a quick match. Otherwise the title reads like: First Last
    // 'Known' (v...) Reds v Blues.
    const int user = st.Ok() && st.Next() ? st.Int(0) : 0;
    if (user > 0) {
        title = queryText("SELECT firstname FROM person WHERE id = ?", user) + " " +
                queryText("SELECT lastname FROM person WHERE id = ?", user);
        const std::string known = queryText("SELECT knownname FROM person WHERE id = ?", user);
        if (!known.empty()) title += " '" + known + "'";
        title += " (v" + gVersion + ")";
    } else {
        title = "(QuickMatch Replay)";
    }
    return title + " " + shortName(me.Club1) + " v " + shortName(me.Club2);
}

// Every frame an object keeps, oldest first; none for objects a replay
// file does not hold.
std::vector<TReplayFrame> framesOf(TGameObject& o)
{
    if (auto* ball = dynamic_cast<TBall*>(&o)) return ball->ReplayFrames();
    std::vector<TReplayFrame> out;
    if (auto* p = dynamic_cast<TPlayer*>(&o))
        for (size_t i = 0; i < p->listReplayFrames.Size(); ++i) out.push_back(p->listReplayFrames.At(i));
    return out;
}

} // namespace

int TReplay::WriteHeader(std::ostream& out)
{
    // A missing club or fixture gives empty names and zeros. The two kits share one number: Kit1 =
    // 2 and Kit2 = 1 give 2 * 3 + 1 = 7, which can be split again only while Kit2 stays within 0
    // to 2.
    if (const TMatchEngine* me = matchengine) {
        pname = replayTitle(*me);
        sixname1 = me->Club1 ? me->Club1->m_SixLetterName : "";
        sixname2 = me->Club2 ? me->Club2->m_SixLetterName : "";
        scr1 = me->matchscore1;
        scr2 = me->matchscore2;
        level = me->fixture ? me->fixture->m_Level : 0;
        matchtype = me->fixture ? me->fixture->m_MatchType : 0;
        id1 = me->Club1 ? me->Club1->m_Id : 0;
        id2 = me->Club2 ? me->Club2->m_Id : 0;
        mowtype = me->mowtype;
        weathertype = me->weathertype;
        raining = me->raining;
        // The kits the sides wear in this match (the kit screen's choice).
        kitchoices = me->Kit1 * 3 + me->Kit2;
    } else {
        // The global of the same name; without the :: the member would be assigned to itself.
        kitchoices = ::kitchoices;
    }
    year = dateGame.Year;
    month = dateGame.Month;
    day = dateGame.Day;
    WriteReplayHeaderData(out, *this);
    return 0;
}

bool TReplay::ReadHeader(const std::string& bytes, std::string& error)
{
    return ParseReplayHeader(bytes, *this, error);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error)
{
    const fs::path target(path);
    // A bare file name has an empty parent, which means the current folder. The temporary file
    // lies beside the target because a rename cannot cross file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpl = (folder / (target.filename().string() + ".part-XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        error = "cannot write " + path + ": cannot create a file in " + folder.string();
        return false;
    }
    // Made private by mkstemp: the file gets the usual permissions.
    const mode_t mask = umask(0);
    // umask reads the mask only by setting a new one, so the old one is put back at once. A mask
    // of 022 gives the file 0666 & ~022 = 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    size_t done = 0;
    // write may take fewer bytes than asked for; the loop goes on from done until all are out or a
    // call fails.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // close comes first in the test so that the descriptor is released even after a short write;
    // its own failure also counts as a failed save.
    const bool ok = close(fd) == 0 && done == bytes.size();
    std::error_code ec;
    if (ok) fs::rename(tmpl, target, ec);
    // Whatever stood at the target before is still there: only a successful rename replaces it.
    if (!ok || ec) {
        fs::remove(tmpl, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string TReplay::ReplayBytes()
{
    std::ostringstream out(std::ios::binary);
    TReplay header;
    header.WriteHeader(out);
    for (TGameObject* o : TGameObject::List())
        for (const TReplayFrame& f : framesOf(*o)) f.Save(out);
    return out.str();
}

bool TReplay::WriteReplayFile(const std::string& path, std::string& error)
{
    if (!WriteWholeFile(path, ReplayBytes(), error)) {
        error = "Could not save replay: " + error;
        AppLog(error, LOG_ERROR);
        return false;
    }
    AppLog("Replay saved: " + path);
    return true;
}

std::string TReplay::ReplayStem()
{
    std::string stem;
    // A language text never becomes more than a plain name in a path.
    for (const char c : GetLocaleText("Replay"))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            stem += c;
    // Unfit characters are dropped one by one, so "Re play/1" gives Replay1; the fixed word serves
    // only when nothing is left.
    return stem.empty() ? "Replay" : stem;
}

std::string TReplay::FreeReplayName(const std::string& folder)
{
    const std::string stem = ReplayStem();
    std::set<std::string> taken;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) taken.insert(entry.path().filename().string());
    // Takes the lowest gap: with 01 and 03 present the result is number 02. Numbers below 10 get a
    // leading zero, and 100 simply grows to three digits.
    for (int n = 1;; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        const std::string name = stem + "_" + number + ".rep";
        if (!taken.count(name)) return name;
    }
}

std::string TReplay::CreateReplay(std::string& error)
{
    const fs::path folder = fs::path(gSaveLoc) / "Replays";
    std::error_code ec;
    // The error is not looked at here: if the folder could not be made, the write below fails and
    // reports it.
    fs::create_directories(folder, ec);
    const std::string name = FreeReplayName(folder.string());
    if (!WriteReplayFile((folder / name).string(), error)) return {};
    return name;
}

bool TReplay::LoadReplayFile(const std::string& path, TReplay& out, std::string& error)
{
    TReplayFileData data;
    if (!LoadReplayData(path, update_time, data, error)) {
        AppLog("Could not load: " + path + ": " + error, LOG_ERROR);
        return false;
    }
    // Built aside and moved into out at the end, so a failed load leaves out as it was.
    TReplay r;
    static_cast<TReplayHeaderData&>(r) = std::move(data.header);
    r.name = fs::path(path).filename().string();
    r.objects = std::move(data.objects);
    out = std::move(r);
    AppLog("LoadReplayFile: " + out.name + ", " + std::to_string(out.objects.size()) + " objects");
    return true;
}

int TReplay::LoadReplayFrames()
{
    AppLog("LoadReplayFrames");
    // The objects go before the persons, because the footballers of an earlier load were created
    // from these persons.
    TGameObject::FreeObjectsAll();
    persons.clear();
    TBall* ball = TBall::Create(1);
    int progress = 0;
    for (const TReplayObjectData& o : objects) {
        std::vector<TReplayFrame> frames;
        frames.reserve(o.frames.size());
        for (const TReplayFrameData& d : o.frames) frames.push_back(FromFrameData(d));
        if (o.obType == 1) {
            if (ball) ball->SetReplayFrames(std::move(frames));
            continue;
        }
        // The looks come from the first frame alone, so a footballer's object must hold at least
        // one frame: front() needs a list that is not empty.
        const TReplayFrameData& first = o.frames.front();
        TPerson looks;
        looks.m_Id = first.obId;
        looks.m_Club = first.clubid;
        looks.m_Nationality = first.nationid;
        looks.m_SelectionNo = first.selectionno;
        looks.m_SkinCol = first.skincol;
        looks.m_HairCol = first.haircol;
        looks.m_EyeCol = first.eyecol;
        looks.m_Height = first.height;
        looks.m_Weight = first.weight;
        TPerson::Ptr person = TPerson::Create(std::move(looks));
        TPlayer* player = person ? TPlayer::Create(*person, 1) : nullptr;
        if (!player) {
            AppLog("No Player!");
            continue;
        }
        persons.push_back(person);
        player->SetReplayFrames(std::move(frames));
        // Five per footballer, held at 99: the 19th gives 95, the 20th and later 99.
        progress = std::min(progress + 5, 99);
        DayLoopHost().SetProgressBar(progress, "Please Wait");
    }
    // Puts the objects on their first frame and forgets the last step's time, so the first
    // ReplayStepAll moves without waiting.
    TGameObject::ResetReplayFramesAll();
    DayLoopHost().SetProgressBar(0, "");
    return 0;
}
