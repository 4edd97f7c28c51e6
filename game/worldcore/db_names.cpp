/*
 * Decides which table and column names may stand in SQL text, and builds the names of the
 * per-competition tables. A name passes when it is in one of two fixed arrays or, for tables, when
 * it is "fixtures" or "league" with a number behind it. Callers test a name with IsKnownTable or
 * IsKnownColumn first and hand it to QuoteName after that, which relies on the test. The database
 * is not consulted, so a name that passes may still be absent from the open career.
 */
#include "game/worldcore/db_names.h"

#include "app/text.h"

#include <algorithm>
#include <iterator>

namespace {

// Tables of the world database and of a career.
constexpr std::string_view kTables[] = {
    "achievements", "challengescores", "club", "competition", "continent",
    "contractoffer", "dbinfo", "finances", "firstname", "formation", "gamedata", "gameoptions",
    "horse", "incidents", "lastname", "matchoptions", "messagetips", "nation", "news", "person",
    "personcontract", "personhealth", "personstatscareer", "personstatsclubhistory",
    "personstatscontinent", "personstatscup", "personstatsinternational", "personstatsleague",
    "promotionplaces", "racedata", "relations", "shopitems", "shortlist", "shortlist2", "sponsor",
    "stadium",
};

// Every column of those tables (and of the per-competition tables).
constexpr std::string_view kColumns[] = {
    // shared
    "id", "name", "shortname", "tla", "strength", "stadium", "nation",
    "nationality", "simulate", "status", "type", "date", "value", "owned", "region", "level",
    "spare1", "spare2", "spare3", "spare4", "spare5", "spare6",
    // continent, nation
    "continentality", "federationname", "federationshortname", "continent", "rivalnation1",
    "rivalnation2", "rivalnation3", "climate", "skincolour1", "skincolour2",
    "homekittype", "homekitshirtcol1", "homekitshirtcol2", "homekitshortscol", "homekitsockscol",
    "awaykittype", "awaykitshirtcol1", "awaykitshirtcol2", "awaykitshortscol", "awaykitsockscol",
    "thirdkittype", "thirdkitshirtcol1", "thirdkitshirtcol2", "thirdkitshortscol", "thirdkitsockscol",
    "keeperkittype", "keeperkitshirtcol1", "keeperkitshirtcol2", "keeperkitshortscol",
    "keeperkitsockscol",
    // stadium, club
    "capacity", "filename", "latitude", "longitude", "sixlettername", "nickname", "rivalclub1",
    "rivalclub2", "rivalclub3", "financialstatus", "fanloyalty", "division",
    "continentalcompetition1", "continentalcompetition2", "bteamof",
    // person
    "firstname", "lastname", "knownname", "classification", "secondnationality", "club",
    "favouriteclub", "dislikedclub", "dobyear", "dobmonth", "dobday", "joinedclubyear",
    "joinedclubmonth", "joinedclubday", "contractstartyear", "contractstartmonth",
    "contractstartday", "contractendyear", "contractendmonth", "contractendday", "foot",
    "position", "secondposition", "side", "tackling", "shooting", "passing", "heading",
    "crossing", "dribbling", "setpiece", "weakfoot", "flair", "control", "pace", "acceleration",
    "stamina", "positioning", "vision", "potential", "consistency", "aggression",
    "determination", "height", "weight", "haircol", "hairstyle", "skincol", "eyecol", "bootcol",
    "ego", "flamboyance", "intelligence", "loyalty", "tacticalability", "motivation",
    "preferredformation", "keepercoaching", "intcaps", "intgoals", "squadno", "prefsquadno",
    "placeofbirth", "joinedas", "squadstatus", "internationalstatus", "onloanto", "loanlength",
    "modified", "tacklingF", "shootingF", "passingF", "dribblingF", "headingF", "crossingF",
    "setpieceF", "controlF", "paceF", "accelerationF", "strengthF", "staminaF", "positioningF",
    "visionF", "flairF", "weakfootF", "potentialF", "selectionno", "globalrankF", "desiredclub",
    "freekickorder", "cornerorder", "penaltyorder",
    // competition, promotion places, formation
    "locale", "based", "competitiontype", "startyear", "startmonth", "startweek", "duration",
    "break", "primarymatchday", "secondarymatchday", "groups", "rounds", "nooflegs",
    "midbreakmonth", "midbreakweek", "midbreakduration", "parentid", "place", "promotiontoid",
    "file",
    // per-competition fixtures and league tables
    "dateYY", "dateMM", "dateDD", "round", "groupno", "matchtype", "leg", "hometeam", "awayteam",
    "result", "resulttype", "score1", "score2", "pens1", "pens2", "prevgroup", "rank",
    "prevcompid", "clubid", "played", "won", "drawn", "lost", "for", "against", "points",
    // per-person tables
    "energy", "freetime", "confidence", "gambling", "alcohol", "drugs", "injurytype",
    "injurylength", "wage", "goalbonus", "assistbonus", "cleansheetbonus", "minfee", "bigclub",
    "managerjob", "relegation", "transferlisted", "started", "sub", "goals", "hattricks",
    "tackles", "passes", "shots", "assists", "motm", "reds", "yellows", "currentban",
    "currentyellows", "averagerating", "form0", "form1", "form2", "form3", "form4", "selected",
    // career tables
    "playerid", "year", "month", "day", "startday", "bFixturesToday", "gFixtureSwitch",
    "stablesize", "lastnrg", "resting", "version", "raceno", "cash", "spendfamily",
    "spendfriends", "spendgirlfriend", "spendlifestyle", "spendcharity", "shirtsales",
    "relationship", "lastaction", "details", "lastspendtime", "opvolumemusic", "opvolumefx",
    "col1", "col2", "col3", "col4", "oppanelalpha", "opcurrency", "optraining3D", "buttontips",
    "camposition", "camheight", "camangle", "camplayer", "joytype", "btn_up", "btn_right",
    "btn_down", "btn_left", "btn_shoot", "btn_pass", "btn_lob", "btn_call", "btn_sprint",
    "jbtn_shoot", "jbtn_pass", "jbtn_lob", "jbtn_call", "jbtn_sprint", "opmatchballcursor",
    "opmatchteammatecursor", "radarsize", "playernames", "autoselect", "autopass",
    "manualmovement", "manualkicks", "dribblingadvanced", "highscore", "creationdate",
    "description", "awarded", "lastoccurred", "exp_year", "exp_month", "exp_day", "amount",
    "content", "itemtype", "tag", "seentip", "length", "bonus_goal", "bonus_assist",
    "bonus_cleansheet", "neg_length", "neg_wage", "neg_bonus_goal", "neg_bonus_assist",
    "neg_bonus_cleansheet", "offercount", "delay", "loan", "playerclubid", "stage", "offer",
    "rejections", "health", "form5", "prize", "lastran",
};

// Takes the array by reference, so its length stays part of the type and std::end can find the
// end. The scan is linear and needs no order, so a new name can go anywhere in a list.
template <typename List>
bool listed(const List& list, std::string_view name)
{
    // The comparison is exact, case included: "tacklingF" is found and "tacklingf" is not,
    // although SQLite itself ignores the case of ASCII letters in names.
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// "prefix" followed by a positive decimal number without a leading zero.
bool isNumbered(std::string_view name, std::string_view prefix)
{
    // A name no longer than the prefix is refused, so "league" alone fails and at least one
    // character is left for the digits[0] test below.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
    const std::string_view digits = name.substr(prefix.size());
    // Nine digits at most keep the number within an int: 999999999 passes, while 1000000000 is
    // refused although it would still fit. Refusing a leading zero leaves one spelling for each
    // competition, so "league7" passes and "league07" does not; "league0" falls to the same test.
    if (digits.size() > 9 || digits[0] == '0') return false;
    // Every remaining character must be a digit, which turns away "fixtures12b", "league-3" and
    // anything with a space, quote or bracket in it. The plain range test does not depend on the
    // locale and is well defined for negative char values, which std::isdigit is not.
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// True means that the name is allowed, not that the table exists: "league999" passes even when
// there is no such competition. DatabaseHasTable answers the other question.
bool IsKnownTable(std::string_view table)
{
    return listed(kTables, table) || isNumbered(table, "fixtures") || isNumbered(table, "league");
}

// Columns are not tied to their tables, so "tackling" passes together with "stadium" as well. Such
// a pair is only found out when SQLite prepares the statement; readText then gives no value and
// writeValue returns the error code.
bool IsKnownColumn(std::string_view column)
{
    return listed(kColumns, column);
}

// The id is not checked. From 1 to 999999999 it gives a name that IsKnownTable accepts, while 0 or
// a negative id gives one that it refuses. For a positive id the result is a plain identifier of
// letters and digits, so it can go into SQL without brackets.
std::string FixturesTableName(int competitionId)
{
    return "fixtures" + IntToText(competitionId);
}

// Takes ids as FixturesTableName does. Both prefixes must stay the same as those in IsKnownTable,
// or the typed helpers would refuse these tables.
std::string LeagueTableName(int competitionId)
{
    return "league" + IntToText(competitionId);
}

// SQLite has no escape for a closing bracket inside a bracketed name, so one in the name would end
// it early. The listed names and the numbered ones contain none, which is why the check has to
// come first.
std::string QuoteName(std::string_view name)
{
    return "[" + std::string(name) + "]";
}
