// The menu globe on the null backend: the stadium projection, the stadium
// panel of the loading screen, the spin, tilt and zoom easing, the views,
// and the earth map against the projection (the map's land where the
// world's stadiums are).
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/stadium.h"
#include "game/screens/menu_globe.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "game/season/season_career_support.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::shared_ptr<TStadium> MakeStadium(const std::string& name, float latitude, float longitude)
{
    auto s = std::make_shared<TStadium>();
    s->m_Name = name;
    s->m_Latitude = -latitude; // as Create stores it
    s->m_Longitude = longitude;
    return s;
}

class GlobeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        Graphics(800, 600);
        screenW = 800;
        screenH = 600;
        gOffSetX = gOffSetY = 0;
        e3d::InitEngineModule();
        folders_.App(testsupport::dataDir());
        // The loaders take a relative path from the data folder only while a
        // save folder is set.
        folders_.Save(save_.str());
        gDetail = 1;
        globeMain = TTVLGlobe::CreateGlobe();
        globeMain->active = 1;
        TStadium::list.Clear();
    }
    void TearDown() override
    {
        TStadium::list.Clear();
        globeMain.reset();
        e3d::ClearWorld(1, 1, 1);
        folders_.Restore();
    }
    // The camera's place in the world.
    TGlobePoint Camera() const
    {
        const auto& c = globeMain->camera_globe;
        return {e3d::EntityX(c, 1), e3d::EntityY(c, 1), e3d::EntityZ(c, 1)};
    }
    testsupport::TempDir save_;
    testsupport::FolderSwap folders_;
};

TEST(GlobeProjection, TableOfLatitudeLongitudeAndSpin)
{
    // Latitude as stored on the stadium (negated), longitude, spin, P.
    struct Row {
        float latitude, longitude, spin;
        double x, y, z;
    };
    const std::vector<Row> rows = {
        {0, 90, 0, 0.0, 1.0, 0.0},
        {0, -90, 0, 0.0, -1.0, 0.0},
        {-51.56f, -0.28f, 0, 0.6217, -0.0030, -0.7833},    // b below 0 gains 360
        {-51.56f, -0.28f, 200, -0.5852, -0.2098, -0.7833},
        {35, 180, 300, -0.4096, 0.7094, 0.5736},           // b above 360 loses 360
        {95, 10, 0, 0.0858, 0.0151, -0.9962},              // a below 0 gains 180
        {-100, 10, 0, 0.1710, 0.0302, 0.9848},             // a above 180 loses 180
    };
    for (const Row& r : rows) {
        const TGlobePoint p = StadiumGlobePoint(r.latitude, r.longitude, r.spin);
        EXPECT_NEAR(p.x, r.x, 1e-3) << r.latitude << " " << r.longitude << " " << r.spin;
        EXPECT_NEAR(p.y, r.y, 1e-3) << r.latitude << " " << r.longitude << " " << r.spin;
        EXPECT_NEAR(p.z, r.z, 1e-3) << r.latitude << " " << r.longitude << " " << r.spin;
    }
}

TEST(GlobeProjection, CapacityHasThousandsCommas)
{
    EXPECT_EQ(CapacityText(45000), "45,000");
    EXPECT_EQ(CapacityText(999), "999");
    EXPECT_EQ(CapacityText(1234567), "1,234,567");
}

TEST_F(GlobeTest, StadiumFacingTheCameraIsInViewAtTheCentre)
{
    globeMain->Advance(0, "homescreen");
    e3d::CameraViewport(globeMain->camera_globe, 0, 0, 800, 600);
    e3d::RenderWorld();
    const TGlobePoint c = Camera();
    const double d = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    EXPECT_NEAR(d, 3.5, 1e-3);
    // The point of the globe under the camera, as a stadium.
    const double a = std::acos(c.z / d) / 3.14159265358979 * 180.0;
    const double b = -std::atan2(c.x, c.y) / 3.14159265358979 * 180.0;
    auto front = MakeStadium("Front", float(a - 90), float(b + 90 - globeMain->globe_spin));
    PositionStadiumPanel(*front);
    EXPECT_EQ(front->m_InView, 1);
    EXPECT_NEAR(front->m_Distance, 2.5, 1e-3);
    EXPECT_NEAR(front->m_ScreenX, 400, 1);
    EXPECT_NEAR(front->m_ScreenY, 300, 1);
    // The other side of the globe, and the rim just beyond the visible cap.
    auto back = MakeStadium("Back", float(90 - a), float(b + 270 - globeMain->globe_spin));
    PositionStadiumPanel(*back);
    EXPECT_EQ(back->m_InView, 0);
    EXPECT_NEAR(back->m_Distance, 4.5, 1e-3);
    auto rim = MakeStadium("Rim", float(a - 90 + 89), float(b + 90 - globeMain->globe_spin));
    PositionStadiumPanel(*rim);
    EXPECT_EQ(rim->m_InView, 0); // 89 degrees off: farther than the camera's distance
}

