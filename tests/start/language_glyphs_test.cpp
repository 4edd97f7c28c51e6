// The shipped texts against the game's fonts: every character of the
// language files, the layouts and the media texts (newspaper names, shop
// items, currencies) has a glyph in the interface font and in both
// newspaper fonts (or in the default font that stands in for their missing
// ones), so none shows as an empty box.
#include "app/text.h"
#include "gui/table.h"
#include "platform/font.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

TEST(LanguageGlyphs, EveryShippedTextHasItsGlyphs)
{
    std::map<std::string, FontPtr> fonts;
    for (const char* name : {"trebucbd.ttf", "times.ttf", "ariblk.ttf"}) {
        fonts[name] = LoadImageFont(std::string(TVL_EMBED_INC) + name, 16);
        ASSERT_TRUE(fonts[name]) << name;
    }
    int files = 0;
    std::string missing;
    for (const char* folder : {"data/Languages", "data/Skin", "data/Media"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(testsupport::sourceDir()) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".xml" && ext != ".txt" && ext != ".ini")) continue;
            ++files;
            for (char32_t cp : Utf8Decode(testsupport::readFile(entry.path()))) {
                if (cp < 0x20) continue;
                for (auto& [name, font] : fonts) {
                    if (font->HasGlyph(cp)) continue;
                    char line[32];
                    std::snprintf(line, sizeof line, " U+%04X in ", static_cast<unsigned>(cp));
                    missing += entry.path().string() + ":" + line + name + "\n";
                }
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(missing, "");
    // The ellipsis the tables end a shortened text with.
    for (const char32_t cp : Utf8Decode(kVekEllipsis)) EXPECT_TRUE(fonts["trebucbd.ttf"]->HasGlyph(cp)) << "the ellipsis";
}

} // namespace
