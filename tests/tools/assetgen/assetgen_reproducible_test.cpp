// The builder gives the same bytes on every run, and the build's files are
// what the committed parameters make (nothing stale, nothing random).
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Both values are macros supplied by the build. File names are appended to the parameter folder
// directly, so that value has to end with a slash.
const std::string kExe = ASSETGEN_EXE;
const std::string kParams = ASSETGEN_PARAMS;

// Keeps a path with spaces together as one shell word. The quoting holds for paths that contain no
// apostrophe themselves.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Returns the raw status from std::system, which is 0 when the builder succeeds. Other values are
// not plain exit codes, so callers only compare with 0. Error output is dropped, as some tests
// make the builder fail on purpose.
int run(const std::string& args)
{
    return std::system((quoted(kExe) + " " + args + " 2>/dev/null").c_str());
}

// Every regular file below root, relative, sorted.
std::vector<std::string> filesBelow(const fs::path& root)
{
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).string());
    // Directory iteration has no promised order, so two equal trees could otherwise give lists
    // that differ.
    std::sort(out.begin(), out.end());
    return out;
}

// Runs the builder's commands into one folder. An ASSERT that fails here leaves only this
// function, not the test that called it.
void generate(const fs::path& dir)
{
    ASSERT_EQ(run("skin " + quoted(kParams + "skin.txt") + " " + quoted(dir.string())), 0);
    // The sounds go below Skin/Sounds so that their relative paths match the data folder, which
    // the comparison with the build depends on.
    ASSERT_EQ(run("sounds " + quoted(kParams + "sounds.txt") + " " + quoted((dir / "Skin/Sounds").string())), 0);
    ASSERT_EQ(run("music " + quoted(kParams + "music/M_PartyLQ2.txt") + " " + quoted((dir / "M_PartyLQ2.ogg").string())), 0);
    ASSERT_EQ(run("picture background " + quoted(kParams + "pictures.txt") +
                  " /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf " + quoted((dir / "bg_main.jpg").string())),
              0);
    ASSERT_EQ(run("credits " + quoted(kParams + "credits.txt") + " " + quoted((dir / "Credits.txt").string())), 0);
    ASSERT_EQ(run("pitchart " + quoted(kParams + "pitch.txt") + " " + quoted(dir.string())), 0);
}

TEST(AssetBuilder, TwoRunsGiveTheSameBytesAsTheBuild)
{
    testsupport::TempDir a, b;
    generate(a.path());
    generate(b.path());
    std::vector<std::string> files = filesBelow(a.path());
    // Equal lists come first, so that each name taken from the first run can also be read from the
    // second.
    ASSERT_EQ(files, filesBelow(b.path()));
    ASSERT_GE(files.size(), 25u + 14u + 3u);
    for (const std::string& f : files)
        EXPECT_EQ(testsupport::readFile(a.path() / f), testsupport::readFile(b.path() / f)) << f;

    // The same bytes as the build put in the data folder and the embedded folder.
    const fs::path data = testsupport::dataDir(), inc = std::string(TVL_EMBED_DIR) + "Inc";
    for (const std::string& f : files) {
        // The start of the relative path decides where the built copy lies: anything below Skin/
        // or Media/ is looked up in the data folder, and a file such as Credits.txt in the
        // embedded folder.
        fs::path built = f.rfind("Skin/", 0) == 0 || f.rfind("Media/", 0) == 0 ? data / f : inc / f;
        EXPECT_EQ(testsupport::readFile(a.path() / f), testsupport::readFile(built)) << f;
    }
}

TEST(AssetBuilder, FailsClearlyOnBadInput)
{
    testsupport::TempDir t;
    // Unknown command, missing parameter file, unknown picture.
    EXPECT_NE(run("nonsense"), 0);
    EXPECT_NE(run("skin " + quoted((t.path() / "missing.txt").string()) + " " + quoted(t.str())), 0);
    EXPECT_NE(run("picture moon " + quoted(kParams + "pictures.txt") +
                  " /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf " + quoted(t.str() + "x.jpg")),
              0);
    EXPECT_FALSE(fs::exists(t.path() / "x.jpg"));
}

} // namespace
