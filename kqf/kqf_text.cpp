// The text description of a model: one statement a line (README.md).
#include "kqf/kqf_writer.h"

#include <cstdlib>
#include <sstream>

namespace kqf {
namespace {

// One statement split into words, with a read position. ParseText makes a fresh one for each input
// line, takes the first word as the command and lets that command's branch pull the rest in order.
// A missing or malformed word only sets the bad flag, which stays set, so the branches read on
// without checking each value and ParseText tests the flag once at the end of the statement.
struct Line {
    std::vector<std::string> words;
    size_t at = 0;
    bool bad = false;

    bool More() const { return at < words.size(); }
    std::string Word() { return More() ? words[at++] : (bad = true, std::string()); }
    float Float()
    {
        std::string w = Word();
        char* end = nullptr;
        float f = std::strtof(w.c_str(), &end);
        // The whole word must be used up: "1.5x" stops at the x and is bad. An empty quoted word
        // is bad as well.
        if (w.empty() || *end) bad = true;
        return f;
    }
    int32_t Int()
    {
        std::string w = Word();
        char* end = nullptr;
        long v = std::strtol(w.c_str(), &end, 10);
        // The range is checked on the long, before the cast could cut the value down to 32 bits.
        if (w.empty() || *end || v < INT32_MIN || v > INT32_MAX) bad = true;
        return static_cast<int32_t>(v);
    }
};

// Quotes and # count only where a word starts: a#b is one word, while a #b is the word a and a
// comment. Quoted words may be empty or hold spaces and #, but there is no escape for a quote
// inside them. Returns false for an unclosed quote.
bool Split(const std::string& text, Line& line)
{
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') { ++i; continue; }
        if (text[i] == '#') break;
        std::string w;
        if (text[i] == '"') {
            size_t close = text.find('"', i + 1);
            if (close == std::string::npos) return false;
            w = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') w += text[i++];
        }
        line.words.push_back(w);
    }
    return true;
}

} // namespace