TEST_F(GlobeTest, SpinWrapsAfter359)
{
    globeMain->globe_spin = 358.5f;
    globeMain->Advance(1, "homescreen");
    EXPECT_FLOAT_EQ(globeMain->globe_spin, 0.0f); // 359.5 is past 359
    for (int i = 0; i < 2000; ++i) {
        globeMain->Advance(1, "homescreen");
        ASSERT_LE(globeMain->globe_spin, 359.0f);
        ASSERT_GE(globeMain->globe_spin, 0.0f);
    }
}

TEST_F(GlobeTest, ZoomEasesToTwoAtOneHundredthAFrameAndTiltIsClamped)
{
    globeMain->ShowGlobeEntities(kGlobeBall);
    EXPECT_FLOAT_EQ(globeMain->globe_DefaultZoom, 2.0f);
    EXPECT_FLOAT_EQ(globeMain->globe_tilt, 0.0f);
    globeMain->globe_zoom = 1.0f;
    int frames = 0;
    while (globeMain->globe_zoom < 2.0f - 0.1f && frames < 1000) {
        globeMain->Advance(1, "startscreen");
        ++frames;
    }
    EXPECT_NEAR(frames, 90, 1); // 0.9 at 0.01 a frame
    const float settled = globeMain->globe_zoom;
    for (int i = 0; i < 50; ++i) globeMain->Advance(1, "startscreen");
    EXPECT_FLOAT_EQ(globeMain->globe_zoom, settled); // within the dead zone it rests

    globeMain->globe_tilt = 120;
    globeMain->Advance(0, "startscreen");
    EXPECT_FLOAT_EQ(globeMain->globe_tilt, 90.0f);
    globeMain->globe_tilt = -150;
    globeMain->Advance(0, "startscreen");
    EXPECT_FLOAT_EQ(globeMain->globe_tilt, -90.0f);
}

TEST_F(GlobeTest, EntitiesShownAndHiddenPerView)
{
    auto& g = *globeMain;
    const std::vector<std::pair<const char*, bool>> made = {
        {"atmosphere", bool(g.atmosphere)}, {"cloud1", bool(g.cloud1)},       {"cloud2", bool(g.cloud2)},
        {"reflection", bool(g.reflection)}, {"earth map", bool(g.globetex1)}, {"normal map", bool(g.globenormaltex)},
        {"clouds", bool(g.cloudtex1)},      {"ball", bool(g.balltex1)}};
    for (const auto& [what, ok] : made) ASSERT_TRUE(ok) << what;
    struct Row {
        int view;
        bool cameraGlobe, cameraPlayer, globe, clouds, ball, atmosphere, light;
    };
    const std::vector<Row> rows = {
        {kGlobeHidden, false, false, false, false, false, false, false},
        {kGlobeEarth, true, false, true, true, false, true, true},
        {kGlobePreview, true, true, false, false, false, true, true}, // globe camera as it was
        {kGlobeBall, true, false, false, false, true, true, true},
    };
    for (const Row& r : rows) {
        g.ShowGlobeEntities(r.view);
        EXPECT_EQ(g.viewingtype, r.view);
        auto shown = [](const e3d::EntityPtr& e) { return e && !e->Hidden(); };
        EXPECT_EQ(shown(g.camera_globe), r.cameraGlobe) << r.view;
        EXPECT_EQ(shown(g.camera_player), r.cameraPlayer) << r.view;
        EXPECT_EQ(shown(g.globe), r.globe) << r.view;
        EXPECT_EQ(shown(g.cloud1), r.clouds) << r.view;
        EXPECT_EQ(shown(g.cloud2), r.clouds) << r.view;
        EXPECT_EQ(shown(g.tvlball), r.ball) << r.view;
        EXPECT_EQ(shown(g.atmosphere), r.atmosphere) << r.view;
        EXPECT_EQ(shown(g.sunlight), r.light) << r.view;
    }
    // The preview and the ball views empty the stadium list; the earth keeps it.
    TStadium::list.Append(MakeStadium("A", 10, 10));
    g.ShowGlobeEntities(kGlobeEarth);
    EXPECT_EQ(TStadium::list.Count(), 1u);
    g.ShowGlobeEntities(kGlobePreview);
    EXPECT_TRUE(TStadium::list.Empty());
}

