/*
 * Loads incident definitions from XML, picks one that fits the user's present values, shows it and
 * carries out the choice made. SetUpIncidents has to fill the two lists before anything can be
 * picked from them. CheckForIncident tries a sponsorship offer first, then a defined incident, and
 * leaves the result in gCurrentIncident, on which MakeChoice draws an outcome and hands its
 * effects to ApplyEffect. What is shown is a copy of the definition, so shuffling outcomes or
 * filling placeholders leaves the lists' texts alone. Screen and career are reached through two
 * replaceable interfaces.
 */
#include "game/model/incident.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/model/sponsor.h"
#include "game/model/text_placeholders.h"
#include "game/worldcore/player_value.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>

std::vector<TIncident::Ptr> TIncident::list;
std::vector<TIncident::Ptr> TIncident::newgirllist;
TIncident::Ptr gCurrentIncident;

namespace {

// The pointers start on these do-nothing objects, so callers can use the screen and career without
// a null check, even before the real ones are installed.
IIncidentScreen gNullScreen;
IIncidentCareer gNullCareer;
IIncidentScreen* gScreen = &gNullScreen;
IIncidentCareer* gCareer = &gNullCareer;

bool named(xmlNode* n, const char* name)
{
    // The type is checked first because an element's children also include the text and comment
    // nodes between the tags. The name must match in letter case.
    return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string attr(xmlNode* n, const char* name)
{
    // xmlGetProp hands over an allocated copy, which has to be released with xmlFree. A missing
    // attribute comes back as "", the same as an empty one.
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// An element's text with its runs of white space made single blanks, so
// definition files may wrap long texts over several lines.
std::string text(xmlNode* n)
{
    xmlChar* v = xmlNodeGetContent(n);
    if (!v) return {};
    const std::string raw(reinterpret_cast<const char*>(v));
    xmlFree(v);
    std::string out;
    bool blank = false;
    for (char c : raw) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A blank is only noted here and written when the next visible character arrives, so
            // leading and trailing white space vanish: "  a \n b " becomes "a b".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

TIncidentOutcome parseOutcome(xmlNode* node)
{
    TIncidentOutcome o;
    o.m_RandNo = Rand(1, 1000);
    for (xmlNode* c = node->children; c; c = c->next) {
        // Effects are kept in file order, which is the order MakeChoice applies them in. A
        // repeated outcome_text replaces the earlier one.
        if (named(c, "outcome_text")) o.m_OutCome = text(c);
        else if (named(c, "effect")) o.m_EffectList.push_back({attr(c, "type"), TextToInt(text(c))});
    }
    return o;
}

TIncidentChoice parseChoice(xmlNode* node)
{
    TIncidentChoice ch;
    for (xmlNode* c = node->children; c; c = c->next) {
        if (named(c, "choice_text")) ch.m_Description = text(c);
        else if (named(c, "outcome")) ch.m_OutComeList.push_back(parseOutcome(c));
    }
    return ch;
}

TIncident::Ptr parseIncident(xmlNode* node, int id)
{
    auto inc = std::make_shared<TIncident>();
    inc->m_Id = id;
    inc->m_Type = attr(node, "type");
    for (xmlNode* c = node->children; c; c = c->next) {
        if (named(c, "requirement")) {
            TIncidentRequirement r;
            r.m_Type = attr(c, "type");
            r.m_GreaterThan = TextToInt(attr(c, "greaterthan"));
            r.m_GreaterThanOrEquals = TextToInt(attr(c, "greaterthanorequals"));
            r.m_LessThan = TextToInt(attr(c, "lessthan"));
            r.m_Equals = TextToInt(attr(c, "equals"));
            r.m_Content = text(c);
            inc->m_RequirementList.push_back(r);
        } else if (named(c, "incident_text")) {
            inc->m_Description = text(c);
        } else if (named(c, "choice")) {
            inc->m_ChoiceList.push_back(parseChoice(c));
        }
    }
    return inc;
}

std::string debugSuffix(const TIncident& inc)
{
    return gDebugMode == 1 ? " (" + inc.m_Type + ":" + IntToText(inc.m_Id) + ")" : std::string();
}

void sortByRandNo(std::vector<TIncident::Ptr>& v)
{
    // The sort is stable, so incidents that drew the same number keep their previous order.
    std::stable_sort(v.begin(), v.end(), [](const TIncident::Ptr& a, const TIncident::Ptr& b) {
        return a->m_RandNo < b->m_RandNo;
    });
}

} // namespace

// Null puts the do-nothing default back. The object is not owned here, so it must outlive its use
// or be replaced first.
void SetIncidentScreen(IIncidentScreen* screen) { gScreen = screen ? screen : &gNullScreen; }
void SetIncidentCareer(IIncidentCareer* career) { gCareer = career ? career : &gNullCareer; }
IIncidentScreen& IncidentScreen() { return *gScreen; }
IIncidentCareer& IncidentCareer() { return *gCareer; }

void TIncidentChoice::RandomizeOutcomes()
{
    for (TIncidentOutcome& o : m_OutComeList) o.m_RandNo = Rand(1, 1000);
}

std::string TIncident::IncidentFolder(const std::string& language)
{
    return gAppLoc + "Languages/" + language + "/Incidents/";
}

int TIncident::ReadIncidentsFile(const std::string& path, int firstId, std::vector<Ptr>& out)
{
    // NONET keeps the parser off the network, and the other two flags silence libxml's own
    // messages; a failure is reported by the log line below instead. Callers get -1 for it, while
    // a well-formed file without incidents gives 0.
    xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        AppLog("Incident file is not well-formed XML and is skipped: " + path, LOG_ERROR);
        return -1;
    }
    AppLog("ParseIncidentsFile:" + path + " " + (doc->URL ? reinterpret_cast<const char*>(doc->URL) : ""));
    int count = 0;
    if (xmlNode* root = xmlDocGetRootElement(doc)) {
        for (xmlNode* c = root->children; c; c = c->next) {
            if (!named(c, "incident")) continue;
            // Only incident elements advance the id, so other nodes leave no gaps: firstId 5 with
            // three incidents gives 5, 6 and 7.
            out.push_back(parseIncident(c, firstId + count));
            ++count;
        }
    }
    xmlFreeDoc(doc);
    if (gDebugMode == 1) AppLog("Incidents:" + IntToText(count));
    return count;
}

int TIncident::ParseIncidentsFile(const std::string& path, int firstId)
{
    std::vector<Ptr> parsed;
    const int n = ReadIncidentsFile(path, firstId, parsed);
    // Create sorts each incident into its list by type. The vectors can be moved out because the
    // parsed objects are dropped on return.
    for (Ptr& p : parsed)
        Create(p->m_Id, p->m_Type, p->m_Description, std::move(p->m_RequirementList), std::move(p->m_ChoiceList));
    return n;
}

void TIncident::SetUpIncidents()
{
    AppLog("SetUpIncidents");
    // A second career load in the same run starts from scratch.
    list.clear();
    newgirllist.clear();
    std::vector<std::string> files;
    std::error_code ec;
    // With the error_code overloads a missing or unreadable folder ends the loop instead of
    // throwing, and the lists simply stay empty.
    for (std::filesystem::directory_iterator it(IncidentFolder(GetCurrentLocale()), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (it->path().extension() != ".xml") continue;
        files.push_back(it->path().string());
    }
    // Name order, so ids stay the same from run to run.
    std::sort(files.begin(), files.end());
    int nextId = 1;
    for (const std::string& f : files) {
        const int n = ParseIncidentsFile(f, nextId);
        // A file that failed returns -1 and must not move the counter back. Files with 3 and 2
        // incidents get ids 1 to 3 and 4 to 5. The table of shown incidents is keyed by these ids.
        if (n > 0) nextId += n;
    }
}

void TIncident::Create(int id, const std::string& type, const std::string& description,
                       std::vector<TIncidentRequirement> requirements, std::vector<TIncidentChoice> choices)
{
    auto inc = std::make_shared<TIncident>();
    inc->m_Id = id;
    inc->m_Type = type;
    inc->m_Description = description;
    inc->m_RequirementList = std::move(requirements);
    inc->m_ChoiceList = std::move(choices);
    (type == "newgirlfriend" ? newgirllist : list).push_back(std::move(inc));
}

// Gives both lists a fresh random order, so a walk from the front is a random pick. The order of
// ids in the lists is lost, so an index says nothing about an id.
void TIncident::RandomizeIncidents()
{
    for (Ptr& p : list) p->m_RandNo = Rand(1, 99999);
    for (Ptr& p : newgirllist) p->m_RandNo = Rand(1, 99999);
    sortByRandNo(newgirllist);
    sortByRandNo(list);
}

// The comparison is strict: with today at 1000, an incident last shown on day 909 may return, one
// shown on day 910 may not.
bool TIncident::RestedLongEnough(int lastOccurred, int today) { return lastOccurred < today - 90; }

TIncident::Ptr TIncident::ChooseIncident() { return ChooseIncident(LoadIncidentSubject(), IncidentToday()); }

// Shuffles, then takes the first incident whose requirements all pass and which has rested long
// enough. There is no second try in the other list, so null is a normal result.
TIncident::Ptr TIncident::ChooseIncident(const TIncidentSubject& subject, int today)
{
    // Without a girlfriend (relationship row 7 at 0 or below) there is a one in five chance of
    // meeting a new one. The random number is drawn only in that case.
    const bool girl = subject.relationship[7] <= 0 && Rand(1, 5) == 1;
    RandomizeIncidents();
    const std::vector<Ptr>& picked = girl ? newgirllist : list;
    for (const Ptr& inc : picked) {
        bool failed = false;
        // Every requirement is looked at, as the log shows them all.
        for (const TIncidentRequirement& r : inc->m_RequirementList)
            if (!RequirementPasses(r, subject)) failed = true;
        if (failed) continue;
        // New girlfriend incidents skip the rest period, so the same one may come back sooner than
        // 90 days.
        if (inc->m_Type != "newgirlfriend" && !RestedLongEnough(LastOccurred(inc->m_Id), today)) continue;
        Ptr shown = inc->Prepared();
        shown->DisplayIncident();
        return shown;
    }
    return nullptr;
}

// Returns 0 without touching gCurrentIncident when the user has no club or is selected for an
// international. Past that point the variable is overwritten, with null when nothing was found.
int TIncident::CheckForIncident()
{
    if (PlayerClubId == 0) return 0;
    const TIncidentSubject subject = LoadIncidentSubject();
    if (subject.internationalSelected >= 1) return 0;
    // The sponsorship check comes before the gap test below, so an offer can appear on a day when
    // defined incidents are still held back.
    gCurrentIncident = CheckForSponsorshipIncident();
    if (gCurrentIncident) return 1;
    AppLog("gCurrentIncident is null");
    const int latest = LatestOccurred();
    const int today = IncidentToday();
    AppLog("Last Occurred:" + IntToText(latest));
    AppLog("Date Julian  :" + IntToText(today));
    // Keeps ten days between defined incidents: after one on day 100, day 109 still returns 0 and
    // day 110 goes on.
    if (today <= latest + 9) return 0;
    gCurrentIncident = ChooseIncident(subject, today);
    return gCurrentIncident ? 1 : 0;
}

int TIncident::SponsorYearlyAmount(int worldPercent, double media)
{
    // A percentage of 60 and a media value of 80 give 480000 before rounding. The clamp comes last
    // so that rounding cannot leave the limits; a media value of 0 still yields 10000.
    int amount = static_cast<int>(100.0 * worldPercent * media);
    PlayerValueRoundOff(amount);
    return std::clamp(amount, 10000, 1000000);
}

// Builds an incident in code with two choices, accept and reject. The years must not be 0, as the
// weekly amount divides by them: 520000 a year is 10000 a week.
TIncident::Ptr TIncident::MakeSponsorOffer(int type, int yearly, int years)
{
    const long long total = static_cast<long long>(yearly) * years;
    auto inc = std::make_shared<TIncident>();
    inc->m_Type = "newsponsor";
    std::string d = GetLocaleText("CSPONSORS_OFFER");
    d = TextReplace(d, "$dealtype", TSponsor::GetSponsorTypeString(type));
    d = TextReplace(d, "$dealamount", UserMoneyText(total));
    d = TextReplace(d, "$dealperweek", UserMoneyText(total / years / 52));
    d = TextReplace(d, "$dealyears", IntToText(years));
    inc->m_Description = d;
    const std::string key = "sponsortype" + IntToText(type);
    TIncidentChoice accept{GetLocaleText("CSPONSORS_ACCEPT"), {}};
    // The deal travels as two effects, for example "sponsortype3" with the yearly amount and
    // "sponsortype3_length" with the years. ApplyEffect recognises them through
    // SponsorTypeForKeyword, so the spelling must agree there.
    accept.m_OutComeList.push_back({0, GetLocaleText("CSPONSORS_ACCEPTED"), {{key, yearly}, {key + "_length", years}}});
    TIncidentChoice reject{GetLocaleText("CSPONSORS_REJECT"), {}};
    reject.m_OutComeList.push_back({0, GetLocaleText("CSPONSORS_REJECTED"), {}});
    inc->m_ChoiceList.push_back(std::move(accept));
    inc->m_ChoiceList.push_back(std::move(reject));
    return inc;
}

// One call in ten draws a single sponsor type and tests it. If that type fails, no other is tried
// until the next call.
TIncident::Ptr TIncident::CheckForSponsorshipIncident()
{
    AppLog("CheckForSponsorshipIncident");
    if (Rand(1, 10) != 1) {
        AppLog("Didn't check today.");
        return nullptr;
    }
    const int type = Rand(1, 11);
    const TIncidentSubject s = LoadIncidentSubject();
    // An amount above 0 means this type already has a deal, which an offer must not replace.
    if (s.sponsorAmount[static_cast<std::size_t>(type)] > 0) return nullptr;
    IIncidentCareer& career = IncidentCareer();
    const int w = GetWorldRankingPercentage(career.GlobalRank());
    const double clubRating = s.averageRatingClub;
    const double intRating = s.averageRatingInternational;
    const double lifestyle = s.relationship[11];
    const double media = s.relationship[8];
    if (w <= 40) {
        AppLog("World Rank Percentage too low:" + IntToText(w));
        return nullptr;
    }
    // Types 1 to 3 depend on the club rating alone. Types 4 to 11 ask for an international rating
    // of 6.0 and for both lifestyle and media at 75 or more.
    if (type <= 3 && clubRating < 6.0) {
        AppLog("ClubRating too low:" + DoubleToText(clubRating));
        return nullptr;
    }
    if (type >= 4) {
        if (intRating < 6.0) {
            AppLog("IntRating too low:" + DoubleToText(intRating));
            return nullptr;
        }
        if (lifestyle < 75) {
            AppLog("LifeStyle too low:" + DoubleToText(lifestyle));
            return nullptr;
        }
        if (media < 75) {
            AppLog("Media too low:" + DoubleToText(media));
            return nullptr;
        }
    }
    const int years = Rand(1, 3);
    Ptr offer = MakeSponsorOffer(type, SponsorYearlyAmount(w, media), years);
    offer->DisplayIncident();
    return offer;
}

// Copies the whole incident, choices and outcomes included, and fills the copy's texts. The
// pointers collected below stay valid because none of the copy's vectors changes size afterwards.
TIncident::Ptr TIncident::Prepared() const
{
    auto copy = std::make_shared<TIncident>(*this);
    // A random girl or teammate is drawn once per showing, so the incident and
    // its outcomes speak of the same person.
    std::vector<std::string*> texts{&copy->m_Description};
    for (TIncidentChoice& c : copy->m_ChoiceList) {
        texts.push_back(&c.m_Description);
        for (TIncidentOutcome& o : c.m_OutComeList) texts.push_back(&o.m_OutCome);
    }
    for (const char* token : {"$girlname", "$randomteammate"}) {
        const bool used = std::any_of(texts.begin(), texts.end(),
                                      [&](const std::string* t) { return t->find(token) != std::string::npos; });
        if (!used) continue;
        const std::string value = WithTextModifiers(token);
        if (value == token) continue; // no career open
        for (std::string* t : texts) *t = TextReplace(*t, token, value);
    }
    // This has to follow the shared draws above, since it treats each text on its own.
    copy->MyReplaceTextModifiers();
    return copy;
}

void TIncident::MyReplaceTextModifiers()
{
    ReplaceTextModifiers(m_Description, 0);
    for (TIncidentChoice& c : m_ChoiceList) {
        ReplaceTextModifiers(c.m_Description, 0);
        for (TIncidentOutcome& o : c.m_OutComeList) ReplaceTextModifiers(o.m_OutCome, 0);
    }
}

void TIncident::DisplayIncident()
{
    IIncidentScreen& screen = IncidentScreen();
    screen.ShowPlayButton(false);
    screen.SetDescription(m_Description + debugSuffix(*this));
    // All four buttons are hidden first, because the previous incident may have had more choices
    // than this one. Choices past the fourth are not shown.
    for (int k = 1; k <= 4; ++k) screen.ShowChoice(k, false);
    for (std::size_t i = 0; i < m_ChoiceList.size() && i < 4; ++i) {
        screen.SetChoice(static_cast<int>(i) + 1, m_ChoiceList[i].m_Description);
        screen.ShowChoice(static_cast<int>(i) + 1, true);
    }
    // The day is stored on showing, not on choosing. Sponsor offers all carry id 0 and are left
    // out, so they do not restart the ten-day gap.
    if (m_Type != "newsponsor") RecordShown(m_Id, IncidentToday());
}

// The result points into this incident's own choice list. Use it before the next draw, which may
// reorder the outcomes, and while the incident lives.
const TIncidentOutcome* TIncident::DrawOutcome(int choice, const TIncidentSubject& s)
{
    if (choice < 1 || choice > static_cast<int>(m_ChoiceList.size())) return nullptr;
    TIncidentChoice& ch = m_ChoiceList[static_cast<std::size_t>(choice - 1)];
    if (ch.m_OutComeList.empty()) return nullptr;
    if (m_Type == "newgirlfriend" && choice == 1) {
        // How she takes it depends on what she finds out about him: the
        // qualifying outcome furthest down the file wins. The definition's
        // own list stays as it is.
        const auto coin = [] { return Rand(1, 2) == 1; };
        std::size_t best = 0;
        const std::size_t n = ch.m_OutComeList.size();
        // Indexed by an outcome's place in the file counted from 1, so entry 0 is a filler. Each
        // test on n comes first, so missing outcomes cannot qualify. From the second place on, an
        // outcome must also win a coin toss.
        const bool qualifies[11] = {
            false,
            true,
            n >= 2 && coin() && s.gambling > Rand(50, 100),
            n >= 3 && coin() && s.alcohol > 80,
            n >= 4 && coin() && s.drugs > Rand(20, 100),
            n >= 5 && coin() && s.confidence < Rand(30, 60),
            n >= 6 && coin() && s.relationship[8] > Rand(60, 90),
            n >= 7 && coin() && s.relationship[8] < Rand(10, 40),
            n >= 8 && coin() && s.relationship[11] < Rand(0, 80),
            n >= 9 && coin() && s.relationship[6] < Rand(50, 80),
            n >= 10 && coin() && s.propertyOwned == 0,
        };
        // Later places overwrite earlier ones: if 1, 3 and 6 qualify, the sixth is taken. Place 1
        // qualifies by default, so best is at least 1 and best - 1 is a valid index.
        for (std::size_t pos = 1; pos <= 10 && pos <= n; ++pos)
            if (qualifies[pos]) best = pos;
        return &ch.m_OutComeList[best - 1];
    }
    // Fresh numbers on each draw give the outcomes equal chances; the lowest number ends up in
    // front.
    ch.RandomizeOutcomes();
    std::stable_sort(ch.m_OutComeList.begin(), ch.m_OutComeList.end(),
                     [](const TIncidentOutcome& a, const TIncidentOutcome& b) { return a.m_RandNo < b.m_RandNo; });
    return &ch.m_OutComeList.front();
}

// A choice out of range or without outcomes changes nothing in the career, yet the buttons still
// give way to the play button so that the user can go on.
void TIncident::MakeChoice(int choice)
{
    AppLog("Choice:" + IntToText(choice));
    IIncidentScreen& screen = IncidentScreen();
    bool headline = false;
    if (const TIncidentOutcome* o = DrawOutcome(choice, LoadIncidentSubject())) {
        screen.SetDescription(o->m_OutCome + debugSuffix(*this));
        for (const TIncidentEffect& e : o->m_EffectList) {
            ApplyEffect(e, o->m_OutCome);
            if (e.m_Type == "newsheadline") headline = true;
        }
    }
    for (int k = 1; k <= 4; ++k) screen.ShowChoice(k, false);
    screen.ShowPlayButton(true);
    // A headline effect has opened the newspaper, and refreshing would bring the incident screen
    // up again.
    if (!headline) screen.Refresh();
}
