#pragma once
// A small made-up career for the placeholder, report and incident tests:
// the user (person 10) plays for Rovers (club 1, nation 5 Freedonia);
// person 20 manages Rovers, person 30 coaches Freedonia; 1234 and 1250 are
// other players. Persons' and clubs' names come through a fake world port
// that reads the rows.
#include "app/globals.h"
#include "app/locale.h"
#include "career_fixture.h"
#include "game/ports.h"
#include "game/model/shop_item.h"

#include <string>

class TFakePeople : public TFakeServices {
public:
    bool married = false;
    // Counts the draws and also numbers the names, so the first is "Lastname1" and a test can tell
    // one draw from two.
    int lastNameCalls = 0;
    // A missing row reads as an empty text, and a row that exists has a non-empty id.
    bool PersonExists(int id) override { return text("id", id) != ""; }
    // For a missing person this gives a single space, not an empty text.
    std::string FullName(int id) override { return text("firstname", id) + " " + text("lastname", id); }
    std::string FirstName(int id) override { return text("firstname", id); }
    std::string KnownName(int id) override
    {
        const std::string known = text("knownname", id);
        return known.empty() ? text("lastname", id) : known;
    }
    // A missing person gives 0, since atoi reads an empty text as 0.
    int Nationality(int id) override { return std::atoi(text("nationality", id).c_str()); }
    std::string RandomLastName(int) override { return "Lastname" + std::to_string(++lastNameCalls); }
    bool Married() override { return married; }
    // Returns the short name as stored, even when empty; falling back to the long name is left to
    // the caller.
    std::string GetClubNameFromId(int id, int) override
    {
        TStatement st = db.Prepare("SELECT shortname FROM club WHERE id = ?", id);
        return st.Next() ? st.Text(0) : "";
    }

private:
    // A column name cannot be bound as a parameter, so it is joined into the statement and must be
    // a fixed name from the code; the id is bound.
    static std::string text(const std::string& column, int id)
    {
        TStatement st = db.Prepare("SELECT " + column + " FROM person WHERE id = ?", id);
        return st.Next() ? st.Text(0) : "";
    }
};


class ReportTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        // The fake is a member, not a local, because it must outlive SetUp and serve the whole
        // test.
        SetWorld(&people);
        PlayerId = 10;
        PlayerClubId = 1;
        gMillisecs = 0;
        setDate(2009, 3, 14);
        SetCurrentLocale("en");
        world->insert("nation", {{"id", 5LL}, {"name", std::string("Freedonia")}, {"shortname", std::string("FRE")}});
        world->insert("club", {{"id", 1LL}, {"name", std::string("Rovers FC")}, {"shortname", std::string("Rovers")},
                               {"nation", 5LL}, {"rivalclub1", 0LL}});
        world->insert("club", {{"id", 2LL}, {"name", std::string("Athletic")}, {"shortname", std::string("Athletic")},
                               {"nation", 5LL}});
        person(10, "Daniel", "Okafor", "Danny Okafor", 0, 1);
        person(20, "Harold", "Brenn", "Harry Brenn", 2, 1);
        // For classification 3 the last argument is the nation's id, not a club's: there is no
        // club 5 here.
        person(30, "Miguel", "Soto", "", 3, 5);
        person(1234, "Leo", "Varga", "Varga", 0, 2);
        person(1250, "Sam", "Ide", "Sammy", 0, 1);
        world->addPersonRows(10);
        // The updates need rows with id 10 in place first, since an UPDATE that matches nothing
        // changes nothing and raises no error.
        world->exec("UPDATE personstatsleague SET goals = 12, yellows = 3 WHERE id = 10");
        world->exec("UPDATE personstatscareer SET started = 4, sub = 1 WHERE id = 10");
        // Fills shopitems, so that tests can mark cars as owned by id.
        TShopItem::SetUpShopDatabase();
    }
    void TearDown() override
    {
        SetCurrentLocale("en");
        PlayerId = 0;
        PlayerClubId = 0;
        CareerTest::TearDown();
    }
    // Everyone is of nation 5 and starts with onloanto 0, which stands for not on loan.
    void person(int id, const char* first, const char* last, const char* known, int classification, int club)
    {
        world->insert("person", {{"id", static_cast<long long>(id)},
                                 {"firstname", std::string(first)},
                                 {"lastname", std::string(last)},
                                 {"knownname", std::string(known)},
                                 {"classification", static_cast<long long>(classification)},
                                 {"nationality", 5LL},
                                 {"club", static_cast<long long>(club)},
                                 {"onloanto", 0LL}});
    }
    TFakePeople people;
};
