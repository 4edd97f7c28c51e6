#pragma once
// One row of table promotionplaces: which side of a parent competition goes
// on to which competition (place codes: model_codes.h), and the end-of-season
// continental qualification that writes club.continentalcompetition1.
#include "game/model/class_list.h"

#include <memory>

class TPromotionPlace {
public:
    using Ptr = std::shared_ptr<TPromotionPlace>;

    int m_Id = 0;
    int m_ParentId = 0;      // the competition whose outcome decides
    int m_Place = 0;         // 1..99 a table position, 100..108 the codes
    int m_PromotionToId = 0; // the competition the side goes to

    static inline TClassList<TPromotionPlace> list;

    // A new place, appended to the list when addToList is not 0.
    static Ptr Create(int id, int parentId, int place, int promotionToId, int addToList);
    // The place of that id (not added to the list); nullptr when none.
    static Ptr SelectPromotionPlace(int id);
    // The continental qualification of every place of the list whose target
    // is a continental club competition.
    static void DoContinentalPromotionsAll();

    // Gives one club of the parent competition this place's target.
    void DoContinentalPromotion();
    // The same for a nation whose leagues are not played: clubs are chosen by
    // strength with a coin toss each; when the tosses leave the place empty,
    // the strongest club without a continental competition takes it.
    void FakeContinentalPromotion();
};

// An entrant waiting to be placed into a competition.
class TCupClub {
public:
    using Ptr = std::shared_ptr<TCupClub>;

    int m_Id = 0; // club or nation id
    int m_PromotionToId = 0;
    int m_NewCompType = 0;
    int m_PointToPrevFix = 0;
    int m_RandNo = 0; // 1..1000, drawn at creation

    static inline TClassList<TCupClub> list;
    // 5 random number.
    static inline int m_SortBy = 0;

    static Ptr Create(int id, int promotionToId, int newCompType, int pointToPrevFix);
    int Compare(const TCupClub& other) const;
};
