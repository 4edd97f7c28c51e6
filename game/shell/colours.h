#pragma once
// Kit colour codes on screen, the hex colour texts of the GUI scheme, the
// radar's clash rule, the options screen's colour picker and the small
// drawing-state helpers every drawing function uses.
#include <functional>
#include <string>

class vek_TCanvas;
class vek_TComboBox;
class vek_TGadget;
class vek_TPanel;

// The picture canvases of the profile panels and the globe's stadium panel,
// and the options screen's colour gadgets: made by those screens' set-ups,
// null until then.
extern vek_TCanvas* can_PlayerImage;
extern vek_TCanvas* can_ManagerImage;
extern vek_TCanvas* can_ClubImage;
extern vek_TCanvas* can_GlobeStadiumImage;
extern vek_TPanel* pan_Options_Interface;
extern vek_TCanvas* can_OptionColour;
extern vek_TComboBox* cmb_Options_Colour;

// The 2D drawing colour of a kit colour code (0..30); another code leaves
// the drawing colour as it is. Returns 0.
int SetColour(int code);
// The code's RGB; another code leaves r, g, b untouched. Returns 0.
int GetColour(int code, int& r, int& g, int& b);
// RRGGBB (either letter case) into r, g, b; text of another length changes
// nothing. Returns 0.
int ConvertHEXtoRGB(const std::string& hex, int& r, int& g, int& b);

// 1 when the two kit colours are too alike to tell apart on the radar.
int ColourClash(int a, int b);
// 1 when {a, b} is the pair {c, d} in either order.
int CheckClash(int a, int b, int c, int d);

// The picker picture's pixel at (x, y) as RRGGBB; also writes "r,g,b" at
// (10, 10) in the current drawing state. Outside the picture, or without
// one, "000000".
std::string PickHexColour(int x, int y);
// The draw callback of the options screen's colour canvas: draws the picker
// and, on a click inside the canvas, waits for the button's release (events
// still pumped), stores the picked colour in the GUI colour chosen in the
// colour combo box and applies the scheme again.
void DrawColourPicker();
// What the picker does with a picked colour: stores it in Col1..Col4 by the
// combo index (another index stores nothing), then applies the colours.
void ApplyPickedColour(int comboIndex, const std::string& hex);

// After a scheme change: the image buttons back to white, the picture
// canvases back to grey. The screens' set-ups register theirs (the
// navigation, title bar, web, casino, stable, match, training and profile
// buttons; the profile, relation and vice pictures); a gadget registered
// twice is coloured once.
int ResetImageButtonColours();
void RegisterImageButton(vek_TGadget* button);
void RegisterPictureCanvas(vek_TGadget* canvas);
// Forgets the registrations (a GUI reset frees the gadgets).
void ClearImageButtonRegistry();


// Scale 1, colour, alpha, blend (2 solid, 3 alpha) and SetFont(font). Returns 0.
int SetDrawing(int r, int g, int b, float alpha, int blend, int font);
// 1 small, 2 medium, 3 large; any other value keeps the current font.
int SetFont(int font);
// A one-pixel frame (x, y)-(x + w, y + h), alpha-blended. Returns 0.
int DrawUnfilledRect(int x, int y, int w, int h, int r, int g, int b, float alpha);

// Draw callbacks of the picture canvases: the picture, stretched inside a
// one-pixel border. Nothing when the picture is not loaded. Return 0.
int DrawPlayerImg();
int DrawManagerImg();
int DrawClubImg();
int DrawGlobeStadiumImg();