TEST_F(GlobeTest, LoadingScreenTurnsTheStadiumToTheCamera)
{
    globeMain->ShowGlobeEntities(kGlobeEarth);
    TStadium::list.Append(MakeStadium("Far Ground", 35.7f, 139.7f));
    const float latitude = TStadium::list.First()->m_Latitude;
    double slowest = 10, nearest = 10, closest = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        const float before = globeMain->globe_spin;
        globeMain->Advance(1, "loadingscreen");
        float step = globeMain->globe_spin - before;
        if (step < 0) step += 359.0f;
        if (frame > 1000) {
            slowest = std::min<double>(slowest, step);
            nearest = std::min<double>(nearest, TStadium::list.First()->m_Distance);
            closest = std::max<double>(closest, globeMain->globe_zoom);
        }
    }
    // Tilt settled at the negated stored latitude (the real latitude).
    EXPECT_NEAR(globeMain->globe_tilt, -latitude, globeMain->globe_tiltspeed);
    // Facing the camera the stadium is 2.5 away and the spin slows to a quarter.
    EXPECT_NEAR(nearest, 2.5, 0.02);
    EXPECT_NEAR(slowest, 0.25, 0.02);
    // It zooms in on it, at most to 6.5 - 2.5.
    EXPECT_GT(closest, 3.5);
    EXPECT_LT(closest, 4.1);
}

TEST_F(GlobeTest, OptionsAndLeavingACareerSwitchTheGlobe)
{
    const TShellHooks saved = ShellHooks();
    InstallMenuGlobe();
    ASSERT_TRUE(ShellHooks().setGlobeActive);
    ShellHooks().setGlobeActive(0);
    EXPECT_EQ(globeMain->active, 0);
    ShellHooks().leaveCareer();
    EXPECT_EQ(globeMain->active, 1);
    ShellHooks() = saved;
}

TEST_F(GlobeTest, MotionLeavesTheGameGeneratorAlone)
{
    SeedRnd(1234);
    const int expected = Rand(1, 1000000);
    SeedRnd(1234);
    TStadium::list.Append(MakeStadium("Ground", 50, 0));
    globeMain->ShowGlobeEntities(kGlobeEarth);
    for (int i = 0; i < 200; ++i) {
        globeMain->Advance(1, i % 2 ? "loadingscreen" : "homescreen");
        globeMain->DrawGlobe();
    }
    EXPECT_EQ(Rand(1, 1000000), expected);
}

