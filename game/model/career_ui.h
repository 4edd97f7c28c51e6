#pragma once
// What the career's records (offers, news, sponsors, achievements, tips)
// need of the screens: the message box with its answer, interface sounds, and
// the few tables and buttons that the model's own functions fill. It extends
// the model's UI interface, so the screens layer implements one object and
// installs it with SetCareerUi (which installs it as ModelUi() as well).
// The null version does nothing on screen, answers a message box as if Enter
// was pressed and reports no selection; news items and screen messages that
// other records send through ModelUi() are still written (TNewsItem,
// TScreenMessage).
#include "game/model/model_services.h"

#include <string>
#include <vector>

// Navigation buttons that the model tints to point at something new.
enum class TNavButton { Home, Awards };

// One row of the home screen's news table.
struct TNewsListRow {
    int id = 0;
    std::string date;    // "DD MMM YY"
    std::string content;
};

// One row of the awards screen's achievements table.
struct TAchievementRow {
    std::string text; // description, "* " in front when won today, date behind
    bool awarded = false;
};

// The awards screen's four tables.
struct TAwardsView {
    std::vector<TAchievementRow> achievements;
    std::vector<std::string> clubAwards;
    std::vector<std::string> internationalAwards;
    std::vector<std::string> shirts;
    int selectedAchievement = -1; // first achievement won today, -1 none
    bool auctionEnabled = false;  // the auction button is usable (alpha 1)
};

// One row of the sponsor table of the finance and incident screens.
struct TSponsorRow {
    std::string name;
    std::string expiry; // "DD-MMM-YY", "" without a contract
    std::string amount; // money text
};

class TCareerUi : public TModelUi {
public:
    // The modal message box: 1 for Yes, Ok or Enter, 0 for No, Tips Off or Esc.
    virtual int Message(const std::string& key, const std::string& file, const std::string& item, int amount);
    void DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount) override;
    // To TScreenMessage::Create and TNewsItem::Create.
    void ScreenMessage(const std::string& text, int seconds, int fontSize, int x, int y, int align, int shadow,
                       int drift) override;
    void AddNewsItem(const TNewsArgs& news) override;

    // Interface sounds: 2 newspaper, 3 personal news, 4 injury recovery,
    // 5 cash, 6 achievement.
    virtual void PlayMySound(int kind) {}
    // Name of the screen shown ("homescreen", "awardscreen", ...).
    virtual std::string CurrentScreen() { return ""; }
    virtual void HighlightButton(TNavButton button) {}

    // News: fills the home news table (and, for ability news, the training
    // screen's table), selects the first row and shows it.
    virtual void ShowNewsList(int type, const std::vector<TNewsListRow>& rows) {}

    // Awards screen.
    virtual void ShowAwards(const TAwardsView& view) {}
    // The selected row of the shirts table, -1 when none.
    virtual int SelectedShirtRow() { return -1; }

    // Sponsor table and its yearly total label.
    virtual void ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total) {}

    // Contract screen and the home screen's contract and newspaper buttons.
    virtual void SetContractButtonVisible(bool visible) {}
    virtual void CheckNewspaperButton() {}
    virtual void HideNewspaperButton() {}
    virtual void ShowContract() {}
    // Rejects the offer shown on the contract screen (it removes the offer).
    virtual void ButtonContractReject() {}
    // Lets the user pick a free squad number at the club; 0 when none chosen.
    virtual int DoSquadNo(int clubId) { return 0; }
    // Lets the user's player pick the second position he earned in training
    // and writes it. The null version gives the first position offered
    // (defender, defensive midfielder, midfielder, attacking midfielder,
    // forward) that is not his own.
    virtual void SecondPosition();

    // Screen messages: text metrics and drawing in the shared fonts
    // (1 small, 2 medium, 3 large), white or black, alpha-blended.
    virtual int TextWidth(int size, const std::string& text) { return 0; }
    virtual int TextHeight(int size) { return 0; }
    virtual void DrawText(const std::string& text, int x, float y, float alpha, int size, bool black) {}

    // The title bar's progress title (0 money, 1 free time, 2 energy).
    virtual void UpdateProgressTitle(int kind) {}
    // Where floating money texts start: the right end of the title bar's
    // cash gadget. Leaves x and y as they are without a title bar.
    virtual void CashTextPosition(int& x, int& y) {}
};

// The installed UI (the null version unless one is installed).
TCareerUi& CareerUi();
// Installs ui as CareerUi() and ModelUi() (nullptr: the null version); the
// caller keeps it alive.
void SetCareerUi(TCareerUi* ui);
