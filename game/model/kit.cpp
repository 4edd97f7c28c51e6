/*
 * Loads a kit's style and colour codes from the club data and paints them into template pictures.
 * CreateById and FromRow fill the same five numbers; CreateKit and CreateClubShield turn the codes
 * into RGB through drawingColours, swap marker colours in a template pixel by pixel, and save a
 * PNG under gSaveLoc. CreateKit leaves the kit unchanged, but CreateClubShield may first replace
 * its second shirt colour and shorts colour, so the kit can differ after that call.
 */
#include "game/model/kit.h"

#include "app/applog.h"
#include "app/random.h"
#include "app/volumes.h"
#include "game/model/kit_colours.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/row_reader.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

using Rgb = std::array<int, 3>;

// Drops the alpha so that marker colours match whatever the pixel's opacity.
constexpr uint32_t rgbOf(uint32_t argb)
{
    return argb & 0x00FFFFFFu;
}
constexpr uint32_t pack(int r, int g, int b)
{
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
uint32_t pack(const Rgb& c)
{
    return pack(c[0], c[1], c[2]);
}

// The four kit colours as the 2D layer would draw them: a code outside the
// table leaves the colour set before it (white at the start).
std::array<Rgb, 4> drawingColours(const TKit& kit)
{
    // current is shared by the four lookups, and a refused code leaves it as it was: codes 1, 99,
    // 5, -1 give red, red, yellow, yellow.
    std::array<Rgb, 4> out{};
    Rgb current{255, 255, 255};
    const int codes[4] = {kit.m_ShirtCol1, kit.m_ShirtCol2, kit.m_ShortsCol, kit.m_SocksCol};
    for (int i = 0; i < 4; ++i) {
        GetKitDrawingColour(codes[i], current[0], current[1], current[2]);
        out[i] = current;
    }
    return out;
}

// Boot accent codes never take colours that the table below turns away.
int accentCode(int v)
{
    // None of the replacement codes is itself replaced, so one pass is enough.
    switch (v) {
    case 3: return 0;
    case 6: return 1;
    case 12: return 2;
    case 15: return 5;
    case 20: return 9;
    default: return v;
    }
}

const char* kindPrefix(int kind)
{
    switch (kind) {
    case 1: return "away";
    case 2: return "third";
    case 3: return "keeper";
    default: return "home";
    }
}

bool saveInSaveFolder(const PixmapPtr& pix, const std::string& path)
{
    // The folder has to exist before the picture can be written into it.
    CreateDir(ExtractDir(path), true);
    if (!SavePixmapPNG(pix, path, 5)) {
        AppLog("Cannot write " + path, LOG_ERROR);
        return false;
    }
    return true;
}

// Source-over of one pixel (0xAARRGGBB) with an extra alpha factor.
uint32_t blendOver(uint32_t dst, uint32_t src, float alpha)
{
    // Opaque white at alpha 0.4 over opaque red gives sa 0.4, da 1 and oa 1, so red stays 255
    // while green and blue become 102.
    const float sa = ((src >> 24) & 0xFF) / 255.0f * alpha;
    const float da = ((dst >> 24) & 0xFF) / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Two fully clear pixels would otherwise divide by zero below.
    if (oa <= 0.0f) return 0;
    uint32_t out = uint32_t(std::lround(oa * 255.0f)) << 24;
    for (int shift : {16, 8, 0}) {
        const float s = ((src >> shift) & 0xFF), d = ((dst >> shift) & 0xFF);
        const float c = (s * sa + d * da * (1.0f - sa)) / oa;
        out |= uint32_t(std::clamp(std::lround(c), 0L, 255L)) << shift;
    }
    return out;
}

} // namespace

std::string TKit::KitPath(int teamId, int kitNumber)
{
    // The path depends only on team and kit number, so rendering the same pair again targets the
    // same file.
    return gSaveLoc + "Images/Temp/tempkit" + std::to_string(teamId) + "_" + std::to_string(kitNumber) + ".png";
}

std::string TKit::ShieldPath(int clubId)
{
    return gSaveLoc + "Images/Clubs/ClubIm" + std::to_string(clubId) + ".png";
}

