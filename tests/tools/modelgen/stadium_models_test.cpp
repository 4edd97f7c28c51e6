// The stadium, board and crowd models: the seats are the first surface, the
// stands stand clear of the shipped pitch, the board is 6 x 1 m with a face
// each way, and the crowd planes carry the crowd picture.
#include "model_support.h"

#include "kqf/kqf_writer.h"

#include <fstream>
#include <iterator>

namespace {

e3d::EntityPtr Load(const char* name)
{
    std::ifstream in(DataFile(name), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    kqf::Dump(std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
    EXPECT_EQ(error, "") << name;
    return e3d::LoadMesh(DataFile(name));
}

} // namespace

TEST_F(ModelTest, StadiumBoardAndCrowd)
{
    const e3d::EntityPtr stadium = Load("Media/Stadiums/Stadium.kqf");
    ASSERT_TRUE(stadium);
    ASSERT_EQ(e3d::CountSurfaces(stadium), 2) << "seats, concrete";
    EXPECT_GT(e3d::CountTriangles(e3d::GetSurface(stadium, 1)), 4 * 12);
    // Loaded at 0.6, the stands reach beyond the 68 x 104 m pitch and its boards.
    EXPECT_GT(0.6f * e3d::MeshWidth(stadium), 680 + 2 * 100);
    EXPECT_GT(0.6f * e3d::MeshDepth(stadium), 1040 + 2 * 100);
    EXPECT_GT(0.6f * e3d::MeshHeight(stadium), 100);

    const e3d::EntityPtr board = Load("Media/Stadiums/MyHoardings/hoarding.kqf");
    ASSERT_TRUE(board);
    EXPECT_NEAR(e3d::MeshWidth(board), 60, 0.01);
    EXPECT_NEAR(e3d::MeshHeight(board), 10, 0.01);
    EXPECT_EQ(e3d::CountTriangles(e3d::GetSurface(board, 1)), 4) << "a face toward each side";

    const e3d::EntityPtr fans = Load("Media/Stadiums/Small/Fans.kqf");
    ASSERT_TRUE(fans);
    EXPECT_LE(e3d::MeshWidth(fans), e3d::MeshWidth(stadium));
    EXPECT_GT(e3d::MeshHeight(fans), 0);
}
