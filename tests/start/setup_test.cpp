/*
 * Exercises the steps of the game's start-up one by one: reading and bounding the ini values,
 * opening the window, colouring the gadgets, clearing abandoned saves, and loading music, splash,
 * credits and shared pictures. These steps take their input from files and global variables and
 * leave their results in globals too. A test therefore writes the file or sets the globals first,
 * calls the step, and then reads the globals back. Several tests put changed globals back at their
 * end, since later tests in the same process share them.
 */
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/settings.h"
#include "start/setup_constants.h"
#include "start/splash.h"
#include "game/model/contract_offer.h"
#include "game/shell/graphics_window.h"
#include "game/shell/gui_colour.h"
#include "game/shell/save_files.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/incbin.h"
#include "platform/stream.h"
#include "start_fixture.h"

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

TEST_F(StartTest, EngineValuesOfTheShippedFileStayInsideTheirBounds)
{
    // Set before the read, so that the values come from the shipped file and not from one a test
    // wrote.
    gAppLoc = testsupport::dataDir();
    ReadEngineValues();
    EXPECT_EQ(cUpdatesPerSec, 100);
    EXPECT_FLOAT_EQ(cGameSpeed, 60.0f);
    EXPECT_FLOAT_EQ(cTopWage, 150000.0f);
    EXPECT_EQ(cMaxLeagues, 8);
    EXPECT_EQ(cPort, 0); // the address's own port
    EXPECT_EQ(cProxy, "");
    EXPECT_GE(cNetTimeOut, 1);
    EXPECT_LE(cNetTimeOut, 30);
}

TEST_F(StartTest, MissingEngineKeysReadAsLowerBounds)
{
    // The two numbers lie outside their bounds on opposite sides: 5 is raised to 50 and 1000 is
    // lowered to 100. The keys left out, such as cTopWage, end at their lower bounds.
    writeFile(EngineIniPath(), "cUpdatesPerSec=5\r\ncGameSpeed=1000\r\ngOnlyCheckFixtures=1\r\n");
    gDebugMode = 0;
    ReadEngineValues();
    EXPECT_EQ(cUpdatesPerSec, 50);          // below its bounds
    EXPECT_FLOAT_EQ(cGameSpeed, 100.0f);    // above them
    EXPECT_FLOAT_EQ(cTopWage, 50000.0f);
    EXPECT_EQ(cMinSquadCount, 16);
    EXPECT_FLOAT_EQ(cGymTimeCost1, 0.0f);
    EXPECT_EQ(gOnlyCheckFixtures, 0);       // read only in debug mode
    // The file stays the same for the second read, so only the debug flag can account for the
    // changed result.
    gDebugMode = 1;
    ReadEngineValues();
    EXPECT_EQ(gOnlyCheckFixtures, 1);
    gDebugMode = 0;
}

TEST_F(StartTest, ScreenSettings)
{
    struct Case {
        const char* ini;
        int w, h, depth, hertz, offX, offY;
    };
    // The offsets centre an 800 x 600 layout: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84. Odd
    // sizes round down, so 1023 gives 223 / 2 = 111. A depth of 24 is read as 16 and a rate of 0
    // as 1, the same values that missing keys give.
    const Case cases[] = {
        {"screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=60\r\n", 1024, 768, 32, 60, 112, 84},
        {"screenw=1023\r\nscreenh=767\r\nbitdepth=24\r\nhertz=0\r\n", 1023, 767, 16, 1, 111, 83},
        {"fullscreen=0\r\n", 800, 600, 16, 1, 0, 0},
    };
    for (const auto& c : cases) {
        writeFile(SettingsIniPath(), c.ini);
        ReadScreenSettings();
        EXPECT_EQ(screenW, c.w) << c.ini;
        EXPECT_EQ(screenH, c.h) << c.ini;
        EXPECT_EQ(OpBitDepth, c.depth) << c.ini;
        EXPECT_EQ(OpHertz, c.hertz) << c.ini;
        EXPECT_EQ(gOffSetX, c.offX) << c.ini;
        EXPECT_EQ(gOffSetY, c.offY) << c.ini;
    }
    // Back to the size that the layout's offsets are counted from, for the tests that follow.
    screenW = 800;
    screenH = 600;
}

