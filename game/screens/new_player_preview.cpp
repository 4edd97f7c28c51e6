/*
 * Keeps one pointer to the preview the wizard uses, which is never null: it starts at, and falls
 * back to, an empty object whose calls share a single log line.
 */
#include "game/screens/new_player_preview.h"

#include "app/applog.h"

namespace {

TNewPlayerPreview gNullPreview;
TNewPlayerPreview* gPreview = &gNullPreview;

void logOnce()
{
    static bool logged = false;
    if (logged) return;
    logged = true;
    AppLog("New player preview: no player model is installed; the preview stays empty");
}

} // namespace

void TNewPlayerPreview::Create() { logOnce(); }

void TNewPlayerPreview::Dress(const TNewPlayerDress&) { logOnce(); }

TNewPlayerPreview& NewPlayerPreview() { return *gPreview; }

void SetNewPlayerPreview(TNewPlayerPreview* preview) { gPreview = preview ? preview : &gNullPreview; }