// The formula's point for a latitude and longitude lies on the earth mesh
// where the map's texture coordinates hold that latitude and longitude.
TEST_F(GlobeTest, ProjectionFormulaMeetsTheMapOnTheMesh)
{
    auto& g = *globeMain;
    for (float spin : {0.0f, 77.0f, 301.0f}) {
        g.globe_spin = spin;
        e3d::RotateEntity(g.globe, 0, 0, spin);
        for (float lat : {-60.0f, -20.0f, 0.0f, 35.0f, 51.5f, 70.0f})
            for (float lon : {-170.0f, -75.0f, 0.0f, 12.5f, 139.7f, 172.0f}) {
                const TGlobePoint p = StadiumGlobePoint(-lat, lon, spin);
                e3d::TFormPoint(float(p.x), float(p.y), float(p.z), nullptr, g.globe);
                const float lx = e3d::TFormedX(), ly = e3d::TFormedY(), lz = e3d::TFormedZ();
                const e3d::SurfacePtr s = e3d::GetSurface(g.globe, 1);
                int best = -1;
                float bestD = 1e9f;
                for (int v = 0; v < e3d::CountVertices(s); ++v) {
                    const float dx = e3d::VertexX(s, v) - lx, dy = e3d::VertexY(s, v) - ly,
                                dz = e3d::VertexZ(s, v) - lz;
                    const float dd = dx * dx + dy * dy + dz * dz;
                    if (dd < bestD) bestD = dd, best = v;
                }
                ASSERT_GE(best, 0);
                EXPECT_NEAR(e3d::VertexU(s, best), (lon + 180) / 360, 1.0 / 64 + 1e-3) << lat << " " << lon;
                EXPECT_NEAR(e3d::VertexV(s, best), (90 - lat) / 180, 1.0 / 32 + 1e-3) << lat << " " << lon;
            }
    }
}

TEST(GlobeMap, WorldStadiumsLieOnLand)
{
    SetNullBackend(true);
    const PixmapPtr map = LoadPixmapPNG(testsupport::dataDir() + "Media/Planet/earthmap.png");
    ASSERT_TRUE(map);
    TSQLiter world;
    ASSERT_EQ(world.Open(testsupport::dataDir() + "Database/TVL4.db", 1, TSQLiter::OpenMode::ReadOnly), 0);
    TStatement st = world.Prepare("SELECT name, latitude, longitude FROM stadium WHERE latitude <> 0 OR longitude <> 0");
    int total = 0, land = 0;
    std::string sea;
    while (st.Ok() && st.Next()) {
        const double lat = st.Double(1), lon = st.Double(2);
        const int x = std::clamp(int((lon + 180) / 360 * map->Width()), 0, map->Width() - 1);
        const int y = std::clamp(int((90 - lat) / 180 * map->Height()), 0, map->Height() - 1);
        const uint32_t c = map->ReadPixel(x, y);
        const int r = (c >> 16) & 255, gr = (c >> 8) & 255, b = c & 255;
        ++total;
        // Sea is blue above red and green; land is green, brown or white.
        if (!(b > r + 30 && b > gr))
            ++land;
        else
            sea += st.Text(0) + " (" + std::to_string(lat) + ", " + std::to_string(lon) + "); ";
    }
    ASSERT_GT(total, 100);
    EXPECT_GE(land * 100, total * 95) << land << " of " << total << " on land; at sea: " << sea;
}

// Two clubs share a ground: the first by name, the second by short name;
// a long first name gives way to its short name.
class GlobeStadiumNamesTest : public SeasonCareerTest {};

TEST_F(GlobeStadiumNamesTest, TwoClubsInOneStadium)
{
    const int stadium = value("SELECT stadium FROM club WHERE id = 3");
    exec("UPDATE club SET stadium = " + std::to_string(stadium) + " WHERE id IN (3, 4)");
    exec("UPDATE club SET name = 'Short Name', shortname = 'Shorty' WHERE id = 3");
    exec("UPDATE club SET name = 'Second Club', shortname = 'Second' WHERE id = 4");
    exec("UPDATE club SET stadium = -1 WHERE id NOT IN (3, 4) AND stadium = " + std::to_string(stadium));
    EXPECT_EQ(TStadium::ClubNamesOfStadium(stadium), "Short Name, Second");
    exec("UPDATE club SET name = 'A Name Longer Than Sixteen' WHERE id = 3");
    EXPECT_EQ(TStadium::ClubNamesOfStadium(stadium), "Shorty, Second");
}

// The stadium panel of the loading screen on the game's layouts.
class GlobePanelTest : public GlobeTest {
protected:
    void SetUp() override
    {
        GlobeTest::SetUp();
        static bool loaded = false;
        if (!loaded) {
            LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
            loaded = true;
        }
        ASSERT_TRUE(guitest::LoadGameLayouts());
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        ASSERT_TRUE(pan_GlobeStadiumProfile);
    }
    void TearDown() override
    {
        vek_GUI::Reset();
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        GlobeTest::TearDown();
    }
};