TEST_F(StartTest, GraphicsWindowModes)
{
    screenW = 1024;
    screenH = 768;
    OpBitDepth = 32;
    OpHertz = 60;
    EXPECT_TRUE(SetUpGraphicsWindow(0));
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_EQ(GraphicsHeight(), 768);
    EXPECT_FALSE(GraphicsFullScreen());
    EXPECT_TRUE(SetUpGraphicsWindow(1));
    EXPECT_TRUE(GraphicsFullScreen());
    // Modes 2 and 3 are accepted as well, and both leave the full screen that mode 1 entered.
    for (int window : {2, 3}) {
        EXPECT_TRUE(SetUpGraphicsWindow(window));
        EXPECT_FALSE(GraphicsFullScreen());
    }
    // A new width before the refused calls shows that they leave the open window alone: it must
    // still be 1024 wide, not 900.
    screenW = 900;
    EXPECT_FALSE(SetUpGraphicsWindow(4));
    EXPECT_FALSE(SetUpGraphicsWindow(-1));
    EXPECT_EQ(GraphicsWidth(), 1024);
    screenW = 800;
    screenH = 600;
}

TEST_F(StartTest, GuiColourKeepsTextReadable)
{
    vek_GUI::Reset();
    // The gadgets are made once, before the loop, because SetGuiColour recolours gadgets that
    // already exist; each row then overwrites the colours of the row before.
    vek_TPanel* panel = vek_CreatePanel("pan_Colours", 0, 0, 200, 100);
    vek_TButton* button = vek_CreateButton("btn_Colours", "Go", 10, 10, 50, 20, panel);
    struct Case {
        const char *panel, *gadget, *text;
        std::array<int, 3> panelColour, panelText, buttonColour;
    };
    // White text stays on the pale blue panel but turns black on a white one, and black text turns
    // white on a black panel. A black gadget is lifted to 0x26, which is 38 a channel. In the last
    // row the text is pale like the panel, so it becomes black.
    const Case cases[] = {
        {"C2CFF5", "B9F597", "FFFFFF", {0xC2, 0xCF, 0xF5}, {255, 255, 255}, {0xB9, 0xF5, 0x97}},
        {"FFFFFF", "B9F597", "FFFFFF", {255, 255, 255}, {0, 0, 0}, {0xB9, 0xF5, 0x97}},
        {"000000", "B9F597", "000000", {0, 0, 0}, {255, 255, 255}, {0xB9, 0xF5, 0x97}},
        {"C2CFF5", "000000", "000000", {0xC2, 0xCF, 0xF5}, {255, 255, 255}, {0x26, 0x26, 0x26}},
        {"C2CFF5", "B9F597", "B9F597", {0xC2, 0xCF, 0xF5}, {0, 0, 0}, {0xB9, 0xF5, 0x97}},
    };
    for (const auto& c : cases) {
        SetGuiColour(c.panel, c.gadget, c.text, 0.75f, "FFFFFF");
        EXPECT_EQ(panel->gColour, c.panelColour) << c.panel << " " << c.gadget << " " << c.text;
        EXPECT_EQ(panel->gTextColour, c.panelText) << c.panel << " " << c.gadget << " " << c.text;
        EXPECT_EQ(button->gColour, c.buttonColour) << c.panel << " " << c.gadget << " " << c.text;
    }
    vek_GUI::Reset();
}

