#pragma once
// The newspaper screen ("newspaperscreen"): one front page drawn in code,
// either the report of the user's last match or a story about his life. The
// masthead's title and colour follow his standing with the media; the match
// picture is printed in colour only for a top club.
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TCanvas;
class vek_TPanel;

// Gadget references, made once by SetUpNewspaperGlobals (null without the
// layout's panels).
extern vek_TPanel* pan_NewsPaper;
extern vek_TPanel* pan_NewsPaperNav;
extern vek_TButton* btn_PlayNewsPaper;
extern vek_TCanvas* can_NewsPaper;
// The match picture on the page, or null.
extern ImagePtr imgNewspaper;

void SetUpNewspaperGlobals();

// Opens the newspaper screen (remembering the screen shown) or, when it is
// shown, closes it and goes back. An empty text shows the match report,
// another a story "headline/body" (the body may be missing). Returns 0.
int NewsPaper(const std::string& text);
// Prepares the page (see NewsPaper for the text). Returns 0.
int SetUpScreen_NewsPaper(const std::string& text);
// The canvas's draw callback.
int DoNewsPaper();
// Releases the page. A match report's page deletes the report and picture
// and hides the home screen's newspaper button; a story's leaves the day's
// match report and its button as they were before the story.
int FreeNewspaper();
// The match picture as an image: in colour for a club of strength 90 or
// more, else in grey. The file itself is never changed. Null when the
// picture cannot be read.
ImagePtr GetGreyScaleImage(const std::string& path);
// The picture as GetGreyScaleImage shows it, as a pixmap.
PixmapPtr NewspaperPicturePixmap(const std::string& path);
// The grey value of one pixel.
int GreyOf(int r, int g, int b);

// What the page is drawn with: the 2D layer in the game, a recorder in tests.
class INewsPainter {
public:
    virtual ~INewsPainter() = default;
    virtual void Rect(int x, int y, int w, int h, int r, int g, int b) = 0;
    // Text in the masthead font (big) or the body font, scaled.
    virtual void Text(const std::string& text, int x, int y, bool big, float sx, float sy, int r, int g, int b) = 0;
    virtual void Picture(const ImagePtr& image, int x, int y) = 0;
    virtual int TextWidth(const std::string& text, bool big) = 0;
    virtual int TextHeight(bool big) = 0;
};
// The page of gMatchReport on a canvas of w by h pixels.
void DrawNewsPaper(INewsPainter& painter, int w, int h);

// The masthead of a media relationship: title key and colour.
struct TMasthead {
    const char* key;
    int r, g, b;
};
TMasthead MastheadFor(float mediaRelationship);

// Adds the screen's rows to the program's dispatcher: the home screen's
// newspaper button and the page's play button.
void AddNewspaperDispatchRows();
