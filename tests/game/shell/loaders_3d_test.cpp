// The game's 3D loaders: their log lines and what reaches the engine, and
// the camera's field of view.
#include "app/applog.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders_3d.h"
#include "platform/platform.h"
#include "support/test_support.h"
#include "kqf/kqf_writer.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Runs the 3D loaders on the null backend against a temporary folder that stands in for the data
// folder. The helpers write a small picture or a one-triangle model there, a test hands the path
// to a loader, and the result is judged by the returned pointer and by the lines gathered in log_.
// The log callback holds the fixture's this pointer, so TearDown switches logging off before
// anything else.
class Loaders3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        e3d::InitEngineModule();
        folders_.App(data_.str());
        AppLogMode(1, [this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override
    {
        AppLogMode(0);
        e3d::ClearWorld(1, 1, 1);
        folders_.Restore();
    }
    std::string Path(const std::string& name) const { return data_.str() + name; }
    std::string Picture(const std::string& name)
    {
        PixmapPtr p = CreatePixmap(8, 8, PF_RGBA8888);
        p->ClearPixels(0xFF336699);
        EXPECT_TRUE(SavePixmapPNG(p, Path(name)));
        return Path(name);
    }
    // Writes a one-triangle mesh as a model file and returns its path. With cut set only the first
    // half of the bytes is written, so the file exists but cannot be read as a whole model.
    std::string Model(const std::string& name, bool cut = false)
    {
        kqf::Model m;
        m.root.name = "Box";
        m.root.kind = kqf::Kind::Mesh;
        kqf::Vertex v;
        v.uv = {0, 0};
        m.root.mesh.verts = {v, v, v};
        // The three vertices start as copies of one; moving one along x and another along y gives
        // the triangle an area.
        m.root.mesh.verts[1].x = 1;
        m.root.mesh.verts[2].y = 1;
        m.root.mesh.runs.push_back({-1, {{0, 1, 2}}});
        std::vector<uint8_t> bytes = kqf::Write(m).bytes;
        if (cut) bytes.resize(bytes.size() / 2);
        testsupport::writeFile(Path(name), std::string(bytes.begin(), bytes.end()));
        return Path(name);
    }
    bool Logged(const std::string& text) const
    {
        for (const auto& l : log_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    testsupport::TempDir data_;
    testsupport::FolderSwap folders_;
    std::vector<std::string> log_;
};

} // namespace

TEST_F(Loaders3DTest, MissingPresentAndBrokenFiles)
{
    struct Case {
        const char* kind;
        // The loaders return different pointer types; reducing each result to a bool lets one
        // table drive them all.
        std::function<bool(const std::string&)> load;   // true when something came back
    };
    const Case cases[] = {
        {"texture", [](const std::string& p) { return LoadMyTexture(p) != nullptr; }},
        {"sprite", [](const std::string& p) { return LoadMySprite(p) != nullptr; }},
        {"mesh", [](const std::string& p) { return LoadMyMesh(p) != nullptr; }},
        {"anim mesh", [](const std::string& p) { return LoadMyAnimMesh(p) != nullptr; }},
        {"brush", [](const std::string& p) { return LoadMyBrush(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        log_.clear();
        EXPECT_FALSE(c.load(Path("nothing_here.png")));
        EXPECT_TRUE(Logged(std::string("Cannot see ") + c.kind + ": "));
    }

    const std::string png = Picture("tex.png");
    const std::string model = Model("box.kqf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        log_.clear();
        // Both "mesh" and "anim mesh" contain the word, so these two get the model file and the
        // other three get the picture.
        const bool is_model = std::string(c.kind).find("mesh") != std::string::npos;
        EXPECT_TRUE(c.load(is_model ? model : png));
        std::string loaded = std::string(c.kind) + " loaded";
        // The table holds the kinds in lower case, but the success line starts with a capital:
        // "anim mesh" must be logged as "Anim mesh loaded".
        loaded[0] = char(std::toupper(loaded[0]));
        EXPECT_TRUE(Logged(loaded)) << loaded;
    }

    // Bytes that decode to nothing.
    testsupport::writeFile(Path("bad.png"), "not a picture at all");
    log_.clear();
    EXPECT_EQ(LoadMyTexture(Path("bad.png")), nullptr);
    EXPECT_TRUE(Logged("Texture could not be loaded: "));
    const std::string cut = Model("cut.kqf", true);
    log_.clear();
    EXPECT_EQ(LoadMyMesh(cut), nullptr);
    EXPECT_TRUE(Logged("Mesh could not be loaded: "));
    log_.clear();
    EXPECT_EQ(LoadMyAnimMesh(cut), nullptr);
    EXPECT_TRUE(Logged("Anim mesh could not be loaded: "));
}

TEST_F(Loaders3DTest, CameraFieldOfView)
{
    e3d::CameraPtr cam = e3d::CreateCamera();
    SetCameraFOV(cam, 64);
    // The zoom is one over the tangent of half the angle: 64 degrees gives 1 / tan(32°), about
    // 1.6003.
    EXPECT_NEAR(cam->zoom, 1.0 / std::tan(32.0 * 3.14159265358979323846 / 180.0), 1e-6);
}
