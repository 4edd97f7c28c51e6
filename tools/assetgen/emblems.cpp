/*
 * Draws three small pictures from records of a parameter file: a lettered badge, a
 * head-and-shoulders silhouette and a flag with a cross. Each drawing function takes its sizes and
 * colours from one record and returns a finished image, and the build function loads the records,
 * joins the badge's text and saves the results. Shapes are given as signed distances and painted
 * in layers, so the order of the calls decides what covers what.
 */
#include "tools/assetgen/emblems.h"

#include <stdexcept>

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

// A rounded badge with the title lettered across it, on a transparent ground.
Image logo(const Record& r, const std::string& text, const std::string& font)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const float radius = float(r.num("radius"));
    Image img(w, h);
    const Rgba badge = recordColour(r, "badge"), rim = recordColour(r, "rim");
    const float inset = 2.0f;
    auto body = [&](float x, float y) { return sdRoundBox(x, y, inset, inset, w - inset, h - inset, radius); };
    // The badge colour is lightened by 18% white at the top edge and fades to the plain colour at
    // the bottom.
    img.fillSdf(body, [&](float, float y) { return mix(mix(badge, grey(1), 0.18f), badge, clamp01(y / h)); });
    img.strokeSdf(body, 2.5f, -1.5f, rim);

    const int size = int(r.num("size"));
    TextMask m = renderText(font, text, size, size / 8);
    // Text that renders to nothing stops the build here, with the record's position in the
    // message, instead of giving a blank badge.
    if (m.width == 0) throw std::runtime_error(r.where() + ": the logo text has no letters");
    const int x = (w - m.width) / 2, y = (h - m.height) / 2;
    const Rgba top = recordColour(r, "top"), bottom = recordColour(r, "bottom"), outline = recordColour(r, "outline");
    // The widened mask goes down first and the letters over it at the same x, y, so only its
    // margin shows as an outline. The margin grows with the lettering: size 32 widens by 2 pixels.
    paintMask(img, dilate(m, size / 16.0f), x, y, [&](float, float) { return outline; });
    // The letter gradient is squeezed into the middle of the mask. For a mask 40 high it is pure
    // top colour down to 10 and pure bottom colour from 32.
    const float y0 = m.height * 0.25f, y1 = m.height * 0.8f;
    paintMask(img, m, x, y, [&](float, float py) { return mix(top, bottom, clamp01((py - y0) / (y1 - y0))); });
    return img;
}

// Head and shoulders, plain, on a soft ground: the picture any new
// footballer has until the user gives him one of his own.
Image person(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const Rgba ground = recordColour(r, "background"), figure = recordColour(r, "figure");
    Image img(w, h, ground);
    img.paint([](float, float) { return 1.0f; },
              [&](float, float y) { return mix(mix(ground, grey(1), 0.25f), ground, clamp01(y / h)); });
    const float cx = w / 2.0f;
    const float headR = w * 0.2f, headY = h * 0.36f;
    auto shape = [&](float x, float y) {
        const float head = sdCircle(x, y, cx, headY, headR);
        const float neck = sdRoundBox(x, y, cx - headR * 0.45f, headY, cx + headR * 0.45f, headY + headR * 1.5f, 3);
        // Shoulders: a wide round-topped block running off the bottom edge.
        const float body = sdRoundBox(x, y, cx - w * 0.42f, h * 0.7f, cx + w * 0.42f, h * 1.3f, w * 0.2f);
        return sdUnion(sdUnion(head, neck), body);
    };
    img.fillSdf(shape, [&](float, float y) { return mix(mix(figure, grey(1), 0.12f), figure, clamp01(y / h)); });
    return img;
}

// A field with a centred cross, framed by a thin line.
Image flag(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const float half = float(r.num("crosswidth")) / 2;
    Image img(w, h, recordColour(r, "field"));
    const Rgba cross = recordColour(r, "cross");
    // Both bars run one pixel past the picture, so their ends fall outside it. With width 30 and
    // crosswidth 6 the upright covers x 12 to 18.
    img.fillSdf([&](float x, float y) {
        return sdUnion(sdBox(x, y, w / 2.0f - half, -1, w / 2.0f + half, h + 1.0f),
                       sdBox(x, y, -1, h / 2.0f - half, w + 1.0f, h / 2.0f + half));
    }, cross);
    // The border comes last so that it also crosses the ends of the cross.
    img.strokeSdf([&](float x, float y) { return sdBox(x, y, 0, 0, float(w), float(h)); }, 1.0f, -0.5f,
                  recordColour(r, "border"));
    return img;
}

} // namespace

void buildEmblems(const std::string& paramsPath, const std::string& titleFont, const std::string& logoOut,
                  const std::string& personOut, const std::string& flagOut)
{
    std::vector<Record> p = loadRecords(paramsPath);
    const Record& textRec = findRecord(p, "logotext");
    std::string text;
    // Word 0 is skipped and the others are joined by single spaces, so words 1 and 2 "Foot" and
    // "Ball" give "Foot Ball".
    for (size_t i = 1; i < textRec.words.size(); ++i) text += (i > 1 ? " " : "") + textRec.words[i];
    // Each picture is saved before the next is drawn, so an exception further down leaves the
    // earlier files already written.
    savePng(logoOut, logo(findRecord(p, "logo"), text, titleFont));
    const Record& personRec = findRecord(p, "person");
    saveJpeg(personOut, person(personRec), int(personRec.num("quality")));
    savePng(flagOut, flag(findRecord(p, "flag")));
}

} // namespace assetgen
