/*
 * Gives the life tests a small career with a user, his manager and their club, and a UI that
 * counts and stores calls instead of drawing. Set-up runs the base fixture first, because the
 * later steps write to its database, then connects the UI, creates the tables and rows and sets
 * the player globals. Tests prepare rows with the setters, call the game code and read the result
 * from the database or the recording UI. The globals and static lists outlive a single test, so
 * tear-down resets them before the base fixture's own tear-down.
 */
#pragma once
// The user (person 10) at club 7 (strength 90) under manager 40, on the
// small career database, with the career tables the life rules touch and a
// UI that records what they show.
#include "app/globals.h"
#include "app/random.h"
#include "game/model/achievement.h"
#include "game/model/message_tip.h"
#include "game/model/news_item.h"
#include "game/model/shop_item.h"
#include "game/model/sponsor.h"
#include "game/model/career_fixture.h"
#include "game/worldcore/player_value.h"

#include <string>
#include <vector>

class LifeUi : public TFakeUi {
public:
    // The counters add up over a whole test, so a test that checks one call sets them back to 0
    // first.
    int bars = 0, sliders = 0, lifestylePanels = 0, cashShown = 0;
    struct Confidence {
        int person, value;
        std::string text;
    };
    std::vector<Confidence> confidence;
    void UpdateRelationProgressBars() override { ++bars; }
    void CheckGirlfriendSpendSlider() override { ++sliders; }
    void SetUpPanel_Lifestyle() override { ++lifestylePanels; }
    void ShowConfidence(int person, int value, const std::string& text) override
    {
        confidence.push_back({person, value, text});
    }
    // The comparison adds 1 for kind 0 and nothing for other kinds.
    void UpdateProgressTitle(int kind) override { cashShown += kind == 0; }
    // Keeps the order of the messages, so comparing the whole list also catches an extra or a
    // repeated one.
    std::vector<std::string> keys() const
    {
        std::vector<std::string> k;
        for (const auto& m : messages) k.push_back(m.key);
        return k;
    }
};

class LifeTest : public CareerTest {
protected:
    static constexpr int kUser = 10, kClub = 7, kManager = 40;
    LifeUi lifeUi;

    void SetUp() override
    {
        CareerTest::SetUp();
        SetScreens(&lifeUi);
        TNewsItem::SetUpNewsDatabase();
        TAchievement::SetUpAchievementsDatabase();
        TSponsor::SetUpSponsorDatabase();
        TMessageTip::SetUpMessageTipDatabase();
        TShopItem::SetUpShopDatabase();
        world->insert("club", {{"id", kClub}, {"name", "Hackney Athletic"}, {"nation", 1}, {"strength", 90}});
        addPerson(kUser, kClub, 0, 10);
        addPerson(kManager, kClub, 2, 10);
        // The values are given without column names, so they must match the finances table in
        // number and order.
        db.Execute("INSERT OR REPLACE INTO finances VALUES (?, 500, 0, 0, 0, 0, 0, 0)", kUser);
        PlayerId = kUser;
        PlayerClubId = kClub;
        PlayerClass = 0;
        gTopGlobalRank = 100;
        // A fixed seed makes random draws repeat from run to run.
        SeedRnd(20081205);
    }
    void TearDown() override
    {
        PlayerId = 0;
        PlayerClubId = 0;
        PlayerClass = 0;
        gTopGlobalRank = 0;
        TSponsor::list.Clear();
        TAchievement::list.Clear();
        TShopItem::list.Clear();
        CareerTest::TearDown();
    }
    // A person whose ego, intelligence and flamboyance all equal trait.
    void addPerson(int id, int club, int classification, float trait)
    {
        world->insert("person", {{"id", id},
                                 {"knownname", "Person " + std::to_string(id)},
                                 {"classification", classification},
                                 {"club", club},
                                 {"onloanto", 0},
                                 {"globalrankF", 50.0},
                                 {"ego", double(trait)},
                                 {"intelligence", double(trait)},
                                 {"flamboyance", double(trait)}});
        world->addPersonRows(id);
    }
    // With the three traits equal, the clash of two persons is the gap between their traits: 10
    // against 80 gives 70.
    void setTraits(int id, float trait)
    {
        db.Execute("UPDATE person SET ego = ?, intelligence = ?, flamboyance = ? WHERE id = ?", trait, trait, trait,
                   id);
    }
    // Leaving out details writes 0, which also wipes a marriage or the number of children.
    void setRelation(int id, float value, int details = 0)
    {
        db.Execute("UPDATE relations SET relationship = ?, details = ? WHERE id = ?", value, details, id);
    }
    // A missing row gives -1, which no stored relationship from 0 to 100 can match.
    float relation(int id)
    {
        TStatement st = db.Prepare("SELECT relationship FROM relations WHERE id = ?", id);
        return st.Next() ? static_cast<float>(st.Double(0)) : -1.0f;
    }
    float confidence()
    {
        TStatement st = db.Prepare("SELECT confidence FROM personhealth WHERE id = ?", kUser);
        return st.Next() ? static_cast<float>(st.Double(0)) : -1.0f;
    }
    int awarded(int achievement)
    {
        return count("SELECT awarded FROM achievements WHERE id = " + std::to_string(achievement));
    }
    // The column is joined into the text because SQL parameters stand for values, not for column
    // names.
    int finance(const std::string& column)
    {
        return count("SELECT " + column + " FROM finances WHERE id = " + std::to_string(kUser));
    }
    // Only updates, so the sponsor rows made in SetUp must exist; type is the row's id.
    void sign(int type, int yearlyAmount)
    {
        db.Execute("UPDATE sponsor SET exp_year = 2010, exp_month = 1, exp_day = 1, amount = ? WHERE id = ?",
                   yearlyAmount, type);
    }
};
