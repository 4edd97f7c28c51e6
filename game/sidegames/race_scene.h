#pragma once
// The 3D race course: ground, rails, trees, race board, finish post, light,
// the horse model every runner copies, the crowd, bugle and hoof sounds.
// Installed as the race seam: Play starts the race on the course and the
// main loop's frames step it on the fixed step and draw it.
#include "engine3d/engine_api.h"
#include "game/sidegames/race_engine.h"
#include "platform/audio.h"
#include "platform/pixmap.h"

#include <array>
#include <vector>

class vek_TPanel;

class TRaceScene {
public:
    static constexpr int kRails = 100, kTrees = 100, kHoofChannels = 6;
    static constexpr float kCamX = 700, kCamY = 500, kCamZ = 1000, kCamPitch = 22, kCamYaw = 90, kFov = 64;

    e3d::LightPtr matchlight;
    e3d::MeshPtr board, pitch;
    e3d::TexturePtr boardtex, grass;
    e3d::EntityPtr horse, railing;
    std::vector<e3d::EntityPtr> l_Railings, l_Trees;
    e3d::SpritePtr spr_finishpost;
    PixmapPtr horsePixmap; // the coat texture before recolouring
    e3d::TexturePtr gloss;  // the runners' gloss with the detail option, else null
    float cCameraLooseness = 0.3f;
    float camX = kCamX, camY = kCamY, camZ = kCamZ;
    SoundPtr soundCrowd1, soundBugle, soundHooves;
    ChannelPtr channelCrowd1;
    std::array<ChannelPtr, kHoofChannels> channelHorse{};
    std::array<float, kHoofChannels> hoofRate{};
    float crowdvol = 0, horsevol = 0;
    // The stable's panels hidden while the race runs.
    std::vector<vek_TPanel*> hiddenPanels;
    // The menu globe's view before the race hid it, -1 when not hidden.
    int globeView = -1;

    // Builds the course (the counts are the game's: 100 rails a side, 100 trees).
    explicit TRaceScene(int rails = kRails, int trees = kTrees);
    ~TRaceScene();
    TRaceScene(const TRaceScene&) = delete;
    TRaceScene& operator=(const TRaceScene&) = delete;

    void Mute();
};

// The 3D race as the race seam, and the frames that step and draw it.
class TRaceSeam3D : public TRaceSeam {
public:
    void SetUpCourse(THorseEngine& engine) override;
    void FreeCourse(THorseEngine& engine) override;
    void RaceOver(THorseEngine& engine) override;
    void NewRaceDay(THorseEngine& engine) override;
    // Puts the runners on the course and starts the race (status 2); the
    // frames run it from here.
    void Run(THorseEngine& engine) override;
};

// One frame of the race while the stable shows it (status 2 or 10): the
// steps the elapsed time owes, then the course drawn with the runners' names.
void RaceFrame(int elapsedMs);
// Installs the 3D race as the race seam and its frames into the 3D drawing.
void InstallRaceCourse();