TEST_F(GlobePanelTest, LoadingScreenPanelLinesAndPlace)
{
    auto s = MakeStadium("Riverside Park", 51.5f, -0.1f);
    s->m_ClubName = "Riverside, Town";
    s->m_NationName = "England";
    s->m_Capacity = 45000;
    vek_SetScreen("loadingscreen", 0);
    ASSERT_TRUE(pan_LoadingPanel);
    pan_LoadingPanel->Show();
    PositionStadiumPanel(*s);
    EXPECT_EQ(pan_GlobeStadiumProfile->gHidden, 0);
    EXPECT_EQ(lbl_GlobeStadium_StadName->GetText(), "Riverside Park");
    EXPECT_EQ(lbl_GlobeStadium_ClubName->GetText(), GetLocaleText("Club") + ": Riverside, Town");
    EXPECT_EQ(lbl_GlobeStadium_Nation->GetText(), GetLocaleText("Nation") + ": England");
    EXPECT_EQ(lbl_GlobeStadium_Capacity->GetText(), GetLocaleText("Capacity") + ": 45,000");
    EXPECT_EQ(lbl_GlobeStadium_Capacity->gHidden, 0);
    const int w = int(pan_GlobeStadiumProfile->gW), h = int(pan_GlobeStadiumProfile->gH);
    EXPECT_EQ(int(pan_GlobeStadiumProfile->gX), 800 - w - 10);
    EXPECT_EQ(int(pan_GlobeStadiumProfile->gY), 600 - 60 - h - 10);

    // A national ground: no clubs. The nation and capacity lines move up.
    s->m_ClubName.clear();
    pan_LoadingPanel->Hide();
    PositionStadiumPanel(*s);
    EXPECT_EQ(lbl_GlobeStadium_ClubName->GetText(), GetLocaleText("Nation") + ": England");
    EXPECT_EQ(lbl_GlobeStadium_Nation->GetText(), GetLocaleText("Capacity") + ": 45,000");
    EXPECT_EQ(lbl_GlobeStadium_Capacity->gHidden, 1);
    EXPECT_EQ(int(pan_GlobeStadiumProfile->gY), 600 - h - 10);

    // Elsewhere the panel is hidden.
    vek_SetScreen("homescreen", 0);
    PositionStadiumPanel(*s);
    EXPECT_EQ(pan_GlobeStadiumProfile->gHidden, 1);
}

// The stadium markers are drawn before the panels: one is drawn only
// where no shown panel, pop-up or the gap between panels is.
TEST_F(GlobePanelTest, StadiumMarkersStandClearOfEveryPanelAndTheGapsBetween)
{
    vek_SetScreen("clubscreen", 0);
    const vek_TPanel* squad = vek_GetPanel("clubsquad");
    const vek_TPanel* profile = vek_GetPanel("clubprofile");
    ASSERT_TRUE(squad && profile);
    ASSERT_EQ(squad->gHidden, 0);
    const int sx = int(squad->gX), sy = int(squad->gY), sw = int(squad->gW);
    struct Case {
        const char* where;
        int x, y;
        bool clear;
    };
    const Case cases[] = {
        {"inside the squad panel", sx + 40, sy + 40, false},
        {"in the gap after the squad panel", sx + sw + 2, sy + 40, false},
        {"across the squad panel's edge", sx - 30, sy + 40, false},
        {"beyond the layout in a wider window", 900, 300, true},
    };
    for (const Case& c : cases) EXPECT_EQ(StadiumLabelClear(c.x, c.y, 60, 12), c.clear) << c.where;
    // A hidden panel leaves its place to the markers: the loading screen's
    // globe is open but for its panels.
    vek_SetScreen("loadingscreen", 0);
    EXPECT_TRUE(StadiumLabelClear(300, 250, 60, 12));
    vek_TPanel* title = vek_GetPanel("titlepanel");
    ASSERT_TRUE(title);
    EXPECT_FALSE(StadiumLabelClear(int(title->gX) + 100, int(title->gY) + 10, 60, 12));
}

} // namespace
