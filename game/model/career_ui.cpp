#include "game/model/career_ui.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/world/core/db_helpers.h"

#include "game/model/news_item.h"
#include "game/model/screen_message.h"

#include <set>

int TCareerUi::Message(const std::string&, const std::string&, const std::string&, int)
{
    return 1;
}

void TCareerUi::DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    Message(key, file, item, amount);
}

void TCareerUi::SecondPosition()
{
    AppLog("SecondPosition: no screen to ask, the first other position is given");
    const int own = GetDatabaseInt("position", "person", PlayerId);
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

// A screen that is not there yet: said once per name, so a long headless run
// does not repeat it every week.
void nullReached(const char* name)
{
    static std::set<std::string> said;
    if (said.insert(name).second) AppLog(std::string("TCareerUi::") + name + ": no screen installed");
}

} // namespace

void TCareerUi::UpdateRelationProgressBars() { nullReached("UpdateRelationProgressBars"); }
void TCareerUi::CheckGirlfriendSpendSlider() { nullReached("CheckGirlfriendSpendSlider"); }
void TCareerUi::SetUpPanel_Lifestyle() { nullReached("SetUpPanel_Lifestyle"); }
void TCareerUi::ShowConfidence(int, int, const std::string&) { nullReached("ShowConfidence"); }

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
    SetModelUi(gUi);
}
