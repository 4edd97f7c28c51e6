#pragma once
// The incident screen ("incidentscreen"): a life incident stops the day
// loop and waits here for an answer. Its text and up to four answers on the
// left; beside them what the answer may change: the health panel and the
// eight relationship bars, or, for a sponsorship offer, the weekly budget
// and the sponsor table. The model applies the answer; the play button then
// goes home.
#include "game/model/incident.h"

class vek_TButton;
class vek_TLabel;
class vek_TPanel;
class vek_TProgressBar;

extern vek_TPanel* pan_NavIncident;
extern vek_TButton* btn_IncidentPlay;
extern vek_TLabel* lbl_IncidentDesc;
extern vek_TButton* btn_Incident_Choice1;
extern vek_TButton* btn_Incident_Choice2;
extern vek_TButton* btn_Incident_Choice3;
extern vek_TButton* btn_Incident_Choice4;
extern vek_TPanel* pan_RelationsAll;
extern vek_TProgressBar* prg_RelationsAll_Boss;
extern vek_TProgressBar* prg_RelationsAll_Team;
extern vek_TProgressBar* prg_RelationsAll_Fans;
extern vek_TProgressBar* prg_RelationsAll_Sponsors;
extern vek_TProgressBar* prg_RelationsAll_Media;
extern vek_TProgressBar* prg_RelationsAll_Family;
extern vek_TProgressBar* prg_RelationsAll_Friends;
extern vek_TProgressBar* prg_RelationsAll_Girlfriend;

// The global set-up of the screen's gadgets.
void SetUpIncidentGlobals();

// Shows the screen for gCurrentIncident with fresh side panels; without an
// incident it goes home instead. Returns 0.
int SetUpScreen_Incident();
// Shows the relationship bars, each truncated and coloured by its value.
int UpdateRelationsPanelAll();
// Applies answer n (1..4) once: the incident is let go after it.
int ButtonIncidentChoice(int n);

// The screen's gadgets behind the model's incident screen.
class TIncidentScreenGadgets : public IIncidentScreen {
public:
    void SetDescription(const std::string& text) override;
    void SetChoice(int number, const std::string& text) override;
    void ShowChoice(int number, bool visible) override;
    void ShowPlayButton(bool visible) override;
    void Refresh() override;
};

// Registers the screen's set-up (so the day loop stops on incidents) and
// installs the screen and the game's incident career (the life rules plus
// the newspaper page).
void InstallIncidentScreen();
// The choice buttons and the play button in the program's dispatcher.
void AddIncidentDispatchRows();
