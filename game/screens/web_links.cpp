/*
 * Backs the buttons that open web pages and the check for a newer program version. Addresses start
 * as built-in constants, can be overridden from the engine ini, and are kept in one shared set
 * that is read at each click. Both actions fetch over HTTP first: the update check compares the
 * fetched text with the running version, and a page goes to the browser only after it has answered
 * with some content.
 */
#include "game/screens/web_links.h"

#include "app/applog.h"
#include "app/program_constants.h"
#include "app/settings.h"
#include "game/ports.h"
#include "game/screens/start_screen.h"
#include "game/shell/dispatcher.h"
#include "game/shell/graphics_window.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/http.h"
#include "platform/system.h"

#include <charconv>
#include <vector>

namespace {

// Enough of a page to know that it answers; a version file is far smaller.
constexpr std::size_t kPageProbeBytes = 1024;
constexpr std::size_t kVersionFileBytes = 4096;

// Failures are logged whatever the debug mode, while the request itself is logged only in debug
// mode 1. Telling the user is left to the caller, which must test Ok() before using the body.
THttpResult Fetch(const std::string& url, std::size_t maxBytes)
{
    THttpOptions options;
    options.timeoutSeconds = cNetTimeOut;
    options.proxy = cProxy;
    options.port = cPort;
    options.maxBytes = maxBytes;
    if (gDebugMode == 1) AppLog("Request: " + url);
    THttpResult result = HttpGet(url, options);
    if (!result.Ok()) AppLog("Request failed: " + url + ": " + result.error, LOG_ERROR);
    return result;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The last search cannot fail here, since a non-blank character was already found. For "
    // 1.2\n" first is 1 and last is 3, giving length 3.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole numbers of a version; {0} for text that is not one.
std::vector<long long> VersionParts(const std::string& text)
{
    const std::string v = Trimmed(text);
    std::vector<long long> parts;
    std::size_t pos = 0;
    // The test is <= so that an empty last part is still seen: "1." comes round with pos 2 equal
    // to its size, finds no digits and yields {0}. Empty text does the same at once.
    while (pos <= v.size()) {
        const std::size_t dot = std::min(v.find('.', pos), v.size());
        long long n = 0;
        const char* b = v.data() + pos;
        const char* e = v.data() + dot;
        const auto [end, ec] = std::from_chars(b, e, n);
        // One bad part rejects the whole text, including trailing letters as in "2b", a negative
        // number or one too large for long long.
        if (b == e || ec != std::errc() || end != e || n < 0) return {0};
        parts.push_back(n);
        pos = dot + 1;
    }
    return parts;
}

// A key that is missing its text or holds only blanks counts as unset.
std::string SettingOr(const std::string& ini, const char* key, const std::string& fallback)
{
    const std::string value = Trimmed(LoadVariableText(ini, key));
    return value.empty() ? fallback : value;
}

} // namespace

TWebAddresses& WebAddresses()
{
    // Built on the first call, so the defaults are usable before any ini has been read.
    static TWebAddresses addresses{gVersionURL, gDownloadURL, gTVLURL, gForumURL, gGOTMURL};
    return addresses;
}

void ReadWebAddresses(const std::string& engineIni)
{
    TWebAddresses& a = WebAddresses();
    a.version = SettingOr(engineIni, "cVersionURL", gVersionURL);
    a.download = SettingOr(engineIni, "cDownloadURL", gDownloadURL);
    a.site = SettingOr(engineIni, "cSiteURL", gTVLURL);
    a.forum = SettingOr(engineIni, "cForumURL", gForumURL);
    a.goals = SettingOr(engineIni, "cGoalsURL", gGOTMURL);
}

int CompareVersions(const std::string& a, const std::string& b)
{
    std::vector<long long> x = VersionParts(a), y = VersionParts(b);
    const std::size_t n = std::max(x.size(), y.size());
    // Padding with zeros makes "1.2" equal "1.2.0"; without it the shorter vector would compare as
    // less. Parts compare as numbers, so "1.10" is newer than "1.9".
    x.resize(n, 0);
    y.resize(n, 0);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Returned by reference, so assigning to the result replaces how every later page is opened.
std::function<bool(const std::string&)>& UrlLauncher()
{
    static std::function<bool(const std::string&)> launcher = [](const std::string& url) { return OpenURL(url); };
    return launcher;
}

int ButtonCheckForUpdate()
{
    AppLog("ButtonCheckForUpdate");
    const THttpResult answer = Fetch(WebAddresses().version, kVersionFileBytes);
    if (!answer.Ok()) {
        Screens().DoMessage("CMESSAGE_INTERNETCONNECTION", "", "", 0);
        return 1;
    }
    AppLog("This version: " + gVersion);
    AppLog("Current version: " + answer.body);
    // A body that is not a version parses as 0 and never counts as newer, so no update is offered
    // for it.
    if (!Trimmed(answer.body).empty() && CompareVersions(answer.body, gVersion) > 0 &&
        Screens().Message("CMESSAGE_VERSIONUPDATE", Trimmed(answer.body), "", 0) == 1) {
        OpenWeb(WebAddresses().download);
        ButtonExitGame();
        return 0;
    }
    Screens().DoMessage("CMESSAGE_VERSIONOK", "", "", 0);
    return 0;
}

int OpenWeb(const std::string& url)
{
    const THttpResult answer = Fetch(url, kPageProbeBytes);
    if (!answer.Ok()) {
        Screens().DoMessage("CMESSAGE_INTERNETCONNECTION", "", "", 0);
        return 0;
    }
    // An answer without content opens nothing and shows no message.
    if (answer.body.empty()) return 0;
    if (OpWindow != 0) {
        // The browser must be able to come to the front.
        OpWindow = 0;
        SetUpGraphicsWindow(0);
        // The option screen is filled again after the window mode changes, provided its set-up is
        // registered.
        auto options = ShellHooks().setUpScreen.find("optionscreen");
        if (options != ShellHooks().setUpScreen.end() && options->second) options->second();
    }
    UrlLauncher()(url);
    return 0;
}

// The handlers look the address up when clicked, so a later ReadWebAddresses takes effect without
// adding the rows again.
void AddWebLinkDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_WebUpdate, true, [](TFixture*) { ButtonCheckForUpdate(); }),
        DispatchRow(kSelect, btn_WebHome, true, [](TFixture*) { OpenWeb(WebAddresses().site); }),
        DispatchRow(kSelect, btn_WebForum, true, [](TFixture*) { OpenWeb(WebAddresses().forum); }),
        DispatchRow(kSelect, btn_WebGoals, true, [](TFixture*) { OpenWeb(WebAddresses().goals); }),
        DispatchRow(kSelect, btn_LoadReplay_GOTM, true, [](TFixture*) { OpenWeb(WebAddresses().goals); }),
        DispatchRow(kSelect, btn_TVL4, true, [](TFixture*) { OpenWeb(WebAddresses().site); }),
    });
}
