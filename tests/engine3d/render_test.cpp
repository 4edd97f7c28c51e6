// What rendering decides without a window: draw order, culling, fading,
// camera maths, light slots, transparency and the hardware report.
#include "engine_fixture.h"

#include "engine3d/render/hardware_info.h"
#include "engine3d/render/mesh_draw.h"
#include "engine3d/render/overlay2d.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/light.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/pick.h"
#include "engine3d/scene/surface.h"

#include <cmath>
#include <map>

using namespace e3d;

namespace {

class RenderTest : public EngineTest {
protected:
    CameraPtr cam;
    void SetUp() override
    {
        EngineTest::SetUp();
        TGlobal::width = 800;
        TGlobal::height = 600;
        cam = TCamera::CreateCamera();
    }
    // A cube at (x, y, z), added to the world in call order.
    static MeshPtr Cube(float x, float y, float z, int order = 0, float alpha = 1)
    {
        MeshPtr m = TMesh::CreateCube();
        m->PositionEntity(x, y, z);
        if (order) m->EntityOrder(order);
        m->EntityAlpha(alpha);
        return m;
    }
    std::vector<MeshPtr> Drawn()
    {
        cam->Update();
        DrawList l = TGlobal::RenderList(*cam);
        return {l.begin(), l.end()};
    }
};

} // namespace

TEST_F(RenderTest, DrawListOrder)
{
    MeshPtr opaque1 = Cube(0, 0, 10);
    MeshPtr neg2 = Cube(0, 0, 10, -2);
    MeshPtr blend_far = Cube(0, 0, 30, 0, 0.5f);
    MeshPtr pos1 = Cube(0, 0, 10, 1);
    MeshPtr opaque2 = Cube(0, 0, 10);
    MeshPtr blend_near = Cube(0, 0, 20, 0, 0.5f);
    MeshPtr blend_near2 = Cube(0, 0, 20, 0, 0.5f);
    MeshPtr neg1 = Cube(0, 0, 10, -1);
    MeshPtr pos3 = Cube(0, 0, 10, 3);
    std::vector<MeshPtr> want = {pos3, pos1, opaque2, opaque1, blend_far, blend_near, blend_near2, neg1, neg2};
    // Order in entity_list decides among equals; check what the list holds.
    std::vector<MeshPtr> got = Drawn();
    ASSERT_EQ(got.size(), want.size());
    std::map<TMesh*, std::string> name = {{pos3.get(), "pos3"}, {pos1.get(), "pos1"}, {opaque1.get(), "opaque1"},
                                          {opaque2.get(), "opaque2"}, {blend_far.get(), "blend_far"},
                                          {blend_near.get(), "blend_near"}, {blend_near2.get(), "blend_near2"},
                                          {neg1.get(), "neg1"}, {neg2.get(), "neg2"}};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(name[got[i].get()], name[want[i].get()]) << i;

    // Every entry of order 0 or more blended and nearer: the newcomer goes to
    // the very front, before the positive orders.
    DrawList l;
    MeshPtr a = Cube(0, 0, 5, 2, 0.5f), b = Cube(0, 0, 5, 0, 0.5f), far = Cube(0, 0, 50, 0, 0.5f);
    a->alpha_order = 25;
    b->alpha_order = 25;
    far->alpha_order = 2500;
    TGlobal::RenderListAdd(a, l);
    TGlobal::RenderListAdd(b, l);
    TGlobal::RenderListAdd(far, l);
    EXPECT_EQ(l.front(), far);
}

