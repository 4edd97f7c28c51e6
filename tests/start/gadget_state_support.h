#pragma once
// Window tests that drive the game like a person and follow it through the
// state file: the game side describes, after every dispatch and every frame
// of a modal box, the screen, an open message box, the open drop-down list
// and the gadgets the test watches (where each stands on the window, whether
// it is shown, and its value); the test side reads those lines as words.
// Values are written with "%XX" for bytes that would split a word, so typed
// names come back byte for byte.
#include "game/screens/modal_frame.h"
#include "game/shell/shell_hooks.h"
#include "gui/gadget_find.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "support/test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace gadgetstate {

// --- Both sides ----------------------------------------------------------------------------------

// Spaces, "%", "=", "|" and control bytes as "%XX"; every other byte as it is.
inline std::string Encode(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c <= ' ' || c == '%' || c == '=' || c == '|' || c == 127) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out.empty() ? "-" : out;
}

inline std::string Decode(const std::string& word)
{
    if (word == "-") return "";
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '%' && i + 2 < word.size()) {
            out += static_cast<char>(std::strtol(word.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += word[i];
        }
    }
    return out;
}

// --- The game side ---------------------------------------------------------------------------------

// The top-level gadget a gadget hangs from.
inline vek_TGadget* TopOf(vek_TGadget* g)
{
    while (g && g->gParent) g = g->gParent;
    return g;
}

// Whether a person sees the gadget: nothing up its tree is hidden and its
// top panel is on the current screen, open as a pop-up or a drop-down list.
inline bool Shown(vek_TGadget* g)
{
    for (vek_TGadget* p = g; p; p = p->gParent)
        if (p->gHidden) return false;
    vek_TGadget* top = TopOf(g);
    if (vek_TScreen* screen = vek_GUI::gCurrentScreen)
        for (vek_TPanel* panel : screen->gPanels)
            if (panel == top) return true;
    for (vek_TPanel* panel : vek_GUI::gPopUps)
        if (panel == top) return true;
    for (vek_TGadget* extra : vek_GUI::gExtras)
        if (extra == top) return true;
    return false;
}

// The gadget's value as the test reads it: a field's text, a box's item, a
// slider's or bar's value, a box's tick, a table's selected row and rows, a label's
// text colour ("r:g:b") and text, a button's alpha in hundredths.
inline std::string ValueOf(vek_TGadget* g)
{
    if (auto* f = dynamic_cast<vek_TTextField*>(g)) return Encode(f->GetText());
    if (auto* c = dynamic_cast<vek_TComboBox*>(g)) return std::to_string(c->SelectedItem());
    if (auto* s = dynamic_cast<vek_TSlider*>(g)) return std::to_string(s->GetValue());
    if (auto* b = dynamic_cast<vek_TProgressBar*>(g)) return std::to_string(b->GetValue());
    if (auto* k = dynamic_cast<vek_TCheckBox*>(g)) return std::to_string(k->GetState());
    if (auto* t = dynamic_cast<vek_TTable*>(g)) {
        // Then where row 0 stands below the table's top (unscrolled), the
        // pitch and the scroll offset.
        const int first = t->gHeader == 1 ? t->gIH + 2 : 0;
        return std::to_string(t->SelectedItem()) + "," + std::to_string(t->CountItems()) + "," +
               std::to_string(first) + "," + std::to_string(t->gIH + 2) + "," + std::to_string(-t->gOY);
    }
    if (auto* l = dynamic_cast<vek_TLabel*>(g))
        return std::to_string(l->gTextColour[0]) + ":" + std::to_string(l->gTextColour[1]) + ":" +
               std::to_string(l->gTextColour[2]) + "," + Encode(l->GetText());
    return std::to_string(static_cast<int>(g->gAlpha * 100 + 0.5f));
}

