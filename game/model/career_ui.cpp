/*
 * Supplies the fallback behaviour of the career UI and holds the installed object. Messages and
 * news pass through to the record classes, while questions get a fixed answer.
 */
#include "game/model/career_ui.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/world/core/db_helpers.h"

#include "game/model/news_item.h"
#include "game/model/screen_message.h"

int TCareerUi::Message(const std::string&, const std::string&, const std::string&, int)
{
    return 1;
}

void TCareerUi::DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    // Message is virtual, so an installed UI shows its own box here; the answer is dropped.
    Message(key, file, item, amount);
}

void TCareerUi::SecondPosition()
{
    AppLog("SecondPosition: no screen to ask, the first other position is given");
    const int own = GetDatabaseInt("position", "person", PlayerId);
    // The first code that differs wins: a player with position 3 gets 4, one with any other
    // position gets 3.
    for (int code : {3, 4, 5, 6, 7})
        if (code != own) {
            UpdateDatabaseInt("person", "secondposition", code, PlayerId);
            return;
        }
}

void TCareerUi::ScreenMessage(const std::string& text, int seconds, int fontSize, int x, int y, int align, int shadow,
                              int drift)
{
    TScreenMessage::Create(text, seconds, fontSize, x, y, align, shadow, drift);
}

void TCareerUi::AddNewsItem(const TNewsArgs& n)
{
    TNewsItem::Create(n.type, n.key, n.personId, n.clubId, n.otherClubId, n.competitionId,
                      n.date ? &*n.date : nullptr, n.money, n.number, n.horseId, n.sound, n.value, n.text,
                      n.listFlag);
}

namespace {
TCareerUi gNullUi;
TCareerUi* gUi = &gNullUi;
} // namespace

TCareerUi& CareerUi()
{
    return *gUi;
}

void SetCareerUi(TCareerUi* ui)
{
    gUi = ui ? ui : &gNullUi;
    // Passes the resolved pointer, so a null ui resets both interfaces to the same null object.
    SetModelUi(gUi);
}