TEST_F(RenderTest, SkipsAndCulling)
{
    MeshPtr zero = Cube(0, 0, 10, 0, 0);
    MeshPtr tiny = Cube(0, 0, 10, 0, 0.001f);
    MeshPtr hidden_parent = TMesh::CreateCube();
    MeshPtr child = TMesh::CreateCube(hidden_parent);
    hidden_parent->PositionEntity(0, 0, 10);
    hidden_parent->HideEntity();
    std::vector<MeshPtr> got = Drawn();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], tiny);
    tiny->FreeEntity();

    // The left plane at 45 degrees: a sphere of radius r = sqrt(3) centred
    // d outside it is drawn while d < r.
    const float r = std::sqrt(3.0f);
    auto outside = [&](float d) {
        // A point at depth 20 on the left plane is x = -20; d outward along the
        // plane's normal (-1, 0, -1) / sqrt 2.
        MeshPtr m = Cube(-20 - d / std::sqrt(2.0f), 0, 20 - d / std::sqrt(2.0f));
        const bool drawn = !Drawn().empty();
        m->FreeEntity();
        return drawn;
    };
    EXPECT_TRUE(outside(r * 0.9f));
    EXPECT_FALSE(outside(r * 1.01f));
    // Behind the camera: culled.
    MeshPtr behind = Cube(0, 0, -10);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(cam->EntityInView(behind), 0);
}