TEST_F(StartTest, AbandonedCareerFilesAreDeleted)
{
    // The first four share the stem of an abandoned career and must go whatever their ending;
    // Career.db stands for a real save that must survive.
    for (const char* name : {"NewSaveFile.db", "NewSaveFile.db-journal", "NewSaveFile.db-wal", "NewSaveFile.bak",
                             "Career.db"})
        writeFile(gSaveLoc + "Save/" + name, "x");
    EXPECT_EQ(DeleteAbandonedSaveFile(), 0);
    EXPECT_FALSE(fs::exists(gSaveLoc + "Save/NewSaveFile.db"));
    EXPECT_FALSE(fs::exists(gSaveLoc + "Save/NewSaveFile.db-journal"));
    EXPECT_FALSE(fs::exists(gSaveLoc + "Save/NewSaveFile.db-wal"));
    EXPECT_FALSE(fs::exists(gSaveLoc + "Save/NewSaveFile.bak"));
    EXPECT_TRUE(fs::exists(gSaveLoc + "Save/Career.db"));
    // With nothing left to delete the call still returns 0, so it can run at each start.
    EXPECT_EQ(DeleteAbandonedSaveFile(), 0);
}

namespace {

// A short silent WAV file, registered under each music track's name.
std::string SilentWav()
{
    // 441 frames at 44,100 a second last a hundredth of a second.
    const int frames = 441;
    // WAV numbers are little-endian; shifting the bytes out one at a time gives that order on any
    // machine.
    auto le32 = [](std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += char(v >> (8 * i)); };
    auto le16 = [](std::string& s, uint16_t v) { s += char(v); s += char(v >> 8); };
    std::string w = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, and 441 frames of 2 bytes add 882.
    le32(w, 36 + frames * 2);
    w += "WAVEfmt ";
    le32(w, 16);
    // Format 1 is plain PCM, and the next 1 is the number of channels.
    le16(w, 1);
    le16(w, 1);
    le32(w, 44100);
    // Bytes per second: 44,100 frames of one 16-bit sample, 2 bytes each.
    le32(w, 88200);
    le16(w, 2);
    le16(w, 16);
    w += "data";
    le32(w, frames * 2);
    // Zero is silence in signed 16-bit samples. The count is given because the bytes are NULs,
    // which a C string could not carry.
    w.append(frames * 2, '\0');
    return w;
}

} // namespace

TEST_F(StartTest, MusicCyclesThroughTheFourTracks)
{
    // Static, so the bytes outlive the test: RegisterIncbin is handed only a pointer and a size.
    static const std::string wav = SilentWav();
    // substr(8) cuts the eight characters of the "incbin::" prefix, leaving the name under which
    // the bytes are registered.
    for (int t = 1; t <= kMusicTracks; ++t)
        RegisterIncbin(std::string(MusicTrackUrl(t)).substr(8), wav.data(), wav.size());
    chn_music = AllocChannel();
    OpVolumeMusic = 50;
    ResetMusicTrack();
    ShellHooks().matchEngineStatus = nullptr;
    ShellHooks().updateVolumes = nullptr;

    // The pick draws from the effects' generator: the game's numbers (a
    // match's, in the window) are where they were.
    TRandom game = GameRandom();
    CheckMusicTrack();
    // Both sides draw from copies, so the comparison does not advance the game's generator itself.
    EXPECT_EQ(game.Next64(), TRandom(GameRandom()).Next64());
    const int first = CurrentMusicTrack();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 4);
    EXPECT_TRUE(ChannelPlaying(chn_music));
    // The option runs in hundredths: 50 gives a channel volume of 0.5.
    EXPECT_FLOAT_EQ(ChannelVolume(chn_music), 0.5f);
    CheckMusicTrack();
    EXPECT_EQ(CurrentMusicTrack(), first);   // still playing
    // The order wraps from 4 to 1: if the first pick was 3, the rounds expect 4, 1, 2 and 3, so
    // the fourth returns to the start. The channel is stopped each time because a playing track is
    // left alone.
    for (int i = 1; i <= 4; ++i) {
        StopChannel(chn_music);
        CheckMusicTrack();
        EXPECT_EQ(CurrentMusicTrack(), (first + i - 1) % 4 + 1);
    }

    // A quiet option or a 3D match in play starts nothing.
    StopChannel(chn_music);
    OpVolumeMusic = 1;
    CheckMusicTrack();
    EXPECT_FALSE(ChannelPlaying(chn_music));
    OpVolumeMusic = 50;
    // Status 2 holds the music back, while status 1 below lets it start although a match engine
    // reports itself.
    ShellHooks().matchEngineStatus = [] { return 2; };
    CheckMusicTrack();
    EXPECT_FALSE(ChannelPlaying(chn_music));
    ShellHooks().matchEngineStatus = [] { return 1; };
    CheckMusicTrack();
    EXPECT_TRUE(ChannelPlaying(chn_music));

    // The hooks and the sound objects are global, so they are cleared for the tests that follow.
    ShellHooks().matchEngineStatus = nullptr;
    ShellHooks().updateVolumes = nullptr;
    StopChannel(chn_music);
    chn_music.reset();
    music.reset();
}

