#pragma once
// Life incidents: small situations of the user's private and professional
// life, defined per language in XML files ("Languages/<code>/Incidents/"),
// each with requirements on the user's player, a text and up to four
// choices whose randomly drawn outcomes change the career. Sponsorship
// offers are incidents built in code from the player's standing.
//
// The definitions stay as parsed: the incident shown is a prepared copy with
// its placeholders filled, so every showing reads fresh values.
#include "game/model/incident_rules.h"

#include <memory>
#include <string>
#include <vector>

struct TIncidentEffect {
    std::string m_Type; // effect keyword
    int m_Effect = 0;   // amount
};

struct TIncidentOutcome {
    int m_RandNo = 0;
    std::string m_OutCome;
    std::vector<TIncidentEffect> m_EffectList;
};

struct TIncidentChoice {
    std::string m_Description;
    std::vector<TIncidentOutcome> m_OutComeList;
    void RandomizeOutcomes();
};

// The incident screen's gadgets (installed by the screens; the default does
// nothing).
class IIncidentScreen {
public:
    virtual ~IIncidentScreen() = default;
    virtual void SetDescription(const std::string& text) {}
    // Choice buttons 1..4.
    virtual void SetChoice(int number, const std::string& text) {}
    virtual void ShowChoice(int number, bool visible) {}
    virtual void ShowPlayButton(bool visible) {}
    // Shows the incident screen again with fresh panels.
    virtual void Refresh() {}
};

// What incidents read and change through layers above the model: the
// user's averages and standing (from his loaded person), the relationship
// and confidence rules of the career screens and the newspaper page. The
// default reads 0 and does nothing.
class IIncidentCareer {
public:
    virtual ~IIncidentCareer() = default;
    virtual double AverageRatingClub() { return 0; }
    virtual double AverageRatingInternational() { return 0; }
    virtual int InternationalCaps() { return 0; }
    // The user's world ranking value (globalrankF).
    virtual float GlobalRank() { return 0; }
    virtual void UpdateRelationship(int row, int amount) {}
    virtual void UpdateConfidence(int amount) {}
    // Opens the newspaper with the text as its story.
    virtual void NewsPaper(const std::string& text) {}
};

void SetIncidentScreen(IIncidentScreen* screen);
void SetIncidentCareer(IIncidentCareer* career);
IIncidentScreen& IncidentScreen();
IIncidentCareer& IncidentCareer();

class TIncident {
public:
    int m_RandNo = 0;
    int m_Id = 0;
    std::string m_Type;
    std::string m_Description;
    std::vector<TIncidentRequirement> m_RequirementList;
    std::vector<TIncidentChoice> m_ChoiceList;

    using Ptr = std::shared_ptr<TIncident>;
    static std::vector<Ptr> list;
    static std::vector<Ptr> newgirllist;

    // The folder of a language's definition files.
    static std::string IncidentFolder(const std::string& language);

    // Creates the career's table of shown incidents.
    static void SetUpIncidentDatabase();
    // Reads every definition file of the chosen language into the lists,
    // which are emptied first. Ids run on from file to file (files in name
    // order), so no two incidents share a row of the table.
    static void SetUpIncidents();
    // Parses one file; its incidents get the ids firstId, firstId + 1, ...
    // Returns the number of incidents, -1 when the file is no XML document.
    static int ParseIncidentsFile(const std::string& path, int firstId = 1);
    // Parses without adding to the lists.
    static int ReadIncidentsFile(const std::string& path, int firstId, std::vector<Ptr>& out);
    static void Create(int id, const std::string& type, const std::string& description,
                       std::vector<TIncidentRequirement> requirements, std::vector<TIncidentChoice> choices);

    static void RandomizeIncidents();
    // The chosen incident, prepared and shown, or null.
    static Ptr ChooseIncident();
    // The same with the subject given (no career reads).
    static Ptr ChooseIncident(const TIncidentSubject& subject, int today);
    // 1 when an incident is now in gCurrentIncident.
    static int CheckForIncident();
    static Ptr CheckForSponsorshipIncident();
    // The yearly amount of a sponsorship offer for a world-ranking
    // percentage and a media relationship.
    static int SponsorYearlyAmount(int worldPercent, double media);
    // The offer of a sponsor type for a yearly amount over years (not shown).
    static Ptr MakeSponsorOffer(int type, int yearly, int years);

    // The day an incident was last shown, 0 when never; the latest of all.
    static int LastOccurred(int id);
    static int LatestOccurred();
    // True when an incident last shown on lastOccurred may come again today.
    static bool RestedLongEnough(int lastOccurred, int today);
    // Stores the day an incident was shown.
    static void RecordShown(int id, int day);

    // A copy with every text's placeholders filled.
    Ptr Prepared() const;
    void MyReplaceTextModifiers();
    void DisplayIncident();
    // Applies choice n (1..number of choices).
    void MakeChoice(int choice);
    // The outcome that choice n draws (null when it has none); for a new
    // girlfriend's first choice, the qualifying outcome of highest place.
    const TIncidentOutcome* DrawOutcome(int choice, const TIncidentSubject& subject);
    // Applies one effect to the career.
    static void ApplyEffect(const TIncidentEffect& effect, const std::string& outcomeText);
};

extern TIncident::Ptr gCurrentIncident;

// The user's values from the open career.
TIncidentSubject LoadIncidentSubject();
// Today's day number.
int IncidentToday();
