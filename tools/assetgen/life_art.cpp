/*
 * Draws the small portraits for the relations screen and saves them as PNG files under
 * Media/Relations. buildLifeArt loads the parameter records and passes one per fixed name to
 * portrait, which takes size, colours and the number of people from it. portrait paints from back
 * to front, panel, figures, badge and rim, so the order of the calls decides what covers what.
 */
#include "tools/assetgen/life_art.h"

#include "tools/assetgen/art_support.h"

namespace assetgen {

namespace {

// One figure: a head and shoulders, centred at cx, standing on the bottom.
void figure(Image& img, float cx, float scale, const Rgba& body, const Rgba& head)
{
    const float h = float(img.height());
    const float shoulders = h - 30.0f * scale;
    img.fillSdf([=](float x, float y) {
        // The body runs 8 pixels past the bottom, where painting is clipped, so the shoulders meet
        // the edge almost straight instead of showing rounded lower corners.
        return sdRoundBox(x, y, cx - 15.0f * scale, shoulders, cx + 15.0f * scale, h + 8.0f, 9.0f * scale);
    }, body);
    // At scale 1 and height 82 the shoulders start at 52 and the head spans 31 to 51, leaving a
    // one-pixel gap.
    img.fillSdf([=](float x, float y) { return sdCircle(x, y, cx, shoulders - 11.0f * scale, 10.0f * scale); },
                head);
}

Image portrait(const Record& r)
{
    const int w = int(r.num("width", 62)), h = int(r.num("height", 82));
    Image img(w, h);
    const Rgba back = recordColour(r, "back"), rim = recordColour(r, "rim", "255,255,255");
    img.fillSdf([=](float x, float y) { return sdRoundBox(x, y, 1, 1, float(w) - 1, float(h) - 1, 6); }, back);
    const Rgba body = recordColour(r, "body"), head = recordColour(r, "head", "236,200,170");
    const int people = int(r.num("people", 1));
    const float fw = float(w);
    // Any count other than 1 draws the same group of three. The rear figures are mixed towards the
    // panel colour so they seem further away.
    if (people == 1) {
        figure(img, fw / 2, 1.0f, body, head);
    } else {
        // The ones behind first, smaller, then the front one.
        figure(img, fw * 0.27f, 0.75f, mix(body, back, 0.35f), mix(head, back, 0.25f));
        figure(img, fw * 0.73f, 0.75f, mix(body, back, 0.35f), mix(head, back, 0.25f));
        figure(img, fw / 2, 0.95f, body, head);
    }
    if (r.values.count("mark")) {
        // A small badge in the top corner: the relationship's sign.
        const Rgba mark = recordColour(r, "mark");
        // Radius 7 around a centre 12 pixels in leaves 5 pixels to the edges, clear of the rim.
        img.fillSdf([=](float x, float y) { return sdCircle(x, y, fw - 12, 12, 7); }, mark);
    }
    // Drawn last so that it covers figures reaching the border. The band is 1.5 wide and centred
    // 0.75 inside, so it ends exactly on the panel's edge.
    img.strokeSdf([=](float x, float y) { return sdRoundBox(x, y, 1, 1, float(w) - 1, float(h) - 1, 6); }, 1.5f,
                  -0.75f, rim);
    return img;
}

} // namespace

void buildLifeArt(const std::string& paramsPath, const std::string& dataOut)
{
    const auto recs = loadRecords(paramsPath);
    const std::string d = dataOut + "/Media/Relations/";
    // Each name is both the record looked up and the file written, so a new picture needs an entry
    // here and a record to match.
    for (const char* name : {"Boss", "Team", "Fans", "Sponsors", "Family", "Friends", "Girlfriend", "Media"})
        savePng(d + name + ".png", portrait(findRecord(recs, name)));
}

} // namespace assetgen
