#pragma once
// The update check and the web links: both fetch their address once
// themselves (so a missing connection gives the game's own message, not a
// browser error) before anything is shown or opened.
#include <functional>
#include <string>

// The addresses, settings of "Settings/Engine.ini" (cVersionURL, cDownloadURL,
// cSiteURL, cForumURL, cGoalsURL); a missing key keeps the program's
// placeholder address.
struct TWebAddresses {
    std::string version, download, site, forum, goals;
};
TWebAddresses& WebAddresses();
// Reads them from an Engine.ini file.
void ReadWebAddresses(const std::string& engineIni);

// -1, 0 or 1 as version a is lower, equal or higher than b: dot-separated
// whole numbers ("4.10" above "4.9", "4.07" equals "4.7"); text that is not
// such a version counts as 0.
int CompareVersions(const std::string& a, const std::string& b);

// Asks the update server for the newest version and offers the download when
// it is newer; accepting opens the download page and ends the program. 1 when
// the request failed, else 0.
int ButtonCheckForUpdate();
// Opens the address in the browser once it answered with something; from
// full screen the game turns to a window first. A failed request shows
// "CMESSAGE_INTERNETCONNECTION". Returns 0.
int OpenWeb(const std::string& url);

// What asks the system to open an address (the platform's OpenURL; tests
// replace it).
std::function<bool(const std::string&)>& UrlLauncher();

// Rows of the update and web buttons and the title bar's logo button.
void AddWebLinkDispatchRows();
