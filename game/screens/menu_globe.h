#pragma once
// The menu globe: the small 3D scene behind the menus whenever no match or
// race holds the engine. A turning earth with clouds and a glow (career
// screens), a large turning ball (start screen), or the new player's
// preview (wizard). On the loading screen the earth turns the first stadium
// of the stadium list towards the camera and zooms in on it.
#include "engine3d/engine_api.h"

#include <memory>
#include <string>

class TStadium;

// What the globe shows (ShowGlobeEntities).
enum GlobeView { kGlobeHidden = 0, kGlobeEarth = 1, kGlobePreview = 2, kGlobeBall = 3 };

class TTVLGlobe {
public:
    int active = 0;   // 1: the 3D scene; 0: the 2D background instead
    e3d::MeshPtr globe;
    e3d::TexturePtr globetex1;
    e3d::TexturePtr globenormaltex;
    e3d::EntityPtr tvlball;
    e3d::TexturePtr balltex1;
    e3d::MeshPtr cloud1;   // with detail only
    e3d::TexturePtr cloudtex1;
    e3d::MeshPtr cloud2;   // with detail only
    e3d::EntityPtr gcam_pivot;
    e3d::SpritePtr atmosphere;
    e3d::CameraPtr camera_globe;
    e3d::CameraPtr camera_player;
    e3d::LightPtr sunlight;
    float ballalpha = 1.0f;
    e3d::TexturePtr reflection;   // with detail only
    float globe_tilt = 0.0f;      // degrees, added to -90
    float globe_tiltspeed = 0.2f;
    float globe_zoom = 1.0f;
    float globe_DefaultZoom = 1.0f;
    float globe_spin = 0.0f;      // degrees, 0 .. 359
    float globe_spinspeed = 1.0f;
    float cloud_spin1 = 0.0f, cloud_spin2 = 0.0f;
    float cloud_spinspeed1 = 0.03f, cloud_spinspeed2 = 0.05f;
    int viewingtype = 0;

    // Builds the scene (after the graphics window exists) and shows view 3.
    static std::unique_ptr<TTVLGlobe> CreateGlobe();
    int ShowGlobeEntities(int view);
    // One frame: the 3D scene, or the 2D background while inactive.
    int DrawGlobe();
    // Both cameras clear to the skin colour 4.
    int UpdateCameraColour();

    // The per-frame motion of DrawGlobe's views 0, 1 and 3 (spin, tilt,
    // zoom; on the loading screen the turn towards the first stadium) with
    // the given game speed; the entity rotations follow. Frame-based: no
    // clock and no random numbers.
    void Advance(float speed, const std::string& screen);
};

// The one menu globe; null until the graphics window has made it.
extern std::unique_ptr<TTVLGlobe> globeMain;

// The new player's preview model while the wizard shows it (turned in view 2).
extern e3d::EntityPtr gNewPlayerModel;

// A stadium's point on the unit globe for the globe's spin (degrees).
struct TGlobePoint {
    double x = 0, y = 0, z = 0;
};
TGlobePoint StadiumGlobePoint(float latitude, float longitude, float spin);

// Projects the stadium with the globe camera (screen position, distance,
// whether it faces the camera), places and fills the stadium panel on the
// loading screen (hides it elsewhere) and draws its ". name" marker.
int PositionStadiumPanel(TStadium& stadium);
// Whether a stadium's marker at x, y, w wide and h high may be drawn: the
// globe is drawn before the screen's panels, so a marker under a shown
// panel (or a pop-up), or in the narrow gap between two, would show through
// and beside them; it is drawn only clear of them all.
bool StadiumLabelClear(int x, int y, int w, int h);
// Loads the stadium's picture for the stadium panel (its own, else the
// default one) unless the panel holds it already: its canvas draws only a
// loaded picture.
void LoadStadiumPicture(int stadiumId);
// The capacity line's number: "," between thousands.
std::string CapacityText(int capacity);

// Makes globeMain (the start-up's "TVLGlobe" unit).
void MakeGlobeGlobals();
// Installs the globe as the frame's 3D pass and behind the shell's colour,
// loading-screen and leave-career hooks.
void InstallMenuGlobe();
// The career's globe option (options screen, loading a career).
void SetGlobeActive(int active);