TKit TKit::CreateById(int clubId, int kind)
{
    const std::string p = kindPrefix(kind);
    TKit k;
    // Kind 1 reads "awaykittype", "awaykitshirtcol1" and so on, with one database lookup per
    // column; FromRow builds the same names for a row already in hand.
    k.m_Style = GetDatabaseInt(p + "kittype", "club", clubId);
    k.m_ShirtCol1 = GetDatabaseInt(p + "kitshirtcol1", "club", clubId);
    k.m_ShirtCol2 = GetDatabaseInt(p + "kitshirtcol2", "club", clubId);
    k.m_ShortsCol = GetDatabaseInt(p + "kitshortscol", "club", clubId);
    k.m_SocksCol = GetDatabaseInt(p + "kitsockscol", "club", clubId);
    return k;
}

TKit TKit::FromRow(const TRowReader& row, int kind)
{
    const std::string p = std::string(kindPrefix(kind)) + "kit";
    TKit k;
    k.m_Style = row.Int(p + "type");
    k.m_ShirtCol1 = row.Int(p + "shirtcol1");
    k.m_ShirtCol2 = row.Int(p + "shirtcol2");
    k.m_ShortsCol = row.Int(p + "shortscol");
    k.m_SocksCol = row.Int(p + "sockscol");
    return k;
}

int TKit::CreateKit(int teamId, int kitNumber) const { return CreateKit(teamId, kitNumber, GameRandom()); }

// The generator is drawn from three times, for skin, first accent and second accent, in that order
// and before the templates are checked. A missing picture therefore does not shift later draws,
// and a given generator state yields the same look.
int TKit::CreateKit(int teamId, int kitNumber, TRandom& random) const
{
    if (gDebugMode) AppLog("CreateKit:" + std::to_string(teamId) + " Kitno:" + std::to_string(kitNumber));
    const auto colours = drawingColours(*this);
    const std::string skinPath = gAppLoc + "Media/Player/Skin" + std::to_string(random.Rand(0, 4) + 1) + ".png";
    const std::string patternPath = gAppLoc + "Media/Player/MyKit" + std::to_string(m_Style) + ".png";
    PixmapPtr pattern = LoadPixmap(patternPath);
    PixmapPtr skin = LoadPixmap(skinPath);

    int a = accentCode(random.Rand(0, 23));
    int b = accentCode(random.Rand(0, 23));
    // Keeps the accents apart in two steps: 4 and 4 become 4 and 9, while 9 and 9 pass the first
    // step unchanged and the second makes them 0 and 9.
    if (b == a) b = 9;
    if (a == b) a = 0;
    Rgb accentA{}, accentB{};
    GetKitColour(a, accentA[0], accentA[1], accentA[2]);
    GetKitColour(b, accentB[0], accentB[1], accentB[2]);

    if (!pattern || !skin) {
        // When both pictures are missing, only the pattern is named.
        AppLog("CreateKit: cannot load " + (pattern ? skinPath : patternPath), LOG_ERROR);
        return 0;
    }
    if (gDebugMode) AppLog("Start pixels");
    const uint32_t shirt1 = pack(colours[0]), shirt2 = pack(colours[1]), shorts = pack(colours[2]),
                   socks = pack(colours[3]);
    for (int y = 0; y < PixmapHeight(pattern); ++y) {
        for (int x = 0; x < PixmapWidth(pattern); ++x) {
            const uint32_t p = ReadPixel(pattern, x, y);
            const uint32_t s = rgbOf(ReadPixel(skin, x, y));
            uint32_t out;
            // The skin's two marker colours win over the pattern, so accents show even where the
            // pattern is coloured.
            if (s == 0xFF00FFu)
                out = pack(accentA);
            else if (s == 0x00FFFFu)
                out = pack(accentB);
            else {
                // Pattern markers take the kit's colours and mid grey is kept as it is; any other
                // pattern colour lets the skin show through.
                switch (rgbOf(p)) {
                case 0xFF0000u: out = shirt1; break;
                case 0x0000FFu: out = shirt2; break;
                case 0x00FF00u: out = shorts; break;
                case 0xFFFF00u: out = socks; break;
                case 0x808080u: out = 0x808080u; break;
                default: out = s; break;
                }
            }
            // Opacity comes from the pattern alone; the skin's alpha is ignored.
            WritePixel(pattern, x, y, (p & 0xFF000000u) | out);
        }
    }
    const std::string path = KitPath(teamId, kitNumber);
    AppLog("Saving kit: " + path);
    if (!saveInSaveFolder(pattern, path)) return 0;
    if (gDebugMode) AppLog("Kit Created");
    return 1;
}

