/*
 * Shows timed messages that drift and fade. Create places a text and appends it to the shared
 * list; UpdateAll, meant to run once a frame, moves, fades and draws each message and lets ended
 * ones leave the list. Times are measured against gMillisecs.
 */
#include "game/model/screen_message.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/text.h"
#include "game/ports.h"

#include <algorithm>

int TScreenMessage::Create(const std::string& text, int seconds, int size, int x, int y, int xalign, int shadow,
                           int direction)
{
    AppLog("ScreenMessage: " + text);
    // Room is made by dropping the front entry, the one appended first.
    if (list.Count() >= kMaxMessages) list.Items().erase(list.Items().begin());
    if (x == 0 && y == 0) {
        x = screenW / 2;
        y = screenH / 2;
    }
    TScreensPort& ui = Screens();
    std::string own = text;
    // Breaks at the first blank or dash found from position 50, whichever is nearer: a blank at 55
    // and a dash at 52 give 52. The rest becomes a message one text height lower and is split
    // again if still too long. Without a break the text stays whole.
    if (TextLen(text) > 80) {
        const int blank = TextInstr(text, " ", 50);
        const int dash = TextInstr(text, "-", 50);
        int at = blank;
        if (at == 0 || (dash != 0 && dash < at)) at = dash;
        if (at != 0) {
            own = TextLeft(text, at);
            Create(TextMid(text, at + 1), seconds, size, x, y + ui.TextHeight(size), xalign, shadow, direction);
        }
    }
    const int width = ui.TextWidth(size, own);
    const int height = ui.TextHeight(size);
    // Done after the split, so each part is aligned by its own width.
    if (xalign == 0) x -= width / 2;
    else if (xalign == 1) x -= width;
    auto m = std::make_shared<TScreenMessage>();
    m->starttime = gMillisecs;
    m->message = own;
    m->duration = seconds * 1000;
    m->size = size;
    m->x = x;
    m->y = static_cast<float>(y - height / 2);
    m->xalign = xalign;
    m->shadow = shadow;
    m->direction = direction;
    list.Append(std::move(m));
    return 0;
}

void TScreenMessage::Update()
{
    const float s = Screens().GetGameSpeed();
    switch (direction) {
    case -1: y -= 0.5f * s; break;
    case 1: y += 0.5f * s; break;
    case -2: x = static_cast<int>(static_cast<float>(x) - 5.0f * s); break;
    case 2: x = static_cast<int>(static_cast<float>(x) + 5.0f * s); break;
    default: break;
    }
    const long long now = gMillisecs;
    const long long end = starttime + duration;
    // A twentieth of the duration; five of them make each fade. For 4 seconds q is 200: alpha
    // rises until 1000 ms (0.5 at 500), stays 1 until 3000 and falls to 0 at 4000. A duration of 0
    // skips the division.
    const double q = static_cast<double>(duration) / 20.0;
    if (q > 0.0) {
        if (now < starttime + 5 * q)
            alpha = static_cast<float>(static_cast<double>(now - starttime) / q / 5.0);
        else if (now > starttime + 15 * q)
            alpha = static_cast<float>(static_cast<double>(end - now) / q / 5.0);
        else
            alpha = 1.0f;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
    if (now > end) {
        auto& items = list.Items();
        const auto it = std::find_if(items.begin(), items.end(), [this](const auto& p) { return p.get() == this; });
        // Erasing may release the list's last hold on this object, so no member is used
        // afterwards; UpdateAll's copy keeps it alive for Draw.
        if (it != items.end()) items.erase(it);
    }
}

void TScreenMessage::Draw() const
{
    TScreensPort& ui = Screens();
    // Drawn first, so the text lies over its shadow.
    if (shadow != 0) ui.DrawText(message, x - 1, y + 1, alpha, size, true);
    ui.DrawText(message, x, y, alpha, size, false);
}

void TScreenMessage::UpdateAll()
{
    // A copy: a message that ends is still drawn in the frame it goes.
    const auto snapshot = list.Items();
    for (const auto& m : snapshot) {
        m->Update();
        m->Draw();
    }
}

void TScreenMessage::Clear()
{
    // Emptied as well as removed, so a message still held by a running UpdateAll shows no text.
    for (const auto& m : list) {
        m->duration = 0;
        m->starttime = 0;
        m->message.clear();
    }
    list.Clear();
}
