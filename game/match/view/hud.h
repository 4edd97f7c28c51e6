#pragma once
// The heads-up display drawn over a match's 3D picture: the radar (of the
// pitch, or round the user's footballer with the player camera), the score
// bar with the period and the clock, the shoot-out panel, the names panel,
// the big score panel of kick-offs and the tunnel, the kick power bar and
// the mouse pointer. Everything goes through a THudPainter, so what a frame
// draws can be recorded without a window.
#include "platform/image.h"

#include <string>
#include <string_view>

class TMatchEngine;
class TClub;
class TFormation;

// The 2D calls the display makes; every one alpha-blended.
class THudPainter {
public:
    virtual ~THudPainter() = default;
    // Scale 1, colour, alpha, alpha blending and font (1 small, 2 medium, 3 large).
    virtual void Drawing(int r, int g, int b, float alpha, int font) = 0;
    virtual void Colour(int r, int g, int b) = 0;
    virtual void Alpha(float alpha) = 0;
    virtual void Font(int font) = 0;
    // Filled; a negative size extends left or up from (x, y).
    virtual void Rect(float x, float y, float w, float h) = 0;
    // A one-pixel outline (x, y)-(x + w, y + h); colour and alpha stay set.
    virtual void Frame(int x, int y, int w, int h, int r, int g, int b, float alpha) = 0;
    virtual void Line(float x, float y, float x2, float y2) = 0;
    virtual void Oval(float x, float y, float w, float h) = 0;
    virtual void Image(const ImagePtr& img, float x, float y) = 0;
    virtual void ImageRect(const ImagePtr& img, float x, float y, float w, float h) = 0;
    virtual void Text(std::string_view text, float x, float y) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight() = 0;
};

// The window's painter: the 2D drawing layer.
THudPainter& ScreenPainter();

// The pictures of the display and of the footballers' overlays.
struct THudImages {
    ImagePtr speech, offside, cursorUp, cursorDown, cursorLeft, cursorRight;
    ImagePtr penScore, penMiss, injury, yellowCard, yellowCard2, redCard;
    ImagePtr mouseRun1, mouseRun2, mouseRun3;
    ImagePtr comp; // the competition's logo of a career match
};

// Loads every picture still missing from the data folder (a missing file is
// logged by the loader and its element is left off). Returns 0.
int SetUpImages(THudImages& images);

// What a frame needs besides the match.
struct THudFrame {
    int screenW = 800, screenH = 600;
    int mouseX = 0, mouseY = 0;
    long long millisecs = 0; // the program clock: the radar's ball blinks by it
};

// The whole display of a match frame, in order: radar, score bar (with the
// score panel first), power bar, mouse pointer.
void RenderHud(TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f);
int RenderRadar(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f);
int GetPlayerCamRadar(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f);
int RenderScoreboard(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f);
int RenderScreenScore(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f);
int RenderPowerBar(const TMatchEngine& me, THudPainter& p, const THudFrame& f);
int RenderMouse(TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f);

// The clock of the score bar: "12:05".
std::string ClockText(int minutes, int seconds);
// The score bar's text by fixture: plain, second leg, training and challenges.
std::string ScoreBarText(const TMatchEngine& me);

// The score panel's alpha, kept across frames and matches; it moves by the
// engine's steps since the last frame (setting it starts the count afresh).
float ScorePanelAlpha();
void SetScorePanelAlpha(float alpha);

// Club1 or Club2 with that id, else nullptr; and its formation.
TClub* GetClub(const TMatchEngine& me, int id);
TFormation* GetClubFormation(const TMatchEngine& me, int id);