// The watched gadgets as "path=value" and "path@=x,y,w,h,shown" words
// (window pixels of the 800 x 600 layout); "path=?" for a path that finds
// nothing.
inline std::string GadgetWords(const std::vector<std::string>& paths)
{
    std::ostringstream out;
    for (const std::string& path : paths) {
        vek_TGadget* g = vek_FindGadget(path);
        if (!g) {
            out << " " << path << "=?";
            continue;
        }
        vek_TGadget* top = TopOf(g);
        const int x = static_cast<int>(top->gX) + g->AbsoluteX(), y = static_cast<int>(top->gY) + g->AbsoluteY();
        out << " " << path << "=" << ValueOf(g) << " " << path << "@=" << x << "," << y << ","
            << static_cast<int>(g->gW) << "," << static_cast<int>(g->gH) << "," << (Shown(g) ? 1 : 0);
    }
    return out.str();
}

// The open drop-down list as "menu=x,y,pitch,offset,count,height,width"
// (its rows' top-left, the row pitch, the scroll offset in pixels, the
// items, and the height and width the rows show in, a scroll bar included) and "items=" their texts between "|", or
// "menu=-"; "active=" the gadget that holds the mouse (a field being typed
// in), "modal=" 1 while a modal box is up, "mouse=x,y,down" the pointer.
inline std::string FrameWords()
{
    std::ostringstream out;
    out << "screen=" << Encode(vek_ScreenName()) << " modal=" << bMessageBoxIsUp;
    std::string menu = "-", items;
    for (vek_TGadget* extra : vek_GUI::gExtras) {
        auto* m = dynamic_cast<vek_TComboMenu*>(extra);
        if (!m || m->gHidden || !m->gTable) continue;
        menu = std::to_string(static_cast<int>(m->gX + m->gTable->gX)) + "," +
               std::to_string(static_cast<int>(m->gY + m->gTable->gY)) + "," + std::to_string(m->gTable->gIH + 2) +
               "," + std::to_string(-m->gTable->gOY) + "," + std::to_string(m->CountItems()) + "," +
               std::to_string(static_cast<int>(m->gTable->gH)) + "," + std::to_string(static_cast<int>(m->gTable->gW));
        items.clear();
        for (int i = 0; i < m->CountItems(); ++i) items += (i ? "|" : "") + Encode(m->GetText(i));
    }
    out << " menu=" << menu << " items=" << (items.empty() ? "-" : items);
    vek_TGadget* active = vek_GUI::gActiveGadget;
    out << " active=" << (active ? Encode(active->gName) : "-");
    // The pointer and the left button as the game has seen them (asked
    // without taking a quick click's one read from the game).
    out << " mouse=" << MouseX() << "," << MouseY() << "," << (MouseHeld(1) ? 1 : 0);
    // While a match is on: its state and the buttons a person passes it with.
    if (const int match = GetMatchEngineStatus(); match != 0)
        out << " match=" << match
            << GadgetWords({"navpanel/btn_Play", "navpanelmatch/btn_MatchPlay", "navpanelmatch/btn_MatchQuit"});
    return out.str();
}

// The tables a person sees on the screen, their cells and headings read
// against their columns with the toolkit's own measure: " tables=" how many,
// " cut=" the texts drawn wider than their room (cut mid-letter at the
// column's edge) and " shortened=" the cells drawn shortened with an
// ellipsis, as "panel/table:row:column" between "|" (row -1 the heading).
inline std::string TableFitWords()
{
    int tables = 0, cut = 0;
    std::string shortened;
    std::function<void(vek_TGadget*, const std::string&)> walk = [&](vek_TGadget* g, const std::string& path) {
        for (auto& child : g->gChildren) {
            vek_TGadget* c = &*child;
            if (c->gHidden) continue;
            const std::string at = path + "/" + c->gName;
            if (auto* t = dynamic_cast<vek_TTable*>(c)) {
                ++tables;
                for (int col = 0; col < t->CountColumns(); ++col) {
                    if (t->GetColumn(col)->GetWidth() <= 0) continue;
                    for (int row = t->gHeader == 1 ? -1 : 0; row < t->CountItems(); ++row) {
                        const std::string text = row == -1 ? t->GetColumn(col)->gHeading : t->GetText(row, col);
                        if (text.empty()) continue;
                        const std::string shown = t->ShownText(row, col);
                        if (shown.empty() || TextWidth(t->gFont, shown) > t->CellTextRoom(row, col)) ++cut;
                        else if (shown != text)
                            shortened += (shortened.empty() ? "" : "|") + at + ":" + std::to_string(row) + ":" +
                                         std::to_string(col);
                    }
                }
            }
            walk(c, at);
        }
    };
    if (vek_TScreen* screen = vek_GUI::gCurrentScreen)
        for (vek_TPanel* panel : screen->gPanels)
            if (!panel->gHidden) walk(panel, panel->gName);
    return " tables=" + std::to_string(tables) + " cut=" + std::to_string(cut) +
           " shortened=" + (shortened.empty() ? "-" : shortened);
}

