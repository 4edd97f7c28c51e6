#pragma once
// What creating and loading a career call in the layers above it: the
// screens' option boxes, GUI colours, menu globe, volumes, music and the
// question whether to restore a damaged career from its backup
// (TCareerShell, the base class is the headless null version), and the
// season start, day loop and other jobs that are wired in later
// (TCareerHooks: std::function members, an unset one is skipped).
#include <functional>
#include <string>

class TCareerShell {
public:
    virtual ~TCareerShell() = default;
    // The training, button-tips and globe boxes of the options screen (and
    // the toolkit's button-tips switch and the globe's active flag).
    virtual void ApplyOptionBoxes(int training3D, int buttonTips, int globe) {}
    // The music and effect volumes of OpVolumeMusic and OpVolumeFX.
    virtual void UpdateVolumes() {}
    // SetGuiColour with Col1, Col2, Col3, OpPanelAlpha and "FFFFFF", the
    // globe cameras' clear colour and the image buttons' colours.
    virtual void ApplyGuiColours() {}
    // The menu globe's view.
    virtual void ShowGlobeEntities(int view) {}
    // The controller settings of matchoptions.
    virtual void UpdateGlobalJoyDevice() {}
    virtual void CheckMusicTrack() {}
    // The career failed its integrity check and has a sound backup: 1 to
    // restore the backup (the damaged file is kept aside), 0 to leave it.
    virtual int OfferBackup(const std::string& career, const std::string& problem) { return 0; }
    // A career could not be made or opened; the message says why.
    virtual void ReportProblem(const std::string& message) {}
};

// The installed shell (the null version unless one is installed).
TCareerShell& CareerShell();
// nullptr puts the null version back; the caller keeps it alive.
void SetCareerShell(TCareerShell* shell);

struct TCareerHooks {
    // The season start (CheckSeasonStart(1)) and the day loop (PlayTime(1))
    // that end a new career's creation.
    std::function<void(int)> checkSeasonStart;
    std::function<void(int)> playTime;
    // The stable's tables of a new career.
    std::function<void()> setUpHorseDatabase;
    // The home screen's set-up between the footballer and the save.
    std::function<void()> setUpHomeScreen;
};

// The program's hooks; set the members at start-up.
TCareerHooks& CareerHooks();
