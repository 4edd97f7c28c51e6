/*
 * Fills the global model handles in two independent steps and hides what was loaded, so the
 * originals stay out of the rendered scene. A load that yields null is tolerated: the handle stays
 * null and the calls on it are skipped, so code that uses these globals has to test them first.
 */
#include "game/shell/actor_models.h"

#include "game/shell/loaders_3d.h"

e3d::EntityPtr domemesh;
e3d::EntityPtr conemesh;
e3d::TexturePtr texConeRed, texConeBlue, texConeGreen;
e3d::SpritePtr playercursor;
e3d::EntityPtr playermesh;

void SetUpBallGlobals()
{
    // Made once: the set-up runs once a run.
    if (!domemesh) domemesh = LoadMyMesh("Media/Pitch/Dome.kqf");
    if (!conemesh) conemesh = LoadMyMesh("Media/Pitch/Cone.kqf");
    if (!texConeRed) texConeRed = LoadMyTexture("Media/Pitch/ConeMapr.png", 1);
    if (!texConeBlue) texConeBlue = LoadMyTexture("Media/Pitch/ConeMapb.png", 1);
    if (!texConeGreen) texConeGreen = LoadMyTexture("Media/Pitch/ConeMapg.png", 1);
    if (conemesh) e3d::UpdateNormals(conemesh);
    if (domemesh) e3d::UpdateNormals(domemesh);
    if (conemesh) e3d::HideEntity(conemesh);
    if (domemesh) e3d::HideEntity(domemesh);
}

void SetUpPlayerGlobals()
{
    // Loaded on every call, with no test for an earlier handle as the cone and dome have.
    playercursor = LoadMySprite("Media/Player/Cursor2.png", 2);
    if (playercursor) {
        e3d::ScaleEntity(playercursor, 35, 35, 35);
        e3d::SpriteViewMode(playercursor, 2);
        e3d::RotateEntity(playercursor, 90, 1, 0);
        e3d::EntityColor(playercursor, 0, 255, 0);
        e3d::HideEntity(playercursor);
    }
    playermesh = LoadMyAnimMesh("Media/Player/Player.kqf");
    if (playermesh) {
        e3d::UpdateNormals(playermesh);
        e3d::HideEntity(playermesh);
    }
}