TEST_F(RenderTest, AutoFadeAndAlpha)
{
    MeshPtr m = Cube(0, 0, 10);
    m->EntityAutoFade(10, 20);
    struct Case {
        float z, want;
    } cases[] = {{10, 1}, {5, 0}, {20, 1}, {15, 0.5f}};
    for (const Case& c : cases) {
        m->PositionEntity(0, 0, c.z);
        TGlobal::AutoFade(*cam, *m);
        EXPECT_FLOAT_EQ(m->fade_alpha, c.want) << c.z;
    }
    // Fading makes every surface transparent.
    EXPECT_EQ(m->Alpha(), 1);

    MeshPtr three = TMesh::CreateMesh();
    std::vector<SurfacePtr> s;
    for (int i = 0; i < 3; ++i) s.push_back(three->CreateSurface(TBrush::CreateBrush()));
    s[1]->brush->alpha = 0.5f;
    EXPECT_EQ(three->Alpha(), 1);
    EXPECT_EQ(s[0]->alpha_enable, 0);
    EXPECT_EQ(s[1]->alpha_enable, 1);
    EXPECT_EQ(s[2]->alpha_enable, 1);
    s[1]->brush->alpha = 1;
    EXPECT_EQ(three->Alpha(), 0);
    three->EntityAlpha(0.99f);
    EXPECT_EQ(three->Alpha(), 1);
    for (const SurfacePtr& x : s) EXPECT_EQ(x->alpha_enable, 1);

    EXPECT_FLOAT_EQ(CombinedShine(0, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(CombinedShine(0.5f, 0), 0.5f);
}

TEST_F(RenderTest, CameraMaths)
{
    EXPECT_NEAR(cam->FieldOfViewY(), 73.74f, 0.01f);
    cam->Update();
    EXPECT_EQ(cam->viewport[2], 800);
    // Straight ahead: the middle of the viewport.
    cam->CameraProject(0, 0, 10);
    EXPECT_NEAR(TCamera::ProjectedX(), 400, 1e-3);
    EXPECT_NEAR(TCamera::ProjectedY(), 300, 1e-3);
    EXPECT_GT(TCamera::ProjectedZ(), 0);
    EXPECT_LT(TCamera::ProjectedZ(), 1);
    // Right and up on screen.
    cam->CameraProject(5, 5, 10);
    EXPECT_NEAR(TCamera::ProjectedX(), 600, 1e-2);
    EXPECT_LT(TCamera::ProjectedY(), 300);

    // A centre pick follows the view axis, also once the camera turns.
    cam->TurnEntity(0, 30, 0);
    cam->Update();
    MeshPtr target = TMesh::CreateCube();
    target->EntityPickMode(2);
    cam->TFormPoint(0, 0, 10, cam, nullptr);
    target->PositionEntity(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ());
    EXPECT_EQ(cam->CameraPick(400, 300), target);
    EXPECT_NEAR(TPick::PickedX(), TEntity::TFormedX() - std::sin(-30 * M_PI / 180), 0.3);

    cam->CameraViewport(0, 0, 400, 300);
    EXPECT_EQ(cam->vy, 300);
    EXPECT_EQ(cam->vheight, 300);
    cam->CameraViewport(0, 0, 400, 0);   // refused
    EXPECT_EQ(cam->vheight, 300);
}

// A viewport without width would give an aspect ratio of 0 and projected
// positions of NaN: it is refused, and a camera made before the window has a
// size projects nothing until it has one.
TEST_F(RenderTest, ZeroWidthViewportsGiveNoNaN)
{
    for (int width : {0, -5}) {
        cam->CameraViewport(0, 0, 400, 300);
        cam->CameraViewport(0, 0, width, 300);
        EXPECT_EQ(cam->vwidth, 400) << width;
        cam->Update();
        cam->CameraProject(1, 2, 10);
        EXPECT_TRUE(std::isfinite(cam->projected_x) && std::isfinite(cam->projected_y)) << width;
    }
    TGlobal::width = 0;
    CameraPtr early = TCamera::CreateCamera();
    early->Update();
    early->CameraProject(1, 2, 10);
    EXPECT_TRUE(std::isfinite(early->projected_x) && std::isfinite(early->projected_y));
    for (double v : early->proj_mat) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(RenderTest, HiddenCamerasAreNotRendered)
{
    CameraPtr parent_hidden = TCamera::CreateCamera();
    EntityPtr piv = TMesh::CreateMesh();
    auto child = TCamera::CreateCamera(piv);
    piv->HideEntity();
    parent_hidden->HideEntity();
    TGlobal::RenderWorld();
    EXPECT_NE(cam->viewport[2], 0);
    EXPECT_EQ(parent_hidden->viewport[2], 0);
    EXPECT_EQ(child->viewport[2], 0);
}

TEST_F(RenderTest, LightSlots)
{
    static std::vector<int> disabled;
    disabled.clear();
    TLight::light_no = 0;   // the slot cursor runs on across worlds
    TLight::hooks.disable = [](int slot) { disabled.push_back(slot); };
    std::vector<LightPtr> lights;
    for (int i = 0; i < 8; ++i) lights.push_back(TLight::CreateLight(2));
    EXPECT_EQ(TLight::CreateLight(1), nullptr);
    EXPECT_EQ(TLight::no_lights, 8);
    for (size_t i = 3; i < 8; ++i) lights[i]->FreeEntity();
    lights.resize(3);
    disabled.clear();
    lights[0]->FreeEntity();
    EXPECT_EQ(disabled, (std::vector<int>{2}));
    // At the next rendering the two left use slots 0 and 1.
    static std::vector<int> loaded;
    loaded.clear();
    TLight::hooks.load = [](TLight&, int slot) { loaded.push_back(slot); };
    TGlobal::RenderWorld();
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
    lights[1]->LightRange(50);
    EXPECT_FLOAT_EQ(lights[1]->range, 0.02f);
    lights[1]->LightConeAngles(20, 60);
    EXPECT_FLOAT_EQ(lights[1]->outer_ang, 30);
    TLight::hooks = {};
    TLight::light_no = 0;
}

TEST_F(RenderTest, HardwareReportAndUnmatchedBegin2D)
{
    THardwareInfo::ParseExtensions("GL_ARB_multitexture GL_ARB_vertex_buffer_object ");
    EXPECT_EQ(THardwareInfo::VBOSupport, 1);
    EXPECT_EQ(THardwareInfo::MultiTexSupport, 1);
    EXPECT_EQ(THardwareInfo::CubemapSupport, 0);
    EXPECT_EQ(THardwareInfo::S3TCSupport, 0);
    THardwareInfo::ParseExtensions("GL_ARB_shader_objects GL_ARB_vertex_shader");
    EXPECT_EQ(THardwareInfo::ShaderSupport, 0);
    EXPECT_EQ(THardwareInfo::VSSupport, 1);
    EXPECT_NE(THardwareInfo::Report().find("GL_ARB_shader_objects\n\n- Ready -"), std::string::npos);
    EXPECT_EQ(THardwareInfo::Report().find("GL_ARB_vertex_shader\n"), std::string::npos);

    EXPECT_EQ(TOverlay2D::Begin2D(), 0);
    EXPECT_EQ(TOverlay2D::depth, 0);
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, 20, 0.25f), 12.5f);
}