int TKit::CreateClubShield(int clubId)
{
    // Distinct colours, borrowed from the club's other kits.
    if (m_ShirtCol2 == m_ShirtCol1) {
        // The away kit's second colour is tried only if its first matches too; if both match, the
        // shirt colours stay equal.
        m_ShirtCol2 = GetDatabaseInt("awaykitshirtcol1", "club", clubId);
        if (m_ShirtCol2 == m_ShirtCol1) m_ShirtCol2 = GetDatabaseInt("awaykitshirtcol2", "club", clubId);
    }
    // Tests the current members on each call, so it must run after m_ShirtCol2 is settled. Each
    // sock colour is tried only while the clash lasts, and the third is kept even if it clashes.
    auto clashes = [this] { return m_ShortsCol == m_ShirtCol1 || m_ShortsCol == m_ShirtCol2; };
    if (clashes()) {
        m_ShortsCol = GetDatabaseInt("homekitsockscol", "club", clubId);
        if (clashes()) m_ShortsCol = GetDatabaseInt("awaykitsockscol", "club", clubId);
        if (clashes()) m_ShortsCol = GetDatabaseInt("thirdkitsockscol", "club", clubId);
    }
    const auto colours = drawingColours(*this);
    const std::string name = "ClubShield" + std::to_string(m_Style) + ".png";
    PixmapPtr shield = LoadPixmap(gAppLoc + "Media/Club/" + name);
    AppLog("Loading: " + name);
    if (!shield) {
        AppLog("CreateClubShield: cannot load " + name, LOG_ERROR);
        return 0;
    }
    const uint32_t shirt1 = pack(colours[0]), shirt2 = pack(colours[1]), shorts = pack(colours[2]),
                   socks = pack(colours[3]);
    for (int y = 0; y < PixmapHeight(shield); ++y) {
        for (int x = 0; x < PixmapWidth(shield); ++x) {
            const uint32_t p = ReadPixel(shield, x, y);
            uint32_t out = rgbOf(p);
            // Unlike in CreateKit, mid grey is recoloured here, together with light grey, white
            // and black, all to the shorts colour. Unlisted colours stay as they are.
            switch (out) {
            case 0xFF0000u: out = shirt1; break;
            case 0x0000FFu: out = shirt2; break;
            case 0x00FF00u: out = shorts; break;
            case 0xBEBFFEu: out = socks; break;
            case 0xC0C0C0u:
            case 0xFFFFFFu:
            case 0x808080u:
            case 0x000000u: out = shorts; break;
            default: break;
            }
            WritePixel(shield, x, y, (p & 0xFF000000u) | out);
        }
    }

    // The shield, then the shine at 40 %, on a clear 60 by 80 picture.
    constexpr int W = 60, H = 80;
    PixmapPtr out = CreatePixmap(W, H, PF_RGBA8888);
    // Pixels that neither picture covers stay fully transparent.
    ClearPixels(out, 0);
    PixmapPtr shine = LoadPixmap(gAppLoc + "Media/Club/Shine.png");
    // A missing shine is logged but does not stop the shield from being saved without it.
    if (!shine) AppLog("CreateClubShield: cannot load Shine.png", LOG_ERROR);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            uint32_t c = 0;
            // The size tests let a smaller template leave a clear margin and crop a larger one to
            // 60 by 80.
            if (x < PixmapWidth(shield) && y < PixmapHeight(shield)) c = blendOver(c, ReadPixel(shield, x, y), 1.0f);
            if (shine && x < PixmapWidth(shine) && y < PixmapHeight(shine))
                c = blendOver(c, ReadPixel(shine, x, y), 0.4f);
            WritePixel(out, x, y, c);
        }
    }
    if (!saveInSaveFolder(out, ShieldPath(clubId))) return 0;
    AppLog("Shield created: ClubIm" + std::to_string(clubId) + ".png");
    return 1;
}

int TKit::Equals(const TKit& o) const
{
    return (this == &o || (m_Style == o.m_Style && m_ShirtCol1 == o.m_ShirtCol1 && m_ShirtCol2 == o.m_ShirtCol2
                           && m_ShortsCol == o.m_ShortsCol && m_SocksCol == o.m_SocksCol))
               ? 1
               : 0;
}

int TKit::ForceShirtCheck(const TKit& other)
{
    // A kit compared with itself is left alone; the result is 0 on both paths.
    if (this == &other) return 0;
    m_Style = 0;
    int c;
    // Draws again while the code matches one of the other kit's shirt codes. At most two codes are
    // refused; shorts and socks are not touched.
    do {
        c = Rand(0, 30);
    } while (c == other.m_ShirtCol1 || c == other.m_ShirtCol2);
    m_ShirtCol1 = m_ShirtCol2 = c;
    return 0;
}
