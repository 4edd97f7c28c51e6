// modelgen <source folder> <data folder>: writes the footballer, the ball and
// the pitch props (kqf models) and their pictures into the data folder.
#include "platform/filesystem.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tools/modelgen/pictures.h"
#include "tools/modelgen/player.h"
#include "tools/modelgen/props.h"
#include "tools/modelgen/race_models.h"
#include "tools/modelgen/stadium.h"

#include "game/model/player_layout.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Makes the generator's whole output in one run: it checks the two folder arguments, creates the
// output folders, then builds and writes each model and picture in turn. WriteModel and Save print
// their own message and return false on failure, and main gathers these results in one flag, so a
// failed file does not stop the later ones but still turns the exit code to 1. The first three
// folders and the footballer's sources are stricter: without them the run ends at once. The
// footballer comes last and is the one output that needs the source folder.
bool WriteModel(const kqf::Model& model, const std::string& path)
{
    const kqf::WriteResult r = kqf::Write(model);
    if (!r.ok()) {
        std::fprintf(stderr, "modelgen: %s: %s\n", path.c_str(), r.error.c_str());
        return false;
    }
    // Notes do not count as failure: they go to stderr and the model is still written.
    for (const std::string& note : r.notes) std::fprintf(stderr, "modelgen: %s: %s\n", path.c_str(), note.c_str());
    // Opened only once the model has been encoded, so a model that fails to encode leaves an older
    // file at this path untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(r.bytes.data()), std::streamsize(r.bytes.size()));
    // A file that could not be opened ends up here too, since the stream stays in its failed state
    // through the write.
    if (!out) {
        std::fprintf(stderr, "modelgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Save(const PixmapPtr& pix, const std::string& path)
{
    if (!pix || !SavePixmapPNG(pix, path, 9)) {
        std::fprintf(stderr, "modelgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // argc counts the program's own name, so 3 means exactly two folders. Wrong usage gives 2, a
    // failed run gives 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: modelgen <source folder> <data folder>\n");
        return 2;
    }
    SetNullBackend(true);
    std::string src = argv[1], data = argv[2];
    // Paths are joined by plain appending, so "out" must become "out/". An empty argument stays
    // empty, because a lone slash would mean the root of the file system.
    if (!src.empty() && src.back() != '/') src += '/';
    if (!data.empty() && data.back() != '/') data += '/';
    const std::string player = data + "Media/Player/", ball = data + "Media/Ball/", pitch = data + "Media/Pitch/";
    for (const std::string& dir : {player, ball, pitch})
        if (!CreateDir(dir, true)) {
            std::fprintf(stderr, "modelgen: cannot make %s\n", dir.c_str());
            return 1;
        }
    bool ok = true;
    // The &= keeps an earlier failure and still makes the call on its right, which && would skip.
    ok &= WriteModel(modelgen::Ball(), ball + "ball.kqf");
    for (const auto& look : modelgen::BallLooks()) ok &= Save(modelgen::DrawBall(look), ball + "Ball_" + look.name + ".png");
    ok &= Save(modelgen::DrawSoftDisc(), ball + "Shadow.png");
    ok &= Save(modelgen::DrawSoftDisc(), ball + "Bounce.png");
    ok &= Save(modelgen::DrawGroundCursor(), ball + "Cursor1.png");
    ok &= WriteModel(modelgen::GoalPosts(), pitch + "GoalSquarePosts.kqf");
    ok &= WriteModel(modelgen::GoalNet(), pitch + "GoalNet.kqf");
    ok &= WriteModel(modelgen::NetStands(), pitch + "NetStands.kqf");
    ok &= WriteModel(modelgen::Cone(), pitch + "Cone.kqf");
    ok &= WriteModel(modelgen::Dome(), pitch + "Dome.kqf");
    ok &= WriteModel(modelgen::Flag(), pitch + "Flag.kqf");
    ok &= Save(modelgen::DrawNetting(), pitch + "Netting.png");
    ok &= Save(modelgen::DrawConeMap(230, 40, 30), pitch + "ConeMapr.png");
    ok &= Save(modelgen::DrawConeMap(40, 80, 230), pitch + "ConeMapb.png");
    ok &= Save(modelgen::DrawConeMap(40, 200, 60), pitch + "ConeMapg.png");
    ok &= Save(modelgen::DrawPitchRing(false), pitch + "Spot.png");
    ok &= Save(modelgen::DrawPitchRing(true), pitch + "D.png");
    ok &= Save(modelgen::DrawTarget(230, 40, 30), pitch + "Target.png");
    ok &= Save(modelgen::DrawTarget(240, 200, 30), pitch + "Target1.png");
    ok &= Save(modelgen::DrawTarget(40, 80, 230), pitch + "Target2.png");
    ok &= Save(modelgen::DrawTarget(40, 200, 60), pitch + "Target3.png");
    for (int d = 0; d <= 9; ++d) ok &= Save(modelgen::DrawDigit(d), player + "Num" + std::to_string(d) + ".png");
    ok &= Save(modelgen::DrawGlossCube(), player + "MyCube.png");
    ok &= Save(modelgen::DrawArrow(), player + "Cursor2.png");

    const std::string stadiums = data + "Media/Stadiums/";
    for (const char* dir : {"MyHoardings/", "Small/"}) ok &= CreateDir(stadiums + dir, true);
    ok &= WriteModel(modelgen::Stadium(), stadiums + "Stadium.kqf");
    ok &= WriteModel(modelgen::Hoarding(), stadiums + "MyHoardings/hoarding.kqf");
    ok &= WriteModel(modelgen::Fans(), stadiums + "Small/Fans.kqf");

    const std::string horse = data + "Media/Horse/";
    // Here && is wanted: no model is tried when its folder could not be made.
    ok &= CreateDir(horse, true) && WriteModel(modelgen::Horse(), horse + "Horse.kqf") &&
          WriteModel(modelgen::Railing(), horse + "Railing.kqf");

    std::string error;
    modelgen::PlayerSources sources;
    // Player cannot be built from half-read sources, so this ends the run; files written before it
    // stay.
    if (!modelgen::LoadPlayerSources(src, sources, error)) {
        std::fprintf(stderr, "modelgen: %s\n", error.c_str());
        return 1;
    }
    ok &= WriteModel(modelgen::Player(sources), player + "Player.kqf");
    return ok ? 0 : 1;
}