TEST(Splash, FadeLevels)
{
    const int hold = 2000, fade = kSplashFadeMillis;
    struct Case {
        int elapsed, level;
    };
    // The level rises as elapsed * 255 / fade in whole numbers, so half the fade gives 127. The
    // way out subtracts the same amount from 255, which gives 128 at its half and 1 a millisecond
    // before the end.
    const Case cases[] = {
        {0, 0}, {fade / 2, 127}, {fade - 1, 254}, {fade, 255}, {fade + hold, 255},
        {fade + hold + fade / 2, 128}, {fade + hold + fade - 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplashLevel(c.elapsed, hold), c.level) << c.elapsed;
    // A negative level marks the end of the splash, since 0 is also the level at its very start.
    EXPECT_LT(SplashLevel(fade + hold + fade, hold), 0);
    EXPECT_LT(SplashLevel(100000, hold), 0);
    // Without a hold the fade out begins as soon as the fade in ends, so 10 ms later it is already
    // falling.
    EXPECT_EQ(SplashLevel(fade + 10, 0), 255 - 10 * 255 / fade);
}

TEST_F(StartTest, ASplashWithoutItsPictureShowsNothing)
{
    // Tried as a file on disk and as embedded data, since the two are found in different ways.
    EXPECT_EQ(DoSplashScreen("Media/Backgrounds/Nothing.jpg", 2000), 0);
    EXPECT_EQ(DoSplashScreen("incbin::Inc/Nothing.jpg", 2000), 0);
}

TEST_F(StartTest, CreditsComeFromTheEmbeddedText)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadTextLines(TVL_EMBED_INC "Credits.txt", lines));
    // Emptied first, so that lines from an earlier load cannot make the comparison pass.
    credits.clear();
    LoadCredits();
    EXPECT_EQ(credits, lines);
    // Two empty lists would also be equal, so the text must be shown to have lines.
    EXPECT_FALSE(credits.empty());
}

TEST_F(StartTest, EverySharedPictureIsInTheDataFolder)
{
    // The application folder must point at the real data before the pictures are loaded from it.
    folders_.App(testsupport::dataDir());
    LoadSharedImages();
    const std::pair<const char*, const ImagePtr*> pictures[] = {
        {"Ostrel", &imgOstrel},          {"Tessix", &imgTessix},           {"bg_main", &imgBg_Main},
        {"bg_stable", &imgBg_Stable},    {"bg_casino", &imgBg_Casino},     {"bg_felt", &imgBg_Felt},
        {"bg_feltblue", &imgBg_FeltBlue}, {"bg_machine", &imgBg_SlotMachine},
        {"bg_minimachine", &imgBg_SlotMachineMini}, {"ColourPick", &imgColourPicker},
        {"tbl_Inj", &img_TableInj},      {"tbl_Red", &img_TableRed},       {"tbl_Yel", &img_TableYel},
        {"tbl_Int", &img_TableInt},      {"tbl_Star", &img_TableStar},     {"CompShine", &imgCompetitionShine}};
    // EXPECT and not ASSERT, so one run names every picture that failed to load.
    for (const auto& [name, picture] : pictures) EXPECT_TRUE(*picture) << name;
}