// The watch list that the test hands the game in TVL_WATCH (paths
// separated by spaces).
inline std::vector<std::string> WatchList()
{
    std::vector<std::string> paths;
    std::istringstream in(std::getenv("TVL_WATCH") ? std::getenv("TVL_WATCH") : "");
    for (std::string p; in >> p;) paths.push_back(p);
    return paths;
}

// --- The test side -------------------------------------------------------------------------------------

// A gadget's place on the window.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool shown = false;
    int midX() const { return x + w / 2; }
    int midY() const { return y + h / 2; }
};

// One line of the state file: its words.
struct State {
    std::map<std::string, std::string> v;
    std::string operator[](const std::string& key) const
    {
        auto it = v.find(key);
        return it == v.end() ? std::string() : it->second;
    }
    bool has(const std::string& key) const { return v.count(key) != 0; }
    int num(const std::string& key) const { return std::atoi((*this)[key].c_str()); }
    // A watched field's text (decoded).
    std::string text(const std::string& key) const
    {
        return Decode((*this)[key]);
    }
    // A watched label's text and its text colour as "r:g:b".
    std::string labelText(const std::string& path) const
    {
        const std::string word = (*this)[path];
        const size_t comma = word.find(',');
        return comma == std::string::npos ? std::string() : Decode(word.substr(comma + 1));
    }
    std::string labelColour(const std::string& path) const { return (*this)[path].substr(0, (*this)[path].find(',')); }
    std::string screen() const { return Decode((*this)["screen"]); }
    bool modal() const { return num("modal") == 1; }
    Rect rect(const std::string& path) const
    {
        Rect r;
        int shown = 0;
        if (std::sscanf((*this)[path + "@"].c_str(), "%d,%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h, &shown) == 5)
            r.shown = shown == 1;
        return r;
    }
    // Row r of a watched table on the window (its middle); false when the
    // table does not show it whole.
    bool TableRow(const std::string& path, int row, int& rowX, int& rowY) const
    {
        int selected = 0, count = 0, first = 0, pitch = 0, offset = 0;
        if (std::sscanf((*this)[path].c_str(), "%d,%d,%d,%d,%d", &selected, &count, &first, &pitch, &offset) != 5)
            return false;
        const Rect r = rect(path);
        const int top = first + row * pitch - offset;
        if (row < 0 || row >= count || top < first || top + pitch > r.h) return false;
        rowX = r.x + 40;
        rowY = r.y + top + (pitch - 2) / 2;
        return true;
    }
    // The open list; false when none is open.
    struct Menu {
        int x = 0, y = 0, pitch = 0, offset = 0, count = 0, height = 0, width = 0;
        std::vector<std::string> items;
        // The item's row on the window when the list shows it whole.
        bool RowOf(int item, int& rowX, int& rowY) const
        {
            const int top = item * pitch - offset;
            if (item < 0 || item >= count || top < 0 || top + pitch > height + 2) return false;
            // Left of the scroll bar (15 pixels at the right).
            rowX = x + std::min(30, std::max(2, (width - 15) / 2));
            rowY = y + top + (pitch - 2) / 2;
            return true;
        }
        int Find(const std::string& text) const
        {
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == text) return static_cast<int>(i);
            return -1;
        }
    };
    // The rows of a watched table.
    int tableCount(const std::string& path) const
    {
        int selected = 0, count = -1;
        std::sscanf((*this)[path].c_str(), "%d,%d", &selected, &count);
        return count;
    }
    // The pointer as the game last saw it.
    bool mouse(int& x, int& y, int& down) const
    {
        return std::sscanf((*this)["mouse"].c_str(), "%d,%d,%d", &x, &y, &down) == 3;
    }
    bool menu(Menu& m) const
    {
        if (std::sscanf((*this)["menu"].c_str(), "%d,%d,%d,%d,%d,%d,%d", &m.x, &m.y, &m.pitch, &m.offset, &m.count,
                        &m.height, &m.width) != 7)
            return false;
        m.items.clear();
        std::istringstream in((*this)["items"]);
        for (std::string item; std::getline(in, item, '|');) m.items.push_back(Decode(item));
        return true;
    }
};

inline State ParseState(const std::string& line)
{
    State s;
    std::istringstream words(line);
    for (std::string w; words >> w;)
        if (size_t eq = w.find('='); eq != std::string::npos) s.v[w.substr(0, eq)] = w.substr(eq + 1);
    return s;
}

// The last whole line only (the file grows long; it is read from its end).
inline State LastState(const std::string& file)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return State();
    std::string tail;
    long back = 16384;
    for (;;) {
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        const long from = std::max(0L, size - back);
        std::fseek(f, from, SEEK_SET);
        tail.assign(static_cast<size_t>(size - from), '\0');
        tail.resize(std::fread(tail.data(), 1, tail.size(), f));
        // A line still being written is not read yet.
        if (!tail.empty() && tail.back() != '\n') tail.erase(tail.rfind('\n') == std::string::npos ? 0 : tail.rfind('\n') + 1);
        while (!tail.empty() && tail.back() == '\n') tail.pop_back();
        const size_t start = tail.rfind('\n');
        if (start != std::string::npos || from == 0) {
            std::fclose(f);
            return ParseState(start == std::string::npos ? tail : tail.substr(start + 1));
        }
        back *= 4;
    }
}

