#pragma once
// Services of the higher layers (world data access, display and finances, the
// career screens, the casino) that the career's records call, beside those of
// model_services.h. Each layer installs its implementation with SetCareerServices
// once it exists; the null version here makes every call harmless: nothing
// happens, reads give 0 or "".
#include <string>

class TCareerServices {
public:
    virtual ~TCareerServices() = default;

    // World data access.
    // The person's known name, else first and last name (last only: the
    // last name).
    virtual std::string GetPersonName(int personId, int lastOnly) { return ""; }
    // The lowest free squad number at the club that suits the person, 0 none.
    virtual int ChooseSquadNumber(int personId, int clubId) { return 0; }
    // Squad statuses of the club by world rank (2, then 1 for fourteen, 0).
    virtual void RefreshSquadStatus(int clubId) {}

    // Display, persistence and finances.
    // The per-update speed factor of moving screen messages.
    virtual float GetGameSpeed() { return 1.0f; }

    // Career management screens.
    // Adds the user's club-history row when he leaves his club.
    virtual void UpdateTableClubHistory() {}
};

TCareerServices& CareerServices();
// Installs services (nullptr: the null version again); the caller keeps it
// alive.
void SetCareerServices(TCareerServices* services);