// Reads line by line, keeping the chain of open nodes as a stack; statements about a node apply to
// the innermost one. On failure the model holds what was parsed so far. The error is written only
// on failure, so success must be judged by the return value.
bool ParseText(const std::string& text, Model& model, std::string& error)
{
    model = Model{};
    std::vector<Node*> open;
    // An empty stack alone cannot tell "before the root" from "after the root's end".
    bool have_root = false;
    std::istringstream in(text);
    std::string raw;
    int no = 0;
    auto fail = [&](const std::string& m) {
        error = "line " + std::to_string(no) + ": " + m;
        return false;
    };
    while (std::getline(in, raw)) {
        ++no;
        Line l;
        if (!Split(raw, l)) return fail("unclosed quote");
        if (l.words.empty()) continue;
        const std::string cmd = l.Word();
        Node* node = open.empty() ? nullptr : open.back();
        if (cmd == "kqf") {
            model.version = l.Int();
        } else if (cmd == "collidable") {
            model.collidable = true;
        } else if (cmd == "texture") {
            Texture t;
            t.file = l.Word();
            // Stopping at the first bad value matters: in "pos 1 scale 2 2" the word scale is
            // taken as the second number, and reading on would blame an unknown field "2" instead.
            while (l.More() && !l.bad) {
                std::string k = l.Word();
                if (k == "flags") t.flags = l.Int();
                else if (k == "blend") t.blend = l.Int();
                else if (k == "pos") { t.u_pos = l.Float(); t.v_pos = l.Float(); }
                else if (k == "scale") { t.u_scale = l.Float(); t.v_scale = l.Float(); }
                else if (k == "rot") t.rotation = l.Float();
                else return fail("unknown texture field \"" + k + "\"");
            }
            model.textures.push_back(t);
        } else if (cmd == "brush") {
            Brush b;
            b.name = l.Word();
            while (l.More() && !l.bad) {
                std::string k = l.Word();
                // The tex list runs to the end of the line, so it must be the last field; a field
                // name after it is read as a number and fails.
                if (k == "colour") { b.red = l.Float(); b.green = l.Float(); b.blue = l.Float(); b.alpha = l.Float(); }
                else if (k == "shine") b.shine = l.Float();
                else if (k == "blend") b.blend = l.Int();
                else if (k == "fx") b.fx = l.Int();
                else if (k == "tex") { while (l.More()) b.tex.push_back(l.Int()); }
                else return fail("unknown brush field \"" + k + "\"");
            }
            model.brushes.push_back(b);
        } else if (cmd == "node") {
            Node n;
            n.name = l.Word();
            while (l.More() && !l.bad) {
                std::string k = l.Word();
                if (k == "pos") for (float& f : n.pos) f = l.Float();
                else if (k == "scale") for (float& f : n.scale) f = l.Float();
                else if (k == "rot") for (float& f : n.rot) f = l.Float();
                else return fail("unknown node field \"" + k + "\"");
            }
            if (!node) {
                if (have_root) return fail("a second root node");
                model.root = n;
                have_root = true;
                open.push_back(&model.root);
            } else {
                node->children.push_back(n);
                // The pointer stays valid while the node is open: only the innermost node gains
                // children, so when its vector reallocates, the siblings that move are already
                // closed and off the stack.
                open.push_back(&node->children.back());
            }
        } else if (cmd == "end") {
            if (!node) return fail("\"end\" without a node");
            // Statements tested before this point work with or without an open node; those below
            // rely on node not being null.
            open.pop_back();
        } else if (!node) {
            return fail("\"" + cmd + "\" outside a node");
        } else if (cmd == "mesh") {
            node->kind = Kind::Mesh;
            while (l.More() && !l.bad) {
                std::string k = l.Word();
                if (k == "brush") node->mesh.brush = l.Int();
                else if (k == "flags") node->mesh.flags = l.Int();
                else if (k == "sets") node->mesh.sets = l.Int();
                else if (k == "size") node->mesh.set_size = l.Int();
                else return fail("unknown mesh field \"" + k + "\"");
            }
        } else if (cmd == "v") {
            if (node->kind != Kind::Mesh) return fail("a vertex outside a mesh");
            Vertex v;
            v.x = l.Float(); v.y = l.Float(); v.z = l.Float();
            while (l.More() && !l.bad) {
                std::string k = l.Word();
                // Like tex in a brush, uv takes all the remaining words and must come last.
                if (k == "n") { v.nx = l.Float(); v.ny = l.Float(); v.nz = l.Float(); }
                else if (k == "c") { v.r = l.Float(); v.g = l.Float(); v.b = l.Float(); v.a = l.Float(); }
                else if (k == "uv") { while (l.More()) v.uv.push_back(l.Float()); }
                else return fail("unknown vertex field \"" + k + "\"");
            }
            node->mesh.verts.push_back(v);
        } else if (cmd == "tris") {
            if (node->kind != Kind::Mesh) return fail("triangles outside a mesh");
            TriRun r;
            // A bare "tris" keeps the run's default brush.
            if (l.More()) { if (l.Word() != "brush") return fail("expected \"brush\""); r.brush = l.Int(); }
            node->mesh.runs.push_back(r);
        } else if (cmd == "t") {
            if (node->kind != Kind::Mesh || node->mesh.runs.empty()) return fail("a triangle before \"tris\"");
            // Braces guarantee left-to-right evaluation, so the three indices keep their order in
            // the text; plain function arguments would not. The triangle joins the latest run.
            node->mesh.runs.back().tris.push_back({l.Int(), l.Int(), l.Int()});
        } else if (cmd == "anim") {
            Anim a;
            while (l.More() && !l.bad) {
                std::string k = l.Word();
                if (k == "frames") a.frames = l.Int();
                else if (k == "fps") a.fps = l.Float();
                else if (k == "flags") a.flags = l.Int();
                else return fail("unknown anim field \"" + k + "\"");
            }
            // A later anim statement in the same node replaces this one whole.
            node->anim = a;
        } else if (cmd == "bone") {
            node->kind = Kind::Bone;
        } else if (cmd == "w") {
            if (node->kind != Kind::Bone) return fail("a weight outside a bone");
            int32_t v = l.Int();
            node->bone.weights.push_back({v, l.Float()});
        } else if (cmd == "keys") {
            if (node->kind != Kind::Bone) return fail("keys outside a bone");
            Keys k;
            if (l.Word() != "flags") return fail("expected \"flags\"");
            k.flags = l.Int();
            node->bone.keys.push_back(k);
        } else if (cmd == "k") {
            if (node->kind != Kind::Bone || node->bone.keys.empty()) return fail("a key before \"keys\"");
            Key k;
            k.frame = l.Int();
            while (l.More() && !l.bad) {
                std::string f = l.Word();
                if (f == "p") for (float& x : k.p) x = l.Float();
                else if (f == "s") for (float& x : k.s) x = l.Float();
                else if (f == "q") for (float& x : k.q) x = l.Float();
                else return fail("unknown key field \"" + f + "\"");
            }
            // Keys join the latest "keys" run, so a new run must be opened before keys with other
            // flags.
            node->bone.keys.back().keys.push_back(k);
        } else {
            return fail("unknown statement \"" + cmd + "\"");
        }
        // Tested before the leftover words, because a bad value ends a field loop early and the
        // unread rest would be reported as extra words.
        if (l.bad) return fail("a missing or malformed number");
        if (l.More()) return fail("extra words after the statement");
    }
    if (!have_root) return fail("no root node");
    // Names the innermost open node; the line number is that of the last line read.
    if (!open.empty()) return fail("node \"" + open.back()->name + "\" has no \"end\"");
    return true;
}

} // namespace kqf