inline std::vector<State> ReadStates(const std::string& file)
{
    std::vector<State> states;
    std::istringstream in(testsupport::readFile(file));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) states.push_back(ParseState(line));
    return states;
}

// The cells of a state's TableFitWords shortened outside the columns that
// may be ("panel/table:column", as names and event texts): what the layout
// should have room for. Empty when every other text shows whole.
inline std::vector<std::string> ShortenedOutside(const State& s, const std::vector<std::string>& mayShorten)
{
    std::vector<std::string> out;
    std::istringstream in(s["shortened"] == "-" ? "" : s["shortened"]);
    for (std::string cell; std::getline(in, cell, '|');) {
        // "panel/table:row:column" -> "panel/table:column"
        const size_t first = cell.find(':'), last = cell.rfind(':');
        const std::string column = cell.substr(0, first) + cell.substr(last);
        if (std::find(mayShorten.begin(), mayShorten.end(), column) == mayShorten.end()) out.push_back(cell);
    }
    return out;
}

// What of the match screen's tables does not show whole in a state: texts
// cut at a column's edge, and shortened cells but for the names and event
// texts, which may end in an ellipsis. Empty when all is well.
inline std::vector<std::string> MatchTablesUnfit(const State& s)
{
    std::vector<std::string> out =
        ShortenedOutside(s, {"matchsquad1/tbl_squad:1", "matchsquad2/tbl_squad:1", "matchevents/tbl_info:1",
                             "matchevents/tbl_playerstats:1"});
    if (s.num("tables") == 0) out.push_back("no tables");
    if (s["cut"] != "0") out.push_back("cut=" + s["cut"]);
    return out;
}

} // namespace gadgetstate
