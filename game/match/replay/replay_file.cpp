#include "game/match/replay/replay_file.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/match/actors/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/replay_frame.h"
#include "game/match/pitch/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/screens/kit_screen.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

void WriteReplayLine(std::ostream& out, const std::string& utf8)
{
    std::string bytes = Utf8ToLatin1(utf8);
    // A line end inside a text would end the line early.
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.write("\r\n", 2);
}

void WriteReplayInt(std::ostream& out, int v)
{
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                       static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
    out.write(b, 4);
}

void WriteReplayFloat(std::ostream& out, float v) { WriteReplayInt(out, std::bit_cast<std::int32_t>(v)); }

void TReplayFrame::Save(std::ostream& out) const
{
    WriteReplayLine(out, obText);
    for (int v : {obType, obId, ftime, clubid, nationid, selectionno, skincol, haircol, eyecol, height, weight})
        WriteReplayInt(out, v);
    for (float v : {x, y, z, xrot, yrot, zrot}) WriteReplayFloat(out, v);
    for (double v : {vecVelocity.X, vecVelocity.Y, vecVelocity.Z}) WriteReplayFloat(out, static_cast<float>(v));
    WriteReplayInt(out, animsequence);
    WriteReplayFloat(out, animframe);
}

namespace {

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
    }
    year = dateGame.Year;
    month = dateGame.Month;
    day = dateGame.Day;
    for (const std::string* line : {&pname, &sixname1, &sixname2}) WriteReplayLine(out, *line);
    for (int v : {scr1, scr2, level, matchtype, id1, id2, year, month, day, mowtype, weathertype, raining, kitchoices,
                  spare1, spare2, spare3, spare4})
        WriteReplayInt(out, v);
    for (const std::string* line : {&spare5, &spare6, &spare7, &spare8}) WriteReplayLine(out, *line);
    return 0;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpl = (folder / (target.filename().string() + ".part-XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        error = "cannot write " + path + ": cannot create a file in " + folder.string();
        return false;
    }
    // Made private by mkstemp: the file gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool ok = close(fd) == 0 && done == bytes.size();
    std::error_code ec;
    if (ok) fs::rename(tmpl, target, ec);
    if (!ok || ec) {
        fs::remove(tmpl, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool TReplay::WriteReplayFile(const std::string& path, std::string& error)
{
    std::ostringstream out(std::ios::binary);
    TReplay header;
    header.WriteHeader(out);
    for (TGameObject* o : TGameObject::List())
        for (const TReplayFrame& f : framesOf(*o)) f.Save(out);
    if (!WriteWholeFile(path, out.str(), error)) {
        error = "Could not save replay: " + error;
        AppLog(error, LOG_ERROR);
        return false;
    }
    AppLog("Replay saved: " + path);
    return true;
}

std::string TReplay::FreeReplayName(const std::string& folder)
{
    std::string stem = GetLocaleText("Replay");
    // A language text never becomes part of a path.
    if (stem.empty() || stem[0] == '@' || stem.find_first_of("/\\") != std::string::npos || stem == "." ||
        stem == "..")
        stem = "Replay";
    std::set<std::string> taken;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) taken.insert(entry.path().filename().string());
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
    fs::create_directories(folder, ec);
    const std::string name = FreeReplayName(folder.string());
    if (!WriteReplayFile((folder / name).string(), error)) return {};
    return name;
}
